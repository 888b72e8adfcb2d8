#pragma once
// The item the model's tests place: a concrete DGItem of any object type, with
// setters for the state that only the item's own operations change.
#include "model/core/DGItem.h"

class TestItem : public DGItem {
 public:
  // A bare item: no cell is bound to it.
  explicit TestItem(DGObject_Type type = eObjShape);
  // A shape whose Width and Height cells alone are bound to it and hold these
  // sizes, to own cells in the cell and section tests.
  TestItem(float width, float height);

  DGObject* Clone(int flags) override;

  void Mark(unsigned bits) { m_selFlag |= bits; }
  void SetOutline(Gdiplus::RectF outline) { m_outline = outline; }
};
