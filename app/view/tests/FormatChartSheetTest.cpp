// The Format Chart sheet on a chart shown in a drawing view: opened for the
// picked value axis it shows that axis' pages; a minimum typed and taken by
// OK changes the drawn chart as one step, and undo brings back the drawn
// pixels and the saved page; picking another part switches the pages
// without a step; Esc hides the sheet.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "app/format/chart/CAxesOptionsH.h"
#include "app/format/chart/CAxesOptionsV.h"
#include "app/format/chart/CChartSeriesOptions.h"
#include "app/format/chart/CFormatChartDlg.h"
#include "app/format/chart/ChartControlIds.h"
#include "app/format/chart/ChartPageChange.h"
#include "app/shell/CommandIds.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

constexpr int kChartPartPicked = 6;
constexpr int kValueAxis = DGChart::kSubAxisFirst + eAxisPrimaryY;

class FormatChartSheetTest : public ShownViewFixture {
 protected:
  FormatChartSheetTest() {
    page = document.AppendPage(L"Page-1");
    chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitChart(40, 40, 420, 300);
    chart->TestDefault();
    chart->CalcChartsParams();
    Show("format chart sheet");
    Select({chart});
  }

  CFormatChartDlg* Sheet() { return CFormatChartDlg::Find(view); }
  void Pick(int kind, int series = -1, int point = -1) {
    chart->SelectSubItem(kind, series, point);
    view->ViewEventsProc(kChartPartPicked, 0);
  }
  void ClickOk() {
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(Sheet()->FindWindow(wxID_OK));
    Sheet()->ProcessWindowEvent(click);
  }

  DGPage* page = nullptr;
  DGChart* chart = nullptr;
};

TEST_F(FormatChartSheetTest, ATypedMinimumTakenByOkRedrawsTheChartAndUndoRestoresIt) {
  chart->SelectSubItem(kValueAxis, -1, -1);
  const std::vector<unsigned> before = Drawn();
  const std::string saved = SavedXml(*page);
  CFormatChartDlg* sheet = CFormatChartDlg::Open(view, chart, TextIds::Chart::kAxisSheetCaption);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->IsShown());
  using namespace ChartSheetPages;
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kAxisV, kNumber, kRotation}));
  EXPECT_EQ(sheet->GetActivePage(), static_cast<ChartPageBase*>(&sheet->GetAxisVPage()));

  auto* minimum = dynamic_cast<wxTextCtrl*>(sheet->FindWindow(ChartControlIds::kLimitEdit[0]));
  ASSERT_NE(minimum, nullptr);
  minimum->SetValue("-40");
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0) << "typing alone files nothing";
  ClickOk();
  EXPECT_FALSE(sheet->IsShown());
  const DGAxis& axis = *chart->GetChartArea().GetAxis(eAxisPrimaryY);
  EXPECT_FALSE(axis.m_autoMin);
  EXPECT_EQ(axis.m_minValue, -40);
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  EXPECT_EQ(document.GetActionManager().GetUndoAction(1)->GetText(), ChartPageChange::kAxisStepName);
  EXPECT_NE(Drawn(), before);

  Run(CommandIds::kEditUndo);
  EXPECT_EQ(Drawn(), before);
  EXPECT_EQ(SavedXml(*page), saved);
}

TEST_F(FormatChartSheetTest, AGapWidthSliderReleasedIsOneStepOfTheSeries) {
  chart->SelectSubItem(DGChart::kSubSeries, 1, -1);
  const std::vector<unsigned> before = Drawn();
  CFormatChartDlg* sheet = CFormatChartDlg::Open(view, chart, TextIds::Chart::kSeriesSheetCaption);
  ASSERT_NE(sheet, nullptr);
  // The gap width is the second slider row of a column series.
  auto* gap = dynamic_cast<wxSlider*>(sheet->FindWindow(8641));
  ASSERT_NE(gap, nullptr);
  ASSERT_TRUE(gap->IsShown());
  gap->SetValue(400);
  wxScrollEvent released(wxEVT_SCROLL_CHANGED, gap->GetId(), 400);
  released.SetEventObject(gap);
  gap->ProcessWindowEvent(released);
  for (int s = 0; s < chart->GetSeriesCollection().Count(); ++s)
    EXPECT_FLOAT_EQ(chart->GetSeriesCollection()[s]->GetGapSize(), 4) << s;
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  EXPECT_NE(Drawn(), before);
  Run(CommandIds::kEditUndo);
  EXPECT_EQ(Drawn(), before);
}

TEST_F(FormatChartSheetTest, PickingAnotherPartSwitchesThePagesWithoutAStep) {
  chart->SelectSubItem(kValueAxis, -1, -1);
  CFormatChartDlg* sheet = CFormatChartDlg::Open(view, chart, TextIds::Chart::kAxisSheetCaption);
  ASSERT_NE(sheet, nullptr);
  using namespace ChartSheetPages;
  Pick(DGChart::kSubSeries, 0);
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kSeriesOptions, kRotation}));
  EXPECT_EQ(sheet->GetActivePage(), static_cast<ChartPageBase*>(&sheet->GetSeriesPage()));
  Pick(DGChart::kSubSeriesLabels, 0);
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kDataLabels, kNumber, kRotation}));
  Pick(DGChart::kSubLegend);
  EXPECT_EQ(sheet->GetShownPages(), std::vector<Page>{kRotation});
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);

  // Esc hides; the next opening shows the pages of the part picked then and
  // keeps the first caption.
  const wxString caption = sheet->GetTitle();
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  sheet->ProcessWindowEvent(escape);
  EXPECT_FALSE(sheet->IsShown());
  chart->SelectSubItem(DGChart::kSubSeries, 1, -1);
  EXPECT_EQ(CFormatChartDlg::Open(view, chart, TextIds::Chart::kSeriesSheetCaption), sheet);
  EXPECT_TRUE(sheet->IsShown());
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kSeriesOptions, kRotation}));
  EXPECT_EQ(sheet->GetTitle(), caption);
  // A selection that is no chart lets go of the chart.
  Deselect();
  view->ViewEventsProc(CEditorView::kEventSelectionChanged, 0);
  EXPECT_EQ(sheet->GetChart(), nullptr);
}

// The chart commands that end in the sheet open it on the part they pick:
// an axis, the chart as picked, the series, or the data labels after
// switching them on as one step.
TEST_F(FormatChartSheetTest, TheChartCommandsOpenTheSheetOnThePartTheyPick) {
  using namespace ChartSheetPages;
  Run(CommandIds::kFormatValueAxis);
  CFormatChartDlg* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->IsShown());
  EXPECT_EQ(sheet->GetChart(), chart);
  EXPECT_EQ(chart->GetSeledAxis(), chart->GetChartArea().GetAxis(eAxisPrimaryY));
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kAxisV, kNumber, kRotation}));
  Run(CommandIds::kFormatCategoryAxis);
  EXPECT_EQ(chart->GetSeledAxis(), chart->GetChartArea().GetAxis(eAxisPrimaryX));
  EXPECT_EQ(sheet->GetActivePage(), static_cast<ChartPageBase*>(&sheet->GetAxisHPage()));
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0) << "picking an axis files nothing";

  chart->SelectSubItem(DGChart::kSubSeries, 0, -1);
  Run(CommandIds::kFormatChartSeries);
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kSeriesOptions, kRotation}));

  chart->SelectSubItem(DGChart::kSubSeriesLabels, 0, -1);
  Run(CommandIds::kFormatDataLabels);
  EXPECT_TRUE(sheet->IsShown());
  EXPECT_EQ(sheet->GetShownPages(), (std::vector<Page>{kDataLabels, kNumber, kRotation}));
}

}  // namespace
