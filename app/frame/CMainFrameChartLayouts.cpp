// The chart layouts the program offers: the frame keeps one list, loaded
// for the chart the views ask about, so it always belongs to the chart
// shown last.
#include "app/frame/CMainFrame.h"
#include "app/view/events/ChartLayoutQuery.h"
#include "model/chart/DGChart.h"
#include "model/core/DGItem.h"
#include "model/render/DGView.h"

void CMainFrame::BindChartLayouts() { Bind(EVT_CHART_LAYOUTS, &CMainFrame::OnChartLayoutQuery, this); }

void CMainFrame::UpdateChartLayoutGallery(const DGChart& chart) { m_chartLayouts.LoadChartLayouts(chart); }

const ChartLayoutCollection* CMainFrame::ActiveChartLayouts() {
  auto* view = GetActiveEditorView();
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  const DGChart* chart = active ? active->ObjToChart() : nullptr;
  if (!chart) return nullptr;
  UpdateChartLayoutGallery(*chart);
  return &m_chartLayouts.GetLayouts();
}

void CMainFrame::OnChartLayoutQuery(ChartLayoutQuery& query) {
  UpdateChartLayoutGallery(query.GetChart());
  query.library = &m_chartLayouts;
}
