// A width or height typed for the selected cells: the line right of (under)
// each of their columns (rows) moves, from the left (top), until the column
// (row) has that size, everything beyond it moving along and the table
// growing or shrinking by the sum, as the whole-table width does. The line
// moves keep their limits: no column below its least width, no row into its
// text. A row keeps the height given as its expected one.
#include <cmath>
#include <vector>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/table/TableAxis.h"

namespace {

bool IsTypedSize(float size) { return std::isfinite(size) && size >= 1; }

}  // namespace

std::vector<DGTableCell*> DGTable::TypedSizeCells(bool columns) const {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  if (selected.size() == 1) return selected;
  std::vector<Gdiplus::RectF> boxes;
  std::vector<DGTableCell*> lines;
  if (columns)
    GetDiffRightCellPos(boxes, &lines, true);
  else
    GetDiffBottomCellPos(boxes, &lines, true);
  return lines;
}

bool DGTable::SizeSelectedColumns(float width) {
  if (m_cells.empty() || !IsTypedSize(width)) return false;
  Gdiplus::SizeF total(0, 0);
  bool changed = false;
  for (DGTableCell* column : TypedSizeCells(true)) {
    const Gdiplus::SizeF applied = ExtendCellH(column, width - column->GetRect().Width);
    changed = changed || applied.Width != 0;
    total.Width += applied.Width;
    total.Height += applied.Height;
  }
  ResizeItem(total.Width, total.Height, ScaleAnchor::kTopLeft);
  return changed;
}

bool DGTable::SizeSelectedRows(float height) {
  if (m_cells.empty() || !IsTypedSize(height)) return false;
  float total = 0;
  bool changed = false;
  for (DGTableCell* row : TypedSizeCells(false)) {
    const std::vector<DGTableCell*> cells = CellsOfRow(row->GetRect());
    // The height given before must not hold the row up.
    for (DGTableCell* cell : cells) cell->SetExpectHeight(height);
    const float applied = ExtendCellV(row, height - row->GetRect().Height);
    changed = changed || applied != 0;
    total += applied;
    for (DGTableCell* cell : cells) cell->SetExpectHeight(cell->GetRect().Height);
  }
  ResizeItem(0, total, ScaleAnchor::kTopLeft);
  return changed;
}

std::vector<DGTableCell*> DGTable::CellsOfRow(const Gdiplus::RectF& line) const {
  std::vector<DGTableCell*> cells;
  for (const auto& cell : m_cells) {
    const Gdiplus::RectF box = cell->GetRect();
    if (table_axis::SameEdge(box.Y, line.Y) && table_axis::SameEdge(box.GetBottom(), line.GetBottom()))
      cells.push_back(cell.get());
  }
  return cells;
}
