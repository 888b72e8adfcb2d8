#pragma once
// A 3-D vector of single-precision components; products are formed in double
// precision and stored as floats.
#include "model/geometry/PointF3.h"

class Vector3 {
 public:
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3() = default;
  Vector3(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
  explicit Vector3(const PointF3& p) : x(p.x), y(p.y), z(p.z) {}
  // The vector from a to b.
  Vector3(const PointF3& a, const PointF3& b) : x(b.x - a.x), y(b.y - a.y), z(b.z - a.z) {}

  float Magnitude() const;
  // Scales to length 1; a vector shorter than 0.001 is left as it is.
  void Normalise();

  static Vector3 Add(const Vector3& a, const Vector3& b);
  static Vector3 Reduce(const Vector3& a, const Vector3& b);  // a - b
  Vector3 operator-() const { return Vector3(-x, -y, -z); }

  static Vector3 CrossProduct(const Vector3& a, const Vector3& b);
  static float DotProduct(const Vector3& a, const Vector3& b);
  Vector3 CrossProduct(const Vector3& v) const { return CrossProduct(*this, v); }
  float DotProduct(const Vector3& v) const { return DotProduct(*this, v); }

  // Faces by the z of (p0 - p1) x (p2 - p1): below 0 faces the viewer, above 0 faces away.
  static bool isForeFace(const PointF3& p0, const PointF3& p1, const PointF3& p2);
  static bool isBackFace(const PointF3& p0, const PointF3& p1, const PointF3& p2);
};
