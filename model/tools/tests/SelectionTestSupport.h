#pragma once
// A page with one real layer (dissolving a group files its members into
// the layer's area index) and boxes placed on it.
#include <gtest/gtest.h>

#include <vector>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/GeometryPredicates.h"

class LayerPageTest : public ::testing::Test {
 protected:
  LayerPageTest() : layer(new DGLayer) {
    page.AppendChild(layer, true);
    page.SetActiveLayer(layer);
  }

  // A box from corner a to corner b, on top of `parent` (the layer when null).
  DGRect& AddRect(Gdiplus::PointF a, Gdiplus::PointF b, DGObject* parent = nullptr) {
    auto* rect = new DGRect;
    (parent ? parent : layer)->AppendChild(rect, true);
    rect->SetRectSize(a, b);
    return *rect;
  }

  std::vector<DGObject*> Children(const DGObject& parent) const {
    std::vector<DGObject*> order;
    for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext()) order.push_back(child);
    return order;
  }

  DGPage page{nullptr};
  DGLayer* layer;
};
