/*
 * Maps cells to numbers and back, with both directions using the same two reserved numbers for a
 * connector's tags.
 */
#include "model/undo/RecordedCellIds.h"

#include "model/core/DGItem.h"

namespace {

// -1 stands for no cell.
constexpr int kBeginTag = -2;
constexpr int kEndTag = -3;

}  // namespace

int RecordedCellIds::Of(DGItem& item, FValue* cell) {
  if (!cell) return -1;
  // The tags are compared by address before the item is asked for a value ID.
  if (cell == &item.GetDGBeginTag()) return kBeginTag;
  if (cell == &item.GetDGEndTag()) return kEndTag;
  return item.GetValueID(cell);
}

FValue* RecordedCellIds::Cell(DGItem& item, int id) {
  if (id == kBeginTag) return &item.GetDGBeginTag();
  if (id == kEndTag) return &item.GetDGEndTag();
  return item.GetValueByID(id);
}
