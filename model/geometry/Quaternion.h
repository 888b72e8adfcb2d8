#pragma once
// A rotation quaternion (x, y, z vector part, w scalar part) for turning
// points in space; the camera composes its turns with it.
#include "model/geometry/PointF3.h"
#include "model/geometry/Vector3.h"

class Quaternion {
 public:
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  Quaternion() = default;  // the identity
  Quaternion(float scalar, const Vector3& v) : x(v.x), y(v.y), z(v.z), w(scalar) {}

  Vector3 ToVector3() const { return Vector3(x, y, z); }
  void FromVector3(const Vector3& v);

  // Scales to unit norm; a quaternion whose squared norm is at most 0.001 becomes the identity.
  void Normalise();
  void Conjugate();
  // The turn by `angle` radians about the axis; a (near) zero axis gives the identity.
  void FromAxisAngle(const Vector3& axis, float angle);

  // The Hamilton product a * b: the turn b followed by the turn a.
  static Quaternion Multiply(const Quaternion& a, const Quaternion& b);
  Quaternion operator*(const Quaternion& other) const { return Multiply(*this, other); }

  // Normalises this quaternion, then turns every point p into q p q*.
  void Rotate(PointF3* points, int count);
};
