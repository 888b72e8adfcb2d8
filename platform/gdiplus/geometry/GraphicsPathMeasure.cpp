// Questions a path answers without changing: its bounds (read from the box it
// keeps while built, unless a transform moves the points), whether it fills a
// point, and whether its outline passes near one. None of them allocates.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/PathMath.h"
#include "platform/gdiplus/geometry/PathWalker.h"

namespace Gdiplus {
namespace {

// Counts signed crossings of the ray from the point towards +x. The
// half-open rule of RowCrossing and the strict `x > point` make left and top
// edges inside and right and bottom edges outside.
class FillTest final : public PathVisitor {
 public:
  explicit FillTest(const PointF& point) : m_point(point) {}

  void Line(const PointF& from, const PointF& to) override {
    double x;
    if (RowCrossing(from, to, m_point.Y, &x) && x > m_point.X) m_winding += to.Y > from.Y ? 1 : -1;
  }

  // A curve wholly above, below or left of the point cannot cross the ray;
  // one wholly to its right crosses it as its chord does, since curve and
  // chord together enclose nothing left of them.
  void Bezier(const PointF* p) override {
    const auto [minY, maxY] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
    if (!(m_point.Y >= minY && m_point.Y < maxY)) return;
    const auto [minX, maxX] = std::minmax({p[0].X, p[1].X, p[2].X, p[3].X});
    if (maxX <= m_point.X) return;
    if (minX > m_point.X) {
      Line(p[0], p[3]);
      return;
    }
    FlattenBezier(p, FlatnessDefault, *this);
  }

  void EndFigure(const PointF& last, const PointF& first, bool) override { Line(last, first); }

  bool Inside(FillMode mode) const { return mode == FillModeWinding ? m_winding != 0 : (m_winding & 1) != 0; }

 private:
  PointF m_point;
  int m_winding = 0;
};

class OutlineTest final : public PathVisitor {
 public:
  OutlineTest(const PointF& point, double reach) : m_point(point), m_reach2(reach * reach), m_reach(reach) {}

  void Line(const PointF& from, const PointF& to) override {
    if (!m_hit) m_hit = SegmentDistanceSquared(m_point, from, to) <= m_reach2;
  }

  void Bezier(const PointF* p) override {
    if (m_hit) return;
    const auto [minX, maxX] = std::minmax({p[0].X, p[1].X, p[2].X, p[3].X});
    const auto [minY, maxY] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
    if (m_point.X < minX - m_reach || m_point.X > maxX + m_reach || m_point.Y < minY - m_reach ||
        m_point.Y > maxY + m_reach)
      return;
    FlattenBezier(p, FlatnessDefault, *this);
  }

  void EndFigure(const PointF& last, const PointF& first, bool closed) override {
    if (closed) Line(last, first);
  }

  bool Hit() const { return m_hit; }

 private:
  PointF m_point;
  double m_reach2;
  double m_reach;
  bool m_hit = false;
};

// Grows the extent to the tight box of the points from `first` on, point k
// being `pointAt(k)`: first the points the path runs through, then the
// curves that may reach beyond them. A Bezier and every point of it that
// AddBezierExtent adds lie within the box of its control points, so a curve
// whose two inner control points the box already holds adds nothing, and only
// the others need their extremes solved. Most paths measured have been
// flattened and have no curves to look at.
template <typename PointAt>
void AddTightExtent(std::span<const BYTE> types, size_t first, PointAt pointAt, Extent& extent) {
  auto isBezier = [&](size_t k) { return (types[k] & PathPointTypePathTypeMask) == PathPointTypeBezier; };
  const size_t count = types.size();
  bool curved = false;
  for (size_t k = first; k < count; ++k) {
    if (isBezier(k)) {
      curved = true;
      k += 2;  // the curve's end point
    }
    extent.Add(pointAt(k));
  }
  if (!curved) return;
  for (size_t k = first; k < count; ++k) {
    if (!isBezier(k)) continue;
    const PointF firstControl = pointAt(k), secondControl = pointAt(k + 1);
    if (!extent.Holds(firstControl) || !extent.Holds(secondControl)) {
      const PointF curve[4] = {pointAt(k - 1), firstControl, secondControl, pointAt(k + 2)};
      AddBezierExtent(curve, extent);
    }
    k += 2;
  }
}

}  // namespace

void GraphicsPath::ExtendExtent(size_t first) {
  AddTightExtent(
      m_types, first, [this](size_t k) { return m_points[k]; }, m_extent);
}

void GraphicsPath::Remeasure() {
  m_extent = Extent();
  ExtendExtent(0);
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const {
  if (bounds == nullptr) return SetStatus(InvalidParameter);
  // The identity moves no finite point, so the box kept for the points as
  // they stand holds.
  Extent extent = m_extent;
  if (matrix != nullptr && !matrix->IsIdentity()) {
    extent = Extent();
    AddTightExtent(
        m_types, 0, [&](size_t k) { return matrix->Transform(m_points[k]); }, extent);
  }
  *bounds = extent.ToRect();
  if (!extent.IsEmpty() && pen != nullptr) bounds->Inflate(pen->GetWidth() / 2, pen->GetWidth() / 2);
  return Ok;
}

bool GraphicsPath::IsVisible(const PointF& point) const {
  FillTest test(point);
  WalkPath(*this, test);
  return test.Inside(m_fillMode);
}

bool GraphicsPath::IsOutlineVisible(const PointF& point, const Pen* pen, const Graphics*) const {
  if (pen == nullptr) return false;
  OutlineTest test(point, pen->GetWidth() / 2.0);
  WalkPath(*this, test);
  return test.Hit();
}

}  // namespace Gdiplus
