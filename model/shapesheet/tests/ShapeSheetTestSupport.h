#pragma once
// What the grid's tests share: a page with a box whose undo steps are
// checked against the saved document, the grid built over an item, and the
// grid's blocks and rows printed as short texts.
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace sheet_test {

// The display strings of a row's cells, joined by "|".
inline std::wstring RowText(const SheetRow& row, bool showFormulas = true) {
  std::wstring text;
  for (int i = 0; i < row.GetColumnNum(); ++i) text += (i ? L"|" : L"") + row.GetAt(i)->GetDisplayString(showFormulas);
  return text;
}

// Each block as its title cell's text and its row count.
inline std::vector<std::wstring> BlockList(const ShapeSheetManager& grid) {
  std::vector<std::wstring> blocks;
  for (int i = 0; i < grid.GetBlockNum(); ++i) {
    const SheetBlock& block = *grid.GetBlockAt(i);
    blocks.push_back(std::wstring(block.GetAt(0)->GetAt(0)->GetText()) + L" " + std::to_wstring(block.GetRowNum()));
  }
  return blocks;
}

class GridPage : public saved_state::SavedStateTest {
 protected:
  GridPage() : boxID(Box(100, 100).GetID()) { Build(); }

  // Found by ID each time: an undo may bring the item back as a new object.
  DGItem& Shape() const { return *Item(boxID); }
  void Build() {
    grid.ClearSheetBlock();
    grid.InitSheet(&Shape());
  }
  SheetBlock* BlockOf(SheetBlock::Block_Type type, int index = 0) const {
    for (int i = 0; i < grid.GetBlockNum(); ++i)
      if (SheetBlock* block = grid.GetBlockAt(i); block->GetBlockType() == type && block->GetIndex() == index)
        return block;
    return nullptr;
  }
  // Makes the cell at the row and column of the block the current one, as a
  // click in its middle does.
  bool Pick(SheetBlock::Block_Type type, int row, int column, int index = 0) {
    const SheetBlock* block = BlockOf(type, index);
    if (!block || !block->GetAt(row)) return false;
    int x = block->GetLeft();
    for (int i = 0; i < column; ++i) x += block->GetAt(row)->GetAt(i)->GetWidth();
    x += block->GetAt(row)->GetAt(column)->GetWidth() / 2;
    const int y = block->GetTop() + SheetBlock::kRowHeight * row + SheetBlock::kRowHeight / 2;
    return grid.GetSheetItemAt(x, y, false) && grid.GetActiveSheetItem()->column == column &&
           grid.GetActiveSheetItem()->row == row;
  }
  // Picks the cell and types the text into it.
  int Type(SheetBlock::Block_Type type, int row, int column, const std::wstring& text, int index = 0) {
    Build();
    if (!Pick(type, row, column, index)) return -1;
    return grid.CheckFormulaValid(text);
  }

  unsigned long boxID;
  ShapeSheetManager grid;
};

}  // namespace sheet_test
