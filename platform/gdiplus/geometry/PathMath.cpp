#include "platform/gdiplus/geometry/PathMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gdiplus {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double VectorLength(double x, double y) { return std::sqrt(x * x + y * y); }

// Ray direction to ellipse parameter, both in degrees. The two share their
// quadrant, so the parameter is the ray angle plus a correction below a
// quarter turn; this keeps the map continuous and monotonic across turns.
double RayToParameter(double degrees, double rx, double ry) {
  if (std::fmod(degrees, 90.0) == 0) return degrees;
  const SinCos ray = SinCosDegrees(degrees);
  const double parameter = std::atan2(rx * ray.sin, ry * ray.cos) / kRadiansPerDegree;
  return degrees + std::remainder(parameter - degrees, 360.0);
}

PointF EllipsePoint(double cx, double cy, double rx, double ry, const SinCos& t) {
  return PointF(static_cast<REAL>(cx + rx * t.cos), static_cast<REAL>(cy + ry * t.sin));
}

// Real roots in (0, 1) of a t^2 + b t + c, at most two.
int UnitRoots(double a, double b, double c, double* roots) {
  int count = 0;
  auto keep = [&](double t) {
    if (t > 0 && t < 1) roots[count++] = t;
  };
  if (std::fabs(a) < 1e-12) {
    if (b != 0) keep(-c / b);
    return count;
  }
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return 0;
  const double root = std::sqrt(discriminant);
  keep((-b + root) / (2 * a));
  keep((-b - root) / (2 * a));
  return count;
}

}  // namespace

SinCos SinCosDegrees(double degrees) {
  // Most items and texts are not turned at all, and rebuild their matrices
  // often: they need no remainder taken.
  if (degrees == 0) return {0, 1};
  const double turn = std::fmod(degrees, 360.0);
  if (turn == 0) return {0, 1};
  if (turn == 90 || turn == -270) return {1, 0};
  if (turn == 180 || turn == -180) return {0, -1};
  if (turn == 270 || turn == -90) return {-1, 0};
  return {std::sin(turn * kRadiansPerDegree), std::cos(turn * kRadiansPerDegree)};
}

int BezierFlatSegments(const PointF* p, REAL flatness) {
  double bend = 0;
  for (int i = 0; i < 2; ++i) {
    const double x = double(p[i].X) - 2.0 * p[i + 1].X + p[i + 2].X;
    const double y = double(p[i].Y) - 2.0 * p[i + 1].Y + p[i + 2].Y;
    bend = std::max(bend, VectorLength(x, y));
  }
  const double segments = std::ceil(std::sqrt(0.75 * bend / flatness));
  if (!(segments >= 1)) return bend > 0 ? kMaxFlatSegments : 1;  // NaN, or no bend at all
  return segments >= kMaxFlatSegments ? kMaxFlatSegments : static_cast<int>(segments);
}

void AddBezierExtent(const PointF* p, Extent& extent) {
  extent.Add(p[0]);
  extent.Add(p[3]);
  // B'(t) / 3 = a t^2 + b t + c per coordinate.
  const double xs[4] = {p[0].X, p[1].X, p[2].X, p[3].X};
  const double ys[4] = {p[0].Y, p[1].Y, p[2].Y, p[3].Y};
  for (const double* v : {xs, ys}) {
    const double a = v[3] - 3 * v[2] + 3 * v[1] - v[0];
    const double b = 2 * (v[2] - 2 * v[1] + v[0]);
    const double c = v[1] - v[0];
    double roots[2];
    const int count = UnitRoots(a, b, c, roots);
    for (int i = 0; i < count; ++i) extent.Add(BezierPoint(p, roots[i]));
  }
}

int ArcBeziers(const RectF& rect, REAL startAngle, REAL sweepAngle, PointF* out) {
  const double rx = rect.Width / 2.0, ry = rect.Height / 2.0;
  const double cx = rect.X + rx, cy = rect.Y + ry;
  const double sweep = std::clamp<double>(sweepAngle, -360.0, 360.0);
  const double from = RayToParameter(startAngle, rx, ry);
  const double to = sweep == 360 || sweep == -360 ? from + sweep : RayToParameter(startAngle + sweep, rx, ry);
  const double span = to - from;
  // Compared before converting, so a NaN span gives one piece, never an
  // undefined conversion.
  const double quarters = std::ceil(std::fabs(span) / 90.0 - 1e-9);
  const int pieces = quarters >= 4 ? 4 : quarters >= 2 ? static_cast<int>(quarters) : 1;
  const double step = span / pieces;
  // Each piece's control arms are 4/3 tan(step/4) of the radius, the
  // standard cubic approximation of a circular arc before scaling to rx, ry.
  const double arm = 4.0 / 3.0 * std::tan(step * kRadiansPerDegree / 4);
  SinCos t = SinCosDegrees(from);
  PointF* write = out;
  *write++ = EllipsePoint(cx, cy, rx, ry, t);
  for (int i = 1; i <= pieces; ++i) {
    const SinCos next = SinCosDegrees(from + step * i);
    *write++ =
        PointF(static_cast<REAL>(cx + rx * (t.cos - arm * t.sin)), static_cast<REAL>(cy + ry * (t.sin + arm * t.cos)));
    *write++ = PointF(static_cast<REAL>(cx + rx * (next.cos + arm * next.sin)),
                      static_cast<REAL>(cy + ry * (next.sin - arm * next.cos)));
    *write++ = EllipsePoint(cx, cy, rx, ry, next);
    t = next;
  }
  return static_cast<int>(write - out);
}

void CardinalBezier(const PointF* points, int count, int i, REAL tension, bool closed, PointF* out) {
  auto at = [&](int k) -> const PointF& {
    if (closed) return points[((k % count) + count) % count];
    return points[std::clamp(k, 0, count - 1)];
  };
  const double scale = tension / 3.0;
  const PointF& p0 = at(i - 1);
  const PointF& p1 = at(i);
  const PointF& p2 = at(i + 1);
  const PointF& p3 = at(i + 2);
  out[0] = PointF(static_cast<REAL>(p1.X + scale * (double(p2.X) - p0.X)),
                  static_cast<REAL>(p1.Y + scale * (double(p2.Y) - p0.Y)));
  out[1] = PointF(static_cast<REAL>(p2.X - scale * (double(p3.X) - p1.X)),
                  static_cast<REAL>(p2.Y - scale * (double(p3.Y) - p1.Y)));
  out[2] = p2;
}

bool RowCrossing(const PointF& a, const PointF& b, double y, double* x) {
  if ((a.Y <= y) == (b.Y <= y)) return false;
  *x = a.X + (y - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y);
  return true;
}

double SegmentDistanceSquared(const PointF& p, const PointF& a, const PointF& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  const double px = double(p.X) - a.X, py = double(p.Y) - a.Y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? (px * dx + py * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - t * dx, ey = py - t * dy;
  return ex * ex + ey * ey;
}

}  // namespace Gdiplus
