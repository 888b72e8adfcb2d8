// Cells fitted to their texts, borders dragged, rows and columns evened
// out and the table resized: the shrink limits, the frozen columns and
// rows, and the cells tiling the table after every change.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/ScaleAnchor.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"

using Gdiplus::RectF;
using page_drawing_test::ShownPage;
using table_test::AddGridTable;
using table_test::SetTextNeed;
using table_test::TilesTable;

namespace {

// Checks how a table shares a change of size among its rows and columns. A test builds a table
// with Grid, calls a resizing method and compares the top row's widths or the left column's
// heights with worked numbers, often followed by TilesTable to see that the cells still fill the
// table. Two floors decide many of the results: 25 for a column's width and the text need for a
// row's height. gtest makes a new fixture for each test, but the tables of one test's cases gather
// on the same page.
class TableSizingTest : public ::testing::Test {
 protected:
  // The default need of 26 lies below the usual row height of 40, so the texts only matter once
  // such a row loses more than 14.
  DGTable& Grid(const std::vector<float>& widths, const std::vector<float>& heights, float need = 26) {
    DGTable& table = AddGridTable(*shown.layer, widths, heights);
    SetTextNeed(table, need);
    return table;
  }
  // Takes the cells starting within half a unit of the top, in list order; a merged cell counts
  // once, with its whole width.
  static std::vector<float> TopRowWidths(const DGTable& table) {
    std::vector<float> widths;
    for (const auto& cell : table.GetCellList())
      if (cell->GetRect().Y < 0.5f) widths.push_back(cell->GetRect().Width);
    return widths;
  }
  static std::vector<float> LeftColumnHeights(const DGTable& table) {
    std::vector<float> heights;
    for (const auto& cell : table.GetCellList())
      if (cell->GetRect().X < 0.5f) heights.push_back(cell->GetRect().Height);
    return heights;
  }
  // The table's bottom edge on the page.
  static float PageBottom(DGTable& table) {
    table.UpdateTransform();
    Gdiplus::PointF corner(0, table.GetHeight());
    table.GetMatrix().TransformPoints(&corner, 1);
    return corner.Y;
  }

  ShownPage shown{800, 600, 900, 700};
};

void ExpectSizes(const std::vector<float>& actual, const std::vector<float>& expected) {
  // A failed ASSERT leaves only this helper, which keeps the loop inside both lists; the calling
  // test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << "at " << i;
}

struct WidthShrinkCase {
  std::vector<float> columns;
  float dx;
  std::vector<float> expected;
};

// The numbers follow from one ratio and the floor of 25. For 100, 100, 300 and -400 the ratio is
// 100 / 500 = 0.2, giving 20, 20 and 60; the first two stay at 25 and the third gets 100 - 50 =
// 50.
TEST_F(TableSizingTest, AShrinkingWidthFreezesColumnsAtTheirLeastWidth) {
  const float third = 119.0f / 3;
  const WidthShrinkCase cases[] = {
      {{173, 173, 173}, -500, {25, 25, 25}},  // limited to the table's least width, 75
      {{173, 173, 173}, -400, {third, third, third}},
      {{100, 100, 300}, -200, {60, 60, 180}},  // no column reaches its least width
      {{100, 100, 300}, -400, {25, 25, 50}},   // two freeze, the third takes the rest
  };
  for (const WidthShrinkCase& c : cases) {
    SCOPED_TRACE(c.dx);
    DGTable& table = Grid(c.columns, {40, 40});
    table.ScaleOffset(c.dx, 0, ScaleAnchor::kLeftMiddle);
    ExpectSizes(TopRowWidths(table), c.expected);
    EXPECT_TRUE(TilesTable(table));
  }
}

// Halving 180 to 90 would give 20, 20 and 50. Two rows stop at 26 and the third takes the rest, 90
// - 52 = 38, so the table still reaches the height asked for.
TEST_F(TableSizingTest, AShrinkingHeightStopsRowsAtTheirTexts) {
  DGTable& table = Grid({100, 100}, {40, 40, 100});
  table.ScaleOffset(0, -90, ScaleAnchor::kTopMiddle);
  ExpectSizes(LeftColumnHeights(table), {26, 26, 38});
  EXPECT_NEAR(table.GetHeight(), 90, 0.01f);
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableSizingTest, AGrowingTableScalesItsCellsAndTheirExpectedHeights) {
  DGTable& table = Grid({100, 300}, {40, 60});
  table.ScaleOffset(400, 100, ScaleAnchor::kTopLeft);
  ExpectSizes(TopRowWidths(table), {200, 600});
  ExpectSizes(LeftColumnHeights(table), {80, 120});
  // Cell 3 is in the second row. Had its expected height stayed behind, a later fit could bring
  // the row back to an outdated height.
  EXPECT_FLOAT_EQ(table.GetCellList()[3]->GetExpectHeight(), 120);
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableSizingTest, ATableWithoutCellsOrSizeIsLeftAsItIs) {
  DGTable& empty = Grid({}, {});
  empty.GetDGWidth().SetResultFloat(100);
  empty.GetDGHeight().SetResultFloat(40);
  empty.ScaleOffset(-50, 30, ScaleAnchor::kTopLeft);
  EXPECT_FLOAT_EQ(empty.GetWidth(), 100);
  EXPECT_FLOAT_EQ(empty.GetHeight(), 40);
  DGTable& flat = Grid({100}, {40});
  // A width of 0 gives no ratio to scale by, so neither the cell nor the table may change.
  flat.GetDGWidth().SetResultFloat(0);
  flat.ScaleOffset(50, 0, ScaleAnchor::kTopLeft);
  EXPECT_TRUE(flat.GetCellList()[0]->GetRect().Equals(RectF(0, 0, 100, 40)));
  EXPECT_FLOAT_EQ(flat.GetWidth(), 0);
}

struct RowDragCase {
  const char* name;
  float line;
  float dy;
  std::vector<float> heights;
  float expectAbove;  // the expected height of the first row's cells
};

TEST_F(TableSizingTest, ARowBorderMovesNoFurtherThanTheTextsAllow) {
  const RowDragCase cases[] = {
      {"inner border up by 30 moves 14", 40, -30, {26, 40}, 10},
      {"inner border down by 20", 40, 20, {60, 40}, 60},
      {"bottom border up by 30 moves 14", 80, -30, {40, 26}, 40},
      {"bottom border down by 10", 80, 10, {40, 50}, 40},
      {"top border down by 5", 0, 5, {35, 40}, 35},
      {"top border up by 10", 0, -10, {50, 40}, 50},
  };
  for (const RowDragCase& c : cases) {
    SCOPED_TRACE(c.name);
    DGTable& table = Grid({100, 100}, {40, 40});
    for (const auto& cell : table.GetCellList()) cell->SetExpectHeight(cell->GetRect().Height);
    const float bottom = PageBottom(table);
    EXPECT_TRUE(table.SizeRowCell(c.line, c.dy));
    ExpectSizes(LeftColumnHeights(table), c.heights);
    EXPECT_NEAR(table.GetCellList()[0]->GetExpectHeight(), c.expectAbove, 0.01f);
    EXPECT_TRUE(TilesTable(table));
    // Cell coordinates start at 0 again after a drag of the top border, so only the position on
    // the page shows which edge moved.
    if (c.line == 0) {
      EXPECT_NEAR(PageBottom(table), bottom, 0.01f) << "the bottom edge stays";
    }
  }
}

struct ColumnDragCase {
  const char* name;
  float line;
  float dx;
  std::vector<float> widths;
};

// An inner border trades width between its neighbours, so their sum stays 250: +200 is cut to 125,
// where the right column is down to 25. An outer border changes one column and the table's width
// with it.
TEST_F(TableSizingTest, AColumnBorderKeepsEveryCellAtLeastTwentyFiveWide) {
  const ColumnDragCase cases[] = {
      {"inner border right by 30", 100, 30, {130, 120}},
      {"inner border right past the neighbour", 100, 200, {225, 25}},
      {"inner border left past the cell", 100, -200, {25, 225}},
      {"right border out by 50", 250, 50, {100, 200}},
      {"right border in past the cell", 250, -200, {100, 25}},
      {"left border out by 20", 0, -20, {120, 150}},
      {"left border in past the cell", 0, 100, {25, 150}},
  };
  for (const ColumnDragCase& c : cases) {
    SCOPED_TRACE(c.name);
    DGTable& table = Grid({100, 150}, {40, 40});
    EXPECT_TRUE(table.SizeColCell(c.line, c.dx));
    ExpectSizes(TopRowWidths(table), c.widths);
    EXPECT_TRUE(TilesTable(table));
  }
}

TEST_F(TableSizingTest, GivingColumnsTheFirstCellsWidthChangesEachByTheSameAmount) {
  DGTable& table = Grid({100, 150}, {40, 40});
  // The first cell goes from 100 to 120, and that difference of 20 is added to the second column
  // too, giving 170 rather than 120.
  EXPECT_TRUE(table.SizeCellWidth(120));
  ExpectSizes(TopRowWidths(table), {120, 170});
  EXPECT_FLOAT_EQ(table.GetWidth(), 290);
  EXPECT_TRUE(TilesTable(table));
  table.GetCellAt(0)->SetSelected(true);
  EXPECT_FALSE(table.SizeCellWidth(50)) << "not while cells are selected";
  ExpectSizes(TopRowWidths(table), {120, 170});
}

// Indexes run row by row, so 1 and 6 lie in different rows and stand for the second and third
// columns. 50 and 150 become 80, and the total goes from 300 to 300 + 30 - 70 = 260.
TEST_F(TableSizingTest, ATypedWidthGoesToTheSelectedColumnsAndMovesThoseBeyond) {
  DGTable& table = Grid({30, 50, 150, 70}, {40, 40});
  table.GetCellAt(1)->SetSelected(true);
  table.GetCellAt(6)->SetSelected(true);
  EXPECT_TRUE(table.SizeSelectedColumns(80));
  ExpectSizes(TopRowWidths(table), {30, 80, 80, 70});
  EXPECT_FLOAT_EQ(table.GetWidth(), 260) << "the table grows and shrinks by the sum";
  EXPECT_TRUE(TilesTable(table));
  EXPECT_FALSE(table.SizeSelectedColumns(80)) << "already that wide";
  // A width this small is refused, while the 10 further down is taken and raised to 25.
  EXPECT_FALSE(table.SizeSelectedColumns(0.5f));
  EXPECT_FALSE(table.SizeSelectedColumns(std::numeric_limits<float>::quiet_NaN()));

  table.GetCellAt(1)->SetSelected(false);
  table.GetCellAt(6)->SetSelected(false);
  table.GetCellAt(4)->SetSelected(true);
  EXPECT_TRUE(table.SizeSelectedColumns(10)) << "a lone selected cell's column";
  // No narrower than 25.
  ExpectSizes(TopRowWidths(table), {25, 80, 80, 70});
  table.GetCellAt(4)->SetSelected(false);
  EXPECT_TRUE(table.SizeSelectedColumns(60)) << "without a selection, every column";
  ExpectSizes(TopRowWidths(table), {60, 60, 60, 60});
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableSizingTest, ATypedHeightGoesToTheSelectedRowsAndBecomesTheirExpectedHeight) {
  DGTable& table = Grid({100, 100}, {40, 40, 40});
  table.GetCellAt(2)->SetSelected(true);
  EXPECT_TRUE(table.SizeSelectedRows(60));
  ExpectSizes(LeftColumnHeights(table), {40, 60, 40});
  EXPECT_FLOAT_EQ(table.GetHeight(), 140);
  EXPECT_TRUE(TilesTable(table));
  // The text needs only 26, so a fit would shrink the row if 60 had not become its expected
  // height.
  EXPECT_FLOAT_EQ(table.CellAutoSuite(table.GetCellAt(3)), 0) << "the row keeps the height it was given";
  EXPECT_TRUE(table.SizeSelectedRows(10));
  // No lower than the text needs.
  ExpectSizes(LeftColumnHeights(table), {40, 26, 40});
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableSizingTest, EvenColumnsShareTheSelectedSpanAndLeaveTheOthers) {
  DGTable& table = Grid({30, 50, 150, 70}, {40, 40});
  table.GetCellAt(1)->SetSelected(true);
  table.GetCellAt(6)->SetSelected(true);
  // The two columns span 50 + 150 = 200, half of which goes to each.
  EXPECT_FLOAT_EQ(table.DistributeCols(), 100);
  ExpectSizes(TopRowWidths(table), {30, 100, 100, 70});
  EXPECT_TRUE(TilesTable(table));
  DGTable& single = Grid({100}, {40});
  EXPECT_FLOAT_EQ(single.DistributeCols(), -1);
}

TEST_F(TableSizingTest, EvenRowsGrowToTheTextOfACellSpanningThem) {
  DGTable& table = Grid({100, 100}, {40, 100});
  EXPECT_FLOAT_EQ(table.DistributeRows(), 70);
  ExpectSizes(LeftColumnHeights(table), {70, 70});
  // The right column merged into one cell that needs 200.
  DGTable& spanned = Grid({100}, {40, 100, 40});
  // Added cells go to the list's end, so the merged cell is index 3, after the three of the left
  // column.
  spanned.AddCell(std::make_unique<DGTableCell>(RectF(100, 0, 100, 140)));
  spanned.AddCell(std::make_unique<DGTableCell>(RectF(100, 140, 100, 40)));
  spanned.GetDGWidth().SetResultFloat(200);
  SetTextNeed(*spanned.GetCellAt(3), 200);
  spanned.GetCellAt(0)->SetSelected(true);
  spanned.GetCellAt(1)->SetSelected(true);
  const float bottom = PageBottom(spanned);
  // An even share of 140 would be 70 a row, too little for the merged cell; 200 over two rows
  // makes it 100. The third row is not selected and only moves down.
  EXPECT_FLOAT_EQ(spanned.DistributeRows(), 100);
  ExpectSizes(LeftColumnHeights(spanned), {100, 100, 40});
  EXPECT_FLOAT_EQ(spanned.GetHeight(), 240) << "the table grows by what the rows grew";
  EXPECT_NEAR(PageBottom(spanned), bottom + 60, 0.01f) << "its top edge stays";
  EXPECT_TRUE(TilesTable(spanned));
}

TEST_F(TableSizingTest, UniformSizesAllowHalfAUnit) {
  DGTable& table = Grid({100, 100}, {40.2f, 40.6f});
  float value = 0;
  EXPECT_TRUE(table.IsSameHeight(value));
  // 40.2 and 40.6 differ by 0.4, and the value handed back is the first cell's, not a mean.
  EXPECT_FLOAT_EQ(value, 40.2f);
  table.GetCellAt(3)->SetRect(RectF(100, 40.2f, 100, 41));
  EXPECT_FALSE(table.IsSameHeight(value));
  table.GetCellAt(3)->SetSelected(true);
  EXPECT_TRUE(table.IsSameHeight(value)) << "a lone selected cell";
  EXPECT_FLOAT_EQ(value, 41);
  EXPECT_TRUE(table.IsSameWidth(value));
  EXPECT_FLOAT_EQ(value, 100);
}

TEST_F(TableSizingTest, ACellIsFittedToItsTextAndItsExpectedHeight) {
  DGTable& table = Grid({100, 100}, {40, 40});
  DGTableCell& cell = *table.GetCellAt(0);
  SetTextNeed(cell, 70);
  EXPECT_FLOAT_EQ(table.CellAutoSuite(&cell), 30);
  EXPECT_FLOAT_EQ(table.GetCellAt(2)->GetRect().Y, 70) << "the row below moves down";
  EXPECT_FLOAT_EQ(table.GetCellAt(1)->GetRect().Height, 70) << "its row grows with it";
  SetTextNeed(cell, 26);
  cell.SetExpectHeight(50);
  SetTextNeed(*table.GetCellAt(1), 26);
  // The fit returns the change, not the new height: the row is 70 high and the expected 50
  // outranks the need of 26, so 50 - 70 = -20.
  EXPECT_FLOAT_EQ(table.CellAutoSuite(&cell), -20) << "down to the expected height";
  EXPECT_EQ(table.CellAutoSuite(nullptr), 0);
  EXPECT_FLOAT_EQ(table.ExtendCellV(&cell, -40), 0) << "the row is at its expected height";
}

TEST_F(TableSizingTest, TheColumnAndRowListsNameTheNarrowestCellEndingAtEachLine) {
  DGTable& table = Grid({100}, {40, 40});
  table.AddCell(std::make_unique<DGTableCell>(RectF(100, 0, 80, 80)));
  table.GetDGWidth().SetResultFloat(180);
  std::vector<RectF> columns;
  std::vector<DGTableCell*> cells;
  table.GetDiffRightCellPos(columns, &cells, false);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(cells[1], table.GetCellAt(2));
  std::vector<RectF> rows;
  table.GetDiffBottomCellPos(rows, nullptr, false);
  ASSERT_EQ(rows.size(), 2u);
  // Narrowest is measured across the line: of the two cells ending at 80, the left one is 40 high
  // and the added one 80.
  EXPECT_TRUE(rows[1].Equals(RectF(0, 40, 100, 40))) << "the narrowest of the cells ending at 80";
  EXPECT_FLOAT_EQ(table.GetTableMinWidth(), 50);
}

}  // namespace
