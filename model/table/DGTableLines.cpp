// The table's columns and rows as lists of the cells that end them, the
// cells on either side of a line, and the least width of the table.
#include <algorithm>
#include <limits>
#include <utility>

#include "model/table/DGTable.h"

using Gdiplus::RectF;
using table_axis::Far;
using table_axis::Near;
using table_axis::SameEdge;

namespace {

// The least width of a column, and of a column whose narrowest cell also
// crosses another row's line (it shares that width with the column it
// crosses).
constexpr float kLeastColumnWidth = 25;
constexpr float kLeastSharedColumnWidth = 12.5f;

}  // namespace

// Steps from line to line across the table: each pass finds the nearest far edge past the current
// line and reports one cell ending there. With cells at 0-100 and 100-200 above one at 0-200, it
// lists the first, then the second, as the wide cell starts further back.
void DGTable::GetLines(TableAxis axis, std::vector<RectF>& boxes, std::vector<DGTableCell*>* cells,
                       bool bySelection) const {
  boxes.clear();
  if (cells) cells->clear();
  float start = 0;
  float stop = axis == TableAxis::kRows ? GetHeight() : GetWidth();
  std::vector<DGTableCell*> selected;
  GetSelectedCells(selected, false);
  // Only two or more selected cells narrow the walk to their span; with fewer it covers the whole
  // table even when bySelection is set.
  if (bySelection && selected.size() >= 2) {
    start = std::numeric_limits<float>::max();
    stop = std::numeric_limits<float>::lowest();
    for (const DGTableCell* cell : selected) {
      start = std::min(start, Near(cell->GetRect(), axis));
      stop = std::max(stop, Far(cell->GetRect(), axis));
    }
  }
  while (stop >= start + 1) {
    float least = std::numeric_limits<float>::max();
    // The margin past start keeps the line just handled from being found again.
    for (const auto& cell : m_cells)
      if (const float far = Far(cell->GetRect(), axis); far > start + table_axis::kSameEdge)
        least = std::min(least, far);
    DGTableCell* narrowest = nullptr;
    for (const auto& cell : m_cells) {
      const RectF box = cell->GetRect();
      if (!SameEdge(Far(box, axis), least)) continue;
      if (!narrowest || Near(box, axis) > Near(narrowest->GetRect(), axis)) narrowest = cell.get();
    }
    // Reached when no cell ends beyond start, as in a table without cells; the walk then stops
    // short of the table's size.
    if (!narrowest) break;
    boxes.push_back(narrowest->GetRect());
    if (cells) cells->push_back(narrowest);
    start = Far(narrowest->GetRect(), axis);
  }
}

void DGTable::GetDiffRightCellPos(std::vector<RectF>& boxes, std::vector<DGTableCell*>* cells, bool bySelection) const {
  GetLines(TableAxis::kColumns, boxes, cells, bySelection);
}

void DGTable::GetDiffBottomCellPos(std::vector<RectF>& boxes, std::vector<DGTableCell*>* cells,
                                   bool bySelection) const {
  GetLines(TableAxis::kRows, boxes, cells, bySelection);
}

// Two columns at 0-100 and 100-200 need 25 + 25 = 50. If the second listed cell starts at 60
// instead, it overlaps the first and adds 12.5, giving 37.5.
float DGTable::GetTableMinWidth() const {
  std::vector<RectF> columns;
  GetDiffRightCellPos(columns, nullptr, false);
  float least = 0;
  float previousRight = 0;
  for (const RectF& column : columns) {
    least += SameEdge(column.X, previousRight) ? kLeastColumnWidth : kLeastSharedColumnWidth;
    previousRight = column.GetRight();
  }
  return least;
}

// A cell so thin that both its edges lie on the line is left out here, but CellsStartingAt still
// returns it.
std::vector<DGTableCell*> DGTable::CellsEndingAt(TableAxis axis, float line) const {
  std::vector<DGTableCell*> cells;
  for (const auto& cell : m_cells)
    if (SameEdge(Far(cell->GetRect(), axis), line) && !SameEdge(Near(cell->GetRect(), axis), line))
      cells.push_back(cell.get());
  return cells;
}

std::vector<DGTableCell*> DGTable::CellsStartingAt(TableAxis axis, float line) const {
  std::vector<DGTableCell*> cells;
  for (const auto& cell : m_cells)
    if (SameEdge(Near(cell->GetRect(), axis), line)) cells.push_back(cell.get());
  return cells;
}

// Old and new lines pair up by index, and surplus entries of the longer list are ignored. An edge
// on none of the old lines stays put, so a cell with one matching edge changes size. The new lines
// must keep their order, or an extent turns negative.
void DGTable::MoveLines(TableAxis axis, const std::vector<float>& oldLines, const std::vector<float>& newLines) {
  const size_t count = std::min(oldLines.size(), newLines.size());
  for (const auto& cell : m_cells) {
    RectF box = cell->GetRect();
    float near = Near(box, axis);
    float far = Far(box, axis);
    for (size_t i = 0; i < count; ++i)
      if (SameEdge(near, oldLines[i])) {
        near = newLines[i];
        break;
      }
    for (size_t i = 0; i < count; ++i)
      if (SameEdge(far, oldLines[i])) {
        far = newLines[i];
        break;
      }
    table_axis::SetNear(box, axis, near);
    table_axis::SetExtent(box, axis, far - near);
    cell->SetRect(box);
  }
}

// Returns start and length, both 0 without a selection. Overlapping cells count only by their
// common part: 0-30 and 0-60 give 0-30. A further cell at 60-90 forms its own group, and the
// result runs from 0 with length 90, gap included.
std::pair<float, float> DGTable::SelectionSpan(TableAxis axis) const {
  std::vector<DGTableCell*> remaining;
  GetSelectedCells(remaining, false);
  bool any = false;
  float start = 0;
  float end = 0;
  while (!remaining.empty()) {
    // The cells that overlap the first one's extent and each other.
    float commonStart = Near(remaining.front()->GetRect(), axis);
    float commonEnd = Far(remaining.front()->GetRect(), axis);
    std::vector<DGTableCell*> apart;
    for (size_t i = 1; i < remaining.size(); ++i) {
      const float near = std::max(commonStart, Near(remaining[i]->GetRect(), axis));
      const float far = std::min(commonEnd, Far(remaining[i]->GetRect(), axis));
      if (far - near >= table_axis::kSameEdge) {
        commonStart = near;
        commonEnd = far;
      } else {
        apart.push_back(remaining[i]);
      }
    }
    // The first group sets the bounds outright; a minimum against the initial 0 would pull every
    // span to the table's edge.
    start = any ? std::min(start, commonStart) : commonStart;
    end = any ? std::max(end, commonEnd) : commonEnd;
    any = true;
    remaining = std::move(apart);
  }
  return {start, end - start};
}

namespace {

// Adds the value in ascending place unless one within half a unit is
// listed.
void AddLine(std::vector<float>& lines, float value) {
  if (std::any_of(lines.begin(), lines.end(), [value](float line) { return SameEdge(line, value); })) return;
  lines.insert(std::upper_bound(lines.begin(), lines.end(), value), value);
}

}  // namespace

// Only far edges are collected, so the table's own left and top edges are not listed. The lists
// are added to, not cleared, and must arrive in ascending order for the sorted insertion to work.
void DGTable::GetColsAndRows(std::vector<float>& xs, std::vector<float>& ys) const {
  for (const auto& cell : m_cells) {
    AddLine(xs, cell->GetRect().GetRight());
    AddLine(ys, cell->GetRect().GetBottom());
  }
}

// Collects the cells strictly crossing y, ordered by left edge. Cells already listed are skipped,
// so calls for several heights can share one list.
void DGTable::GetRowCells(std::vector<DGTableCell*>& cells, float y) const {
  for (const auto& cell : m_cells) {
    const RectF box = cell->GetRect();
    if (!(box.Y < y && box.GetBottom() > y)) continue;
    if (std::find(cells.begin(), cells.end(), cell.get()) != cells.end()) continue;
    const auto later = std::find_if(cells.begin(), cells.end(),
                                    [&box](const DGTableCell* other) { return other->GetRect().X > box.X; });
    cells.insert(later, cell.get());
  }
}
