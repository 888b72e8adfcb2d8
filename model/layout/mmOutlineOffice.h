#pragma once
// An exported outline as the rows of the spreadsheet and word-processor
// exports, which their writers put into the files.
#include <string>
#include <vector>

#include "model/import/TableText.h"
#include "model/layout/mmOutline.h"

// A text of the outline in a spreadsheet: its row from 1 and its column
// from 1. A top topic goes one row down into column 1; a deeper topic
// continues the row of the topic before it in the column after its level;
// any other goes one row down. Each page after the first leaves one empty
// row, holding an empty text in column 1.
struct mmOutlineCell {
  int row;
  int column;
  std::wstring text;
};
std::vector<mmOutlineCell> mmOutlineSheetCells(const std::vector<mmOutlinePage>& pages);
// Those cells as the rows of a worksheet, from row 1 and column 1: each
// row as wide as its last cell, an empty text in each column before a cell
// that no cell fills. Texts before the first top topic have no row.
std::vector<TableRow> mmOutlineSheetRows(const std::vector<mmOutlinePage>& pages);

// A text of the outline as a paragraph of a word-processor document: its
// built-in style number (-63 plain text for a top topic and below the
// eighth level, -(level + 1) the heading of levels 1 to 8), and whether it
// starts a page of the document (the first text of each page after the
// first).
struct mmOutlineParagraph {
  int style;
  bool newPage;
  std::wstring text;
};
std::vector<mmOutlineParagraph> mmOutlineParagraphs(const std::vector<mmOutlinePage>& pages);
