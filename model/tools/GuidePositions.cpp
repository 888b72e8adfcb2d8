/*
 * Copies the guide lines among a layer's direct children into values that do not follow later
 * changes.
 */
#include "model/tools/GuidePositions.h"

#include "model/document/page/DGLayer.h"
#include "model/geometry/DGGuideLine.h"

void GuidePositions::Gather(const DGLayer& layer) {
  m_items.clear();
  m_layer = &layer;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext())
    if (DGGuideLine* guide = child->ObjToGuideLine())
      m_items.push_back({guide->GetID(), guide->GetGlobalPin(), guide->IsVertical(), guide->IsHorizontal()});
}

void GuidePositions::Clear() {
  m_items.clear();
  // With no layer kept, GatheredFor is false for every layer.
  m_layer = nullptr;
}
