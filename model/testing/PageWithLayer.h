#pragma once
// A page with one layer on which tests place items. The page and the layer
// have their cells bound, so formulas can walk from an item up to them, and
// the tree sees the layer as a layer.
#include "model/core/RefPtr.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/TestItem.h"

class PageWithLayer {
 public:
  // A page of the document, when one is given; not in its page list.
  explicit PageWithLayer(DGDocument* document = nullptr);
  PageWithLayer(const PageWithLayer&) = delete;
  PageWithLayer& operator=(const PageWithLayer&) = delete;

  DGPage& Page() const { return *m_page; }
  DGLayer& Layer() const { return *m_layer; }

  // A new item appended to parent (the layer when null), its cells bound to it.
  TestItem& Add(DGObject* parent = nullptr, DGObject_Type type = eObjShape);
  // The same, with its Width and Height results set.
  TestItem& AddSized(float width, float height, DGObject* parent = nullptr, DGObject_Type type = eObjShape);

 private:
  RefPtr<DGPage> m_page;
  DGLayer* m_layer;
};
