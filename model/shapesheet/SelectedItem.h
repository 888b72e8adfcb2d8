#pragma once
// A cell of the shape-sheet grid that a point hit, or the grid's current
// cell: its block, row and column, where the cell begins and whether the
// point lay in a column's resize zone.
#include "model/shapesheet/SheetItem.h"

class SheetBlock;

struct SelectedItem {
  SheetBlock* block = nullptr;
  SheetItem* cell = nullptr;
  int row = 0;
  int column = 0;
  int left = 0;
  int top = 0;
  bool sizable = false;

  void Clear() { *this = SelectedItem(); }
  bool IsSizable() const { return sizable; }
  // A cell that takes text was hit outside a resize zone.
  bool IsEditable() const { return !sizable && cell && cell->IsEditable(); }
};
