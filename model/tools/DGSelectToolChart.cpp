// The pointer tool on a handle of a selected data chart's picked series or
// point: a drag of the handle at a point's value end changes that value.
// The press only arms the drag (a click there still picks a part); the
// first move files the chart's step with the chart as it was, each move
// sets the value and lays the chart out again, so undo takes the whole
// drag back at once.
#include "model/chart/ChartPartsAction.h"
#include "model/chart/DGChart.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

using Gdiplus::PointF;

namespace {

constexpr wchar_t kChartValueStepName[] = L"Data Point Value";

}  // namespace

DGChart* DGSelectTool::GetSelectedChart() const {
  DGItem* selected = GetActiveObj();
  return selected ? selected->ObjToChart() : nullptr;
}

void DGSelectTool::PressOnChartHandle(const DGCtrlPoint& handle) {
  const DGChart* chart = GetSelectedChart();
  m_chartDrag = ChartValueDrag();
  if (chart && chart->BeginValueDrag(handle.GetSpecial(), handle.GetPos(), m_chartDrag)) {
    SetOperateState(kOperateOnChartValue);
    return;
  }
  // Any other handle of the part is a place on the chart like its body.
  SetHitResult(0);
}

void DGSelectTool::DragChartValue(PointF point) {
  DGChart* chart = GetSelectedChart();
  DGPage* page = chart ? chart->GetPage() : nullptr;
  DGDocument* document = page ? page->GetDocument() : nullptr;
  if (!document) return;
  if (GetOperateState() == kOperateOnChartValue) {
    ActionManager& steps = document->GetActionManager();
    steps.EmptyRedoStack();
    steps.AddUndoAction(new ChartPartsAction(*chart, kChartValueStepName));
    SetOperateState(kOperateDraggingChartValue);
  }
  SetNowPoint(point);
  SetLastPoint(point);
  const Gdiplus::RectF before = chart->GetOutline();
  chart->DragValue(m_chartDrag, GetPressPoint(), point);
  UpdateChartPts(false);
  Gdiplus::RectF dirty;
  Gdiplus::RectF::Union(dirty, before, chart->GetOutline());
  ToolInvalidateShapes(dirty, true, true);
}
