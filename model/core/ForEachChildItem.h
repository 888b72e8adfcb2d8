#pragma once
// Visits the direct children of an object that are items, in order.
#include "model/core/DGObject.h"

template <class Each>
void ForEachChildItem(DGObject& parent, Each each) {
  for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) each(*item);
}
