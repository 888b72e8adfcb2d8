#pragma once
// What every editor of a shape's data does with the rows it edited: the
// item takes them (ShapeData::ApplyRows), the item is repainted, and the
// view tells the panes that it changed.
#include <vector>

#include "model/formula/sheet/DGProperty.h"

class DGItem;
class DGView;

// One undo step unless noUndo (the change then belongs to a step already
// pending, or to none).
void ApplyShapeDataRows(DGView& view, DGItem& item, const std::vector<DGProperty>& rows, bool noUndo);
