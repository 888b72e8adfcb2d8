/*
 * Builds turns from an axis and an angle, composes them by multiplication and applies them to
 * arrays of points. Rotate ties the parts together: it normalises, forms the conjugate and
 * sandwiches each point between the two products.
 */
#include "model/geometry/Quaternion.h"

#include <cmath>

void Quaternion::FromVector3(const Vector3& v) {
  x = v.x;
  y = v.y;
  z = v.z;
}

void Quaternion::Normalise() {
  const double norm = double(x) * x + double(y) * y + double(z) * z + double(w) * w;
  // The limit is on the squared norm, so lengths up to about 0.032 count as zero; this also keeps
  // the division below away from zero.
  if (norm <= 0.001) {
    *this = Quaternion();
    return;
  }
  const double length = std::sqrt(norm);
  x = float(x / length);
  y = float(y / length);
  z = float(z / length);
  w = float(w / length);
}

void Quaternion::Conjugate() {
  x = -x;
  y = -y;
  z = -z;
}

void Quaternion::FromAxisAngle(const Vector3& axis, float angle) {
  const float length = axis.Magnitude();
  if (length <= 0.0001f) {
    *this = Quaternion();
    return;
  }
  // Half the angle, because q p q* applies the quaternion twice; dividing by the length lets the
  // axis have other lengths than 1.
  const double scale = std::sin(angle / 2.0) / length;
  x = float(axis.x * scale);
  y = float(axis.y * scale);
  z = float(axis.z * scale);
  w = float(std::cos(angle / 2.0));
}

Quaternion Quaternion::Multiply(const Quaternion& a, const Quaternion& b) {
  const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
  Quaternion product;
  product.w = float(aw * b.w - ax * b.x - ay * b.y - az * b.z);
  product.x = float(aw * b.x + ax * b.w + ay * b.z - az * b.y);
  product.y = float(aw * b.y - ax * b.z + ay * b.w + az * b.x);
  product.z = float(aw * b.z + ax * b.y - ay * b.x + az * b.w);
  return product;
}

void Quaternion::Rotate(PointF3* points, int count) {
  // The conjugate undoes q only at unit norm; otherwise points would also be scaled by the squared
  // norm.
  Normalise();
  Quaternion conjugate = *this;
  conjugate.Conjugate();
  for (int i = 0; i < count; ++i) {
    const Quaternion p(0, Vector3(points[i]));
    const Vector3 turned = Multiply(Multiply(*this, p), conjugate).ToVector3();
    points[i] = PointF3(turned.x, turned.y, turned.z);
  }
}
