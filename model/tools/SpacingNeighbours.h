// The items a moved box's equal spacing is measured against: the other
// items of its layer with their extents, in the layer's order. The pointer
// tool gathers them once when a drag begins, so that the drag steps only
// sort through plain extents instead of asking every item on the page again.
#pragma once

#include <vector>

class DGItem;
class DGLayer;

struct SpacingNeighbour {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class SpacingNeighbours {
 public:
  // The visible items of the layer other than the moved one that boxes
  // are spaced by (no guides or lines), leaving out the other members of
  // a selection when skipSelected.
  void Gather(const DGItem& moved, DGLayer& layer, bool skipSelected);
  // They were gathered, and not cleared since, for this item, layer and rule.
  bool GatheredFor(const DGItem& moved, const DGLayer& layer, bool skipSelected) const;
  const std::vector<SpacingNeighbour>& Items() const { return m_items; }
  void Clear();

 private:
  const DGItem* m_moved = nullptr;
  const DGLayer* m_layer = nullptr;
  bool m_skipSelected = false;
  std::vector<SpacingNeighbour> m_items;
};
