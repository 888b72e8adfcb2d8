// The table-size picker: the grid opens from its button with nothing
// picked, hovering frames the size under the pointer and names it, leaving
// forgets it, and a click sends the insert-table command with that size.
#include <gtest/gtest.h>

#include <wx/popupwin.h>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/CRibbonTableButton.h"
#include "app/frame/ribbon/TableSizeGrid.h"
#include "app/shell/CommandIds.h"
#include "app/testing/WindowCapture.h"

namespace {

using ribbon_test::SendMouse;

// Each test starts with the picker open and shown. The base fixture runs first because the button
// needs its frame and texts, and its TearDown destroys the frame together with the button.
class TableButtonGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    button = new CRibbonTableButton(frame, "Table");
    // The command is caught at the frame, the button's parent. Events are copied because the
    // original lasts only while it is being handled.
    frame->Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event); }, CommandIds::kInsertTableGrid);
    // The picked size is static and outlives a test, so a value other than zero is set before
    // opening to show that opening resets it.
    CRibbonTableButton::s_nRows = 5;
    button->OpenPicker();
    grid = button->GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return grid->IsShownOnScreen(); }));
  }
  wxPoint CentreOf(int row, int column) const {
    // Rows and columns count from 1 here, while ItemRect takes an index from 0 that runs row by
    // row: row 3, column 4 is 2 * kColumns + 3. The point lies 10 pixels inside the cell's top
    // left corner.
    return TableSizeGrid::ItemRect((row - 1) * TableSizeGrid::kColumns + column - 1).GetPosition() + wxPoint(10, 10);
  }

  CRibbonTableButton* button = nullptr;
  TableSizeGrid* grid = nullptr;
  std::vector<wxCommandEvent> commands;
};

TEST_F(TableButtonGuiTest, OpeningResetsThePickedSize) {
  EXPECT_EQ(CRibbonTableButton::s_nRows, 0);
  EXPECT_EQ(CRibbonTableButton::s_nColumns, 0);
  EXPECT_EQ(grid->GetTitle(), LoadResString(1250));
}

TEST_F(TableButtonGuiTest, HoverFramesAndNamesThePickedCells) {
  SendMouse(*grid, wxEVT_MOTION, CentreOf(3, 4));
  EXPECT_EQ(CRibbonTableButton::s_nRows, 3);
  EXPECT_EQ(CRibbonTableButton::s_nColumns, 4);
  // The title names columns before rows, so row 3, column 4 reads "4x3".
  EXPECT_EQ(grid->GetTitle(), L"4x3 " + LoadResString(2114));
  QuilloGuiTest::PumpEvents();
  const wxImage shown = QuilloGuiTest::CaptureWindow(*grid);
  ASSERT_TRUE(shown.IsOk());
  // The outer orange frame runs one pixel outside the inset cell.
  const wxColour orange(239, 72, 16);
  const auto frameOf = [&shown](int row, int column) {
    const wxRect cell = TableSizeGrid::ItemRect((row - 1) * TableSizeGrid::kColumns + column - 1);
    // This samples the cell's left edge, one pixel in and 10 down, where the orange frame runs.
    return ribbon_test::PixelOf(shown, cell.GetPosition() + wxPoint(1, 10));
  };
  // Every cell from the first to the hovered one is framed, not just the outline of the block.
  // Cells (4, 4) and (3, 5) lie just past it, below and to the right.
  for (const auto& [row, column] : {std::pair{1, 1}, {3, 4}, {2, 2}}) EXPECT_EQ(frameOf(row, column), orange);
  for (const auto& [row, column] : {std::pair{4, 4}, {3, 5}, {8, 10}}) EXPECT_NE(frameOf(row, column), orange);

  SendMouse(*grid, wxEVT_LEAVE_WINDOW, wxPoint(-5, -5));
  EXPECT_EQ(CRibbonTableButton::s_nRows, 0);
  EXPECT_EQ(CRibbonTableButton::s_nColumns, 0);
  EXPECT_EQ(grid->GetTitle(), LoadResString(1250));
}

TEST_F(TableButtonGuiTest, ClickSendsTheInsertCommandWithTheSize) {
  SendMouse(*grid, wxEVT_MOTION, CentreOf(3, 4));
  SendMouse(*grid, wxEVT_LEFT_UP, CentreOf(3, 4));
  // The release is handled before SendMouse returns, so the command must already be here without
  // pumping events.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].GetId(), CommandIds::kInsertTableGrid);
  // The command carries the rows as its int and the columns as its extra long.
  EXPECT_EQ(commands[0].GetInt(), 3);
  EXPECT_EQ(commands[0].GetExtraLong(), 4);
  EXPECT_FALSE(grid->IsShownOnScreen());
}

// A click on the title picks nothing and sends nothing.
TEST_F(TableButtonGuiTest, ClickOutsideTheCellsSendsNothing) {
  // No hover comes first, so the size is still the zero set by opening.
  SendMouse(*grid, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(CRibbonTableButton::s_nRows, 0);
}

}  // namespace
