#pragma once
// One row of a shape-sheet block: its cells, in column order, owned.
#include <vector>

#include "model/shapesheet/SheetItem.h"

class SheetBlock;

class SheetRow {
 public:
  explicit SheetRow(SheetBlock* block) : m_block(block) { m_cells.reserve(kTypicalColumns); }
  SheetRow(const SheetRow&) = delete;
  SheetRow& operator=(const SheetRow&) = delete;

  SheetBlock* GetParent() const { return m_block; }
  // Appends a cell of the type and width; returns it, valid until the next
  // cell is appended.
  SheetItem& Add(SheetItemType type, int width);
  int GetColumnNum() const { return static_cast<int>(m_cells.size()); }
  SheetItem* GetAt(int column) { return InRange(column) ? &m_cells[column] : nullptr; }
  const SheetItem* GetAt(int column) const { return InRange(column) ? &m_cells[column] : nullptr; }
  // The sum of the cell widths.
  int GetWidth() const;
  void Clear() { m_cells.clear(); }

 private:
  bool InRange(int column) const { return column >= 0 && column < GetColumnNum(); }

  // Most rows have a name or label and up to three cells.
  static constexpr size_t kTypicalColumns = 4;

  SheetBlock* m_block;
  std::vector<SheetItem> m_cells;
};
