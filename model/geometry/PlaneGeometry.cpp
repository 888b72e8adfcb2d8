/*
 * Answers questions about points, lines and ellipses in the plane: angles in degrees, distances,
 * nearness, side of a line, projections and intersections. The functions keep no state, and much
 * of the intermediate work is done in double precision before rounding to float. The signed angle
 * at a vertex takes its sign from the side test, and both intersection functions judge parallel
 * lines by a cross product relative to the lengths, so that test does not depend on scale.
 */
#include "model/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/Angles.h"

using Angles::kPiCutToFloat;
using Gdiplus::PointF;

float dg_atan2(const PointF& p1, const PointF& p2) {
  const double dx = double(p1.X) - p2.X;
  const double dy = double(p1.Y) - p2.Y;
  double angle = 0;
  // Near-vertical directions skip the division and give 90 or 270. If both differences are tiny,
  // the angle starts from 0.
  if (std::fabs(dx) < 0.1) {
    if (std::fabs(dx) < std::fabs(dy)) return p1.Y >= p2.Y ? 90.0f : 270.0f;
  } else {
    angle = std::atan(dy / dx);
  }
  // atan covers only the right half plane. The direction (-1, 1) gives -45 and becomes 135; (1,
  // -1) gives -45 and becomes 315.
  if (p1.X < p2.X) angle += kPiCutToFloat;
  if (angle < 0) angle += 2 * kPiCutToFloat;
  const float degrees = float(angle * 180 / kPiCutToFloat);
  // A direction a hair below the +x axis rounds up to 360 in single precision.
  return degrees >= 360.0f ? 0.0f : degrees;
}

namespace PlaneGeometry {

float LineAngleDeg(float x1, float y1, float x2, float y2) {
  double angle = std::atan((double(y1) - y2) / (double(x1) - x2));
  if (x1 < x2) angle += kPiCutToFloat;
  // Brings the result back to at most 180: a difference of (-1, -1) gives 45, then 225, and
  // finally -135.
  if (angle > kPiCutToFloat) angle -= 2 * kPiCutToFloat;
  return float(angle * 180 / kPiCutToFloat);
}

float VectorAngleAt(float x1, float y1, float vx, float vy, float x3, float y3) {
  const double ax = double(x1) - vx, ay = double(y1) - vy;
  const double bx = double(x3) - vx, by = double(y3) - vy;
  const double cosine = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
  // Rounding may carry the cosine of parallel rays just past 1; NaN stays NaN.
  const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kPiCutToFloat;
  return float(PointSideOfLine(vx, vy, x1, y1, x3, y3) == 2 ? -angle : angle);
}

// h is twice the signed area of the triangle, and values between -1 and 1 count as on the line.
// For (0, 0), (10, 0) and (5, 3) h is 30, so the result is 1.
int PointSideOfLine(float x1, float y1, float x2, float y2, float x3, float y3) {
  const double h = (double(x1) - x3) * (double(y2) - y3) - (double(y1) - y3) * (double(x2) - x3);
  if (h >= 1) return 1;
  if (h <= -1 || std::isnan(h)) return 2;
  return x2 <= x3 && x3 <= x1 ? 3 : 4;
}

float PointDistance(float x1, float y1, float x2, float y2) {
  const double dx = double(x1) - x2, dy = double(y1) - y2;
  return float(std::sqrt(dx * dx + dy * dy));
}

bool IsNaN(double value) { return std::isnan(value); }

PointF VectorUnit(float x, float y) {
  const float length = std::hypot(x, y);
  // A zero vector comes back unchanged, so the near-zero test still recognises it after
  // normalising.
  if (length == 0 || std::isnan(length)) return PointF(x, y);
  return PointF(x / length, y / length);
}

int IsNearZeroVector(float x, float y) { return std::fabs(x) < 0.0001 && std::fabs(y) < 0.0001; }

int IsNearSamePoint(float x1, float y1, float x2, float y2) { return IsNearPointTol(0.01f, x1, y1, x2, y2); }

int IsNearPointWithinOne(float x1, float y1, float x2, float y2) { return IsNearPointTol(1.0f, x1, y1, x2, y2); }

// Each axis is tested on its own and strictly, so the region is a square without its border, and a
// tolerance of 0 matches nothing.
int IsNearPointTol(float tolerance, float x1, float y1, float x2, float y2) {
  return std::fabs(x1 - x2) < tolerance && std::fabs(y1 - y2) < tolerance;
}

int IsPtInSquare(float px, float py, float cx, float cy, float halfSide) {
  return std::fabs(px - cx) <= halfSide && std::fabs(py - cy) <= halfSide;
}

Gdiplus::RectF RectFromPoints(float x1, float y1, float x2, float y2) {
  return Gdiplus::RectF(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, std::fabs(x1 - x2), std::fabs(y1 - y2));
}

double Determinant3(const double a[3], const double b[3], const double c[3]) {
  return a[0] * b[1] * c[2] + a[1] * b[2] * c[0] + a[2] * b[0] * c[1] - a[2] * b[1] * c[0] - a[0] * b[2] * c[1] -
         a[1] * b[0] * c[2];
}

// Moves p onto the line from a through b, beyond b, keeping its distance to b. With a = (0, 0), b
// = (3, 4) and p = (3, 14) the distance is 10 and p becomes (9, 12).
void PlaceOnExtension(PointF& p, const PointF& a, const PointF& b) {
  if (std::fabs(a.X - b.X) < 0.001 && std::fabs(a.Y - b.Y) < 0.001) return;
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  const double scale = std::hypot(double(p.X) - b.X, double(p.Y) - b.Y) / std::hypot(dx, dy);
  p = PointF(float(b.X + scale * dx), float(b.Y + scale * dy));
}

PointF PerpendicularFoot(const PointF& l1, const PointF& l2, const PointF& p) {
  // Vertical and horizontal lines are settled first, since the general formula divides by the
  // slope and by the difference in x.
  if (std::fabs(l1.X - l2.X) < 0.001) return PointF((l1.X + l2.X) / 2, p.Y);
  if (std::fabs(l1.Y - l2.Y) < 0.001) return PointF(p.X, (l1.Y + l2.Y) / 2);
  const double slope = (double(l1.Y) - l2.Y) / (double(l1.X) - l2.X);
  const double x = (slope * l2.X - l2.Y + p.X / slope + p.Y) / (slope + 1 / slope);
  return PointF(float(x), float(p.Y + (p.X - x) / slope));
}

namespace {

float Cross(const PointF& a, const PointF& b) { return a.X * b.Y - a.Y * b.X; }

// Squared length in double precision, so the parallel tests below cannot
// overflow on large page coordinates.
double LengthSq(const PointF& v) { return double(v.X) * v.X + double(v.Y) * v.Y; }

}  // namespace

int LineIntersection(const PointF& a0, const PointF& a1, const PointF& b0, const PointF& b1, PointF& out) {
  const PointF d0 = a1 - a0, d1 = b1 - b0, e = b0 - a0;
  const float c = Cross(d0, d1);
  // The quotient of both sides is the squared sine of the angle between the lines, so they count
  // as crossing above a sine of 0.0001. `out` is written only in this case.
  if (double(c) * c > LengthSq(d1) * LengthSq(d0) * 1e-8) {
    const float s = Cross(e, d1) / c;
    out = PointF(a0.X + s * d0.X, a0.Y + s * d0.Y);
    return 1;
  }
  // For parallel lines, e shows whether b0 lies off the first line: 2 means separate lines, 0 the
  // same line.
  const float c2 = Cross(e, d0);
  return double(c2) * c2 > LengthSq(e) * LengthSq(d0) * 1e-6 ? 2 : 0;
}

int SegmentIntersection(float margin, const PointF& p0, const PointF& p1, const PointF& q0, const PointF& q1,
                        PointF& out) {
  const PointF d1 = p1 - p0, d2 = q1 - q0, e = q0 - p0;
  const float u = Cross(d1, d2);
  if (!(double(u) * u > LengthSq(d1) * LengthSq(d2) * 1e-8)) return 0;
  const float s = Cross(e, d2) / u;
  // Turns the margin into a fraction of the segment: 1 on a length of 10 accepts s from 0.1 to
  // 0.9. The second segment uses its own length.
  const float a = margin / std::sqrt(float(LengthSq(d1)));
  if (s < a || s > 1 - a) return 0;
  const float t = Cross(e, d1) / u;
  const float b = margin / std::sqrt(float(LengthSq(d2)));
  if (t < b || t > 1 - b) return 0;
  out = PointF(p0.X + s * d1.X, p0.Y + s * d1.Y);
  return 1;
}

PointF EllipsePointAtAngle(float angle, float left, float top, float width, float height) {
  if (height < 0.1f) height = 0.1f;
  double a = angle;
  if (a > 360 || a < -360) a -= std::trunc(a / 360) * 360;
  if (a < -180) {
    a += 360;
  } else if (a > 180) {
    a -= 360;
  }
  const double phi = a * kPiCutToFloat / 180;
  // Converts the angle seen from the centre into the ellipse parameter. atan returns only -90 to
  // 90 degrees, so the sign checks below restore the half: on a circle, 135 gives -45 and then 135
  // again.
  double t = std::atan(width * std::tan(phi) / height);
  if (phi < 0 && t > 0) {
    t -= kPiCutToFloat;
  } else if (phi > 0 && t < 0) {
    t += kPiCutToFloat;
  }
  return PointF(float(left + width / 2.0 + width / 2.0 * std::cos(t)),
                float(top + height / 2.0 + height / 2.0 * std::sin(t)));
}

}  // namespace PlaneGeometry
