// Row and column borders dragged with the mouse: an inner border moves
// between the cells on its two sides, the outer borders resize the table
// with the opposite edge kept in place. No cell is dragged below its
// text (rows) or below the least cell width (columns).
#include <algorithm>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"

using Gdiplus::RectF;
using table_axis::kSameEdge;

namespace {

// How far the cells can shrink along the axis: down to their texts'
// need for rows, to the least cell width for columns; limit when none is
// less.
float LeastRoom(const std::vector<DGTableCell*>& cells, TableAxis axis, float limit) {
  for (DGTableCell* cell : cells) {
    const float least = axis == TableAxis::kRows ? cell->GetMinSize().Height : DGTable::GetMinCellWidth();
    limit = std::min(limit, table_axis::Extent(cell->GetRect(), axis) - least);
  }
  return limit;
}

// The cell grown by d along the axis (shrunk for a negative d).
void Grow(DGTableCell& cell, TableAxis axis, float d) {
  RectF box = cell.GetRect();
  table_axis::SetExtent(box, axis, table_axis::Extent(box, axis) + d);
  cell.SetRect(box);
}

// The cell moved by d along the axis.
void Shift(DGTableCell& cell, TableAxis axis, float d) {
  RectF box = cell.GetRect();
  table_axis::SetNear(box, axis, table_axis::Near(box, axis) + d);
  cell.SetRect(box);
}

// The cell's far edge along the axis set to the line.
void EndAt(DGTableCell& cell, TableAxis axis, float line) {
  RectF box = cell.GetRect();
  table_axis::SetExtent(box, axis, line - table_axis::Near(box, axis));
  cell.SetRect(box);
}

}  // namespace

bool DGTable::SizeRowCell(float y, float dy) {
  const bool above = !CellsEndingAt(TableAxis::kRows, y).empty();
  const bool below = !CellsStartingAt(TableAxis::kRows, y).empty();
  if (above && below)
    DragInnerRow(y, dy);
  else if (above)
    DragBottomRow(dy);
  else if (below)
    DragTopRow(y, dy);
  return true;
}

void DGTable::DragInnerRow(float y, float dy) {
  const std::vector<DGTableCell*> upper = CellsEndingAt(TableAxis::kRows, y);
  const std::vector<DGTableCell*> lower = CellsStartingAt(TableAxis::kRows, y);
  float d = dy;
  if (d < 0) d = std::max(d, -LeastRoom(upper, TableAxis::kRows, GetHeight()));
  std::vector<DGTableCell*> moved;
  for (const auto& cell : m_cells) {
    const RectF box = cell->GetRect();
    if (box.Y < y - kSameEdge && box.GetBottom() >= y - kSameEdge) {
      // The row above (and what spans the line) keeps the height asked
      // for, even when its text lets it move less.
      cell->SetExpectHeight(box.Height + dy);
      Grow(*cell, TableAxis::kRows, d);
      moved.push_back(cell.get());
    } else if (box.Y > y - kSameEdge) {
      Shift(*cell, TableAxis::kRows, d);
      moved.push_back(cell.get());
    }
  }
  float total = d;
  for (DGTableCell* cell : moved) total += CellAutoSuite(cell);
  if (total != 0) ResizeItem(0, total, ScaleAnchor::kTopMiddle);
  // The fitted cells meet again where the first cell below the line
  // begins.
  const float line = lower.front()->GetRect().Y;
  for (DGTableCell* cell : lower) {
    RectF box = cell->GetRect();
    box.Height = box.GetBottom() - line;
    box.Y = line;
    cell->SetRect(box);
  }
  for (DGTableCell* cell : upper) EndAt(*cell, TableAxis::kRows, line);
}

void DGTable::DragBottomRow(float dy) {
  const std::vector<DGTableCell*> upper = CellsEndingAt(TableAxis::kRows, GetHeight());
  float d = dy;
  if (d > 0) {
    for (DGTableCell* cell : upper) {
      Grow(*cell, TableAxis::kRows, d);
      cell->SetExpectHeight(cell->GetRect().Height);
    }
  } else {
    d = std::max(d, -LeastRoom(upper, TableAxis::kRows, GetHeight()));
    for (DGTableCell* cell : upper) {
      cell->SetExpectHeight(cell->GetRect().Height + dy);
      Grow(*cell, TableAxis::kRows, d);
    }
  }
  if (d != 0) ResizeItem(0, d, ScaleAnchor::kTopMiddle);
  for (DGTableCell* cell : upper) EndAt(*cell, TableAxis::kRows, GetHeight());
}

void DGTable::DragTopRow(float y, float dy) {
  const std::vector<DGTableCell*> lower = CellsStartingAt(TableAxis::kRows, y);
  float d = dy;
  if (d < 0) {
    for (DGTableCell* cell : lower) {
      Grow(*cell, TableAxis::kRows, -d);
      cell->SetExpectHeight(cell->GetRect().Height);
    }
  } else {
    d = std::min(d, LeastRoom(lower, TableAxis::kRows, GetHeight()));
    for (DGTableCell* cell : lower) {
      cell->SetExpectHeight(cell->GetRect().Height - dy);
      Grow(*cell, TableAxis::kRows, -d);
    }
  }
  for (const auto& cell : m_cells)
    if (cell->GetRect().Y > y + kSameEdge) Shift(*cell, TableAxis::kRows, -d);
  for (DGTableCell* cell : lower) {
    RectF box = cell->GetRect();
    box.Y = 0;
    cell->SetRect(box);
  }
  if (d != 0) ResizeItem(0, -d, ScaleAnchor::kBottomMiddle);
}

bool DGTable::SizeColCell(float x, float dx) {
  const bool left = !CellsEndingAt(TableAxis::kColumns, x).empty();
  const bool right = !CellsStartingAt(TableAxis::kColumns, x).empty();
  if (left && right)
    DragInnerColumn(x, dx);
  else if (left)
    DragRightColumn(dx);
  else if (right)
    DragLeftColumn(x, dx);
  return true;
}

float DGTable::MeasureAgain(const std::vector<DGTableCell*>& cells) {
  float grown = 0;
  for (DGTableCell* cell : cells) grown += SizeCellWidth(cell, cell->GetRect().Width);
  return grown;
}

void DGTable::DragInnerColumn(float x, float dx) {
  const std::vector<DGTableCell*> left = CellsEndingAt(TableAxis::kColumns, x);
  const std::vector<DGTableCell*> right = CellsStartingAt(TableAxis::kColumns, x);
  if (dx < 0)
    dx = std::max(dx, -LeastRoom(left, TableAxis::kColumns, GetWidth()));
  else
    dx = std::min(dx, LeastRoom(right, TableAxis::kColumns, GetWidth()));
  for (DGTableCell* cell : left) Grow(*cell, TableAxis::kColumns, dx);
  for (DGTableCell* cell : right) {
    Shift(*cell, TableAxis::kColumns, dx);
    Grow(*cell, TableAxis::kColumns, -dx);
  }
  const float line = right.front()->GetRect().X;
  for (DGTableCell* cell : right) {
    RectF box = cell->GetRect();
    box.Width = box.GetRight() - line;
    box.X = line;
    cell->SetRect(box);
  }
  for (DGTableCell* cell : left) EndAt(*cell, TableAxis::kColumns, line);
  const float grown = MeasureAgain(left) + MeasureAgain(right);
  if (grown != 0) ResizeItem(0, grown, ScaleAnchor::kTopMiddle);
}

void DGTable::DragRightColumn(float dx) {
  const std::vector<DGTableCell*> left = CellsEndingAt(TableAxis::kColumns, GetWidth());
  if (dx <= 0) dx = std::max(dx, -LeastRoom(left, TableAxis::kColumns, GetWidth()));
  for (DGTableCell* cell : left) Grow(*cell, TableAxis::kColumns, dx);
  ResizeItem(dx, MeasureAgain(left), ScaleAnchor::kTopLeft);
  for (DGTableCell* cell : left) EndAt(*cell, TableAxis::kColumns, GetWidth());
}

void DGTable::DragLeftColumn(float x, float dx) {
  const std::vector<DGTableCell*> right = CellsStartingAt(TableAxis::kColumns, x);
  if (dx >= 0) dx = std::min(dx, LeastRoom(right, TableAxis::kColumns, GetWidth()));
  for (DGTableCell* cell : right) Grow(*cell, TableAxis::kColumns, -dx);
  for (const auto& cell : m_cells)
    if (cell->GetRect().X > x + kSameEdge) Shift(*cell, TableAxis::kColumns, -dx);
  for (DGTableCell* cell : right) {
    RectF box = cell->GetRect();
    box.X = 0;
    cell->SetRect(box);
  }
  ResizeItem(-dx, MeasureAgain(right), ScaleAnchor::kTopRight);
}
