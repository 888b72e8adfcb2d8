// Where the guide lines of a layer stand, as plain values in the layer's
// order. A drag gathers them as it begins, so that each step meets the
// guides without walking every item of the layer to find them.
#pragma once

#include <vector>

#include "model/core/ShapeID.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGLayer;

struct GuidePosition {
  ShapeID id = 0;
  Gdiplus::PointF pin;
  bool vertical = false;
  bool horizontal = false;
};

class GuidePositions {
 public:
  // Gathers the guides of the layer; what was gathered before is forgotten.
  void Gather(const DGLayer& layer);
  // They were gathered, and not cleared since, for this layer.
  bool GatheredFor(const DGLayer& layer) const { return m_layer == &layer; }
  const std::vector<GuidePosition>& Items() const { return m_items; }
  void Clear();

 private:
  const DGLayer* m_layer = nullptr;
  std::vector<GuidePosition> m_items;
};
