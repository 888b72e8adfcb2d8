#pragma once
// The numbers by which undo steps name the cells whose formulas they
// record: a cell's value ID, and for a connector's glue tags, which have
// none, numbers of the steps' own below every value ID. A tag's formula
// names the shape its end is glued to, so a step that deletes the shape
// must bring the formula back with it.
class DGItem;
class FValue;

namespace RecordedCellIds {

// The cell's number; -1 for a cell that is not the item's.
int Of(DGItem& item, FValue* cell);
// The item's cell of the number; null for a number without one.
FValue* Cell(DGItem& item, int id);

}  // namespace RecordedCellIds
