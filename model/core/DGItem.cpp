#include "model/core/DGItem.h"

DGItem::DGItem(DGObject_Type type) : DGObject(type) {}
