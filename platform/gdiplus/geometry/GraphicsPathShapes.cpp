// The shapes a path builds from rectangles, angles and spline points:
// arcs, ellipses, rectangles, polygons, pies and cardinal curves, each turned
// into the lines and Beziers that the path stores.
#include <cmath>
#include <vector>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/PathMath.h"

namespace Gdiplus {
namespace {

// Arcs need a real ellipse: a rectangle without area (or with NaN) has none.
bool IsArcBox(const RectF& r, REAL startAngle, REAL sweepAngle) {
  // An oversized sweep may pass, since ArcBeziers clamps it to one full turn, but an infinite
  // angle may not: its remainder by 360 is NaN and gives no direction.
  return IsFiniteRect(r) && r.Width > 0 && r.Height > 0 && std::isfinite(startAngle) && std::isfinite(sweepAngle);
}

// The Beziers of a cardinal spline: the first point, then control, control
// and end for each segment from `first` on.
std::vector<PointF> CardinalPoints(const PointF* points, INT count, INT first, INT segments, REAL tension,
                                   bool closed) {
  // One start point plus three per segment, so 4 segments need 13 points. Callers have already
  // checked that `segments` is at least 1 and that the range fits the array.
  std::vector<PointF> result(1 + 3 * static_cast<size_t>(segments));
  result[0] = points[first];
  // Segment 0 fills slots 1 to 3, segment 1 slots 4 to 6, each starting where the one before
  // ended. CardinalBezier gets the whole array, so points outside the chosen range still shape the
  // tangents at its ends.
  for (INT i = 0; i < segments; ++i) CardinalBezier(points, count, first + i, tension, closed, &result[1 + 3 * i]);
  return result;
}

}  // namespace

Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle) {
  if (!IsArcBox(rect, startAngle, sweepAngle)) return SetStatus(InvalidParameter);
  PointF points[kMaxArcPoints];
  // At most 1 + 3 * 4 = 13 points are written, which is what kMaxArcPoints reserves. Half a circle
  // takes 2 pieces and so 7 points.
  const int count = ArcBeziers(rect, startAngle, sweepAngle, points);
  return AddFigure(points, count, PathPointTypeBezier, false, false);
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddEllipse(const RectF& rect) {
  if (!IsArcBox(rect, 0, 360)) return SetStatus(InvalidParameter);
  PointF points[kMaxArcPoints];
  // Begins at the rightmost point and runs through four quarter pieces. SinCosDegrees gives the
  // same exact values for 0 and 360, so the 13th point equals the first.
  const int count = ArcBeziers(rect, 0, 360, points);
  return AddFigure(points, count, PathPointTypeBezier, true, true);
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
  return AddEllipse(RectF(x, y, width, height));
}

Status GraphicsPath::AddRectangle(const RectF& rect) {
  // Top left, top right, bottom right, bottom left: clockwise on screen when both sizes are
  // positive.
  const PointF corners[4] = {PointF(rect.X, rect.Y), PointF(rect.GetRight(), rect.Y),
                             PointF(rect.GetRight(), rect.GetBottom()), PointF(rect.X, rect.GetBottom())};
  return AddFigure(corners, 4, PathPointTypeLine, true, true);
}

Status GraphicsPath::AddRectangles(const RectF* rects, INT count) {
  if (rects == nullptr || count < 1) return SetStatus(InvalidParameter);
  // Every rectangle is checked before the first is added, so a bad third one does not leave the
  // first two behind in the path.
  for (INT i = 0; i < count; ++i)
    if (!IsFiniteRect(rects[i])) return SetStatus(InvalidParameter);
  for (INT i = 0; i < count; ++i) AddRectangle(rects[i]);
  return Ok;
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
  if (points == nullptr || count < 3) return SetStatus(InvalidParameter);
  return AddFigure(points, count, PathPointTypeLine, true, true);
}

Status GraphicsPath::AddPie(const RectF& rect, REAL startAngle, REAL sweepAngle) {
  if (!IsArcBox(rect, startAngle, sweepAngle)) return SetStatus(InvalidParameter);
  const PointF center(rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
  PointF points[kMaxArcPoints];
  const int count = ArcBeziers(rect, startAngle, sweepAngle, points);
  // The centre goes in ahead of the arc, so the outline runs from the centre to the arc's first
  // point.
  AddFigure(&center, 1, PathPointTypeLine, true, false);
  return AddFigure(points, count, PathPointTypeBezier, false, true);
}

Status GraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  return AddPie(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddCurve(const PointF* points, INT count, REAL tension) {
  return AddCurve(points, count, 0, count - 1, tension);
}

Status GraphicsPath::AddCurve(const PointF* points, INT count, INT offset, INT numberOfSegments, REAL tension) {
  // Segment i needs points i and i + 1: with 5 points and offset 1, at most 3 segments fit. The
  // limit is written as a subtraction so that offset + numberOfSegments cannot overflow.
  if (points == nullptr || count < 2 || offset < 0 || numberOfSegments < 1 || offset >= count - 1 ||
      numberOfSegments > count - 1 - offset || !std::isfinite(tension))
    return SetStatus(InvalidParameter);
  const std::vector<PointF> beziers = CardinalPoints(points, count, offset, numberOfSegments, tension, false);
  return AddFigure(beziers.data(), static_cast<INT>(beziers.size()), PathPointTypeBezier, false, false);
}

Status GraphicsPath::AddClosedCurve(const PointF* points, INT count, REAL tension) {
  if (points == nullptr || count < 3 || !std::isfinite(tension)) return SetStatus(InvalidParameter);
  // As many segments as points: the last one runs from points[count - 1] back to points[0], so 4
  // points give 13 Bezier points whose last equals the first.
  const std::vector<PointF> beziers = CardinalPoints(points, count, 0, count, tension, true);
  return AddFigure(beziers.data(), static_cast<INT>(beziers.size()), PathPointTypeBezier, true, true);
}

}  // namespace Gdiplus
