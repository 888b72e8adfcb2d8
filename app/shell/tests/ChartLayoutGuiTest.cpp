// A chart in the running program: inserted by its command and selected,
// a layout chosen as the ribbon's layout gallery reports it changes what
// the window shows, and undo gives the window back as it was; the update
// rules of the chart commands; a chart made and formatted through the
// type gallery and the Format Chart sheet shows as its saved page draws.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/format/chart/CFormatChartDlg.h"
#include "app/format/chart/ChartControlIds.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/tests/RibbonGuiSupport.h"
#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "model/chart/DGChart.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"

namespace {

class ChartLayoutGuiTest : public SharedStartFixture {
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
  static void ChooseFromGallery(int gallery, int item) {
    wxCommandEvent chosen(wxEVT_MENU, gallery);
    chosen.SetInt(item);
    CMainFrame::Get()->ProcessWindowEvent(chosen);
    QuilloGuiTest::PumpEvents();
  }
  static void ChooseLayout(int item) { ChooseFromGallery(CommandIds::kChartLayoutGallery, item); }
  // A part of the chart picked as the chart tool reports a click on it.
  static void PickPart(DGChart& chart, int kind, int series) {
    constexpr int kChartPartPicked = 6;
    chart.SelectSubItem(kind, series, -1);
    ActiveView()->ViewEventsProc(kChartPartPicked, 0);
    QuilloGuiTest::PumpEvents();
  }
  // The tabs shown after the permanent ones.
  static std::vector<wxString> ShownContextTabs() {
    wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
    std::vector<wxString> shown;
    for (size_t n = 7; n < ribbon.GetPageCount(); ++n)
      if (ribbon.IsPageShown(n)) shown.push_back(ribbon.GetPage(n)->GetLabel());
    return shown;
  }

  static CRibbonListButton* ChartGallery(int id) {
    return dynamic_cast<CRibbonListButton*>(FindRibbonElement(*CMainFrame::Get()->GetRibbonBar(), id));
  }

  static void ClickOk(CFormatChartDlg& sheet) {
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(sheet.FindWindow(wxID_OK));
    sheet.ProcessWindowEvent(click);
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

// The whole way of a chart made in the program: inserted, turned into
// stacked columns from the type gallery, a value-axis minimum typed into
// the sheet and a series' gap width set by its slider, each one step; once
// saved, the window shows what the saved page draws.
TEST_F(ChartLayoutGuiTest, AChartMadeAndFormattedShowsAsItsSavedPageDraws) {
  ActionManager& steps = ActiveDocument()->GetActionManager();
  const int depth = steps.GetUndoDepth();
  RunCommand(CommandIds::kInsertSampleChart);
  QuilloGuiTest::PumpEvents();
  DGChart* chart = ActiveView()->GetActiveObj()->ObjToChart();
  ASSERT_NE(chart, nullptr);
  ChooseFromGallery(CommandIds::kChartTypeGallery, 1);
  EXPECT_EQ(chart->GetSeriesCollection()[0]->GetSeriesType(), eChartStackColumn);

  RunCommand(CommandIds::kFormatValueAxis);
  CFormatChartDlg* sheet = CFormatChartDlg::Find(ActiveView());
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(sheet->IsShown());
  auto* minimum = dynamic_cast<wxTextCtrl*>(sheet->FindWindow(ChartControlIds::kLimitEdit[0]));
  ASSERT_NE(minimum, nullptr);
  minimum->SetValue("-50");
  ClickOk(*sheet);
  EXPECT_EQ(chart->GetChartArea().GetAxis(eAxisPrimaryY)->m_minValue, -50);

  PickPart(*chart, DGChart::kSubSeries, 0);
  RunCommand(CommandIds::kFormatChartSeries);
  ASSERT_TRUE(sheet->IsShown());
  // The gap width's slider.
  auto* gap = dynamic_cast<wxSlider*>(sheet->FindWindow(8641));
  ASSERT_NE(gap, nullptr);
  gap->SetValue(300);
  wxScrollEvent released(wxEVT_SCROLL_CHANGED, gap->GetId(), 300);
  released.SetEventObject(gap);
  gap->ProcessWindowEvent(released);
  ClickOk(*sheet);
  EXPECT_FLOAT_EQ(chart->GetSeriesCollection()[0]->GetGapSize(), 3);
  EXPECT_EQ(steps.GetUndoDepth(), depth + 4) << "insert, type, minimum and gap width";

  PickPart(*chart, DGChart::kSubNone, -1);
  ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(nullptr);
  RunCommand(CommandIds::kFileSave);
  const std::wstring saved = ActiveDocument()->GetFilename().ToStdWstring();
  EXPECT_FALSE(ActiveDocument()->IsModified());
  EXPECT_TRUE(frame_test::SamePixels(Shown(), *frame_test::DrawnHeadless(saved, *ActiveView()), 2));
}

// The chart's own tab comes with the selected chart and goes with it; its
// galleries offer their choices by name and the layouts of the chart's
// type, and each element reaches the chart as its command does.
TEST_F(ChartLayoutGuiTest, TheChartTabFollowsTheSelectedChartAndItsElementsChangeIt) {
  RunCommand(CommandIds::kInsertSampleChart);
  QuilloGuiTest::PumpEvents();
  DGChart* chart = ActiveView()->GetActiveObj()->ObjToChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(ShownContextTabs(), std::vector<wxString>{"Chart Tools"});
  ActionManager& steps = ActiveDocument()->GetActionManager();
  const int depth = steps.GetUndoDepth();

  CRibbonListButton* types = ChartGallery(CommandIds::kChartTypeGallery);
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->GetItemCount(), 23u);
  EXPECT_EQ(types->GetCaption(2), L"100% Stacked Column");
  EXPECT_EQ(types->GetCaption(12), L"Stepped Line");
  EXPECT_TRUE(types->GetItemImage(0).IsOk()) << "each choice shows its caption as its picture";
  CRibbonListButton* layouts = ChartGallery(CommandIds::kChartLayoutGallery);
  ASSERT_NE(layouts, nullptr);
  ASSERT_GT(layouts->GetItemCount(), 0u) << "the column layouts";
  EXPECT_EQ(layouts->GetCaption(0), L"Layout 1");

  ribbon_test::SendGalleryEvent(*types, wxEVT_RIBBONGALLERY_CLICKED, 3);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(chart->GetSeriesCollection()[0]->GetSeriesType(), eChartBar);
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1);
  ASSERT_GT(layouts->GetItemCount(), 0u) << "the bar layouts";

  ribbon_test::SendGalleryEvent(*ChartGallery(CommandIds::kLegendPositionGallery), wxEVT_RIBBONGALLERY_CLICKED, 0);
  QuilloGuiTest::PumpEvents();
  EXPECT_FALSE(chart->GetLegend().m_enable) << "no legend";
  DGAxis& values = *chart->GetChartArea().GetAxis(eAxisPrimaryY);
  ribbon_test::SendGalleryEvent(*ChartGallery(CommandIds::kValueGridGallery), wxEVT_RIBBONGALLERY_CLICKED, 2);
  QuilloGuiTest::PumpEvents();
  EXPECT_FALSE(values.m_majorGrid.GetEnable());
  EXPECT_TRUE(values.m_minorGrid.GetEnable()) << "minor gridlines only";

  const float width = chart->GetSeriesCollection()[0]->GetBasis();
  ASSERT_GT(width, 0);
  PressRibbonButton(CommandIds::kReducePointWidth);
  EXPECT_FLOAT_EQ(chart->GetSeriesCollection()[0]->GetBasis(), std::max(width - 5, 0.0f));
  PressRibbonButton(CommandIds::kFormatValueAxis);
  CFormatChartDlg* sheet = CFormatChartDlg::Find(ActiveView());
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->IsShown()) << "the sheet on the value axis";
  sheet->Hide();

  ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(nullptr);
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(ShownContextTabs().empty());
}

}  // namespace
