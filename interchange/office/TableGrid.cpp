/*
 * Turns a table's free cell rectangles into row bands, and finds each cell's span from the column
 * edges inside it and the bands whose middle line it crosses.
 */
#include "interchange/office/TableGrid.h"

#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

namespace {

// Edges closer than this count as one when a cell's columns are counted.
constexpr float kGridEdgeSlack = 0.5f;

// Counts the right edges inside the box. For a box from 100 to 300 and edges 100, 200 and 300, the
// slack rejects 100 and accepts the others, giving 2.
int GridColumnSpan(const DGTableCell& cell, const std::vector<float>& columnEdges) {
  const Gdiplus::RectF box = cell.GetRect();
  int span = 0;
  for (const float edge : columnEdges)
    if (box.X + kGridEdgeSlack < edge && edge < box.X + box.Width + kGridEdgeSlack) ++span;
  return span;
}

}  // namespace

TableGrid TableGrid::Of(const DGTable& table) {
  TableGrid grid;
  table.GetColsAndRows(grid.columnEdges, grid.rowEdges);
  float previous = 0;
  for (const float edge : grid.rowEdges) {
    std::vector<DGTableCell*>& cells = grid.bands.emplace_back();
    // The middle line keeps clear of the band's edges, where neighbouring cells meet.
    table.GetRowCells(cells, previous + (edge - previous) * 0.5f);
    previous = edge;
    for (const DGTableCell* cell : cells) {
      Span& span = grid.spans[cell];
      // The width is counted once, at the cell's first band; rows grows with each band.
      if (span.columns == 0) span.columns = GridColumnSpan(*cell, grid.columnEdges);
      ++span.rows;
    }
  }
  return grid;
}
