// The ellipse through three points, solved two ways. By axis rotation and
// radius ratio: in the frame turned by the rotation the ellipse is
// (x - cx)^2 + k^2 (y - cy)^2 = const, and subtracting that equation at the
// control point from the same at the start and at the end leaves two linear
// equations in the centre. By centre: with the centre at the origin the
// ellipse is the conic A x^2 + B xy + C y^2 = 1 through the three points,
// whose eigen-directions give the axis rotation and whose eigenvalues give
// the radii.
#include <cmath>

#include "model/geometry/Angles.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/PlaneGeometry.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

bool Coincide(PointF a, PointF b) { return PlaneGeometry::IsNearSamePoint(a.X, a.Y, b.X, b.Y) != 0; }

int SideOfChord(const PointF* p) {
  return PlaneGeometry::PointSideOfLine(p[0].X, p[0].Y, p[2].X, p[2].Y, p[1].X, p[1].Y);
}

// Squared distance from the origin, truncated as the circle test compares it.
long long TruncatedSquare(PointF p) {
  const double square = double(p.X) * p.X + double(p.Y) * p.Y;
  return std::isfinite(square) && std::fabs(square) < 9e18 ? static_cast<long long>(square) : -1;
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

struct Radii {
  float r1 = 0;
  float r2 = 0;
  float angle = 0;
  unsigned char kind = EAK_ELLIPSE;
};

// The circle through the control point (the end when that is not a number).
Radii CircleThrough(const PointF* p) {
  double r = p[1].Length();
  if (std::isnan(r)) r = p[2].Length();
  return {float(r), float(r), 0, EAK_CIRCLE};
}

// Axes taken as horizontal and vertical, from the start and the control point.
Radii AxisAlignedRadii(const PointF* p, const Radii& circle) {
  const double x0 = p[0].X, y0 = p[0].Y, x1 = p[1].X, y1 = p[1].Y;
  const double a = std::sqrt((y0 * y0 * x1 * x1 - y1 * y1 * x0 * x0) / (x1 * x1 - x0 * x0));
  const double b = std::fabs(x0) / std::sqrt(1 - y0 * y0 / (a * a));
  if (!Finite(a, b)) return circle;
  Radii radii{float(b), float(a), 0, EAK_ELLIPSE};
  if (radii.r2 > radii.r1) radii = {radii.r2, radii.r1, 90, EAK_ELLIPSE};
  return radii;
}

// The rows x^2, xy, y^2 of the three points in the system of a centred conic.
void FillConicRows(const PointF* p, double rows[3][3]) {
  for (int i = 0; i < 3; ++i) {
    const double x = p[i].X, y = p[i].Y;
    rows[i][0] = x * x;
    rows[i][1] = x * y;
    rows[i][2] = y * y;
  }
}

// The conic A x^2 + B xy + C y^2 = 1 through the three points, by Cramer's
// rule.
Radii ConicRadii(const PointF* p, const Radii& circle) {
  double rows[3][3];
  FillConicRows(p, rows);
  const double det = PlaneGeometry::Determinant3(rows[0], rows[1], rows[2]);
  double coefficient[3];
  for (int unknown = 0; unknown < 3; ++unknown) {
    double replaced[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) replaced[i][j] = j == unknown ? 1.0 : rows[i][j];
    coefficient[unknown] = PlaneGeometry::Determinant3(replaced[0], replaced[1], replaced[2]) / det;
  }
  const double A = coefficient[0], B = coefficient[1], C = coefficient[2];
  const double angle = std::atan2(B, A - C) * 90 / Angles::kPiCutToFloat + 90;
  const double q = std::sqrt(1 + B * B / ((A - C) * (A - C)));
  double r1 = std::sqrt(std::fabs(-2 / (q * (A - C) - C - A)));
  double r2 = std::sqrt(std::fabs(-2 / (q * (C - A) - C - A)));
  if (!Finite(r1, r2) || !std::isfinite(angle)) return circle;
  if (r1 < r2) std::swap(r1, r2);
  return {float(r1), float(r2), float(angle), EAK_ELLIPSE};
}

Radii RadiiFromCentre(const PointF* p) {
  const PointF rounded[3] = {p[0].Rounded(), p[1].Rounded(), p[2].Rounded()};
  if (Coincide(rounded[0], rounded[2])) return {0, 0, 0, EAK_COINCIDENT};
  const int side = SideOfChord(rounded);
  if (side == 3) return {0, 0, 0, EAK_LINE};
  if (side == 4) return {0, 0, 180, EAK_LINE};
  if (Coincide(rounded[1], rounded[0]) || Coincide(rounded[1], rounded[2])) return {0, 0, 0, EAK_LINE};
  const Radii circle = CircleThrough(p);
  const long long square = TruncatedSquare(rounded[0]);
  if (square == TruncatedSquare(rounded[1]) && square == TruncatedSquare(rounded[2])) return circle;
  double rows[3][3];
  FillConicRows(rounded, rows);
  if (std::fabs(PlaneGeometry::Determinant3(rows[0], rows[1], rows[2])) < 0.01) return AxisAlignedRadii(p, circle);
  return ConicRadii(p, circle);
}

}  // namespace

void DGPathSegEllipticalArcTo::CalEllipseParams(const PointF* points, float angle, float ratio, float& radius1,
                                                float& radius2, PointF& centre, unsigned char& kind) {
  kind = EAK_ELLIPSE;
  const PointF middle = Midpoint(points[0], points[2]);
  if (Coincide(points[0], points[2])) {
    radius1 = 0;
    kind = EAK_COINCIDENT;
    centre = middle;
    return;
  }
  const int side = SideOfChord(points);
  if (Coincide(points[1], points[0]) || Coincide(points[1], points[2]) || side == 3 || side == 4) {
    radius1 = 0;
    kind = EAK_LINE;
    centre = middle;
    return;
  }
  PointF turned[3] = {points[0], points[1], points[2]};
  Gdiplus::Matrix unrotate;
  unrotate.Rotate(-angle);
  unrotate.TransformPoints(turned, 3);
  const double k2 = double(ratio) * ratio;
  const double x0 = turned[0].X, y0 = turned[0].Y, x1 = turned[1].X, y1 = turned[1].Y, x2 = turned[2].X,
               y2 = turned[2].Y;
  const double a11 = 2 * (x0 - x1), a12 = 2 * k2 * (y0 - y1), b1 = x0 * x0 - x1 * x1 + k2 * (y0 * y0 - y1 * y1);
  const double a21 = 2 * (x2 - x1), a22 = 2 * k2 * (y2 - y1), b2 = x2 * x2 - x1 * x1 + k2 * (y2 * y2 - y1 * y1);
  const double det = a11 * a22 - a12 * a21;
  const float cx = float((b1 * a22 - a12 * b2) / det);
  const float cy = float((a11 * b2 - b1 * a21) / det);
  const double r = std::sqrt((x0 - cx) * (x0 - cx) / k2 + (y0 - cy) * (y0 - cy));
  radius2 = float(r);
  radius1 = float(ratio * r);
  // Infinite values fail as NaN does: a centre at infinity is no ellipse.
  if (!std::isfinite(radius1) || !std::isfinite(radius2) || !Finite(cx, cy)) {
    radius1 = 0;
    kind = EAK_LINE;
    centre = middle;
    return;
  }
  Gdiplus::Matrix rotate;
  rotate.Rotate(angle);
  centre = PointF(cx, cy);
  rotate.TransformPoints(&centre);
}

void DGPathSegEllipticalArcTo::CalEllipseParams(const PointF* points, float angle, float ratio, float& radius1,
                                                float& radius2, PointF& centre) {
  unsigned char kind;
  CalEllipseParams(points, angle, ratio, radius1, radius2, centre, kind);
}

void DGPathSegEllipticalArcTo::CalEllipseParams(const PointF* points, float& radius1, float& radius2, float& angle,
                                                unsigned char& kind) {
  const Radii radii = RadiiFromCentre(points);
  radius1 = radii.r1;
  radius2 = radii.r2;
  angle = radii.angle;
  kind = radii.kind;
}

void DGPathSegEllipticalArcTo::CalEllipseParams(const PointF* points, float& radius1, float& radius2, float& angle) {
  unsigned char kind;
  CalEllipseParams(points, radius1, radius2, angle, kind);
}

void DGPathSegEllipticalArcTo::CalArcFlags(const PointF* points, PointF centre, int& largeArc, int& sweep) {
  const int side = SideOfChord(points);
  float d = dg_atan2(points[2], centre) - dg_atan2(points[0], centre);
  if (d < 0) d += 360;
  switch (side) {
    case 2:
      sweep = 1;
      largeArc = d >= 180;
      break;
    case 1:
      sweep = 0;
      largeArc = d <= 180;
      break;
    default:
      sweep = 1;
      largeArc = 0;
      break;
  }
}

namespace {

// How far the control point stands off the chord's middle, doubled.
float ChordOffset(const PointF* p) {
  return std::fabs(p[0].X + p[2].X - 2 * p[1].X) + std::fabs(p[0].Y + p[2].Y - 2 * p[1].Y);
}

}  // namespace

void DGPathSegEllipticalArcTo::CalLeverPoint(const PointF* points, float angle, float ratio, PointF& lever1,
                                             PointF& lever2) {
  const float length = ChordOffset(points) * (ratio - 1);
  lever1 = lever2 = points[1];
  if (!(length >= 0.1f)) return;
  const double radians = angle * double(Angles::kPiCutToFloat) / 180;
  const PointF half(float(length / 2 * std::cos(radians)), float(length / 2 * std::sin(radians)));
  lever1 = PointF(points[1].X + half.X, points[1].Y + half.Y);
  lever2 = PointF(points[1].X - half.X, points[1].Y - half.Y);
}

void DGPathSegEllipticalArcTo::CalRadiusRatio(const PointF* points, float leverLength, float& ratio) {
  const float offset = ChordOffset(points);
  // A control point at the chord's middle has no lever: the arc stays round.
  ratio = offset > 0 ? leverLength / offset + 1 : 1;
}
