// A chart in the running program: inserted by its command and selected,
// a layout chosen as the ribbon's layout gallery reports it changes what
// the window shows, and undo gives the window back as it was; the update
// rules of the chart commands.
#include <gtest/gtest.h>

#include <wx/image.h>

#include <cstring>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "model/chart/DGChart.h"
#include "model/undo/ActionManager.h"

namespace {

class ChartLayoutGuiTest : public EditorAppFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(Start({WritePackage("chart.dgdx", {L"Plan"}).wstring()})); }

  // What the view shows once its paints are done.
  static wxImage Shown() {
    ActiveView()->Refresh(false);
    QuilloGuiTest::PumpEvents();
    return QuilloGuiTest::CaptureWindow(*ActiveView());
  }
  static bool Same(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
  }
  static wxUpdateUIEvent State(int id) {
    wxUpdateUIEvent state(id);
    ActiveView()->ProcessWindowEvent(state);
    return state;
  }
  // The gallery's item as the ribbon reports a click on it.
  static void ChooseLayout(int item) {
    wxCommandEvent chosen(wxEVT_MENU, CommandIds::kChartLayoutGallery);
    chosen.SetInt(item);
    CMainFrame::Get()->ProcessWindowEvent(chosen);
    QuilloGuiTest::PumpEvents();
  }
};

TEST_F(ChartLayoutGuiTest, ALayoutChangesTheDrawnChartAndUndoRestoresIt) {
  RunCommand(CommandIds::kInsertSampleChart);
  QuilloGuiTest::PumpEvents();
  DGItem* selected = ActiveView()->GetActiveObj();
  ASSERT_NE(selected, nullptr);
  DGChart* chart = selected->ObjToChart();
  ASSERT_NE(chart, nullptr) << "the inserted chart is selected";
  ActionManager& steps = ActiveDocument()->GetActionManager();
  const int depth = steps.GetUndoDepth();
  const wxImage before = Shown();
  ASSERT_TRUE(before.IsOk());

  // The column layouts' third: no legend, no grid lines, labels inside.
  ChooseLayout(2);
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1);
  EXPECT_FALSE(chart->GetLegend().m_enable);
  const wxImage after = Shown();
  EXPECT_FALSE(Same(after, before)) << "the layout shows";

  RunCommand(CommandIds::kEditUndo);
  EXPECT_TRUE(chart->GetLegend().m_enable);
  EXPECT_TRUE(Same(Shown(), before)) << "undo restores the drawing";
  RunCommand(CommandIds::kEditRedo);
  EXPECT_TRUE(Same(Shown(), after)) << "redo shows the layout again";

  ChooseLayout(99);
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1) << "no layout there";
}

// The legend toggles show the legend's flags; the format entries need a
// chart, and the series entry a picked series.
TEST_F(ChartLayoutGuiTest, UpdateRulesFollowTheActiveChart) {
  EXPECT_FALSE(State(CommandIds::kFormatChart).GetEnabled()) << "no chart";
  RunCommand(CommandIds::kInsertSampleChart);
  QuilloGuiTest::PumpEvents();
  DGChart* chart = ActiveView()->GetActiveObj()->ObjToChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(State(CommandIds::kFormatChart).GetEnabled());
  EXPECT_FALSE(State(CommandIds::kFormatChartSeries).GetEnabled());
  chart->SelectSubItem(DGChart::kSubSeries, 1, -1);
  EXPECT_TRUE(State(CommandIds::kFormatChartSeries).GetEnabled());

  EXPECT_TRUE(State(CommandIds::kLegendItemFirst).GetChecked()) << "colours";
  EXPECT_FALSE(State(CommandIds::kLegendItemFirst + 2).GetChecked()) << "averages";
  EXPECT_FALSE(State(CommandIds::kLegendOverlay).GetChecked());
  RunCommand(CommandIds::kLegendOverlay);
  RunCommand(CommandIds::kLegendItemFirst + 2);
  EXPECT_TRUE(State(CommandIds::kLegendOverlay).GetChecked());
  EXPECT_TRUE(State(CommandIds::kLegendItemFirst + 2).GetChecked());
  RunCommand(CommandIds::kEditUndo);
  EXPECT_FALSE(State(CommandIds::kLegendItemFirst + 2).GetChecked()) << "one step each";
  EXPECT_TRUE(State(CommandIds::kLegendOverlay).GetChecked());
}

}  // namespace
