/*
 * Finds a layer's items near a point or rectangle through a uniform grid over their filed
 * rectangles. Filing and child changes only update the rectangle table and set the stale flag; the
 * next query rebuilds entries, bounds and cells from the layer's child list. A query then gathers
 * entry indexes from the cells it touches, adds the every-query entries and tests the filed
 * rectangles. Entries hold raw item pointers, so a removed child has to be reported before the
 * next query.
 */
#include "model/document/page/LayerGrid.h"

#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Items that cover more cells than this are asked by every query instead.
constexpr int kMaxCellsPerItem = 16;
// About this many items per cell when items spread evenly.
constexpr int kItemsPerCell = 2;
constexpr int kMaxSide = 1024;

// Edges count as inside here and in Overlaps, so a rectangle of zero size still matches.
bool Holds(const RectF& r, PointF p) { return p.X >= r.X && p.X <= r.GetRight() && p.Y >= r.Y && p.Y <= r.GetBottom(); }

bool Overlaps(const RectF& a, const RectF& b) {
  return a.X <= b.GetRight() && b.X <= a.GetRight() && a.Y <= b.GetBottom() && b.Y <= a.GetBottom();
}

}  // namespace

void LayerGrid::File(const DGItem* item, const RectF& filed) {
  m_filed.Set(item, filed);
  m_stale = true;
}

void LayerGrid::ChildrenChanged(const DGObject* removed) {
  if (removed) m_filed.Erase(removed->ObjToItem());
  m_stale = true;
}

int LayerGrid::CellOf(float v, float origin, float cell) const {
  const float at = std::floor((v - origin) / cell);
  // The negated test also sends a NaN to cell 0, which a plain at <= 0 would let through to the
  // cast.
  if (!(at > 0)) return 0;
  // The upper limit is compared as float, because casting a value beyond the range of int is
  // undefined.
  return at >= static_cast<float>(m_side - 1) ? m_side - 1 : static_cast<int>(at);
}

void LayerGrid::Span(const RectF& r, int& x0, int& y0, int& x1, int& y1) const {
  x0 = CellOf(r.X, m_bounds.X, m_cellWidth);
  x1 = CellOf(r.GetRight(), m_bounds.X, m_cellWidth);
  y0 = CellOf(r.Y, m_bounds.Y, m_cellHeight);
  y1 = CellOf(r.GetBottom(), m_bounds.Y, m_cellHeight);
}

void LayerGrid::Rebuild(const DGObject& layer) {
  // The entries in child order; rectangles of items that left the layer go.
  m_entries.clear();
  FlatHashMap<const DGItem*, RectF> filed;
  filed.Reserve(m_filed.Size());
  bool haveBounds = false;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    const RectF* found = m_filed.Find(item);
    if (!found) {
      // An item with neither a filed rectangle nor a mask is left out of the grid altogether.
      if (item->GetAreaMask() != 0) m_entries.push_back({item, RectF(), true});
      continue;
    }
    filed.Set(item, *found);
    m_entries.push_back({item, *found, false});
    // The bounds start from the first rectangle; starting from an empty one would pull them
    // towards the origin.
    if (!haveBounds) m_bounds = *found;
    RectF::Union(m_bounds, m_bounds, *found);
    haveBounds = true;
  }
  m_filed.Swap(filed);
  if (!haveBounds) m_bounds = RectF();

  // 900 entries give sqrt(450) = 21.2, rounded up to 22 cells a side, or 484 cells.
  const double wanted = std::ceil(std::sqrt(static_cast<double>(m_entries.size()) / kItemsPerCell));
  m_side = static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(kMaxSide)));
  // A width of 1 for flat bounds keeps CellOf from dividing by zero.
  m_cellWidth = m_bounds.Width > 0 ? m_bounds.Width / static_cast<float>(m_side) : 1;
  m_cellHeight = m_bounds.Height > 0 ? m_bounds.Height / static_cast<float>(m_side) : 1;

  // Counting pass, then the cells' starts, then the filling pass.
  m_cellStart.assign(static_cast<size_t>(m_side) * m_side + 1, 0);
  const auto forEachCell = [this](Entry& entry, auto&& visit) {
    if (entry.everyQuery) return;
    int x0, y0, x1, y1;
    Span(entry.filed, x0, y0, x1, y1);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerItem) {
      // The counting pass sets this flag, so the filling pass skips the entry and both passes
      // visit the same cells.
      entry.everyQuery = true;
      return;
    }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) visit(static_cast<size_t>(y) * m_side + x);
  };
  // Counts go one slot higher so that the running sum yields starts: counts 2, 0, 1 become 0, 2,
  // 2, 3, and cell c owns the positions from start c up to start c + 1.
  for (Entry& entry : m_entries) forEachCell(entry, [this](size_t cell) { ++m_cellStart[cell + 1]; });
  for (size_t c = 1; c < m_cellStart.size(); ++c) m_cellStart[c] += m_cellStart[c - 1];
  m_cellEntries.assign(static_cast<size_t>(m_cellStart.back()), 0);
  std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
  m_everyQuery.clear();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const int index = static_cast<int>(i);
    forEachCell(m_entries[i], [&](size_t cell) { m_cellEntries[static_cast<size_t>(next[cell]++)] = index; });
    if (m_entries[i].everyQuery) m_everyQuery.push_back(index);
  }
  m_stale = false;
}

void LayerGrid::Collect(int x0, int y0, int x1, int y1) {
  m_found.assign(m_everyQuery.begin(), m_everyQuery.end());
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const size_t cell = static_cast<size_t>(y) * m_side + x;
      m_found.insert(m_found.end(), m_cellEntries.begin() + m_cellStart[cell],
                     m_cellEntries.begin() + m_cellStart[cell + 1]);
    }
  }
  // Entry indexes follow child order, so sorting restores it, and items found in several cells
  // become neighbours that unique can drop.
  std::sort(m_found.begin(), m_found.end());
  m_found.erase(std::unique(m_found.begin(), m_found.end()), m_found.end());
}

void LayerGrid::ItemsAt(const DGObject& layer, PointF point, std::vector<DGItem*>& out) {
  if (m_stale) Rebuild(layer);
  const int x = CellOf(point.X, m_bounds.X, m_cellWidth);
  const int y = CellOf(point.Y, m_bounds.Y, m_cellHeight);
  Collect(x, y, x, y);
  for (int i : m_found) {
    const Entry& entry = m_entries[static_cast<size_t>(i)];
    // Every-query entries pass without a rectangle test, so a result may lie away from the point.
    if (entry.everyQuery || Holds(entry.filed, point)) out.push_back(entry.item);
  }
}

void LayerGrid::ItemsIn(const DGObject& layer, const RectF& rect, std::vector<DGItem*>& out) {
  if (m_stale) Rebuild(layer);
  int x0, y0, x1, y1;
  Span(rect, x0, y0, x1, y1);
  Collect(x0, y0, x1, y1);
  for (int i : m_found) {
    const Entry& entry = m_entries[static_cast<size_t>(i)];
    if (entry.everyQuery || Overlaps(entry.filed, rect)) out.push_back(entry.item);
  }
}
