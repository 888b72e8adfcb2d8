// What lies under the mouse on a table at the pixel distances of its
// grips, the borders' movement limits, cells selected by row, column,
// point, rectangle and keyboard, and Tab moving the edit along the rows.
#include <vector>

#include <gtest/gtest.h>

#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/text/edit/TextRichEdit.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using page_drawing_test::ShownPage;

namespace {

// The grid's top left corner on the page.
constexpr float kLeft = 300;
// Has to match where AddGridTable places the 200 by 80 grid, whose middle is then at (400, 300).
constexpr float kTop = 260;

class TableSelectionTest : public ::testing::Test {
 protected:
  // Two columns of 100 and two rows of 40, from (300, 260) on the page.
  DGTable& Grid() {
    DGTable& table = table_test::AddGridTable(*shown.layer, {100, 100}, {40, 40});
    // The tests hand in page points, so the transform is brought up to date before they are mapped
    // to the table.
    table.UpdateTransform();
    return table;
  }
  static PointF Page(float x, float y) { return {kLeft + x, kTop + y}; }
  // The index of a cell being edited comes back separately and is dropped here, so an edited cell
  // does not count as selected.
  static std::vector<int> Selected(const DGTable& table) {
    std::vector<int> selected;
    int editing = -1;
    table.GetSelectIndexs(selected, editing);
    return selected;
  }

  ShownPage shown{800, 600, 900, 700};
};

// The point is in the table's own units, while the distances that decide the code are in pixels,
// units times zoom.
struct OpeCase {
  float zoom;
  float x;
  float y;
  unsigned code;
};

TEST_F(TableSelectionTest, TheOperationCodeFollowsThePixelDistances) {
  using T = DGTable;
  // On the left the band runs from 4 to 12 pixels out, with the frame nearer in. On the right 12
  // pixels is already outside, since that edge is excluded. At zoom 2, 6 units are those same 12
  // pixels, and 3 units inside are 6 pixels, far enough from the border to edit the text.
  const OpeCase cases[] = {
      {1, -13, 40, T::kOpeOutside},
      {1, -12, 40, T::kOpeRowBandLeft},
      {1, -4, 40, T::kOpeRowBandLeft},
      {1, -3, 40, T::kOpeFrame},
      {1, -5, 0, T::kOpeFrame},
      {1, 204, 40, T::kOpeRowBandRight},
      {1, 203, 40, T::kOpeFrame},
      {1, 212, 40, T::kOpeOutside},
      {1, 50, -4, T::kOpeColumnBandTop},
      {1, 50, -3, T::kOpeFrame},
      {1, 50, 84, T::kOpeColumnBandBottom},
      {1, 50, 81, T::kOpeFrame},
      {1, 1, 20, T::kOpeColumnBorder},
      {1, 3, 20, T::kOpeSelectCell},
      {1, 50, 3, T::kOpeRowBorder},
      {1, 50, 37, T::kOpeRowBorder},
      {1, 97, 20, T::kOpeColumnBorder},
      {1, 50, 20, T::kOpeEditText},
      {2, -6, 40, T::kOpeRowBandLeft},
      {2, -7, 40, T::kOpeOutside},
      {2, 3, 20, T::kOpeEditText},
      {2, 1.5f, 20, T::kOpeSelectCell},
  };
  DGTable& table = Grid();
  for (const OpeCase& c : cases) {
    shown.page->SetZoom(c.zoom);
    EXPECT_EQ(table.GetTableOpeState(Page(c.x, c.y)), c.code) << "at (" << c.x << ", " << c.y << ") zoom " << c.zoom;
  }
}

// The limits are distances from the line, not positions: negative towards the top or left,
// positive towards the bottom or right.
struct BorderCase {
  const char* name;
  PointF local;
  bool row;
  float line;
  float lower;
  float upper;
};

TEST_F(TableSelectionTest, ABorderMovesBetweenItsNeighbours) {
  // The row border at 40 may go up 40 to the top but has no limit downwards, while the inner
  // column border stops at its neighbours, 100 away on either side.
  const BorderCase cases[] = {
      {"inner row border", {50, 39}, true, 40, -40, DGTable::kNoUpperLimit},
      {"bottom border", {50, 79}, true, 80, -40, DGTable::kNoUpperLimit},
      {"top border", {50, 1}, true, 0, DGTable::kNoLowerLimit, 40},
      {"inner column border", {98, 20}, false, 100, -100, 100},
      {"right border", {198, 20}, false, 200, -100, DGTable::kNoUpperLimit},
      {"left border", {1, 20}, false, 0, DGTable::kNoLowerLimit, 100},
  };
  DGTable& table = Grid();
  for (const BorderCase& c : cases) {
    float lower = 0;
    float upper = 0;
    // Returns the line's position, not the mouse's: a point at 39 gives 40. The two limits come
    // back through the references.
    EXPECT_FLOAT_EQ(table.GetSizeCellPos(Page(c.local.X, c.local.Y), lower, upper, c.row), c.line) << c.name;
    EXPECT_FLOAT_EQ(lower, c.lower) << c.name;
    EXPECT_FLOAT_EQ(upper, c.upper) << c.name;
  }
}

TEST_F(TableSelectionTest, RowsColumnsCellsAndRectanglesSelectTheCellsTheyMeet) {
  DGTable& table = Grid();
  table.SelectRow(kTop + 50);
  EXPECT_EQ(Selected(table), (std::vector<int>{2, 3}));
  table.SelectCol(kLeft + 150);
  EXPECT_EQ(Selected(table), (std::vector<int>{1, 3}));
  // The point is the corner where the four cells meet, and one cell alone is selected.
  table.SelectCell(Page(100, 40));
  EXPECT_EQ(Selected(table), (std::vector<int>{3})) << "left and top edges belong to the cell";
  // True marks a rectangle in page units, from 90 to 110 across the line at 100. Later calls with
  // false give it in the table's own units.
  table.SelectCells(RectF(kLeft + 90, kTop + 10, 20, 10), true);
  EXPECT_EQ(Selected(table), (std::vector<int>{0, 1}));
  // True tells that the selection changed. The next rectangle is shifted but meets the same two
  // cells, so it returns false.
  EXPECT_TRUE(table.SelectCellsDiff(RectF(kLeft + 10, kTop + 10, 10, 50)));
  EXPECT_EQ(Selected(table), (std::vector<int>{0, 2}));
  EXPECT_FALSE(table.SelectCellsDiff(RectF(kLeft + 20, kTop + 20, 10, 50))) << "the same cells";
}

TEST_F(TableSelectionTest, AClickIntoTheEditedCellKeepsTheEdit) {
  DGTable& table = Grid();
  table.StartEditCell(table.GetCellAt(0));
  // A rectangle without size is a click. It falls inside cell 0, so the edit goes on and nothing
  // becomes selected.
  table.SelectCells(RectF(10, 10, 0, 0), false);
  EXPECT_EQ(table.GetEditingCell(), table.GetCellAt(0));
  EXPECT_TRUE(Selected(table).empty());
  // The point is in cell 1, so the edit ends there and the clicked cell is selected instead.
  table.SelectCells(RectF(110, 10, 0, 0), false);
  EXPECT_FALSE(table.IsEditing());
  EXPECT_EQ(Selected(table), (std::vector<int>{1}));
  table.RemoveSelFlag(DGItem::kSelSelected, false);
  EXPECT_TRUE(Selected(table).empty());
}

struct ExpandCase {
  int direction;
  std::vector<int> selected;
};

TEST_F(TableSelectionTest, TheKeyboardGrowsAndShrinksTheSelectionAboutItsAnchor) {
  DGTable& table = table_test::AddGridTable(*shown.layer, {100, 100, 100}, {40, 40, 40});
  // From the middle cell (4): right, down, left twice, up.
  const ExpandCase steps[] = {
      {DGTable::kRight, {4, 5}},      {DGTable::kDown, {4, 5, 7, 8}}, {DGTable::kLeft, {4, 7}},
      {DGTable::kLeft, {3, 4, 6, 7}}, {DGTable::kUp, {3, 4}},
  };
  table.SelectIndexCells({4});
  DGTableCell* anchor = table.GetCellAt(4);
  for (const ExpandCase& step : steps) {
    EXPECT_TRUE(table.ExpandSelection(step.direction, anchor));
    EXPECT_EQ(Selected(table), step.selected) << "direction " << step.direction;
  }
  // Without an anchor there is nothing to grow from, and the call reports false.
  EXPECT_FALSE(table.ExpandSelection(DGTable::kRight, nullptr));
}

TEST_F(TableSelectionTest, TabWalksTheRowsAndStaysAtTheTablesEnd) {
  DGTable& table = Grid();
  table.StartEditCell(table.GetCellAt(0));
  // The last 3 is there twice because Tab in the table's last cell gives that cell again instead
  // of wrapping to the first.
  const int order[] = {1, 2, 3, 3};
  for (const int next : order) {
    // The first argument asks for the previous cell, the second for moving along the row instead
    // of the column.
    DGTableCell* cell = table.GetNextCell(false, true);
    EXPECT_EQ(cell, table.GetCellAt(next));
    // Finding the next cell does not move the edit, so it is started there by hand. For the same
    // reason both lookups after the loop start from cell 3.
    table.StartEditCell(cell);
  }
  EXPECT_EQ(table.GetNextCell(true, true), table.GetCellAt(2));
  EXPECT_EQ(table.GetNextCell(true, false), table.GetCellAt(1)) << "up the column";
}

TEST_F(TableSelectionTest, TypingIntoASelectedCellReplacesItsText) {
  DGTable& table = Grid();
  table.GetCellAt(1)->SetCellRtf(L"{\\rtf1\\ansi old\\par}");
  table.SelectIndexCells({1});
  // With -1 the edit goes to the selected cell, and the editor opens empty, so what is typed
  // replaces the old text.
  table.StartEditCell(-1);
  EXPECT_EQ(table.GetEditingCell(), table.GetCellAt(1));
  EXPECT_EQ(table.GetEditor().GetTextLength(), 0);
  table.EndEditCell();
  EXPECT_FALSE(table.DeleteCellText()) << "nothing selected";
  table.GetCellAt(2)->SetCellRtf(L"{\\rtf1\\ansi text\\par}");
  table.SelectIndexCells({2, 3});
  EXPECT_TRUE(table.DeleteCellText());
  EXPECT_TRUE(table.GetCellAt(2)->IsEmpty());
  // Deleting the text of several cells also opens the edit in the first of them.
  EXPECT_EQ(table.GetEditingCell(), table.GetCellAt(2));
  // The second argument names the cell to be edited. Cell 2 is being edited, not 3, so the edit
  // ends and cell 3 joins the selection.
  table.SelectIndexCells({0}, 3);
  EXPECT_FALSE(table.IsEditing()) << "another cell named: the edit ends";
  EXPECT_EQ(Selected(table), (std::vector<int>{0, 3}));
}

}  // namespace
