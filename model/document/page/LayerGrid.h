#pragma once
// The fine part of a layer's spatial index. Beside the 16-area masks, the
// layer keeps the rectangle under which each of its items was last filed,
// bucketed in a uniform grid over those rectangles, so that a point or
// rectangle query asks only the items filed near it: its cost follows the
// number of items near the query, not the number on the layer. The grid is
// rebuilt lazily, in child order, on the first query after a change; items
// that cover many cells, and items with a mask but no filed rectangle (a
// copy), are asked by every query.
#include <vector>

#include "model/document/page/FlatHashMap.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGObject;

class LayerGrid {
 public:
  // Room for that many filed items in all, so that filing a whole layer
  // grows the table once.
  void Reserve(size_t count) { m_filed.Reserve(count); }
  // Records the rectangle an item was filed under.
  void File(const DGItem* item, const Gdiplus::RectF& filed);
  // The layer's child list changed; a removed child is forgotten.
  void ChildrenChanged(const DGObject* removed);

  // The layer's items (direct children, back to front) whose filed
  // rectangle holds the point, and those asked by every query.
  void ItemsAt(const DGObject& layer, Gdiplus::PointF point, std::vector<DGItem*>& out);
  // The same for a rectangle that overlaps the filed rectangle.
  void ItemsIn(const DGObject& layer, const Gdiplus::RectF& rect, std::vector<DGItem*>& out);

 private:
  struct Entry {
    DGItem* item;
    Gdiplus::RectF filed;
    bool everyQuery;
  };

  void Rebuild(const DGObject& layer);
  // The cell of a coordinate, clamped to the grid.
  int CellOf(float v, float origin, float cell) const;
  // The cells a rectangle covers, clamped to the grid.
  void Span(const Gdiplus::RectF& r, int& x0, int& y0, int& x1, int& y1) const;
  // Entries of the cells in [x0, x1] x [y0, y1] and of the every-query list,
  // in child order, without repeats, into m_found.
  void Collect(int x0, int y0, int x1, int y1);

  FlatHashMap<const DGItem*, Gdiplus::RectF> m_filed;
  bool m_stale = true;
  std::vector<Entry> m_entries;    // in child order
  std::vector<int> m_everyQuery;   // entry indexes asked by every query
  std::vector<int> m_cellStart;    // per cell, its first position in m_cellEntries; one extra at the end
  std::vector<int> m_cellEntries;  // entry indexes, cell by cell, each cell in child order
  std::vector<int> m_found;        // the last query's entry indexes
  Gdiplus::RectF m_bounds;
  int m_side = 0;  // cells on each side
  float m_cellWidth = 1;
  float m_cellHeight = 1;
};
