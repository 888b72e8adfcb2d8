// A table cell's measures through its table's editors: the least size,
// the editor's box over the text, the points inside the margins and the
// height a text needs at a width.
#include <string>

#include <gtest/gtest.h>

#include "model/render/DGText_Align.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"

using Gdiplus::RectF;
using page_drawing_test::ShownPage;

namespace {

class TableCellMeasureTest : public ::testing::Test {
 protected:
  // The table is built on the page's layer, so shown must stay declared before table: members are
  // initialised in declaration order, whatever the list says.
  TableCellMeasureTest() : table(table_test::AddSampleTable(*shown.layer)) {}
  DGTableCell& Cell(int index) { return *table.GetCellAt(index); }

  ShownPage shown{400, 400, 500, 500};
  DGTable& table;
};

TEST_F(TableCellMeasureTest, AnEmptyCellNeedsItsMarginsAndOneLine) {
  DGTableCell& cell = Cell(2);  // margins 3, 5, 3, 5
  const Gdiplus::SizeF least = cell.GetMinSize();
  // The left and right margins of 5 each plus 25 make a least width of 35.
  EXPECT_FLOAT_EQ(least.Width, 5 + 5 + 25);
  EXPECT_GT(cell.GetTextHeight(), 5) << "one line of the cell's font";
  EXPECT_FLOAT_EQ(least.Height, 3 + static_cast<float>(cell.GetTextHeight()) + 3);
  EXPECT_FLOAT_EQ(cell.GetNoTextMinHeight(), least.Height);
}

TEST_F(TableCellMeasureTest, ALongerTextNeedsMoreHeightInANarrowerCell) {
  DGTableCell& cell = Cell(2);
  cell.SetCellRtf(L"{\\rtf1\\ansi many words that wrap onto several lines when the cell is narrow\\par}");
  float wide = 0;
  float narrow = 0;
  // The wide measure comes first because SizeCellWidth also sets the cell's width; the last call
  // leaves it at 60, as checked below.
  EXPECT_TRUE(cell.SizeCellWidth(600, wide));
  EXPECT_TRUE(cell.SizeCellWidth(60, narrow));
  EXPECT_FLOAT_EQ(cell.GetRect().Width, 60);
  EXPECT_GT(narrow, wide * 2);
  float empty = 0;
  // False doesn't mean the height was left alone: a cell without text still reports its least
  // height.
  EXPECT_FALSE(Cell(1).SizeCellWidth(80, empty)) << "no text";
  EXPECT_FLOAT_EQ(empty, Cell(1).GetMinSize().Height);
}

TEST_F(TableCellMeasureTest, TheEditorIsFourPixelsWiderThanTheTextPlacedByAlignment) {
  DGTableCell& cell = Cell(3);  // (60, 40, 60, 40), margins top 2, left 4, bottom 6, right 8
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Top;
  CRect r = cell.GetRichEditRect(false);
  // The cell's left edge 60 plus the margin 4 gives 64. The width is 60 less the margins 4 and 8,
  // plus the 4 extra pixels, so 52.
  EXPECT_EQ(r.left, 64);
  EXPECT_EQ(r.right - r.left, 60 - 4 - 8 + 4);
  EXPECT_EQ(r.top, 42);
  EXPECT_EQ(r.bottom - r.top, cell.GetTextHeight());
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Bottom;
  // Bottom alignment puts the box's lower edge at the cell's far edge 80 less the margin 6, so 74.
  EXPECT_EQ(cell.GetRichEditRect(false).bottom, 40 + 40 - 6);
}

TEST_F(TableCellMeasureTest, OnlyPointsInsideTheMarginsAreInTheCell) {
  const DGTableCell& cell = Cell(3);
  // Points count from the cell's own corner. With margins 4 and 8 in a width of 60, x runs from 4
  // up to but not including 52; with 2 and 6 in a height of 40, y runs from 2 up to but not
  // including 34.
  const std::pair<Gdiplus::PointF, bool> cases[] = {
      {{4, 2}, true}, {{3.9f, 10}, false}, {{51.9f, 10}, true}, {{52, 10}, false}, {{10, 34}, false}};
  for (const auto& [point, inside] : cases) EXPECT_EQ(cell.ContainPoint(point), inside) << point.X << "," << point.Y;
}

// With no table there is no editor to measure with: the height falls back to the cell's own 40 and
// the line height to 0.
TEST(TableCellWithoutTable, MeasuresNothing) {
  DGTableCell cell(RectF(0, 0, 60, 40));
  float height = 0;
  EXPECT_FALSE(cell.SizeCellWidth(80, height));
  EXPECT_FLOAT_EQ(height, 40);
  EXPECT_EQ(cell.GetTotalHeightOnAllLines(100, true), 0);
  EXPECT_EQ(cell.GetRichEdit(true), nullptr);
}

}  // namespace
