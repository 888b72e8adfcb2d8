/*
 * Supplies the two halves that surround a write to the chart: a File function before it and
 * Relayout after it. The three step functions differ only in the action class and name they hand
 * to the File template. Relayout recalculates the chart even when there is no document or view to
 * repaint.
 */
#include "app/format/chart/ChartPageChange.h"

#include "model/chart/ChartAxisAction.h"
#include "model/chart/ChartLabelAction.h"
#include "model/chart/ChartPartsAction.h"
#include "model/chart/DGChart.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ItemStepHelpers.h"

namespace ChartPageChange {

namespace {

// Steps are made only for a chart of a document: made elsewhere they hold
// nothing and their passes fail.
template <class Step>
void File(DGChart& chart, const wchar_t* name) {
  DGDocument* document = ItemSteps::DocumentOf(&chart);
  if (!document) return;
  ActionManager& manager = document->GetActionManager();
  // A new change makes the undone steps unusable, so they are dropped before the step is added.
  manager.EmptyRedoStack();
  manager.AddUndoAction(new Step(chart, name));
}

}  // namespace

void FileAxisOrLabelStep(DGChart& chart) {
  if (chart.GetSeledAxis())
    File<ChartAxisAction>(chart, kAxisStepName);
  else
    FileLabelStep(chart);
}

void FileLabelStep(DGChart& chart) { File<ChartLabelAction>(chart, kLabelStepName); }

void FileSeriesStep(DGChart& chart, const wchar_t* name) { File<ChartPartsAction>(chart, name); }

// The point comes first, so with a point picked its series' own settings stay untouched.
DGDatePointAttribute* LabelTarget(const DGChart& chart) {
  if (DGDataPoint* point = chart.GetSeledDataPoint()) return point;
  return chart.GetSeledSeries();
}

void Relayout(DGChart& chart) {
  // Has to run first: the handles and the repainted outline are both taken from the new layout.
  chart.CalcChartsParams();
  DGDocument* document = ItemSteps::DocumentOf(&chart);
  DGView* view = document ? document->GetDGView() : nullptr;
  if (!view) return;
  // The handles of the picked part move with the new layout.
  DGToolSet* tools = view->GetToolSet();
  if (DGTool* tool = tools ? tools->GetActiveTool() : nullptr) tool->UpdateChartPts(false);
  Gdiplus::RectF area;
  ItemSteps::UniteOutline(area, &chart);
  ItemSteps::Repaint(*view, area);
}

}  // namespace ChartPageChange
