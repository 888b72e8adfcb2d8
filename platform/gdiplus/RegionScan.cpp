// Whole-unit scans of a region. Only some rows can change what a row covers:
// the top and bottom rows of rectangles and of vertical edges, and every row
// a slanted edge spans. Each such row is evaluated once as sorted half-open
// x spans [begin, end) per operand, combined by the region program; its
// coverage holds down to the next such row. A unit square (x, y) is in when
// the point (x, y) is, so the span [a, b) covers the whole units from
// ceil(a) to ceil(b) - 1, as Contains and IsVisible count edges.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathMath.h"
#include "platform/gdiplus/PathWalker.h"
#include "platform/gdiplus/Region.h"
#include "platform/gdiplus/RegionProgram.h"

namespace Gdiplus {
namespace {

// Rows times edges above this make a region too detailed to scan.
constexpr double kMaxScanWork = double(1 << 28);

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
// changes every row.
class RowPlan {
 public:
  void Add(double y) { m_rows.push_back(CeilUnit(y)); }
  void AddRange(double y0, double y1) {
    const int a = CeilUnit(y0), b = CeilUnit(y1);
    m_ranges.emplace_back(std::min(a, b), std::max(a, b));
  }
  // Sorted distinct rows; false when there would be more than `limit`.
  bool Finish(double limit, std::vector<int>& rows) {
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
      m_plan.AddRange(from.Y, to.Y);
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
  RowPlan plan;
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
