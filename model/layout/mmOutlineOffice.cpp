/*
 * Turns page outlines into worksheet rows and word-processor paragraphs. Worksheet texts first
 * become a flat list of placed cells, which mmOutlineSheetRows then spreads into padded rows;
 * paragraphs come straight from the outline.
 */
#include "model/layout/mmOutlineOffice.h"

namespace {

// The built-in styles of a word-processor document: plain text, and the
// headings 1 to 8 as -2 to -9.
constexpr int kPlainTextStyle = -63;
constexpr int kDeepestHeading = 8;

}  // namespace

std::vector<mmOutlineCell> mmOutlineSheetCells(const std::vector<mmOutlinePage>& pages) {
  std::vector<mmOutlineCell> cells;
  int row = 0;
  int previous = 0;
  for (size_t page = 0; page < pages.size(); ++page) {
    // If a page ends in row 3, the empty cell takes row 4 and the next page's top topic row 5.
    if (page) cells.push_back({++row, 1, {}});
    const mmOutlinePage& outline = pages[page];
    for (size_t i = 0; i < outline.texts.size() && i < outline.levels.size(); ++i) {
      const int level = outline.levels[i];
      // Levels 0, 1, 2, 1 land in row 1 at columns 1, 2 and 3, then in row 2 at column 2.
      if (level == 0 || previous >= level) ++row;
      cells.push_back({row, level + 1, outline.texts[i]});
      previous = level;
    }
  }
  return cells;
}

std::vector<TableRow> mmOutlineSheetRows(const std::vector<mmOutlinePage>& pages) {
  std::vector<TableRow> rows;
  for (const mmOutlineCell& cell : mmOutlineSheetCells(pages)) {
    // Texts before the first top topic would go into row 0, which no
    // worksheet has.
    if (cell.row < 1) continue;
    // Rows and columns count from 1, the vectors from 0; resizing here just grows them and fills
    // gaps with empty texts.
    if (rows.size() < static_cast<size_t>(cell.row)) rows.resize(cell.row);
    TableRow& row = rows[cell.row - 1];
    if (row.size() < static_cast<size_t>(cell.column)) row.resize(cell.column);
    row[cell.column - 1] = cell.text;
  }
  return rows;
}

std::vector<mmOutlineParagraph> mmOutlineParagraphs(const std::vector<mmOutlinePage>& pages) {
  std::vector<mmOutlineParagraph> paragraphs;
  for (size_t page = 0; page < pages.size(); ++page) {
    const mmOutlinePage& outline = pages[page];
    for (size_t i = 0; i < outline.texts.size() && i < outline.levels.size(); ++i) {
      const int level = outline.levels[i];
      const bool heading = level >= 1 && level <= kDeepestHeading;
      // Level 1 gives style -2 and level 8 gives -9; level 9 falls back to plain text.
      paragraphs.push_back({heading ? -(level + 1) : kPlainTextStyle, page > 0 && i == 0, outline.texts[i]});
    }
  }
  return paragraphs;
}
