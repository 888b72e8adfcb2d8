// A Gantt chart worked on through the window with the system pointer and
// keyboard: a task's bar dragged two days later, its progress end dragged
// on, a task name typed into its cell; the model holds the new dates,
// progress and name, and the window then shows the page as it draws
// without one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <wx/uiaction.h>

#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CommandIds.h"
#include "model/gantt/tests/GanttChartSupport.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;

constexpr int kGanttTolerance = 2;
// Long enough for the selection's two timers to run out after a release.
constexpr std::chrono::milliseconds kGanttTimersOver(1600);

class GanttGuiTest : public ::testing::Test {
 protected:
  GanttGuiTest() {
    view = shown.view;
    view->SetFocus();
    QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
    Run(CommandIds::kZoom100);
    // A fortnight of days from a Monday; the first task starts on it, lasts
    // two working days and is half done. The chart covers the visible part
    // of the page from its top left corner.
    DGPage& page = *view->GetActivePage();
    DGGantt& chart = gantt_test::NewChart(page, 2);
    gantt_test::Schedule(chart, *chart.Tasks[0], 0, 2, 0.5f);
    gantt_test::Schedule(chart, *chart.Tasks[1], 2, 3);
    chart.UpdateGantt(true, false);
    const PointF corner = view->ClientToPage(Gdiplus::Point(10, 10));
    gantt_test::PlaceAt(chart, corner.X, corner.Y);
    page.GetActiveLayer()->PlaceShapeIntoBSP(&chart);
    chartID = chart.GetID();
    view->Refresh();
    QuilloGuiTest::PumpEvents();
  }

  void Run(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(view);
    view->ProcessWindowEvent(command);
    QuilloGuiTest::PumpEvents();
  }
  DGGantt& Chart() const { return *view->GetActivePage()->GetObjectByID(chartID)->ObjToGantt(); }
  int Steps() { return shown.document.GetActionManager().GetUndoDepth(); }
  DGGanttTask& First() const { return *Chart().Tasks.at(0); }
  // The width of one day of the time scale, in the chart's own units.
  float DayWidth() const {
    const DGGantt& chart = Chart();
    return chart.GetTimeWidth() / static_cast<float>(chart.FinishDate - chart.StartDate + 1);
  }
  // A point of the chart's own units, in the window.
  wxPoint At(PointF local) const {
    Chart().ToWorld(local);
    view->PageToClient(local);
    return {static_cast<int>(std::lround(local.X)), static_cast<int>(std::lround(local.Y))};
  }
  // The first task's bar: a point at the fraction of its width, halfway
  // down.
  wxPoint OnBar(float along) const {
    const Gdiplus::RectF bar = Chart().GetTaskPos(&First());
    return At(PointF(bar.X + bar.Width * along, bar.Y + bar.Height / 2));
  }
  wxPoint DaysRight(float days) const { return {static_cast<int>(std::lround(DayWidth() * days)), 0}; }

  void MoveTo(wxPoint client) {
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    QuilloGuiTest::PumpEvents();
  }
  void Click(wxPoint client) {
    MoveTo(client);
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents(kGanttTimersOver);
  }
  void Drag(wxPoint from, wxPoint to) {
    MoveTo(from);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + (to - from) * i / kSteps);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents(kGanttTimersOver);
  }

  ShownPackage shown{1};
  CEditorView* view = nullptr;
  unsigned long chartID = 0;
  wxUIActionSimulator simulator;
};

TEST_F(GanttGuiTest, ABarMovedItsProgressDraggedAndANameTypedShowAsDrawnHeadless) {
  Click(OnBar(0.75f));
  ASSERT_EQ(view->GetToolSet()->GetActiveTool()->GetActiveObj(), &Chart()) << "the click selects the chart";

  const double start = First().Start;
  const int steps = Steps();
  Drag(OnBar(0.75f), OnBar(0.75f) + DaysRight(2));
  EXPECT_EQ(First().Start, start + 2) << "Monday to Wednesday, two working days";
  EXPECT_EQ(First().Duration, 2);
  EXPECT_EQ(Steps(), steps + 1) << "the drag is one undo step";

  // The progress end, halfway along the bar, half a day further: three
  // quarters done.
  Drag(OnBar(0.5f), OnBar(0.5f) + DaysRight(0.5f));
  EXPECT_FLOAT_EQ(First().Percent, 0.75f);
  EXPECT_EQ(First().Start, start + 2) << "the bar stays";

  const DGGantt& chart = Chart();
  PointF inName(chart.GetColPosX(DGGantt::kTaskNameColumn) + 20, First().PosY + First().Height / 2);
  MoveTo(At(inName));
  ASSERT_TRUE(simulator.MouseDblClick());
  QuilloGuiTest::PumpEvents();
  ASSERT_NE(Chart().GetEditingCell(), nullptr) << "the double click edits the name";
  ASSERT_TRUE(simulator.Char('A', wxMOD_CONTROL));
  ASSERT_TRUE(simulator.Text("Survey"));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.Char(WXK_ESCAPE));
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Chart().GetEditingCell(), nullptr);
  EXPECT_EQ(gantt_test::CellText(First(), DGGantt::kTaskNameColumn), L"Survey");

  view->GetToolSet()->GetActiveTool()->SelectObject(nullptr);
  view->Refresh();
  QuilloGuiTest::PumpEvents(kGanttTimersOver);
  std::wstring saved = (shown.folder.Path() / "gantt.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(shown.document, saved));
  EXPECT_TRUE(
      SamePixels(QuilloGuiTest::CaptureWindow(*view), *frame_test::DrawnHeadless(saved, *view), kGanttTolerance));
}

}  // namespace
