// Deleting the rows or columns of the selection: the cells inside them go,
// the cells crossing them lose their part in them, and the cells beyond
// move up (left) into the gap.
#include <algorithm>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"

using Gdiplus::RectF;
using table_axis::Extent;
using table_axis::Far;
using table_axis::kSameEdge;
using table_axis::Near;

namespace {

// A cell keeps less than this of its extent is deleted.
constexpr float kLeastKept = 1;
// A cell beginning this far inside the span reaches below it.
constexpr float kInsideSpan = 0.1f;

// What is left of the cell's extent along the axis once [lo, hi] is cut
// out.
float KeptExtent(const RectF& box, TableAxis axis, float lo, float hi) {
  const float start = Near(box, axis);
  const float end = Far(box, axis);
  float lost = 0;
  if (start < lo)
    lost = end < hi ? std::max(end - lo, 0.0f) : hi - lo;
  else
    lost = end < hi ? hi - lo : std::max(hi - start, 0.0f);
  return end - start - lost;
}

}  // namespace

std::pair<float, float> DGTable::DeleteSpan(TableAxis axis) const {
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  // The band every selected cell covers; when they share none, all of
  // them.
  float lo = -1;
  float hi = (axis == TableAxis::kRows ? GetHeight() : GetWidth()) + 1;
  for (const DGTableCell* cell : selected) {
    lo = std::max(lo, Near(cell->GetRect(), axis));
    hi = std::min(hi, Far(cell->GetRect(), axis));
  }
  if (hi - lo < 1 && !selected.empty()) {
    lo = Near(selected.front()->GetRect(), axis);
    hi = Far(selected.front()->GetRect(), axis);
    for (const DGTableCell* cell : selected) {
      lo = std::min(lo, Near(cell->GetRect(), axis));
      hi = std::max(hi, Far(cell->GetRect(), axis));
    }
  }
  return {lo, hi};
}

bool DGTable::IsDeleteAllCells(bool rows) const {
  if (GetSelectedCellNum() == 0) return true;
  const TableAxis axis = rows ? TableAxis::kRows : TableAxis::kColumns;
  const auto [lo, hi] = DeleteSpan(axis);
  return std::all_of(m_cells.begin(), m_cells.end(), [&, low = lo, high = hi](const auto& cell) {
    return KeptExtent(cell->GetRect(), axis, low, high) < kLeastKept;
  });
}

bool DGTable::DeleteRow() { return DeleteLines(TableAxis::kRows); }

bool DGTable::DeleteCol() { return DeleteLines(TableAxis::kColumns); }

void DGTable::RemoveCells(const std::vector<DGTableCell*>& cells) {
  std::erase_if(
      m_cells, [&cells](const auto& cell) { return std::find(cells.begin(), cells.end(), cell.get()) != cells.end(); });
}

bool DGTable::DeleteLines(TableAxis axis) {
  if (GetSelectedCellNum() == 0) return false;
  EndEditCell();
  const auto [lo, hi] = DeleteSpan(axis);
  const float f = hi - lo;
  std::vector<DGTableCell*> moving;
  std::vector<DGTableCell*> resized;
  std::vector<DGTableCell*> gone;
  for (const auto& cell : m_cells) {
    RectF box = cell->GetRect();
    const float start = Near(box, axis);
    const float end = Far(box, axis);
    bool moves = start > hi - kSameEdge;
    const bool crosses = start < lo ? end > lo : start < hi - kInsideSpan || end <= hi;
    if (crosses && start >= lo && end > hi) {
      // Its part below the span stays and moves up with the cells there.
      table_axis::SetNear(box, axis, hi);
      moves = true;
    }
    if (moves) moving.push_back(cell.get());
    if (!crosses) continue;
    table_axis::SetExtent(box, axis, KeptExtent(cell->GetRect(), axis, lo, hi));
    cell->SetRect(box);
    if (axis == TableAxis::kRows) cell->SetExpectHeight(box.Height);
    (Extent(box, axis) < kLeastKept ? gone : resized).push_back(cell.get());
  }
  std::erase_if(moving, [&gone](DGTableCell* cell) { return std::find(gone.begin(), gone.end(), cell) != gone.end(); });
  RemoveCells(gone);
  if (m_cells.empty()) return true;
  for (DGTableCell* cell : moving) {
    RectF box = cell->GetRect();
    table_axis::SetNear(box, axis, Near(box, axis) - f);
    cell->SetRect(box);
  }
  float grown = 0;
  for (DGTableCell* cell : resized) {
    if (axis == TableAxis::kColumns) {
      grown += SizeCellWidth(cell, cell->GetRect().Width);
    } else if (const float need = cell->GetMinSize().Height; need - cell->GetRect().Height > kSameEdge) {
      grown += ExtendCellV(cell, need - cell->GetRect().Height);
    }
  }
  if (axis == TableAxis::kRows) {
    if (grown - f != 0) ResizeItem(0, grown - f, ScaleAnchor::kTopMiddle);
  } else if (f != 0 || grown != 0) {
    ResizeItem(-f, grown, ScaleAnchor::kTopLeft);
  }
  CheckStatistics();
  return false;
}
