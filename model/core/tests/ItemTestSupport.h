#pragma once
// A concrete item for the item tests, of any object type.
#include "model/core/DGItem.h"

class TestItem : public DGItem {
 public:
  explicit TestItem(DGObject_Type type = eObjShape) : DGItem(type) {}
  DGObject* Clone(int flags) override {
    auto* copy = new TestItem(GetObjectType());
    copy->Assign(*this, flags);
    return copy;
  }
  void Mark(unsigned bits) { m_selFlag |= bits; }
  void SetOutline(Gdiplus::RectF outline) { m_outline = outline; }
};
