/*
 * Appends cells tied to their row, with the caller's width replacing the type's default, and
 * totals the widths.
 */
#include "model/shapesheet/SheetRow.h"

#include <numeric>

SheetItem& SheetRow::Add(SheetItemType type, int width) {
  SheetItem& cell = m_cells.emplace_back(this, type);
  cell.SetWidth(width);
  return cell;
}

int SheetRow::GetWidth() const {
  return std::accumulate(m_cells.begin(), m_cells.end(), 0,
                         [](int sum, const SheetItem& cell) { return sum + cell.GetWidth(); });
}
