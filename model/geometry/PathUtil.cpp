// Bezier subdivision and length, and elliptical arcs in endpoint form. The arc
// follows the endpoint-to-centre conversion of SVG: both ends are mapped into
// the space in which the ellipse is the unit circle, the centre is found
// there, and the swept angle is cut into pieces of at most a quarter turn,
// each approximated by a cubic Bezier with inner handles 4/3 tan(angle / 4)
// long. Intermediates are single precision as the stored geometry is;
// trigonometry and square roots are taken in double and stored back.
#include "model/geometry/PathUtil.h"

#include <cmath>
#include <numbers>

#include "model/geometry/Angles.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// A quarter turn plus a little, so that a quarter turn is one piece.
constexpr double kQuarterTurn = 1.571796326842394;
// Halves this deep are far below any drawing tolerance; the bound keeps a
// zero or negative tolerance from recursing without end.
constexpr int kMaxLengthDepth = 16;

float BezierLengthAtDepth(const PointF* p, float tolerance, int depth) {
  const float chord = PathUtil::GetDistanceBetween(p[0], p[3]);
  const float polygon = PathUtil::GetDistanceBetween(p[0], p[1]) + PathUtil::GetDistanceBetween(p[1], p[2]) +
                        PathUtil::GetDistanceBetween(p[2], p[3]);
  if (!(polygon - chord > tolerance) || depth >= kMaxLengthDepth) return polygon;
  PointF left[4], right[4];
  PathUtil::BezierSplit(p, left, right);
  return BezierLengthAtDepth(left, tolerance, depth + 1) + BezierLengthAtDepth(right, tolerance, depth + 1);
}

struct Rotation {
  float c;
  float s;
};

Rotation RotationOf(float degrees) {
  const float phi = float(degrees * double(Angles::kRadiansPerDegreeRoundedToFloat));
  return {float(std::cos(phi)), float(std::sin(phi))};
}

// An endpoint-form arc resolved in the unit-circle space: the centre, the
// start angle and the signed sweep, cut into `pieces`.
struct ArcPlan {
  // Radii that cannot form an ellipse (zero, vanishing or not numbers): the
  // arc degenerates to the straight piece from start to end.
  bool straight = false;
  int pieces = 0;
  float xc = 0, yc = 0;
  float theta0 = 0, delta = 0;
  float rx = 0, ry = 0;

  float Angle(int i) const { return theta0 + i * delta / pieces; }
};

ArcPlan PlanEllipseArc(float x1, float y1, float rx, float ry, float rotation, int largeArc, int sweep, float x2,
                       float y2) {
  ArcPlan plan;
  if (!PointF(x1, y1).IsFinite() || !PointF(x2, y2).IsFinite() || (x1 == x2 && y1 == y2)) return plan;
  const auto [c, s] = RotationOf(rotation);
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  const float hx = (c * (x1 - x2) + s * (y1 - y2)) / 2;
  const float hy = (c * (y1 - y2) - s * (x1 - x2)) / 2;
  const float lambda = hx * hx / (rx * rx) + hy * hy / (ry * ry);
  if (lambda > 1) {
    const float scale = float(std::sqrt(lambda));
    rx *= scale;
    ry *= scale;
  }
  if (!(rx > 0 && ry > 0 && std::isfinite(rx) && std::isfinite(ry))) {
    plan.straight = true;
    return plan;
  }
  const float ux0 = (c * x1 + s * y1) / rx, uy0 = (c * y1 - s * x1) / ry;
  const float ux1 = (c * x2 + s * y2) / rx, uy1 = (c * y2 - s * x2) / ry;
  const float d = (ux1 - ux0) * (ux1 - ux0) + (uy1 - uy0) * (uy1 - uy0);
  float f2 = 1 / d - 0.25f;
  if (f2 < 0) f2 = 0;
  float f = float(std::sqrt(f2));
  if ((largeArc != 0) == (sweep != 0)) f = -f;
  plan.xc = (ux0 + ux1) / 2 - f * (uy1 - uy0);
  plan.yc = (uy0 + uy1) / 2 + f * (ux1 - ux0);
  plan.theta0 = float(std::atan2(uy0 - plan.yc, ux0 - plan.xc));
  const float theta1 = float(std::atan2(uy1 - plan.yc, ux1 - plan.xc));
  plan.delta = theta1 - plan.theta0;
  if (plan.delta < 0 && sweep != 0) {
    plan.delta += 2 * std::numbers::pi_v<float>;
  } else if (plan.delta > 0 && sweep == 0) {
    plan.delta -= 2 * std::numbers::pi_v<float>;
  }
  plan.rx = rx;
  plan.ry = ry;
  // Ends that the unit space cannot tell apart leave a centre that is not a
  // number; such an arc adds nothing.
  const double pieces = std::ceil(std::fabs(plan.delta / kQuarterTurn));
  if (std::isfinite(pieces) && std::isfinite(plan.xc) && std::isfinite(plan.yc)) plan.pieces = int(pieces);
  return plan;
}

// The two control points and the end of one piece; false when they are not
// finite (an empty piece, or radii so large that the points overflow).
bool EllipseArcPiece(float xc, float yc, float startAngle, float endAngle, float rx, float ry, float rotation,
                     PointF piece[3]) {
  const float h = (endAngle - startAngle) / 2;
  const float sinQuarter = float(std::sin(h / 2));
  const float t = 2.6666667f * sinQuarter * sinQuarter / float(std::sin(h));
  const float cosA = float(std::cos(startAngle)), sinA = float(std::sin(startAngle));
  const float cosB = float(std::cos(endAngle)), sinB = float(std::sin(endAngle));
  const PointF end(xc + cosB, yc + sinB);
  const PointF unit[3] = {PointF(xc + cosA - t * sinA, yc + sinA + t * cosA),
                          PointF(end.X + t * sinB, end.Y - t * cosB), end};
  const auto [c, s] = RotationOf(rotation);
  for (int i = 0; i < 3; ++i) {
    piece[i] = PointF(c * rx * unit[i].X - s * ry * unit[i].Y, s * rx * unit[i].X + c * ry * unit[i].Y);
    if (!piece[i].IsFinite()) return false;
  }
  return true;
}

// In double, so that ends near the float limits cannot overflow on the way.
void StraightPiece(double x1, double y1, double x2, double y2, PointF piece[3]) {
  piece[0] = PointF(float((2 * x1 + x2) / 3), float((2 * y1 + y2) / 3));
  piece[1] = PointF(float((x1 + 2 * x2) / 3), float((y1 + 2 * y2) / 3));
  piece[2] = PointF(float(x2), float(y2));
}

}  // namespace

void PathUtil::BezierSplit(const PointF* input, PointF* left, PointF* right) {
  const PointF p0 = input[0], p3 = input[3];
  const PointF p01 = Midpoint(input[0], input[1]);
  const PointF p12 = Midpoint(input[1], input[2]);
  const PointF p23 = Midpoint(input[2], input[3]);
  const PointF p012 = Midpoint(p01, p12);
  const PointF p123 = Midpoint(p12, p23);
  const PointF middle = Midpoint(p012, p123);
  left[0] = p0;
  left[1] = p01;
  left[2] = p012;
  left[3] = middle;
  right[0] = middle;
  right[1] = p123;
  right[2] = p23;
  right[3] = p3;
}

float PathUtil::GetDistanceBetween(const PointF& a, const PointF& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

float PathUtil::GetBezierLength(const PointF* points, float tolerance) {
  return BezierLengthAtDepth(points, tolerance, 0);
}

float PathUtil::GetBezierLength(const PointF& p0, const PointF& p1, const PointF& p2, const PointF& p3,
                                float tolerance) {
  const PointF points[4] = {p0, p1, p2, p3};
  return GetBezierLength(points, tolerance);
}

void PathUtil::BezierQuadraticToCubic(const PointF& start, const PointF& control, const PointF& end, PointF& first,
                                      PointF& second) {
  first = PointF((start.X + 2 * control.X) / 3, (start.Y + 2 * control.Y) / 3);
  second = PointF((end.X + 2 * control.X) / 3, (end.Y + 2 * control.Y) / 3);
}

PointF PathUtil::BezierCubicToQuadratic(const PointF& a, const PointF& b) {
  return PointF((3 * a.X - b.X) / 2, (3 * a.Y - b.Y) / 2);
}

void PathUtil::AddEllipseArc(Gdiplus::GraphicsPath& path, float x1, float y1, float rx, float ry, float rotation,
                             int largeArc, int sweep, float x2, float y2) {
  const ArcPlan plan = PlanEllipseArc(x1, y1, rx, ry, rotation, largeArc, sweep, x2, y2);
  if (plan.straight) {
    PointF piece[3];
    StraightPiece(x1, y1, x2, y2, piece);
    path.AddBezier(PointF(x1, y1), piece[0], piece[1], piece[2]);
    return;
  }
  float currentX = x1, currentY = y1;
  for (int i = 0; i < plan.pieces; ++i) {
    AddEllipseArcSegment(path, currentX, currentY, plan.xc, plan.yc, plan.Angle(i), plan.Angle(i + 1), plan.rx, plan.ry,
                         rotation);
  }
}

void PathUtil::AddEllipseArcSegment(Gdiplus::GraphicsPath& path, float& currentX, float& currentY, float xc, float yc,
                                    float startAngle, float endAngle, float rx, float ry, float rotation) {
  PointF piece[3];
  if (!EllipseArcPiece(xc, yc, startAngle, endAngle, rx, ry, rotation, piece)) return;
  path.AddBezier(PointF(currentX, currentY), piece[0], piece[1], piece[2]);
  currentX = piece[2].X;
  currentY = piece[2].Y;
}

void PathUtil::GetEllipseArcPoints(float x1, float y1, float rx, float ry, float rotation, int largeArc, int sweep,
                                   float x2, float y2, std::vector<PointF>& points) {
  points.clear();
  points.push_back(PointF(x1, y1));
  const ArcPlan plan = PlanEllipseArc(x1, y1, rx, ry, rotation, largeArc, sweep, x2, y2);
  if (plan.straight) {
    PointF piece[3];
    StraightPiece(x1, y1, x2, y2, piece);
    points.insert(points.end(), piece, piece + 3);
    return;
  }
  for (int i = 0; i < plan.pieces; ++i) {
    GetEllipseArcSegmentPoints(plan.xc, plan.yc, plan.Angle(i), plan.Angle(i + 1), plan.rx, plan.ry, rotation, points);
  }
}

void PathUtil::GetEllipseArcSegmentPoints(float xc, float yc, float startAngle, float endAngle, float rx, float ry,
                                          float rotation, std::vector<PointF>& points) {
  PointF piece[3];
  if (EllipseArcPiece(xc, yc, startAngle, endAngle, rx, ry, rotation, piece)) {
    points.insert(points.end(), piece, piece + 3);
  }
}
