#include "model/shapesheet/SheetRow.h"

#include <numeric>

SheetItem& SheetRow::Add(SheetItemType type, int width) {
  m_cells.push_back(std::make_unique<SheetItem>(this, type));
  m_cells.back()->SetWidth(width);
  return *m_cells.back();
}

SheetItem* SheetRow::GetAt(int column) const {
  return column >= 0 && column < GetColumnNum() ? m_cells[column].get() : nullptr;
}

int SheetRow::GetWidth() const {
  return std::accumulate(m_cells.begin(), m_cells.end(), 0,
                         [](int sum, const std::unique_ptr<SheetItem>& cell) { return sum + cell->GetWidth(); });
}
