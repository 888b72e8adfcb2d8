// A table made and worked on through the window with the system pointer
// and keyboard: inserted from the dialog, a cell edited by a double click,
// typed into, left with Tab for the next one, a column and a row border
// dragged, two cells merged; saved and opened again, the page shows in the
// window as it draws without one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <wx/uiaction.h>

#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CommandIds.h"
#include "app/view/tests/CountAnswers.h"
#include "model/table/DGTable.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr int kTableTolerance = 2;
// Long enough for the selection's two timers to run out after a release.
constexpr std::chrono::milliseconds kTableTimersOver(1600);

class TableGuiTest : public ::testing::Test {
 protected:
  TableGuiTest() {
    view = shown.view;
    page = view->GetActivePage();
    view->SetFocus();
    QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
  }

  void Run(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(view);
    view->ProcessWindowEvent(command);
    QuilloGuiTest::PumpEvents();
  }
  DGTable* Table() const {
    DGObject* last = page->GetActiveLayer()->GetLastChild();
    return last ? last->ObjToTable() : nullptr;
  }
  // A point of the table's own units, in the window.
  wxPoint At(PointF local) const {
    Table()->GetMatrix().TransformPoints(&local, 1);
    view->PageToClient(local);
    return {static_cast<int>(std::lround(local.X)), static_cast<int>(std::lround(local.Y))};
  }
  wxPoint CentreOf(int cell) const {
    const RectF box = Table()->GetCellAt(cell)->GetRect();
    return At(PointF(box.X + box.Width / 2, box.Y + box.Height / 2));
  }
  int EditedCell() const { return Table()->GetCellIndex(Table()->GetEditingCell()); }

  void MoveTo(wxPoint client) {
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    QuilloGuiTest::PumpEvents();
  }
  void Drag(wxPoint from, wxPoint to) {
    MoveTo(from);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + (to - from) * i / kSteps);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents(kTableTimersOver);
  }
  void Type(const char* text) {
    ASSERT_TRUE(simulator.Text(text));
    QuilloGuiTest::PumpEvents();
  }

  ShownPackage shown{1};
  CEditorView* view = nullptr;
  DGPage* page = nullptr;
  wxUIActionSimulator simulator;
};

TEST_F(TableGuiTest, ATableMadeEditedSizedAndMergedShowsAsDrawnHeadlessWhenOpenedAgain) {
  // At 100 % the editing does not zoom, so the pointer's places stay.
  Run(CommandIds::kZoom100);
  {
    CountAnswers answers(4, 3, true);
    Run(CommandIds::kInsertTableDialog);
  }
  ASSERT_NE(Table(), nullptr);
  ASSERT_EQ(Table()->GetRowsCount(), 3);
  ASSERT_EQ(Table()->GetColsCount(), 4);

  MoveTo(CentreOf(0));
  ASSERT_TRUE(simulator.MouseDblClick());
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(EditedCell(), 0) << "the double click edits the cell";
  Type("Ab");
  ASSERT_TRUE(simulator.Char(WXK_TAB));
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(EditedCell(), 1) << "Tab edits the next cell";
  Type("Cd");

  // The border between the second and third column, beside the edit; the
  // press beside the editor ends the edit.
  const RectF second = Table()->GetCellAt(5)->GetRect();
  Drag(At(PointF(second.GetRight() - 1, second.Y + second.Height / 2)),
       At(PointF(second.GetRight() + 20, second.Y + second.Height / 2)));
  EXPECT_EQ(EditedCell(), -1);
  EXPECT_NEAR(Table()->GetCellAt(5)->GetRect().Width, second.Width + 20, 2) << "the column border moved";
  const RectF first = Table()->GetCellAt(4)->GetRect();
  Drag(At(PointF(first.X + first.Width / 2, first.GetBottom() - 1)),
       At(PointF(first.X + first.Width / 2, first.GetBottom() + 15)));
  EXPECT_NEAR(Table()->GetCellAt(4)->GetRect().Height, first.Height + 15, 2) << "the row border moved";

  Drag(CentreOf(8), CentreOf(9));
  ASSERT_TRUE(Table()->CanBeMerged()) << "the drag selected the two cells";
  Run(CommandIds::kTableMerge);
  ASSERT_EQ(Table()->GetCellList().size(), 11u);

  view->GetToolSet()->GetActiveTool()->SelectObject(nullptr);
  view->Refresh();
  QuilloGuiTest::PumpEvents(kTableTimersOver);
  std::wstring saved = (shown.folder.Path() / "table.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(shown.document, saved));
  DGDocument reopened;
  unsigned flags = 0;
  ASSERT_EQ(DocumentFiles::Open(reopened, saved, flags), DocumentLoadResult::kLoaded);
  DGObject* last = reopened.GetActivePage()->GetActiveLayer()->GetLastChild();
  DGTable* table = last ? last->ObjToTable() : nullptr;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetCellList().size(), 11u);
  EXPECT_EQ(table->GetCellAt(0)->GetPlainText(), L"Ab");
  EXPECT_EQ(table->GetCellAt(1)->GetPlainText(), L"Cd");
  EXPECT_TRUE(
      SamePixels(QuilloGuiTest::CaptureWindow(*view), *frame_test::DrawnHeadless(saved, *view), kTableTolerance));
}

}  // namespace
