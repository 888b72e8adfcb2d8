/*
 * Splits a path's parallel point and type arrays into figures and reports each segment, then the
 * figure's end, to a visitor; FlattenBezier reduces a curve to Line calls on such a visitor.
 */
#include "platform/gdiplus/geometry/PathWalker.h"

#include "platform/gdiplus/geometry/PathMath.h"

namespace Gdiplus {

void WalkPath(const GraphicsPath& path, PathVisitor& visitor) {
  const std::span<const PointF> points = path.PathPoints();
  const std::span<const BYTE> types = path.PathTypes();
  const size_t count = points.size();
  size_t k = 0;
  while (k < count) {
    const size_t start = k++;
    while (k < count && (types[k] & PathPointTypePathTypeMask) != PathPointTypeStart) {
      if ((types[k] & PathPointTypePathTypeMask) == PathPointTypeBezier) {
        // The curve starts at the point before its three Bezier entries, so those entries must
        // come in whole threes.
        visitor.Bezier(&points[k - 1]);
        k += 3;
      } else {
        visitor.Line(points[k - 1], points[k]);
        ++k;
      }
    }
    // A figure of a single point reports no segment, only this call with both ends equal.
    visitor.EndFigure(points[k - 1], points[start], (types[k - 1] & PathPointTypeCloseSubpath) != 0);
  }
}

void FlattenBezier(const PointF* points, REAL flatness, PathVisitor& visitor) {
  const int segments = BezierFlatSegments(points, flatness);
  PointF from = points[0];
  for (int i = 1; i <= segments; ++i) {
    const PointF to = BezierPoint(points, static_cast<double>(i) / segments);
    visitor.Line(from, to);
    from = to;
  }
}

}  // namespace Gdiplus
