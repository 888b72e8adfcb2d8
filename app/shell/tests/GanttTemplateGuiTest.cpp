// A Gantt chart made as a new user makes one: the Gantt Chart template,
// the chart dragged from its library onto the page with the system
// pointer. The chart is wider than the page, so the page grows to the left
// under it. Its handles then stand round it; a bar's end and the bar
// itself are dragged, a duration is typed into its cell and a task is
// inserted from the ribbon, each one undo step.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/tools/DGCtrlPoint.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

using Gdiplus::PointF;

// The template's first task sums up the two after it; those are ordinary.
constexpr size_t kOrdinary = 1;
// Long enough for the selection's two timers to run out after a release.
constexpr std::chrono::milliseconds kChartTimersOver(1600);

class GanttTemplateGuiTest : public SharedStartFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartPlain());
    view = NewDrawingFromTemplate(L"Gantt Chart");
    ASSERT_NE(view, nullptr);
    pageWidth = view->GetActivePage()->GetWidth();
    DropChartFromLibrary();
    DGItem* selected = view->GetToolSet()->GetActiveTool()->GetActiveObj();
    ASSERT_TRUE(selected && selected->ObjToGantt()) << "the dropped chart is selected";
    chartID = selected->GetID();
  }

  // The library's chart dragged a third of the way into the window, where
  // its left part lies off the page.
  void DropChartFromLibrary() {
    CLibPane& pane = *CMainFrame::Get()->GetLibPane();
    CSymbolListCtrl* library = pane.GetList(pane.GetActiveTab());
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(library->Library().name, "Gantt");
    const wxRect cell = library->SymbolRect(0);
    const wxPoint start = library->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 3));
    const wxSize client = view->GetClientSize();
    const wxPoint target = view->ClientToScreen({client.x / 3, client.y / 3});
    MoveTo(start);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    MoveTo(start + wxPoint(20, 0));
    MoveTo(target - wxPoint(30, 30));
    MoveTo(target);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents(kChartTimersOver);
  }

  // Found by its ID, since undo may put a copy in its place.
  DGGantt* Chart() const {
    DGObject* chart = view->GetActivePage()->GetObjectByID(chartID);
    return chart ? chart->ObjToGantt() : nullptr;
  }
  DGGanttTask& Task(size_t row) const { return *Chart()->Tasks.at(row); }
  int Steps() const { return ActiveDocument()->GetActionManager().GetUndoDepth(); }

  // The chart's table and first weeks fill the window at about full size.
  void ShowTheChartsLeftPart() {
    const Gdiplus::RectF outline = Chart()->GetOutline();
    view->ZoomToSize(outline.X, outline.Y, outline.Width / 2, outline.Height);
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(300));
  }

  // A point of the chart's own units, on the screen.
  wxPoint OnScreen(PointF local) const {
    Chart()->ToWorld(local);
    view->PageToClient(local);
    return view->ClientToScreen({static_cast<int>(std::lround(local.X)), static_cast<int>(std::lround(local.Y))});
  }
  // The middle of the task's cell in the column of the type.
  wxPoint InCell(size_t row, int column) const {
    const DGGantt& chart = *Chart();
    const DGGanttTask& task = Task(row);
    const float left = chart.GetColPosX(column);
    float width = 0;
    for (const auto& each : chart.Columns)
      if (each->Type == column) width = each->Width;
    return OnScreen(PointF(left + width / 2, task.PosY + task.Height / 2));
  }
  // The point at the share of the task's bar, halfway down.
  wxPoint OnBar(size_t row, float along) const {
    const Gdiplus::RectF bar = Chart()->GetTaskPos(&Task(row));
    return OnScreen(PointF(bar.X + bar.Width * along, bar.Y + bar.Height / 2));
  }
  // The screen width of that many days of the time scale.
  wxPoint DaysRight(float days) const {
    const DGGantt& chart = *Chart();
    const float dayWidth = chart.GetTimeWidth() / static_cast<float>(chart.FinishDate - chart.StartDate + 1);
    const wxPoint from = OnScreen(PointF(0, 0));
    const wxPoint to = OnScreen(PointF(dayWidth * days, 0));
    return {to.x - from.x, 0};
  }

  void MoveTo(wxPoint screen) {
    ASSERT_TRUE(simulator.MouseMove(screen));
    QuilloGuiTest::PumpEvents();
  }
  void Click(wxPoint screen) {
    MoveTo(screen);
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents(kChartTimersOver);
  }
  void Drag(wxPoint from, wxPoint to) {
    MoveTo(from);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + (to - from) * i / kSteps);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents(kChartTimersOver);
  }
  void Key(int key, int modifiers = wxMOD_NONE) {
    ASSERT_TRUE(simulator.Char(key, modifiers));
    QuilloGuiTest::PumpEvents();
  }

  CEditorView* view = nullptr;
  float pageWidth = 0;
  unsigned long chartID = 0;
  wxUIActionSimulator simulator;
};

TEST_F(GanttTemplateGuiTest, TheDroppedChartsHandlesStandRoundIt) {
  ASSERT_GT(view->GetActivePage()->GetWidth(), pageWidth) << "the page grew under the chart";
  const Gdiplus::RectF r = Chart()->GetOutline();
  const float middleX = r.X + r.Width / 2;
  const float middleY = r.Y + r.Height / 2;
  // Clockwise from the top left corner.
  const PointF expected[8] = {{r.X, r.Y},
                              {middleX, r.Y},
                              {r.GetRight(), r.Y},
                              {r.GetRight(), middleY},
                              {r.GetRight(), r.GetBottom()},
                              {middleX, r.GetBottom()},
                              {r.X, r.GetBottom()},
                              {r.X, middleY}};
  DGTool& tool = *view->GetToolSet()->GetActiveTool();
  for (int i = 0; i < 8; ++i) {
    const PointF at = tool.GetBoxCpt(i).GetPos();
    EXPECT_NEAR(at.X, expected[i].X, 0.5f) << "handle " << i;
    EXPECT_NEAR(at.Y, expected[i].Y, 0.5f) << "handle " << i;
  }
}

TEST_F(GanttTemplateGuiTest, ABarsEndAndTheBarDraggedChangeTheTaskAsOneStepEach) {
  ShowTheChartsLeftPart();
  const double start = Task(kOrdinary).Start;
  ASSERT_FALSE(Task(kOrdinary).SuperTask);
  ASSERT_EQ(Task(kOrdinary).Duration, 1);

  int steps = Steps();
  Drag(OnBar(kOrdinary, 0.95f), OnBar(kOrdinary, 0.95f) + DaysRight(2));
  EXPECT_EQ(Task(kOrdinary).Start, start) << "the start stays";
  EXPECT_EQ(Task(kOrdinary).Duration, 3) << "the finish two working days later";
  EXPECT_EQ(Steps(), steps + 1);

  steps = Steps();
  Drag(OnBar(kOrdinary, 0.5f), OnBar(kOrdinary, 0.5f) + DaysRight(1));
  EXPECT_EQ(Task(kOrdinary).Start, start + 1) << "the bar one working day later";
  EXPECT_EQ(Task(kOrdinary).Duration, 3) << "the length stays";
  EXPECT_EQ(Steps(), steps + 1);

  Key('Z', wxMOD_CONTROL);
  EXPECT_EQ(Task(kOrdinary).Start, start);
  Key('Z', wxMOD_CONTROL);
  EXPECT_EQ(Task(kOrdinary).Duration, 1);
}

TEST_F(GanttTemplateGuiTest, ADurationTypedIntoItsCellIsApplied) {
  ShowTheChartsLeftPart();
  const double start = Task(kOrdinary).Start;
  const double finish = Task(kOrdinary).Finish;
  const int steps = Steps();
  MoveTo(InCell(kOrdinary, DGGantt::kDurationColumn));
  ASSERT_TRUE(simulator.MouseDblClick());
  QuilloGuiTest::PumpEvents();
  ASSERT_NE(Chart()->GetEditingCell(), nullptr) << "the double click edits the Duration cell";
  Key('A', wxMOD_CONTROL);
  ASSERT_TRUE(simulator.Text("4"));
  QuilloGuiTest::PumpEvents();
  // A click on another cell ends the edit.
  Click(InCell(2, DGGantt::kTaskNameColumn));
  EXPECT_EQ(Chart()->GetEditingCell(), nullptr);
  EXPECT_EQ(Task(kOrdinary).Duration, 4);
  EXPECT_EQ(Task(kOrdinary).Start, start);
  EXPECT_GT(Task(kOrdinary).Finish, finish) << "the finish follows";
  EXPECT_EQ(Steps(), steps + 1) << "the typed duration is one step";

  Key('Z', wxMOD_CONTROL);
  EXPECT_EQ(Task(kOrdinary).Duration, 1);
  EXPECT_EQ(Task(kOrdinary).Finish, finish);
}

TEST_F(GanttTemplateGuiTest, InsertTaskPutsANewTaskBeforeTheSelectedOne) {
  ShowTheChartsLeftPart();
  ASSERT_EQ(Chart()->Tasks.size(), 3u);
  const int secondID = Task(1).ID;
  Click(InCell(1, DGGantt::kTaskNameColumn));
  ASSERT_TRUE(Task(1).IsSelected()) << "the click selects the second task";
  const int steps = Steps();

  PressRibbonButton(CommandIds::kGanttInsertTask);
  ASSERT_EQ(Chart()->Tasks.size(), 4u);
  EXPECT_EQ(Task(2).ID, secondID) << "the selected task moved down one row";
  EXPECT_NE(Task(1).ID, secondID);
  EXPECT_EQ(Steps(), steps + 1);

  Key('Z', wxMOD_CONTROL);
  ASSERT_EQ(Chart()->Tasks.size(), 3u);
  EXPECT_EQ(Task(1).ID, secondID);
}

}  // namespace
