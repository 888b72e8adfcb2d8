#pragma once
// The curve mathematics under paths and matrices: exact sines of whole
// quarter turns, cubic Beziers (points, flattening counts, tight extents),
// elliptical arcs and cardinal splines as Beziers, and the crossing and
// distance tests of hit testing. Internal to the drawing layer.
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/PathExtent.h"

namespace Gdiplus {

struct SinCos {
  double sin;
  double cos;
};

// Exact at multiples of 90 degrees (a quarter turn gives 0 and 1, not
// 6e-17), so rotations by right angles keep integer coordinates integral.
SinCos SinCosDegrees(double degrees);

// B(t) of the cubic Bezier p[0..3]; exactly p[0] at 0 and p[3] at 1.
// Inline: bounds, flattening and hit tests take it in their inner loops.
inline PointF BezierPoint(const PointF* p, double t) {
  const double mt = 1 - t;
  const double a = mt * mt * mt, b = 3 * mt * mt * t, c = 3 * mt * t * t, d = t * t * t;
  return PointF(static_cast<REAL>(a * p[0].X + b * p[1].X + c * p[2].X + d * p[3].X),
                static_cast<REAL>(a * p[0].Y + b * p[1].Y + c * p[2].Y + d * p[3].Y));
}

// Number of equal parameter steps after which the chords stay within
// `flatness` of the curve (Wang's bound for cubics:
// n = ceil(sqrt(3/4 * max|p[i] - 2 p[i+1] + p[i+2]| / flatness))), at least 1
// and at most kMaxFlatSegments, which also catches NaN and infinite input.
constexpr int kMaxFlatSegments = 1024;
int BezierFlatSegments(const PointF* p, REAL flatness);

// Adds the curve's own extreme points (where the derivative vanishes) and its
// end points: the tight box, not the box of the control points.
void AddBezierExtent(const PointF* p, Extent& extent);

// The arc of the ellipse inscribed in `rect` from `startAngle` over
// `sweepAngle` degrees (sweep clamped to +-360), as 1 + 3n Bezier points with
// n <= 4 pieces of at most a quarter of the ellipse's parameter. Angles are
// directions of rays from the centre, clockwise with y down, so on a
// non-circular ellipse a ray at 45 degrees meets it where x and y offsets are
// equal. Returns the number of points written.
constexpr int kMaxArcPoints = 13;
int ArcBeziers(const RectF& rect, REAL startAngle, REAL sweepAngle, PointF* out);

// The Bezier of the cardinal spline through points[i] and points[i + 1]
// (wrapping in a closed curve): control points at tension/3 of the chord
// between the neighbours, the neighbour of an open end being the end itself.
// Writes the two control points and the end point.
void CardinalBezier(const PointF* points, int count, int i, REAL tension, bool closed, PointF* out);

// The edge a-b crosses the horizontal line at y when exactly one end lies at
// or above it (y growing downwards): half-open in y, so a shared vertex
// counts once. On true, *x is where it crosses.
bool RowCrossing(const PointF& a, const PointF& b, double y, double* x);

// Squared distance from p to the segment a-b (to a when they coincide).
double SegmentDistanceSquared(const PointF& p, const PointF& a, const PointF& b);

}  // namespace Gdiplus
