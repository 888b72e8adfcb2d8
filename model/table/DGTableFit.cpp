// Cells fitted to their texts: a cell's height follows its text and the
// height its row was given, and the lines under and beside a cell move
// with everything beyond them.
#include <algorithm>
#include <cmath>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"

using Gdiplus::RectF;

namespace {

// Heights closer than this are equal to fitting.
constexpr float kFitTolerance = 0.1f;
// A cell keeps a height up to half a unit above the one it was given.
constexpr float kExpectTolerance = 0.5f;

// The height the cell's text and margins need.
float TextNeed(DGTableCell& cell) { return cell.GetMinSize().Height; }

// The height the cell can give up: what it has above its text's need and
// its expected height.
float Slack(DGTableCell& cell) { return cell.GetRect().Height - std::max(TextNeed(cell), cell.GetExpectHeight()); }

}  // namespace

float DGTable::CellAutoSuite(DGTableCell* cell) {
  if (!cell) return 0;
  const float need = TextNeed(*cell);
  const float h = cell->GetRect().Height;
  if (std::fabs(h - need) < kFitTolerance) return 0;
  if (h > need) {
    if (cell->GetExpectHeight() >= h - kFitTolerance) return 0;
    return ExtendCellV(cell, std::max(need, cell->GetExpectHeight()) - h);
  }
  return ExtendCellV(cell, need - h);
}

float DGTable::SizeCellWidth(DGTableCell* cell, float width) {
  if (!cell) return 0;
  const float h = cell->GetRect().Height;
  float need = h;
  cell->SizeCellWidth(width, need);
  float grown = 0;
  if (h > need + kFitTolerance) {
    if (h - kExpectTolerance > cell->GetExpectHeight())
      grown = ExtendCellV(cell, std::max(TextNeed(*cell), cell->GetExpectHeight()) - h);
  } else if (h < need - kFitTolerance) {
    grown = ExtendCellV(cell, need - h);
  }
  cell->SetDirty();
  return grown;
}

float DGTable::ExtendCellV(DGTableCell* cell, float dy) {
  if (!cell || !std::isfinite(dy)) return 0;
  const float line = cell->GetRect().GetBottom() - table_axis::kSameEdge;
  std::vector<DGTableCell*> below;
  std::vector<DGTableCell*> across;
  for (const auto& each : m_cells) {
    const RectF box = each->GetRect();
    if (box.Y >= line)
      below.push_back(each.get());
    else if (box.GetBottom() >= line)
      across.push_back(each.get());
  }
  if (dy <= 0)
    for (DGTableCell* each : across) dy = std::max(dy, -Slack(*each));
  for (DGTableCell* each : below) {
    RectF box = each->GetRect();
    box.Y += dy;
    each->SetRect(box);
  }
  for (DGTableCell* each : across) {
    RectF box = each->GetRect();
    box.Height += dy;
    each->SetRect(box);
  }
  return dy;
}

Gdiplus::SizeF DGTable::ExtendCellH(DGTableCell* cell, float dx) {
  if (!cell || !std::isfinite(dx)) return {0, 0};
  const float line = cell->GetRect().GetRight() - table_axis::kSameEdge;
  std::vector<DGTableCell*> beyond;
  std::vector<DGTableCell*> across;
  for (const auto& each : m_cells) {
    const RectF box = each->GetRect();
    if (box.X >= line)
      beyond.push_back(each.get());
    else if (box.GetRight() >= line)
      across.push_back(each.get());
  }
  if (dx <= 0)
    for (DGTableCell* each : across) dx = std::max(dx, GetMinCellWidth() - each->GetRect().Width);
  for (DGTableCell* each : beyond) {
    RectF box = each->GetRect();
    box.X += dx;
    each->SetRect(box);
  }
  float grown = 0;
  for (DGTableCell* each : across) grown += SizeCellWidth(each, each->GetRect().Width + dx);
  return {dx, grown};
}

bool DGTable::SizeCellWidth(float width) {
  if (m_cells.empty() || GetSelectedCellNum() > 0 || !std::isfinite(width)) return false;
  // One cell per column, walked from the left: the narrowest starting at
  // each column's left edge.
  std::vector<DGTableCell*> columns;
  float p = 0;
  while (p + 1 <= GetWidth()) {
    DGTableCell* narrowest = nullptr;
    for (const auto& cell : m_cells)
      if (table_axis::SameEdge(cell->GetRect().X, p) &&
          (!narrowest || cell->GetRect().Width < narrowest->GetRect().Width))
        narrowest = cell.get();
    if (!narrowest) break;
    columns.push_back(narrowest);
    p = narrowest->GetRect().GetRight();
  }
  const float dx = width - m_cells.front()->GetRect().Width;
  Gdiplus::SizeF total(0, 0);
  for (DGTableCell* column : columns) {
    const Gdiplus::SizeF applied = ExtendCellH(column, dx);
    total.Width += applied.Width;
    total.Height += applied.Height;
  }
  ResizeItem(total.Width, total.Height, ScaleAnchor::kTopLeft);
  return true;
}

namespace {

// Whether the cells share one extent within half a unit, which value
// receives (the first cell's; a lone selected cell's own).
bool SameExtent(const DGTable& table, TableAxis axis, float& value) {
  value = 0;
  std::vector<DGTableCell*> cells;
  table.GetSelectedCells(cells, false);
  if (cells.size() == 1) {
    value = table_axis::Extent(cells.front()->GetRect(), axis);
    return true;
  }
  if (cells.empty())
    for (const auto& cell : table.GetCellList()) cells.push_back(cell.get());
  for (const DGTableCell* cell : cells) {
    const float extent = table_axis::Extent(cell->GetRect(), axis);
    if (value == 0)
      value = extent;
    else if (!table_axis::SameEdge(extent, value))
      return false;
  }
  return true;
}

}  // namespace

bool DGTable::IsSameWidth(float& value) const { return SameExtent(*this, TableAxis::kColumns, value); }

bool DGTable::IsSameHeight(float& value) const { return SameExtent(*this, TableAxis::kRows, value); }
