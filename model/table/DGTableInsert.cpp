// New rows and columns: the band of the selection (or the first or last
// row or column) is repeated beside itself, one new cell per cell of each
// of its rows, in the list beside the cells it continues; a cell that
// spans the line grows instead of getting a new cell beside it.
#include <algorithm>
#include <tuple>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"

using Gdiplus::RectF;
using table_axis::Extent;
using table_axis::Far;
using table_axis::kSameEdge;
using table_axis::Near;
using table_axis::SameEdge;

namespace {

// The other direction: the boxes' extent across the new lines.
TableAxis Across(TableAxis axis) { return axis == TableAxis::kRows ? TableAxis::kColumns : TableAxis::kRows; }

bool Crosses(const RectF& box, TableAxis axis, float line) { return Near(box, axis) < line && Far(box, axis) > line; }

// The extent a new line of the band row needs: a row its cells' least
// texts and their least expected height, a column the least cell width.
float NewLineExtent(const std::vector<DGTableCell*>& bandRow, TableAxis axis, float extent) {
  if (axis == TableAxis::kColumns) return std::max(extent, DGTable::GetMinCellWidth());
  float leastExpected = bandRow.front()->GetExpectHeight();
  for (DGTableCell* cell : bandRow) {
    extent = std::max(extent, cell->GetNoTextMinHeight());
    leastExpected = std::min(leastExpected, cell->GetExpectHeight());
  }
  return std::max(extent, leastExpected);
}

}  // namespace

void DGTable::InsertRow(bool below) { InsertLines(TableAxis::kRows, below); }

void DGTable::InsertCol(bool right) { InsertLines(TableAxis::kColumns, right); }

void DGTable::InsertLines(TableAxis axis, bool after) {
  const float size = axis == TableAxis::kRows ? GetHeight() : GetWidth();
  // The edited cell is part of the selection, so the span is taken before
  // the edit ends.
  const bool selected = GetSelectedCellNum() > 0;
  float bandStart = 0;
  float bandLength = 0;
  if (selected) std::tie(bandStart, bandLength) = SelectionSpan(axis);
  EndEditCell();
  if (!selected) {
    // The first or last row: the shortest cell at its probe line.
    const float probe = after ? size - kSameEdge : 1;
    const DGTableCell* shortest = nullptr;
    for (const auto& cell : m_cells)
      if (Crosses(cell->GetRect(), axis, probe) &&
          (!shortest || Extent(cell->GetRect(), axis) < Extent(shortest->GetRect(), axis)))
        shortest = cell.get();
    if (!shortest) return;
    bandStart = Near(shortest->GetRect(), axis);
    bandLength = Extent(shortest->GetRect(), axis);
  }
  const float line = after ? bandStart + bandLength : bandStart;

  // One new line per row of the band, each cell of that row continued.
  std::vector<std::unique_ptr<DGTableCell>> added;
  float at = line;
  for (float r = bandStart; bandLength > kSameEdge;) {
    std::vector<DGTableCell*> bandRow;
    float extent = size;
    for (const auto& cell : m_cells)
      if (Crosses(cell->GetRect(), axis, r + kSameEdge)) {
        bandRow.push_back(cell.get());
        extent = std::min(extent, Far(cell->GetRect(), axis) - r);
      }
    if (bandRow.empty() || !(extent > 0)) break;
    // A table at its most cells takes no more; nothing is changed yet.
    if (m_cells.size() + added.size() + bandRow.size() > GetMostCells()) return;
    const float newExtent = NewLineExtent(bandRow, axis, extent);
    for (DGTableCell* source : bandRow) {
      RectF box = source->GetRect();
      table_axis::SetNear(box, axis, at);
      table_axis::SetExtent(box, axis, newExtent);
      added.push_back(source->NewCellLike(box));
    }
    at += newExtent;
    r += extent;
    bandLength -= extent;
  }
  const float inserted = at - line;
  if (added.empty()) return;

  std::vector<DGTableCell*> moving;
  for (const auto& cell : m_cells) {
    if (Near(cell->GetRect(), axis) > line - kSameEdge) moving.push_back(cell.get());
    cell->SetSelected(false);
  }
  // Columns move before their new cells find their places beside them.
  if (axis == TableAxis::kColumns)
    for (DGTableCell* cell : moving) {
      RectF box = cell->GetRect();
      box.X += inserted;
      cell->SetRect(box);
    }
  std::vector<DGTableCell*> spanning;
  size_t position = m_cells.size();
  for (size_t i = 0; i < m_cells.size(); ++i) {
    const RectF box = m_cells[i]->GetRect();
    if (axis == TableAxis::kColumns) {
      if (box.X < line - kSameEdge && box.GetRight() > line + kSameEdge) spanning.push_back(m_cells[i].get());
    } else if (after) {
      if (Crosses(box, axis, line - kSameEdge)) {
        position = i + 1;
        if (box.GetBottom() > line + kSameEdge) spanning.push_back(m_cells[i].get());
      }
    } else if (Crosses(box, axis, line + kSameEdge)) {
      // Before the row below the line; a cell spanning the line from
      // above is no part of it.
      if (box.Y < line - kSameEdge)
        spanning.push_back(m_cells[i].get());
      else
        position = std::min(position, i);
    }
  }
  const TableAxis across = Across(axis);
  for (auto& cell : added) {
    const RectF box = cell->GetRect();
    const auto spanned = std::find_if(spanning.begin(), spanning.end(), [&](const DGTableCell* wide) {
      return SameEdge(Near(wide->GetRect(), across), Near(box, across)) &&
             SameEdge(Extent(wide->GetRect(), across), Extent(box, across));
    });
    if (spanned != spanning.end()) {
      RectF grown = (*spanned)->GetRect();
      table_axis::SetExtent(grown, axis, Extent(grown, axis) + Extent(box, axis));
      (*spanned)->SetRect(grown);
      (*spanned)->SetSelected(true);
    } else if (axis == TableAxis::kColumns) {
      const size_t place = ColumnCellPosition(*cell, after);
      InserCell(static_cast<int>(place), std::move(cell));
    } else {
      InserCell(static_cast<int>(position++), std::move(cell));
    }
  }
  if (axis == TableAxis::kRows) {
    for (DGTableCell* cell : moving) {
      RectF box = cell->GetRect();
      box.Y += inserted;
      cell->SetRect(box);
    }
    ResizeItem(0, inserted, ScaleAnchor::kTopMiddle);
  } else {
    ResizeItem(inserted, 0, ScaleAnchor::kLeftMiddle);
  }
}

size_t DGTable::ColumnCellPosition(const DGTableCell& cell, bool right) const {
  const RectF box = cell.GetRect();
  const auto sharesRow = [&box](const RectF& other) {
    return SameEdge(other.Y, box.Y) || (other.Y < box.Y && other.GetBottom() > box.Y);
  };
  if (!right && box.X < kSameEdge) {
    for (size_t i = 0; i < m_cells.size(); ++i)
      if (sharesRow(m_cells[i]->GetRect())) return i;
    return m_cells.size();
  }
  size_t position = m_cells.size();
  for (size_t i = 0; i < m_cells.size(); ++i) {
    const RectF other = m_cells[i]->GetRect();
    if (SameEdge(other.GetRight(), box.X) && sharesRow(other)) {
      position = i + 1;
      if (!right) break;
    }
  }
  return position;
}
