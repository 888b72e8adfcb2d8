// Whole-unit scans of a region. Only some rows can change what a row covers:
// the top and bottom rows of rectangles and of edges, and the rows where a
// slanted edge enters another whole unit (every row it spans when it is
// flatter than that). Only rows within the region's bounds are planned, as
// no coverage lies outside them. Each such row is evaluated once as sorted
// half-open x spans [begin, end) per operand, combined by the region
// program; its coverage holds down to the next such row. A unit square
// (x, y) is in when the point (x, y) is, so the span [a, b) covers the whole
// units from ceil(a) to ceil(b) - 1, as Contains and IsVisible count edges.
// The coverage of a row depends only on each crossing's whole unit and
// direction, which is why those rows suffice.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/PathMath.h"
#include "platform/gdiplus/geometry/PathWalker.h"
#include "platform/gdiplus/geometry/Region.h"
#include "platform/gdiplus/geometry/RegionProgram.h"

namespace Gdiplus {
namespace {

// Rows times edges above this make a region too detailed to scan; it keeps
// every scan, whatever the coordinates, to a small fraction of a second.
constexpr double kMaxScanWork = double(1 << 21);

using Spans = std::vector<double>;  // begin, end, begin, end, ... ascending

// Saturates to the infinite square; NaN goes to its start.
int ToUnit(double value) {
  if (!(value > -kInfiniteExtent)) return static_cast<int>(-kInfiniteExtent);
  if (value > kInfiniteExtent) return static_cast<int>(kInfiniteExtent);
  return static_cast<int>(value);
}

int CeilUnit(double value) { return ToUnit(std::ceil(value)); }

// Span boundaries stay within the infinite square, so every one is finite.
double ClampX(double x) { return std::clamp(x, -kInfiniteExtent, kInfiniteExtent); }

// Adds a boundary; one equal to the last cancels it, so empty spans vanish
// and touching spans merge.
void Toggle(Spans& spans, double x) {
  if (!spans.empty() && spans.back() == x) {
    spans.pop_back();
  } else {
    spans.push_back(x);
  }
}

void CombineSpans(CombineMode mode, const Spans& self, const Spans& operand, Spans& out) {
  out.clear();
  size_t i = 0, j = 0;
  // No combination covers what neither operand covers, so both sweeps start
  // and end outside.
  bool inSelf = false, inOperand = false, inside = false;
  constexpr double kPast = 2 * kInfiniteExtent;  // beyond every boundary
  while (i < self.size() || j < operand.size()) {
    const double x = std::min(i < self.size() ? self[i] : kPast, j < operand.size() ? operand[j] : kPast);
    while (i < self.size() && self[i] == x) inSelf = (++i & 1) != 0;
    while (j < operand.size() && operand[j] == x) inOperand = (++j & 1) != 0;
    const bool now = CombineInside(mode, inSelf, inOperand);
    if (now != inside) Toggle(out, x);
    inside = now;
  }
}

// The signed crossings of one row with a path's edges.
class RowCrossings final : public PathVisitor {
 public:
  RowCrossings(double y, std::vector<std::pair<double, int>>& crossings) : m_y(y), m_crossings(crossings) {}

  void Line(const PointF& from, const PointF& to) override {
    double x;
    if (RowCrossing(from, to, m_y, &x) && !std::isnan(x)) m_crossings.emplace_back(x, to.Y > from.Y ? 1 : -1);
  }
  void Bezier(const PointF* points) override { FlattenBezier(points, FlatnessDefault, *this); }
  void EndFigure(const PointF& last, const PointF& first, bool) override { Line(last, first); }

 private:
  double m_y;
  std::vector<std::pair<double, int>>& m_crossings;
};

void PathSpans(const GraphicsPath& path, double y, std::vector<std::pair<double, int>>& crossings, Spans& out) {
  crossings.clear();
  RowCrossings collect(y, crossings);
  WalkPath(path, collect);
  std::sort(crossings.begin(), crossings.end());
  out.clear();
  int winding = 0, count = 0;
  for (const auto& [x, direction] : crossings) {
    const bool before = path.GetFillMode() == FillModeWinding ? winding != 0 : (count & 1) != 0;
    winding += direction;
    ++count;
    const bool after = path.GetFillMode() == FillModeWinding ? winding != 0 : (count & 1) != 0;
    if (before != after) Toggle(out, ClampX(x));
  }
  if (out.size() & 1) out.pop_back();  // a stray crossing (NaN skipped) must not leave a span open
}

// Rows at which coverage may change, and the ranges of rows in which it
// changes every row, all within the rows [top, bottom] of the region's
// bounds.
class RowPlan {
 public:
  RowPlan(int top, int bottom) : m_top(top), m_bottom(bottom) {
    AddRow(top);
    AddRow(bottom);
  }
  void Add(double y) { AddRow(CeilUnit(y)); }
  void AddRange(double y0, double y1) {
    const int a = std::max(std::min(CeilUnit(y0), CeilUnit(y1)), m_top);
    const int b = std::min(std::max(CeilUnit(y0), CeilUnit(y1)), m_bottom);
    if (a <= b) m_ranges.emplace_back(a, b);
  }
  // A slanted edge: the rows where its crossing enters another whole unit,
  // each with its neighbours against rounding, when they are fewer than the
  // rows it spans.
  void AddSlanted(PointF from, PointF to) {
    if (from.Y > to.Y) std::swap(from, to);
    Add(from.Y);
    Add(to.Y);
    const double top = std::max(double(from.Y), m_top - 1.0), bottom = std::min(double(to.Y), m_bottom + 1.0);
    if (!(top < bottom)) return;
    const double perRow = (double(to.X) - from.X) / (double(to.Y) - from.Y);
    const auto xAt = [&](double y) { return ClampX(from.X + (y - from.Y) * perRow); };
    const double left = std::min(xAt(top), xAt(bottom)), right = std::max(xAt(top), xAt(bottom));
    if (!(3 * (right - left + 1) < bottom - top)) {
      AddRange(top, bottom);
      return;
    }
    for (double x = std::ceil(left); x <= right && !Over(); ++x) {
      const int y = CeilUnit(from.Y + (x - from.X) / perRow);
      for (int d = -1; d <= 1; ++d) AddRow(y + d);
    }
  }
  // Sorted distinct rows; false when there would be more than `limit`.
  bool Finish(double limit, std::vector<int>& rows) {
    if (Over()) return false;
    std::sort(m_ranges.begin(), m_ranges.end());
    double total = static_cast<double>(m_rows.size());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : m_ranges) {
      if (!merged.empty() && range.first <= merged.back().second + 1) {
        merged.back().second = std::max(merged.back().second, range.second);
      } else {
        merged.push_back(range);
      }
    }
    for (const auto& range : merged) total += double(range.second) - range.first + 1;
    if (total > limit) return false;
    rows = std::move(m_rows);
    for (const auto& range : merged)
      for (int y = range.first; y <= range.second; ++y) rows.push_back(y);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return true;
  }

 private:
  void AddRow(int y) {
    if (y >= m_top && y <= m_bottom && !Over()) m_rows.push_back(y);
  }
  // Single rows beyond the work bound stop being collected.
  bool Over() const { return double(m_rows.size()) > kMaxScanWork; }

  int m_top;
  int m_bottom;
  std::vector<int> m_rows;
  std::vector<std::pair<int, int>> m_ranges;
};

class EdgeRows final : public PathVisitor {
 public:
  explicit EdgeRows(RowPlan& plan) : m_plan(plan) {}
  void Line(const PointF& from, const PointF& to) override {
    ++m_edges;
    if (from.Y == to.Y) return;
    if (from.X == to.X) {
      m_plan.Add(from.Y);
      m_plan.Add(to.Y);
    } else {
      m_plan.AddSlanted(from, to);
    }
  }
  void Bezier(const PointF* points) override { FlattenBezier(points, FlatnessDefault, *this); }
  void EndFigure(const PointF& last, const PointF& first, bool) override { Line(last, first); }
  double Edges() const { return m_edges; }

 private:
  RowPlan& m_plan;
  double m_edges = 0;
};

}  // namespace

Status Region::Scan(const Matrix* matrix, std::vector<RectF>& scans) const {
  scans.clear();
  if (matrix != nullptr && !matrix->IsIdentity()) return Transformed(*matrix).Scan(nullptr, scans);
  RectF bounds;
  GetBounds(&bounds);
  const bool bounded = std::isfinite(bounds.Y) && std::isfinite(bounds.Height);
  RowPlan plan(bounded ? CeilUnit(bounds.Y) : CeilUnit(-kInfiniteExtent),
               bounded ? CeilUnit(double(bounds.Y) + bounds.Height) : CeilUnit(kInfiniteExtent));
  double work = static_cast<double>(m_program.size());
  for (const Node& node : m_program) {
    if (node.kind == Kind::Infinite) {
      plan.Add(-kInfiniteExtent);
      plan.Add(kInfiniteExtent);
    } else if (node.kind == Kind::Box) {
      plan.Add(node.rect.GetTop());
      plan.Add(node.rect.GetBottom());
    } else if (node.kind == Kind::Shape) {
      EdgeRows edges(plan);
      WalkPath(m_paths[node.path], edges);
      work += edges.Edges();
    }
  }
  std::vector<int> rows;
  if (!plan.Finish(kMaxScanWork / std::max(1.0, work), rows)) return SetStatus(ValueOverflow);

  std::vector<Spans> stack(m_depth);
  std::vector<std::pair<double, int>> crossings;
  Spans combined;
  std::vector<int> band, units;  // the open band's whole-unit spans, and this row's
  int bandTop = 0;
  auto closeBand = [&](int bottom) {
    for (size_t i = 0; i < band.size(); i += 2)
      scans.emplace_back(REAL(band[i]), REAL(bandTop), REAL(band[i + 1] - band[i]), REAL(bottom - bandTop));
  };
  for (const int y : rows) {
    size_t top = 0;
    for (const Node& node : m_program) {
      if (node.kind == Kind::Combine) {
        CombineSpans(node.mode, stack[top - 2], stack[top - 1], combined);
        std::swap(stack[top - 2], combined);
        --top;
        continue;
      }
      Spans& spans = stack[top++];
      spans.clear();
      if (node.kind == Kind::Infinite) {
        spans = {-kInfiniteExtent, kInfiniteExtent};
      } else if (node.kind == Kind::Box && node.rect.Contains(node.rect.X, REAL(y))) {
        Toggle(spans, ClampX(node.rect.X));
        Toggle(spans, ClampX(node.rect.GetRight()));
      } else if (node.kind == Kind::Shape) {
        PathSpans(m_paths[node.path], y, crossings, spans);
      }
    }
    units.clear();
    for (size_t i = 0; i + 1 < stack[0].size(); i += 2) {
      const int begin = CeilUnit(stack[0][i]), end = CeilUnit(stack[0][i + 1]);
      if (begin < end) units.insert(units.end(), {begin, end});
    }
    if (units == band) continue;
    closeBand(y);
    band.swap(units);
    bandTop = y;
  }
  if (!band.empty()) closeBand(rows.back() + 1);  // coverage clamped at the infinite square's edge
  return Ok;
}

bool Region::IsEmpty() const {
  if (Is(Kind::Empty)) return true;
  if (Is(Kind::Infinite)) return false;
  std::vector<RectF> scans;
  // A region too detailed to scan has plenty of area.
  return Scan(nullptr, scans) == Ok && scans.empty();
}

bool Region::IsVisible(const RectF& rect) const {
  Region overlap(*this);
  overlap.Intersect(rect);
  return !overlap.IsEmpty();
}

UINT Region::GetRegionScansCount(const Matrix* matrix) const {
  std::vector<RectF> scans;
  Scan(matrix, scans);
  return static_cast<UINT>(scans.size());
}

Status Region::GetRegionScans(const Matrix* matrix, RectF* rects, INT* count) const {
  if (rects == nullptr || count == nullptr) return SetStatus(InvalidParameter);
  std::vector<RectF> scans;
  const Status status = Scan(matrix, scans);
  if (status != Ok) return status;
  if (static_cast<size_t>(std::max(*count, 0)) < scans.size()) return SetStatus(InsufficientBuffer);
  std::copy(scans.begin(), scans.end(), rects);
  *count = static_cast<INT>(scans.size());
  return Ok;
}

Status Region::GetRegionScans(const Matrix* matrix, Rect* rects, INT* count) const {
  if (rects == nullptr || count == nullptr) return SetStatus(InvalidParameter);
  std::vector<RectF> scans;
  const Status status = Scan(matrix, scans);
  if (status != Ok) return status;
  if (static_cast<size_t>(std::max(*count, 0)) < scans.size()) return SetStatus(InsufficientBuffer);
  for (size_t i = 0; i < scans.size(); ++i) {
    const RectF& r = scans[i];
    rects[i] = Rect(INT(r.X), INT(r.Y), INT(r.Width), INT(r.Height));
  }
  *count = static_cast<INT>(scans.size());
  return Ok;
}

}  // namespace Gdiplus
