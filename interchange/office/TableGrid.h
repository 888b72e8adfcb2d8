#pragma once
// A table item's free cell rectangles as the grid a word processor or a
// presentation table needs: the column edges are the cells' distinct right
// edges, the row bands lie between their distinct bottom edges, each band
// lists the cells that cross its middle line, left to right, and each cell
// knows how many columns and bands it covers.
#include <map>
#include <vector>

class DGTable;
class DGTableCell;

struct TableGrid {
  struct Span {
    int columns = 0;
    int rows = 0;
    // True until a writer has written the cell in full, in its first band.
    bool pending = true;
  };

  // Right edges of the columns and bottom edges of the bands, ascending,
  // in table pixels from its top left corner.
  std::vector<float> columnEdges;
  std::vector<float> rowEdges;
  // Per band, the cells crossing its middle line.
  std::vector<std::vector<DGTableCell*>> bands;
  std::map<const DGTableCell*, Span> spans;

  static TableGrid Of(const DGTable& table);
  // A table without cells has no grid a reader could show.
  bool IsEmpty() const { return columnEdges.empty() || rowEdges.empty(); }
};
