// The drawing view's table commands on a table shown in a frame: each is
// one undo step that undo and redo exchange to an equal page; deleting
// every row deletes the table, the merge waits for a mergeable selection,
// a split past the table's limit is refused with a message, and new
// tables come from the ribbon grid's size or from the dialog.
#include <gtest/gtest.h>

#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CInsertTabDlg.h"
#include "app/view/tests/CountAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/table/DGMargins.h"
#include "model/table/DGTable.h"
#include "model/table/tests/SampleTable.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/undo/ActionManager.h"

namespace {

class TableCommandsTest : public ShownViewFixture {
 protected:
  // A 3 x 2 table of uneven columns and rows, with a text in its first cell.
  TableCommandsTest() {
    page = document.AppendPage(L"Page-1");
    DGTable& table = table_test::AddGridTable(*page->GetActiveLayer(), {60, 80, 100}, {40, 50});
    table.GetCellAt(0)->SetCellRtf(L"{\\rtf1\\ansi 12.5\\par}");
    // The cells' least heights measured, as a table edited in the program
    // has them, so that a step that measures again changes nothing else.
    for (const auto& cell : table.GetCellList()) table.SizeCellWidth(cell.get(), cell->GetRect().Width);
    tableID = table.GetID();
    Show("table commands");
  }
  ~TableCommandsTest() override { tool->SelectObject(nullptr); }

  // An undo brings back the table as another object of the same ID.
  DGTable* Table() const {
    DGObject* found = page->GetObjectByID(tableID);
    return found ? found->ObjToTable() : nullptr;
  }
  void Select(const std::vector<int>& cells) {
    tool->SelectObject(Table());
    Table()->SelectIndexCells(cells);
  }
  std::string Saved() const { return page->ToString(); }
  // The last item of the page, which an insertion appends.
  DGTable* LastTable() const {
    DGObject* last = page->GetActiveLayer()->GetLastChild();
    return last && last->GetID() != tableID ? last->ObjToTable() : nullptr;
  }
  ActionManager& Actions() { return document.GetActionManager(); }

  DGPage* page = nullptr;
  unsigned long tableID = 0;
};

TEST_F(TableCommandsTest, EachCommandIsOneStepThatUndoAndRedoExchange) {
  const struct {
    int command;
    std::vector<int> cells;
  } cases[] = {
      {CommandIds::kTableInsertRowAbove, {0}},   {CommandIds::kTableInsertRowBelow, {4}},
      {CommandIds::kTableInsertColumnLeft, {1}}, {CommandIds::kTableInsertColumnRight, {2, 5}},
      {CommandIds::kTableMerge, {0, 1}},         {CommandIds::kTableMerge, {1, 2, 4, 5}},
      {CommandIds::kTableDeleteRow, {3}},        {CommandIds::kTableDeleteColumn, {1, 4}},
      {CommandIds::kTableDistributeColumns, {}}, {CommandIds::kTableDistributeRows, {}},
      {CommandIds::kTableBorderFirst, {}},       {CommandIds::kTableBorderFirst + 3, {0, 1}},
      {CommandIds::kTableBorderLast, {4}},       {CommandIds::kTableMarginLast, {2}},
      {CommandIds::kTableMarginFirst + 1, {}},   {CommandIds::kTableStatisticsSum, {}},
      {CommandIds::kTableStatisticsMaximum, {}}, {CommandIds::kTableAlignFirst + 2, {0, 4}},
      {CommandIds::kTableAlignLast, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << c.command);
    Select(c.cells);
    const std::string before = Saved();
    const int depth = Actions().GetUndoDepth();
    Run(c.command);
    const std::string after = Saved();
    EXPECT_TRUE(after != before) << "the command changed the table";
    EXPECT_EQ(Actions().GetUndoDepth(), depth + 1);
    ASSERT_NE(Table(), nullptr);
    EXPECT_TRUE(table_test::TilesTable(*Table()));
    tool->SelectObject(nullptr);
    Actions().Undo(1);
    EXPECT_TRUE(Saved() == before) << "undo brings back the saved page";
    Actions().Redo(1);
    EXPECT_TRUE(Saved() == after) << "redo brings back the changed page";
    Actions().Undo(1);
  }
}

// Each alignment command shows checked where every target cell has its
// alignment; while a cell is edited it aligns that cell alone.
TEST_F(TableCommandsTest, AlignmentCommandsAlignTheTargetCellsAndShowWhatTheyShare) {
  const int right = CommandIds::kTableAlignFirst + 2;
  const int bottom = CommandIds::kTableAlignLast;
  Select({0, 1});
  Run(right);
  Run(bottom);
  const struct {
    std::vector<int> cells;
    bool right, bottom, centre;
  } cases[] = {
      {{0, 1}, true, true, false}, {{1}, true, true, false}, {{1, 2}, false, false, false}, {{2}, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cells.size() << " cells from " << c.cells.front());
    Select(c.cells);
    EXPECT_TRUE(State(right).GetEnabled());
    EXPECT_EQ(State(right).GetChecked(), c.right);
    EXPECT_EQ(State(bottom).GetChecked(), c.bottom);
    EXPECT_EQ(State(CommandIds::kTableAlignFirst + 1).GetChecked(), c.centre);
  }
  Select({});
  const std::string before = Saved();
  Table()->StartEditCell(Table()->GetCellAt(2));
  Run(CommandIds::kTableAlignFirst + 1);
  EXPECT_TRUE(State(CommandIds::kTableAlignFirst + 1).GetChecked()) << "the edited cell";
  Table()->EndEditCell();
  Select({1, 2});
  EXPECT_FALSE(State(CommandIds::kTableAlignFirst + 1).GetChecked()) << "the other cells keep theirs";
  tool->SelectObject(nullptr);
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == before) << "undo brings back the edited cell's alignment";
}

// Tab edits the next cell with its text selected, Shift+Tab the one
// before; Tab in the last cell adds a row as one step and edits its first
// cell; Escape ends the edit.
TEST_F(TableCommandsTest, TabCarriesTheEditFromCellToCell) {
  tool->SelectObject(Table());
  Table()->StartEditCell(Table()->GetCellAt(0));
  ASSERT_EQ(view->ShownEditor(), &Table()->GetEditor()) << "the view shows the table's editor";
  Type(L"7");
  Key(WXK_TAB);
  EXPECT_EQ(Table()->GetCellIndex(Table()->GetEditingCell()), 1);
  EXPECT_EQ(Table()->GetCellAt(0)->GetPlainText(), L"12.57");
  Type(L"x");
  Key(WXK_TAB, WXK_NONE, wxMOD_SHIFT);
  EXPECT_EQ(Table()->GetCellIndex(Table()->GetEditingCell()), 0);
  EXPECT_EQ(Table()->GetCellAt(1)->GetPlainText(), L"x");
  Type(L"9");
  EXPECT_EQ(Table()->GetCellAt(0)->GetPlainText(), L"12.57") << "Tab selected the cell's text, which typing replaced";
  Table()->StartEditCell(Table()->GetCellAt(5));
  const std::string before = Saved();
  const int depth = Actions().GetUndoDepth();
  Key(WXK_TAB);
  EXPECT_EQ(Actions().GetUndoDepth(), depth + 1) << "the row added";
  EXPECT_EQ(Table()->GetRowsCount(), 3);
  ASSERT_NE(Table()->GetEditingCell(), nullptr);
  EXPECT_FLOAT_EQ(Table()->GetEditingCell()->GetRect().Y, 90);
  EXPECT_FLOAT_EQ(Table()->GetEditingCell()->GetRect().X, 0);
  Key(WXK_ESCAPE);
  EXPECT_FALSE(Table()->IsEditing()) << "Escape ends the edit";
  EXPECT_EQ(tool->GetActiveObj(), Table()) << "and leaves the table selected";
  tool->SelectObject(nullptr);
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == before);
}

// The arrows carry the edit to the neighbouring cell once the caret stands
// at the edge they point to, the caret then at the end of a cell before
// and at the start of one after.
TEST_F(TableCommandsTest, ArrowsCarryTheEditToTheNeighbouringCell) {
  tool->SelectObject(Table());
  Table()->StartEditCell(Table()->GetCellAt(0));
  TextRichEdit& editor = Table()->GetEditor();
  const auto edited = [this] { return Table()->GetCellIndex(Table()->GetEditingCell()); };
  const auto caret = [&editor] {
    long start = 0, end = 0;
    editor.GetSel(start, end);
    return start == end ? end : -1;
  };
  editor.SetSel(0, 0);
  Key(WXK_RIGHT);
  EXPECT_EQ(edited(), 0) << "the caret moves inside the text";
  EXPECT_EQ(caret(), 1);
  editor.SetSel(4, 4);
  Key(WXK_RIGHT);
  EXPECT_EQ(edited(), 1);
  EXPECT_EQ(caret(), 0);
  Key(WXK_DOWN);
  EXPECT_EQ(edited(), 4);
  Key(WXK_LEFT);
  EXPECT_EQ(edited(), 3);
  Key(WXK_UP);
  EXPECT_EQ(edited(), 0);
  EXPECT_EQ(caret(), 4) << "at the end of the cell's text";
  Key(WXK_UP);
  EXPECT_EQ(edited(), 0) << "no cell above: the editor keeps the key";
  Table()->EndEditCell();
  EXPECT_EQ(Table()->GetCellAt(0)->GetPlainText(), L"12.5");
}

// Shift+arrow extends the cell selection from the cell it began at, and
// Delete clears the selected cells' texts as one step, keeping the table.
TEST_F(TableCommandsTest, ShiftArrowsExtendTheSelectionWhichDeleteClears) {
  Table()->GetCellAt(4)->SetCellRtf(L"{\\rtf1\\ansi 8\\par}");
  Select({0});
  const std::string before = Saved();
  Key(WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
  Key(WXK_DOWN, WXK_NONE, wxMOD_SHIFT);
  std::vector<DGTableCell*> selected;
  Table()->GetSelectedCells(selected, true);
  std::vector<int> indexes;
  for (const DGTableCell* cell : selected) indexes.push_back(Table()->GetCellIndex(cell));
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 3, 4}));
  Key(WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
  EXPECT_EQ(Table()->GetSelectedCellNum(), 2) << "back towards the anchor";
  Key(WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
  Key(WXK_SHIFT);
  const int depth = Actions().GetUndoDepth();
  Key(WXK_DELETE);
  ASSERT_NE(Table(), nullptr) << "the table stays";
  EXPECT_EQ(Actions().GetUndoDepth(), depth + 1);
  Table()->EndEditCell();
  EXPECT_EQ(Table()->GetCellAt(0)->GetPlainText(), L"");
  EXPECT_EQ(Table()->GetCellAt(4)->GetPlainText(), L"");
  tool->SelectObject(nullptr);
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == before);
}

// A run of typing and a run of backspaces in a cell are a step each, which
// undo and redo exchange in the cell being edited.
TEST_F(TableCommandsTest, TypingInACellIsUndoneAndRedone) {
  tool->SelectObject(Table());
  Table()->StartEditCell(Table()->GetCellAt(0));
  const int depth = Actions().GetUndoDepth();
  Type(L"34");
  Key(WXK_BACK, WXK_BACK);
  ASSERT_EQ(Actions().GetUndoDepth(), depth + 2);
  const auto shown = [this] { return Table()->GetEditor().GetWindowText(); };
  EXPECT_EQ(shown(), L"12.53");
  Actions().Undo(1);
  EXPECT_EQ(shown(), L"12.534") << "the backspace run undone";
  Actions().Undo(1);
  EXPECT_EQ(shown(), L"12.5") << "the typing undone";
  EXPECT_EQ(Table()->GetCellIndex(Table()->GetEditingCell()), 0) << "the cell is edited again";
  Actions().Redo(1);
  EXPECT_EQ(shown(), L"12.534");
  Table()->EndEditCell();
  EXPECT_EQ(Table()->GetCellAt(0)->GetPlainText(), L"12.534");
}

// A key typed with cells selected opens the first of them and replaces its
// text; with the table selected and no cell, the first cell takes it. The
// typing is one undo step.
TEST_F(TableCommandsTest, TypingWithCellsSelectedGoesToTheCell) {
  Select({2, 4});
  const int depth = Actions().GetUndoDepth();
  Type(L"ab");
  ASSERT_EQ(Table()->GetEditingCell(), Table()->GetCellAt(2));
  EXPECT_EQ(Table()->GetEditor().GetWindowText(), L"ab");
  EXPECT_EQ(Actions().GetUndoDepth(), depth + 1);
  Table()->EndEditCell();
  EXPECT_EQ(Table()->GetCellAt(2)->GetPlainText(), L"ab");

  Select({});
  Type(L"9");
  ASSERT_EQ(Table()->GetEditingCell(), Table()->GetCellAt(0));
  EXPECT_EQ(Table()->GetEditor().GetWindowText(), L"12.59");
  Table()->EndEditCell();
}

TEST_F(TableCommandsTest, DeletingEveryRowDeletesTheTableAndUndoBringsItBack) {
  Select({0, 1, 3});
  const std::string before = Saved();
  Run(CommandIds::kTableDeleteRow);
  EXPECT_EQ(Table(), nullptr);
  Actions().Undo(1);
  ASSERT_NE(Table(), nullptr);
  EXPECT_TRUE(Saved() == before);
}

TEST_F(TableCommandsTest, MergeWaitsForABlockOfCells) {
  const struct {
    std::vector<int> cells;
    bool enabled;
  } cases[] = {{{0}, false}, {{0, 1}, true}, {{0, 1, 3}, false}, {{0, 1, 3, 4}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cells.size() << " cells");
    Select(c.cells);
    EXPECT_EQ(State(CommandIds::kTableMerge).GetEnabled(), c.enabled);
    const std::string before = Saved();
    Run(CommandIds::kTableMerge);
    EXPECT_EQ(Saved() != before, c.enabled);
    if (c.enabled) Actions().Undo(1);
  }
}

// An outer-frame command clears the frame once every side is there and
// sets it whole otherwise.
TEST_F(TableCommandsTest, OuterFrameTogglesOnTheSidesShown) {
  const int outer = CommandIds::kTableBorderFirst + 3;
  Select({4});
  Run(CommandIds::kTableBorderFirst);
  EXPECT_FALSE(State(outer).GetChecked());
  EXPECT_TRUE(State(CommandIds::kTableBorderFirst).GetChecked());
  Run(CommandIds::kTableBorderFirst + 4);
  Run(outer);
  EXPECT_TRUE(State(outer).GetChecked());
  Run(outer);
  EXPECT_TRUE(State(CommandIds::kTableBorderFirst).GetChecked());
}

TEST_F(TableCommandsTest, StatisticsCommandSwitchesItsRow) {
  Select({});
  const size_t cells = Table()->GetCellList().size();
  Run(CommandIds::kTableStatisticsSum);
  EXPECT_TRUE(State(CommandIds::kTableStatisticsSum).GetChecked());
  EXPECT_EQ(Table()->GetCellList().size(), cells + 3);
  Run(CommandIds::kTableStatisticsSum);
  EXPECT_FALSE(State(CommandIds::kTableStatisticsSum).GetChecked());
  EXPECT_EQ(Table()->GetCellList().size(), cells);
}

TEST_F(TableCommandsTest, MarginCommandUndoesToTheOldMargins) {
  Select({2});
  const DGMargins old = Table()->GetCellAt(2)->GetMargins();
  Run(CommandIds::kTableMarginLast);
  EXPECT_TRUE(Table()->GetCellAt(2)->GetMargins() == DGMargins(10, 10, 10, 10));
  tool->SelectObject(nullptr);
  Actions().Undo(1);
  EXPECT_TRUE(Table()->GetCellAt(2)->GetMargins() == old);
}

// Columns come first in the dialog; each selected cell becomes rows by
// columns of pieces.
TEST_F(TableCommandsTest, SplitCutsTheCellsAsOneStep) {
  Select({0});
  const size_t cells = Table()->GetCellList().size();
  const std::string before = Saved();
  {
    CountAnswers answers(3, 2, true);
    Run(CommandIds::kTableSplit);
    EXPECT_TRUE(answers.messages.empty());
  }
  EXPECT_EQ(Table()->GetCellList().size(), cells + 5);
  EXPECT_TRUE(table_test::TilesTable(*Table()));
  const std::string after = Saved();
  tool->SelectObject(nullptr);
  Actions().Undo(1);
  EXPECT_TRUE(Saved() == before);
  Actions().Redo(1);
  EXPECT_TRUE(Saved() == after);
}

TEST_F(TableCommandsTest, SplitPastTheCellLimitIsRefusedWithAMessage) {
  Select({0, 1});
  const std::string before = Saved();
  const int depth = Actions().GetUndoDepth();
  {
    CountAnswers answers(500, 500, true);
    Run(CommandIds::kTableSplit);
    EXPECT_EQ(answers.messages.size(), 1u);
  }
  {
    CountAnswers answers(3, 2, false);
    Run(CommandIds::kTableSplit);
  }
  EXPECT_TRUE(Saved() == before);
  EXPECT_EQ(Actions().GetUndoDepth(), depth);
}

TEST_F(TableCommandsTest, NewTablesTakeTheAskedSizeAtTheViewCentre) {
  const struct {
    int command;
    int gridRows, gridColumns;
    int first, second;
    int rows, columns;
  } cases[] = {
      {CommandIds::kInsertTableGrid, 3, 4, 0, 0, 3, 4},
      {CommandIds::kInsertTable, 0, 0, 4, 3, 3, 4},
      {CommandIds::kInsertTableDialog, 0, 0, 0, 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << c.command);
    CEditorView::SetTableGridSize(c.gridRows, c.gridColumns);
    const std::string before = Saved();
    {
      CountAnswers answers(c.first, c.second, true);
      Run(c.command);
    }
    DGTable* made = LastTable();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRowsCount(), c.rows);
    EXPECT_EQ(made->GetColsCount(), c.columns);
    const Gdiplus::PointF pin = made->GetDGParentPin().ResultPointF();
    EXPECT_NEAR(pin.X, view->GetCenterPt().X, 1);
    EXPECT_NEAR(pin.Y, view->GetCenterPt().Y, 1);
    tool->SelectObject(nullptr);
    Actions().Undo(1);
    EXPECT_TRUE(Saved() == before) << "one undo removes the table";
  }
}

TEST_F(TableCommandsTest, NoGridSizeOrACancelledDialogInsertsNothing) {
  CEditorView::SetTableGridSize(0, 4);
  const std::string before = Saved();
  Run(CommandIds::kInsertTableGrid);
  {
    CountAnswers answers(4, 3, false);
    Run(CommandIds::kInsertTable);
  }
  EXPECT_TRUE(Saved() == before);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

}  // namespace
