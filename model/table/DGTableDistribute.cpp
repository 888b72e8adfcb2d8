// Columns and rows evened out over the span they cover together: columns
// share their span equally, rows as well unless a cell's text needs more,
// in which case the rows grow and the table with them.
#include <algorithm>

#include "model/core/ScaleAnchor.h"
#include "model/table/DGTable.h"

using Gdiplus::RectF;
using table_axis::kSameEdge;

namespace {

// The lines at first + a, first + 2a, ..., one per old line.
std::vector<float> EvenLines(float first, float a, size_t count) {
  std::vector<float> lines;
  float line = first;
  for (size_t i = 0; i < count; ++i) lines.push_back(line += a);
  return lines;
}

// How many of the rows the cell spans.
int SpannedRows(const RectF& cell, const std::vector<RectF>& rows) {
  int spanned = 0;
  float top = cell.Y;
  const float bottom = cell.GetBottom();
  for (const RectF& row : rows) {
    if (row.Y > bottom - kSameEdge) break;
    bool counted = row.Y > top - kSameEdge;
    if (row.GetBottom() > top + kSameEdge && row.GetBottom() < bottom + kSameEdge) {
      counted = true;
      top = row.GetBottom();
    }
    if (counted) ++spanned;
    if (bottom - top < 1) break;
  }
  return spanned;
}

}  // namespace

float DGTable::DistributeCols() {
  std::vector<RectF> columns;
  GetDiffRightCellPos(columns, nullptr, true);
  if (columns.size() < 2) return -1;
  const float first = columns.front().X;
  const float a = (columns.back().GetRight() - first) / static_cast<float>(columns.size());
  MoveLines(TableAxis::kColumns, table_axis::FarEdges(columns, TableAxis::kColumns),
            EvenLines(first, a, columns.size()));
  std::vector<DGTableCell*> all;
  for (const auto& cell : m_cells) all.push_back(cell.get());
  if (const float grown = MeasureAgain(all); grown != 0) ResizeItem(0, grown, ScaleAnchor::kTopMiddle);
  for (const auto& cell : m_cells) cell->UpdateRichEditPos();
  return a;
}

float DGTable::DistributeRows() {
  std::vector<RectF> rows;
  GetDiffBottomCellPos(rows, nullptr, true);
  if (rows.size() < 2) return -1;
  const float first = rows.front().Y;
  const float last = rows.back().GetBottom();
  float a = (last - first) / static_cast<float>(rows.size());
  for (const auto& cell : m_cells)
    if (const int k = SpannedRows(cell->GetRect(), rows); k > 0)
      a = std::max(a, cell->GetMinSize().Height / static_cast<float>(k));
  std::vector<float> oldLines = table_axis::FarEdges(rows, TableAxis::kRows);
  std::vector<float> newLines = EvenLines(first, a, rows.size());
  // What the rows grew moves every line below them, so that the cells
  // there keep their heights and the table grows by as much.
  const float growth = newLines.back() - last;
  for (const auto& cell : m_cells)
    if (const float bottom = cell->GetRect().GetBottom(); bottom > last + kSameEdge) {
      oldLines.push_back(bottom);
      newLines.push_back(bottom + growth);
    }
  MoveLines(TableAxis::kRows, oldLines, newLines);
  for (const auto& cell : m_cells) {
    cell->SetExpectHeight(cell->GetRect().Height);
    cell->UpdateRichEditPos();
  }
  if (growth != 0) ResizeItem(0, growth, ScaleAnchor::kTopMiddle);
  return a;
}
