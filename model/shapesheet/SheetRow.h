#pragma once
// One row of a shape-sheet block: its cells, in column order, owned.
#include <memory>
#include <vector>

#include "model/shapesheet/SheetItem.h"

class SheetBlock;

class SheetRow {
 public:
  explicit SheetRow(SheetBlock* block) : m_block(block) {}
  SheetRow(const SheetRow&) = delete;
  SheetRow& operator=(const SheetRow&) = delete;

  SheetBlock* GetParent() const { return m_block; }
  // Appends a cell of the type and width; returns it.
  SheetItem& Add(SheetItemType type, int width);
  int GetColumnNum() const { return static_cast<int>(m_cells.size()); }
  SheetItem* GetAt(int column) const;
  // The sum of the cell widths.
  int GetWidth() const;
  void Clear() { m_cells.clear(); }

 private:
  SheetBlock* m_block;
  std::vector<std::unique_ptr<SheetItem>> m_cells;
};
