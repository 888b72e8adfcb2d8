// Rows and columns inserted and deleted, cells merged and split: the list
// order, cells spanning the line, the least widths after a split, the
// limit on cells, and the user's clipboard left alone by a merge.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/text/edit/TextRichEdit.h"

using Gdiplus::RectF;
using page_drawing_test::ShownPage;
using table_test::AddGridTable;
using table_test::TilesTable;

namespace {

// Checks what inserting, deleting, merging and splitting do to a table's cells, their boxes and
// their order in the list. A test builds a table, marks cells through Select or by editing one,
// calls a structural method that works from that mark, and looks at the cells by index. A box in
// the right place but at the wrong index therefore fails. A change that would take the table past
// GetMostCells, 10000 here, must do nothing at all.
class TableStructureTest : public ::testing::Test {
 protected:
  DGTable& Grid(const std::vector<float>& widths, const std::vector<float>& heights) {
    return AddGridTable(*shown.layer, widths, heights);
  }
  static void Select(DGTable& table, const std::vector<int>& indexes) { table.SelectIndexCells(indexes); }
  static std::vector<RectF> Boxes(const DGTable& table) {
    std::vector<RectF> boxes;
    for (const auto& cell : table.GetCellList()) boxes.push_back(cell->GetRect());
    return boxes;
  }
  static void ExpectBoxes(const DGTable& table, const std::vector<RectF>& expected) {
    const std::vector<RectF> boxes = Boxes(table);
    ASSERT_EQ(boxes.size(), expected.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_NEAR(boxes[i].X, expected[i].X, 0.01f) << "cell " << i;
      EXPECT_NEAR(boxes[i].Y, expected[i].Y, 0.01f) << "cell " << i;
      EXPECT_NEAR(boxes[i].Width, expected[i].Width, 0.01f) << "cell " << i;
      EXPECT_NEAR(boxes[i].Height, expected[i].Height, 0.01f) << "cell " << i;
    }
  }
  // The table's top edge on the page.
  static float PageTop(DGTable& table) {
    table.UpdateTransform();
    Gdiplus::PointF corner(0, 0);
    table.GetMatrix().TransformPoints(&corner, 1);
    return corner.Y;
  }

  ShownPage shown{800, 600, 900, 700};
};

TEST_F(TableStructureTest, ARowBelowTheLastRowIsOneSelectedBlockAtTheListsEnd) {
  auto* table = static_cast<DGTable*>(shown.page->CreateObject("Table", true));
  shown.layer->AppendChild(table, true);
  table->InitTable({300, 200}, 3, 3);
  const float top = PageTop(*table);
  // The test has selected nothing, so the row goes below the last one, at y 3 * 40 = 120, and
  // takes indexes 9 to 11 after the nine old cells.
  table->InsertRow(true);
  ASSERT_EQ(table->GetCellList().size(), 12u);
  for (int i = 9; i < 12; ++i) {
    EXPECT_TRUE(table->GetCellAt(i)->GetRect().Equals(RectF(173.0f * static_cast<float>(i - 9), 120, 173, 40)));
    EXPECT_TRUE(table->GetCellAt(i)->IsSelected());
  }
  EXPECT_FALSE(table->GetCellAt(8)->IsSelected());
  EXPECT_FLOAT_EQ(table->GetHeight(), 160);
  EXPECT_NEAR(PageTop(*table), top, 0.01f) << "the top edge stays";
  EXPECT_TRUE(TilesTable(*table));
}

TEST_F(TableStructureTest, ARowAboveBesideAMergedCellGrowsIt) {
  // The left cell spans both rows.
  DGTable& table = Grid({100}, {80});
  table.AddCell(std::make_unique<DGTableCell>(RectF(100, 0, 100, 40)));
  table.AddCell(std::make_unique<DGTableCell>(RectF(100, 40, 100, 40)));
  table.GetDGWidth().SetResultFloat(200);
  Select(table, {2});
  // The new row goes in at y 40, halfway down the left cell, which grows by 40 to 120 instead of
  // being cut. The right column gets a new cell at index 2, and its old lower cell moves to 80.
  table.InsertRow(false);
  ExpectBoxes(table, {{0, 0, 100, 120}, {100, 0, 100, 40}, {100, 40, 100, 40}, {100, 80, 100, 40}});
  EXPECT_TRUE(table.GetCellAt(0)->IsSelected()) << "the grown cell belongs to the new row";
  EXPECT_TRUE(table.GetCellAt(2)->IsSelected());
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableStructureTest, TheEditedCellIsTheSelectionOfAnInsertion) {
  DGTable& table = Grid({100, 100}, {40, 40, 40});
  // No cell is selected; the edited one in the second row stands in for a selection, and the
  // insertion must end the editing as well.
  table.StartEditCell(table.GetCellAt(2));
  table.InsertRow(true);
  ExpectBoxes(table, {{0, 0, 100, 40},
                      {100, 0, 100, 40},
                      {0, 40, 100, 40},
                      {100, 40, 100, 40},
                      {0, 80, 100, 40},
                      {100, 80, 100, 40},
                      {0, 120, 100, 40},
                      {100, 120, 100, 40}});
  EXPECT_TRUE(table.GetCellAt(4)->IsSelected()) << "the row below the edited cell's is new";
  EXPECT_FALSE(table.IsEditing());
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableStructureTest, AColumnLeftOfTheFirstGoesBeforeEachRowsFirstCell) {
  DGTable& table = Grid({100, 50}, {40, 40});
  // Cells 0 and 2 make up the first column. The new column copies its width of 100, and the new
  // cells go to indexes 0 and 3, so each row stays together in the list.
  Select(table, {0, 2});
  table.InsertCol(false);
  ExpectBoxes(
      table,
      {{0, 0, 100, 40}, {100, 0, 100, 40}, {200, 0, 50, 40}, {0, 40, 100, 40}, {100, 40, 100, 40}, {200, 40, 50, 40}});
  EXPECT_FLOAT_EQ(table.GetWidth(), 250);
  EXPECT_TRUE(table.GetCellAt(0)->IsSelected());
  EXPECT_FALSE(table.GetCellAt(1)->IsSelected());
  table.SelectIndexCells({});
  // With the selection emptied, the column goes right of the last one and copies that one's width
  // of 50.
  table.InsertCol(true);
  EXPECT_TRUE(table.GetCellAt(3)->GetRect().Equals(RectF(250, 0, 50, 40))) << "after its row's last cell";
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableStructureTest, DeletingTheMiddleRowKeepsAMergedCellsPartBelowIt) {
  DGTable& table = Grid({100}, {40, 40, 40});
  table.AddCell(std::make_unique<DGTableCell>(RectF(100, 0, 100, 40)));
  table.AddCell(std::make_unique<DGTableCell>(RectF(100, 40, 100, 80)));  // rows 2 and 3
  table.GetDGWidth().SetResultFloat(200);
  // Cell 1 lies in the second row, y 40 to 80. The merged cell reaches from 40 to 120, so it loses
  // 40 and ends up beside the third row's cell, which moved up.
  Select(table, {1});
  EXPECT_FALSE(table.IsDeleteAllCells(true));
  // The result tells whether the table is left without cells, not whether a row was removed.
  EXPECT_FALSE(table.DeleteRow());
  ExpectBoxes(table, {{0, 0, 100, 40}, {0, 40, 100, 40}, {100, 0, 100, 40}, {100, 40, 100, 40}});
  EXPECT_FLOAT_EQ(table.GetHeight(), 80);
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableStructureTest, DeletingEveryRowOrColumnLeavesNoCell) {
  DGTable& table = Grid({100, 100}, {40});
  Select(table, {0});
  // The argument picks rows or columns: the single row holds both cells, so deleting it empties
  // the table, while deleting one of two columns leaves the other.
  EXPECT_TRUE(table.IsDeleteAllCells(true));
  EXPECT_FALSE(table.IsDeleteAllCells(false));
  EXPECT_FALSE(table.DeleteCol());
  EXPECT_FLOAT_EQ(table.GetWidth(), 100);
  Select(table, {0});
  EXPECT_TRUE(table.DeleteRow());
  EXPECT_TRUE(table.GetCellList().empty());
  DGTable& none = Grid({100}, {40});
  EXPECT_FALSE(none.DeleteRow()) << "nothing selected";
  EXPECT_TRUE(none.IsDeleteAllCells(true));
}

struct MergeCase {
  const char* name;
  std::vector<int> selected;
  bool merges;
};

// The selected cells must fill their common rectangle. In this grid 0, 1 and 3 cover 6000 of a 100
// by 80 box of 8000, and 0 and 2 leave the gap of cell 1.
TEST_F(TableStructureTest, OnlyABlockCanBeMerged) {
  const MergeCase cases[] = {
      {"a 2 x 2 block", {0, 1, 3, 4}, true}, {"an L", {0, 1, 3}, false}, {"a row", {0, 1, 2}, true},
      {"two apart", {0, 2}, false},          {"one cell", {4}, false},
  };
  DGTable& table = Grid({50, 50, 50}, {40, 40});
  for (const MergeCase& c : cases) {
    Select(table, c.selected);
    EXPECT_EQ(table.CanBeMerged(), c.merges) << c.name;
  }
}

TEST_F(TableStructureTest, MergingJoinsTheTextsAndLeavesTheClipboardAsItWas) {
  TextRichEdit user;
  user.SetWindowText(L"the user's copy");
  user.SetSel(0, -1);
  // Puts a known text on the clipboard before the merge, so that the paste at the end shows
  // whether merging replaced it.
  user.Copy();
  DGTable& table = Grid({50, 50, 50}, {40});
  table.GetCellAt(0)->SetCellRtf(L"{\\rtf1\\ansi\\b a\\b0\\par}");
  table.GetCellAt(2)->SetCellRtf(L"{\\rtf1\\ansi b\\par}");
  // Only the first cell gets this height, so the merged cell shows that it took its text format
  // from there.
  table.GetCellAt(0)->GetCellTextFormat().m_font.lfHeight = 17;
  Select(table, {0, 1, 2});
  EXPECT_TRUE(table.MergeCells());
  ASSERT_EQ(table.GetCellList().size(), 1u);
  EXPECT_TRUE(table.GetCellAt(0)->GetRect().Equals(RectF(0, 0, 150, 40)));
  EXPECT_EQ(table.GetCellAt(0)->GetPlainText().substr(0, 2), L"ab");
  EXPECT_NE(table.GetCellAt(0)->GetCellRtf().find(L"\\b"), std::wstring::npos) << "the texts keep their formats";
  EXPECT_EQ(table.GetCellAt(0)->GetCellTextFormat().m_font.lfHeight, 17);
  TextRichEdit pasted;
  pasted.Paste();
  EXPECT_EQ(pasted.GetWindowText(), L"the user's copy");
  Select(table, {0});
  EXPECT_FALSE(table.MergeCells()) << "one cell";
}

TEST_F(TableStructureTest, SplittingCutsEqualPiecesBehindTheCell) {
  auto* table = static_cast<DGTable*>(shown.page->CreateObject("Table", true));
  shown.layer->AppendChild(table, true);
  table->InitTable({300, 200}, 2, 3);
  Select(*table, {0});
  // One row of three pieces: six cells lose one and gain three. 173 / 3 is about 57.67, above the
  // least width, so nothing is widened.
  EXPECT_TRUE(table->SplitCells(1, 3));
  ASSERT_EQ(table->GetCellList().size(), 8u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(table->GetCellAt(i)->GetRect().Width, 173.0f / 3, 0.01f);
    EXPECT_NEAR(table->GetCellAt(i)->GetRect().X, 173.0f / 3 * static_cast<float>(i), 0.01f);
    EXPECT_TRUE(table->GetCellAt(i)->IsSelected());
  }
  EXPECT_TRUE(table->GetCellAt(3)->GetRect().Equals(RectF(173, 0, 173, 40))) << "the pieces follow the cell";
}

// Halving 40 gives pieces of 20, under the least width of 25, so both are widened and the column
// grows to 50. The cells above and below must grow with it and the second column move from 40 to
// 50, or the rows would no longer line up.
TEST_F(TableStructureTest, PiecesNarrowerThanTheLeastWidthAreWidened) {
  DGTable& table = Grid({40, 60}, {40, 40, 40});
  Select(table, {2});
  EXPECT_TRUE(table.SplitCells(1, 2));
  ExpectBoxes(table, {{0, 0, 50, 40},
                      {50, 0, 60, 40},
                      {0, 40, 25, 40},
                      {25, 40, 25, 40},
                      {50, 40, 60, 40},
                      {0, 80, 50, 40},
                      {50, 80, 60, 40}});
  EXPECT_FLOAT_EQ(table.GetWidth(), 110);
  EXPECT_TRUE(TilesTable(table));
}

TEST_F(TableStructureTest, ASplitPastTheMostCellsChangesNothing) {
  DGTable& table = Grid({100, 100}, {40});
  Select(table, {0, 1});
  const std::vector<RectF> before = Boxes(table);
  // Each of the two cells would become 5100 pieces, 10200 together. One cell alone would stay
  // under 10000, so the limit has to count the whole selection.
  EXPECT_FALSE(table.SplitCells(100, 51));
  EXPECT_EQ(Boxes(table).size(), before.size());
  EXPECT_FALSE(table.SplitCells(0, 2));
  EXPECT_TRUE(table.SplitCells(50, 2)) << "ten thousand cells are allowed";
  // 10000 / 50 = 200, which is two cells of 50 * 2 pieces; the selection has to outlast the
  // refused calls.
  EXPECT_EQ(table.GetCellList().size(), DGTable::GetMostCells() / 50);
}

TEST_F(TableStructureTest, ATableAtItsMostCellsTakesNoFurtherRow) {
  // The parentheses make a hundred columns of 30 and a hundred rows of 40, exactly the limit;
  // braces would make lists of two numbers.
  DGTable& table = Grid(std::vector<float>(100, 30), std::vector<float>(100, 40));
  ASSERT_EQ(table.GetCellList().size(), DGTable::GetMostCells());
  table.InsertRow(true);
  table.InsertCol(false);
  EXPECT_EQ(table.GetCellList().size(), DGTable::GetMostCells());
  EXPECT_FLOAT_EQ(table.GetHeight(), 4000);
  EXPECT_FLOAT_EQ(table.GetWidth(), 3000);
}

}  // namespace
