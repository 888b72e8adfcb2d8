/*
 * Implements vector arithmetic in space and the test of which way a face looks. The face tests
 * take two edges from the middle point, form their cross product and read only the sign of its z.
 */
#include "model/geometry/Vector3.h"

#include <cmath>

float Vector3::Magnitude() const { return float(std::sqrt(double(x) * x + double(y) * y + double(z) * z)); }

void Vector3::Normalise() {
  const float magnitude = Magnitude();
  if (magnitude <= 0.001f) return;
  x /= magnitude;
  y /= magnitude;
  z /= magnitude;
}

Vector3 Vector3::Add(const Vector3& a, const Vector3& b) { return Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }

Vector3 Vector3::Reduce(const Vector3& a, const Vector3& b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }

Vector3 Vector3::CrossProduct(const Vector3& a, const Vector3& b) {
  return Vector3(float(double(a.y) * b.z - double(a.z) * b.y), float(double(a.z) * b.x - double(a.x) * b.z),
                 float(double(a.x) * b.y - double(a.y) * b.x));
}

float Vector3::DotProduct(const Vector3& a, const Vector3& b) {
  return float(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}

namespace {

float FaceNormalZ(const PointF3& p0, const PointF3& p1, const PointF3& p2) {
  // Both edges start at p1. For (0, 0, 0), (10, 0, 0), (10, 10, 0), clockwise on screen, z is -10
  // * 10 - 0 * 0 = -100: a fore face.
  return Vector3::CrossProduct(Vector3(p1, p0), Vector3(p1, p2)).z;
}

}  // namespace

// A face seen edge on has z = 0 and is neither a fore face nor a back face.
bool Vector3::isForeFace(const PointF3& p0, const PointF3& p1, const PointF3& p2) {
  return FaceNormalZ(p0, p1, p2) < 0;
}

bool Vector3::isBackFace(const PointF3& p0, const PointF3& p1, const PointF3& p2) {
  return FaceNormalZ(p0, p1, p2) > 0;
}
