#pragma once
// The items of a layer that may stand in a route's way, filed by place, for
// routing many connectors on a page that stands still meanwhile (the end of
// a batch of held routes). A router asks for the items near its routing
// area instead of visiting every item of the layer, and gets them in the
// layer's order, as the visit gives them; it checks each as before, so the
// routes are the ones the visit would give.
//
// Filed by place are the items whose boxes cannot change while connectors
// are routed: shapes without members, not turned. Containers and turned
// items, whose boxes follow outlines that a member connector's new route
// may change, are given for every area, and so are items reaching over
// much of the layer. Connectors and lines are never obstacles and are left
// out.
//
// The grid is in use for its layer while a Use of it lasts; one at a time,
// on the user-interface thread.
#include <cstdint>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGLayer;

class ObstacleGrid {
 public:
  explicit ObstacleGrid(DGLayer& layer);

  // The items that may reach into the area, in the layer's order.
  void ItemsNear(const Gdiplus::RectF& area, std::vector<DGItem*>& items) const;

  // The grid in use for the layer; null when none is.
  static const ObstacleGrid* InUseFor(const DGLayer& layer);

  class Use {
   public:
    explicit Use(const ObstacleGrid& grid);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    const ObstacleGrid* m_previous;
  };

 private:
  void File(std::uint32_t order, const Gdiplus::RectF& box);
  // The cell range a box covers, clamped to the grid; false when it lies
  // outside it.
  bool CellRange(const Gdiplus::RectF& box, int& left, int& top, int& right, int& bottom) const;

  const DGLayer* m_layer;
  std::vector<DGItem*> m_items;         // the layer's possible obstacles, in order
  std::vector<std::uint32_t> m_always;  // orders given for every area
  Gdiplus::RectF m_bounds;
  float m_cell = 1;
  int m_columns = 0;
  int m_rows = 0;
  std::vector<std::vector<std::uint32_t>> m_cells;

  static const ObstacleGrid* s_inUse;
};
