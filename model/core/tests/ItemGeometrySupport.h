#pragma once
// Items placed on the shared page by their transform cells, for the geometry
// tests.
#include <string>

#include "model/testing/PageWithLayer.h"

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

// A new item appended to parent (the page's layer when null), then placed.
inline TestItem& AddPlaced(PageWithLayer& page, const Placement& at, DGObject* parent = nullptr,
                           DGObject_Type type = eObjShape) {
  TestItem& item = page.Add(parent, type);
  Place(item, at);
  return item;
}

inline std::string Shape(unsigned long id) { return "Shape" + std::to_string(id); }
