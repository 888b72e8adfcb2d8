/*
 * Gives tests a concrete item to construct and clone.
 */
#include "model/testing/TestItem.h"

TestItem::TestItem(DGObject_Type type) : DGItem(type) {}

TestItem::TestItem(float width, float height) : DGItem(eObjShape) {
  m_width.SetMaster(this);
  m_height.SetMaster(this);
  m_width.SetResultFloat(width);
  m_height.SetResultFloat(height);
}

DGObject* TestItem::Clone(int flags) {
  // The copy starts bare, even from a sized item; Assign alone carries state over.
  auto* copy = new TestItem(GetObjectType());
  copy->Assign(*this, flags);
  return copy;
}
