// The chart tools of the ribbon on the active data chart. Each change is
// one undo step made before it (the rules without a window are in
// ChartCommands); a gallery item outside its gallery changes nothing. The
// format dialog's entries only pick the part the dialog would show: the
// program has no chart format dialog yet.

#include "app/format/chart/CFormatChartDlg.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/events/ChartLayoutQuery.h"
#include "model/chart/ChartCommands.h"
#include "model/chart/ChartInsertEdit.h"
#include "model/chart/ChartLayoutLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ItemStepHelpers.h"
#include "model/undo/StepNames.h"

namespace {

// The commands that end in the Format Chart sheet, with its caption; 0 for
// the others.
unsigned FormatChartCaption(int id) {
  using namespace CommandIds;
  // The axis entries and the whole chart share one caption, the series and its data labels the
  // other. The 0 is a working value: OnChartCommand opens the sheet only for a caption other than
  // 0.
  switch (id) {
    case kFormatCategoryAxis:
    case kFormatValueAxis:
    case kFormatChart:
      return TextIds::Chart::kAxisSheetCaption;
    case kFormatChartSeries:
    case kFormatDataLabels:
      return TextIds::Chart::kSeriesSheetCaption;
    default:
      return 0;
  }
}

}  // namespace

// Most chart commands share OnChartCommand, which tells them apart by ID. An ID added to the list
// below also needs a case in that switch, or it ends in the default branch and changes nothing
// unless it stands for a legend item.
void CEditorView::BindChartCommands() {
  using namespace CommandIds;
  Bind(wxEVT_MENU, &CEditorView::OnInsertSampleChart, this, kInsertSampleChart);
  Bind(wxEVT_MENU, &CEditorView::OnInsertSampleChart, this, kInsertChart);
  for (const int id :
       {kChartTypeGallery, kLegendPositionGallery, kLegendAlignmentGallery, kLegendLayoutGallery, kLegendOverlay,
        kValueGridGallery, kCategoryGridGallery, kCategoryTickGallery, kValueTickGallery, kDataLabelGallery,
        kFormatDataLabels, kFormatCategoryAxis, kFormatValueAxis, kFormatChart, kFormatChartSeries, kReducePointWidth})
    Bind(wxEVT_MENU, &CEditorView::OnChartCommand, this, id);
  Bind(wxEVT_MENU, &CEditorView::OnChartCommand, this, kLegendItemFirst, kLegendItemLast);
  Bind(wxEVT_MENU, &CEditorView::OnChartLayoutGallery, this, kChartLayoutGallery);
  Bind(wxEVT_MENU, &CEditorView::OnSaveChartLayout, this, kSaveChartLayout);
  // Handled so that they do nothing: the other insert buttons and three
  // gallery buttons without an effect.
  for (const int id : {kChartNoEffectA, kChartNoEffectB, kChartNoEffectC})
    Bind(
        wxEVT_MENU, [](wxCommandEvent&) {}, id);
  // The range stops one short of kInsertSampleChart, which has its real handler above. wxWidgets
  // searches the handlers bound last first, so an empty one covering that ID would swallow the
  // command.
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) {}, kInsertChartFirst, kInsertSampleChart - 1);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateLegendToggle, this, kLegendOverlay);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateLegendToggle, this, kLegendItemFirst, kLegendItemLast);
  for (const int id : {kFormatCategoryAxis, kFormatValueAxis, kFormatChart, kFormatChartSeries})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateFormatChart, this, id);
}

// Null when nothing is active as well as when the active item is no chart, so each caller tests
// the result before using it.
DGChart* CEditorView::ActiveDataChart() {
  DGItem* item = GetActiveObj();
  return item ? item->ObjToChart() : nullptr;
}

// The page's picture is kept between paints: the chart's area is drawn
// into it again before the window shows it.
void CEditorView::ShowChartChange(DGChart& chart) {
  // The tool's points are brought up to date with the changed chart before the repaint is asked
  // for.
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateChartPts(true);
  Gdiplus::RectF area;
  ItemSteps::UniteOutline(area, &chart);
  ItemSteps::Repaint(*this, area);
  ReloadFormatChartDialog();
}

void CEditorView::OnInsertSampleChart(wxCommandEvent& /*event*/) { InsertSampleChart(); }

// Needs a page and a document but no active chart, unlike the other commands here. The new chart
// goes to the view's centre point.
void CEditorView::InsertSampleChart() {
  DGPage* page = GetActivePage();
  if (page && m_pEditorDoc) ChartInsertEdit::InsertSampleChart(*page, GetCenterPt());
}

// A gallery sends the picked item in the event's integer; the toggles and format entries ignore
// it. Two results are then acted on separately: whether the chart changed decides the repaint, and
// the command's caption decides whether the format sheet opens.
void CEditorView::OnChartCommand(wxCommandEvent& event) {
  using namespace CommandIds;
  DGChart* chart = ActiveDataChart();
  if (!chart || !m_pEditorDoc) return;
  ActionManager& steps = m_pEditorDoc->GetActionManager();
  const int item = event.GetInt();
  // Starts as true for the two legend toggles, whose calls set no result here and so count as a
  // change. The other cases overwrite it, so that a refused gallery item causes no repaint.
  bool changed = true;
  switch (const int id = event.GetId()) {
    case kChartTypeGallery:
      changed = ChartCommands::ChooseType(*chart, steps, item, StepNames::Load(TextIds::Steps::kChartType));
      break;
    case kLegendPositionGallery:
      changed = ChartCommands::ChooseLegendPosition(*chart, steps, item);
      break;
    case kLegendAlignmentGallery:
      changed = ChartCommands::ChooseLegendAlignment(*chart, steps, item);
      break;
    case kLegendLayoutGallery:
      changed = ChartCommands::ChooseLegendLayout(*chart, steps, item);
      break;
    case kLegendOverlay:
      ChartCommands::ToggleLegendOverlay(*chart, steps);
      break;
    case kValueGridGallery:
    case kCategoryGridGallery:
      // Value commands act on the Y axis and category commands on the X axis. The flag after the
      // axis is false for gridlines and true for tick marks, so kCategoryTickGallery, for example,
      // passes eAxisPrimaryX and true.
      changed = ChartCommands::ChooseAxisLines(*chart, steps, id == kValueGridGallery ? eAxisPrimaryY : eAxisPrimaryX,
                                               false, item, StepNames::Load(TextIds::Steps::kGridlines));
      break;
    case kCategoryTickGallery:
    case kValueTickGallery:
      changed = ChartCommands::ChooseAxisLines(*chart, steps, id == kValueTickGallery ? eAxisPrimaryY : eAxisPrimaryX,
                                               true, item, StepNames::Load(TextIds::Steps::kTickMarks));
      break;
    case kDataLabelGallery:
      changed = ChartCommands::ChooseDataLabels(*chart, steps, item);
      break;
    case kFormatDataLabels:
      changed = ChartCommands::ShowDataLabels(*chart, steps);
      break;
    case kFormatCategoryAxis:
    case kFormatValueAxis:
      // Takes no action manager, since picking an axis is no undo step; a successful pick still
      // repaints the chart. The test is for the category axis here, the reverse of the gallery
      // cases above.
      changed = ChartCommands::PickAxis(*chart, id == kFormatCategoryAxis ? eAxisPrimaryX : eAxisPrimaryY);
      break;
    case kReducePointWidth:
      changed = ChartCommands::ReducePointWidth(*chart, steps, StepNames::Load(TextIds::Steps::kPointWidth));
      break;
    default:
      // The legend items are bound as a range and have no cases of their own; their bit is looked
      // up from the ID. kFormatChart and kFormatChartSeries come here too: with no legend bit for
      // them nothing changes, and they go on to the sheet below.
      if (const int bit = ChartCommands::LegendItemBit(id))
        ChartCommands::ToggleLegendItem(*chart, steps, bit);
      else
        changed = false;
  }
  if (changed) ShowChartChange(*chart);
  // Comes after the change, so the sheet opens on the updated chart, and does not depend on it: a
  // format entry opens the sheet even when nothing changed. The ID is read again because the
  // switch's own variable ends with the switch.
  if (const unsigned caption = FormatChartCaption(event.GetId())) CFormatChartDlg::Open(this, chart, caption);
}

void CEditorView::OnChartLayoutGallery(wxCommandEvent& event) {
  DGChart* chart = ActiveDataChart();
  if (!chart || !m_pEditorDoc) return;
  ChartLayoutQuery offered(*chart);
  // The view holds no layouts itself. The query carries the chart to the top-level window and is
  // read as soon as the call returns; if nobody filled in a library, the pointer is null.
  TellTopLevelWindow(offered);
  const ChartLayout* layout = offered.library ? offered.library->GetLayouts()[event.GetInt()] : nullptr;
  // A missing library and an empty entry both end here, before any undo step or repaint.
  if (!layout) return;
  ChartCommands::ApplyLayout(*chart, m_pEditorDoc->GetActionManager(), *layout,
                             StepNames::Load(TextIds::Steps::kChartLayout));
  ShowChartChange(*chart);
}

// Only reads the chart, so there is no undo step, no repaint and no need for the document. Without
// a library the command ends silently; a save that fails shows a warning.
void CEditorView::OnSaveChartLayout(wxCommandEvent& /*event*/) {
  DGChart* chart = ActiveDataChart();
  if (!chart) return;
  ChartLayoutQuery offered(*chart);
  TellTopLevelWindow(offered);
  if (!offered.library) return;
  ChartLayout layout;
  layout.FromChart(chart);
  if (!offered.library->SaveTemplateLayout(layout))
    ShowMessage(LoadResString(TextIds::View::kLayoutNotSaved), wxOK | wxICON_WARNING);
}

// Serves the overlay toggle and the whole range of legend items. The overlay has a flag of its
// own, while the items are bits of one mask: with a mask of 6, the item whose bit is 2 is checked
// (6 & 2 is 2) and the one whose bit is 1 is not.
void CEditorView::OnUpdateLegendToggle(wxUpdateUIEvent& event) {
  const DGChart* chart = ActiveDataChart();
  event.Enable(chart != nullptr);
  // Without a chart there is no legend to read, so the entry is disabled and its check mark left
  // as it was.
  if (!chart) return;
  const DGLegend& legend = chart->GetLegend();
  if (event.GetId() == CommandIds::kLegendOverlay)
    event.Check(legend.m_insideChartArea);
  else
    event.Check((legend.GetLegendItems() & ChartCommands::LegendItemBit(event.GetId())) != 0);
}

// The series entry needs a selected series as well as a chart; the other format entries need only
// the chart.
void CEditorView::OnUpdateFormatChart(wxUpdateUIEvent& event) {
  const DGChart* chart = ActiveDataChart();
  if (event.GetId() == CommandIds::kFormatChartSeries)
    event.Enable(chart && chart->GetSeledSeries());
  else
    event.Enable(chart != nullptr);
}
