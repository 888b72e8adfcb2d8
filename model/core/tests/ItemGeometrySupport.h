#pragma once
// A page with one layer for the geometry tests, and items placed on it by
// their transform cells.
#include <string>

#include "model/core/tests/ItemTestSupport.h"
#include "model/document/page/DGPage.h"

struct Placement {
  float width;
  float height;
  float pinX;  // local pin
  float pinY;
  float gpinX;  // pin in the parent's frame
  float gpinY;
  float angle = 0;
  bool flipX = false;
  bool flipY = false;
};

// Plain values in the transform cells, then the matrix and the outline.
inline void Place(DGItem& item, const Placement& at) {
  item.GetDGWidth().SetResultFloatForce(at.width);
  item.GetDGHeight().SetResultFloatForce(at.height);
  item.GetDGLocalPin().X.SetResultFloatForce(at.pinX);
  item.GetDGLocalPin().Y.SetResultFloatForce(at.pinY);
  item.GetDGParentPin().X.SetResultFloatForce(at.gpinX);
  item.GetDGParentPin().Y.SetResultFloatForce(at.gpinY);
  item.GetDGAngle().SetResultFloatForce(at.angle);
  item.SetFlipX(at.flipX);
  item.SetFlipY(at.flipY);
  item.UpdateTransform();
  item.UpdateOutline(false);
}

class PageWithLayer {
 public:
  PageWithLayer() : m_page(nullptr) {
    m_layer = new TestItem(eObjLayer);
    m_page.AppendChild(m_layer, true);
  }
  DGPage& Page() { return m_page; }
  TestItem& Layer() { return *m_layer; }
  // A new item appended to parent (the layer when null).
  TestItem& Add(DGObject* parent = nullptr, DGObject_Type type = eObjShape) {
    auto* item = new TestItem(type);
    (parent ? parent : m_layer)->AppendChild(item, true);
    item->SetMaster();
    return *item;
  }
  TestItem& AddPlaced(const Placement& at, DGObject* parent = nullptr, DGObject_Type type = eObjShape) {
    TestItem& item = Add(parent, type);
    Place(item, at);
    return item;
  }

 private:
  DGPage m_page;
  TestItem* m_layer;
};

inline std::string Shape(unsigned long id) { return "Shape" + std::to_string(id); }
