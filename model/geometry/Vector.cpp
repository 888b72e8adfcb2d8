/*
 * Implements plane vector arithmetic, turn tests and the distance from a line. The named static
 * functions return new vectors, and the operators build on them or on the constructor; Rotate
 * alone changes its vector in place.
 */
#include "model/geometry/Vector.h"

#include <cmath>

#include "model/geometry/Angles.h"

using Gdiplus::PointF;

float Vector::Magnitude() const { return float(std::sqrt(double(x) * x + double(y) * y)); }

Vector Vector::Add(const Vector& a, const Vector& b) { return Vector(PointF(a.x + b.x, a.y + b.y)); }

Vector Vector::Reduce(const Vector& a, const Vector& b) { return Vector(PointF(a.x - b.x, a.y - b.y)); }

Vector Vector::Multiply(const Vector& v, float scale) { return Vector(PointF(v.x * scale, v.y * scale)); }

// The divisor must not be zero if the components are to stay finite.
Vector Vector::Division(const Vector& v, float divisor) { return Vector(PointF(v.x / divisor, v.y / divisor)); }

Vector Vector::operator-() const { return Vector(PointF(-x, -y)); }

Vector Vector::operator/(float divisor) const { return Division(*this, divisor); }

// With y down the page, a positive result means v lies clockwise from this vector on screen: (1,
// 0) with (0, 1) gives 1.
float Vector::CrossProduct(const Vector& v) const { return float(double(x) * v.y - double(y) * v.x); }

float Vector::DotProduct(const Vector& v) const { return float(double(x) * v.x + double(y) * v.y); }

namespace {

double Turn(const PointF& p0, const PointF& p1, const PointF& p2) {
  // Going right and then down, (0, 0), (10, 0), (10, 10) gives 10 * -10 - 0 * 0 = -100, clockwise.
  // Points on one line give 0, so both tests below are false for them.
  return (double(p2.Y) - p1.Y) * (double(p0.X) - p1.X) - (double(p2.X) - p1.X) * (double(p0.Y) - p1.Y);
}

}  // namespace

bool Vector::IsClockwise(const PointF& p0, const PointF& p1, const PointF& p2) { return Turn(p0, p1, p2) < 0; }

bool Vector::IsCCW(const PointF& p0, const PointF& p1, const PointF& p2) { return Turn(p0, p1, p2) > 0; }

double Vector::DistancePointLine(const PointF& p, const PointF& a, const PointF& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  const double length = std::hypot(dx, dy);
  // A line of no length has no direction: the distance to its point is the only sound answer.
  if (length == 0) return std::hypot(double(p.X) - a.X, double(p.Y) - a.Y);
  // Projects p - a onto the line's unit normal: for a line from (0, 0) to (10, 0) and p = (3, 4),
  // this is |0 * 3 - 1 * 4| = 4.
  return std::fabs(dy / length * (double(p.X) - a.X) - dx / length * (double(p.Y) - a.Y));
}

void Vector::Rotate(int degrees) {
  const double theta = degrees * double(Angles::kPiCutToFloat) / 180;
  const double c = std::cos(theta), s = std::sin(theta);
  // Held in a temporary because the new y still needs the old x.
  const float rotatedX = float(c * x - s * y);
  y = float(c * y + s * x);
  x = rotatedX;
}
