/*
 * Ties an undo step to its chart by page and item ids rather than pointers, so the chart is looked
 * up anew on each pass. UnExecute serves both directions: it finds the chart, restores the
 * recorded pick, lets the derived class exchange settings, then lays out and repaints.
 */
#include "model/chart/ChartAction.h"

#include "model/chart/DGChart.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ItemStepHelpers.h"

ChartAction::ChartAction(std::wstring name, DGChart& chart) : Action(std::move(name), ItemSteps::DocumentOf(&chart)) {
  DGDocument* document = GetDocument();
  // Without a document the ids keep their zero defaults, and UnExecute stops at the same test.
  if (!document) return;
  document->SetModified(true);
  m_pageID = chart.GetPage()->GetID();
  m_chartID = chart.GetID();
  m_subItemType = chart.SelSubItemType();
  m_selSeries = chart.SelSeriesIndex();
  m_selPoint = chart.SelDataPointIndex();
}

void ChartAction::SetChartSel(DGChart& chart) const { chart.SelectSubItem(m_subItemType, m_selSeries, m_selPoint); }

bool ChartAction::UnExecute() {
  DGDocument* document = GetDocument();
  DGView* view = GetView();
  if (!document || !view) return false;
  DGPage* page = ItemSteps::FindPage(document, m_pageID);
  DGItem* item = page ? ItemSteps::ItemByID(*page, m_chartID) : nullptr;
  if (!item) return false;
  DGChart* chart = item->ObjToChart();
  if (!chart) return true;
  // Must come before Exchange: the axis and label steps find what to exchange through the chart's
  // current pick.
  SetChartSel(*chart);
  if (!Exchange(*chart)) return true;
  chart->CalcChartsParams();
  // The picked part came back with the exchange: its handles follow.
  DGToolSet* tools = view->GetToolSet();
  if (DGTool* tool = tools ? tools->GetActiveTool() : nullptr) tool->UpdateChartPts(true);
  Gdiplus::RectF area;
  ItemSteps::UniteOutline(area, chart);
  ItemSteps::Repaint(*view, area);
  document->SetModified(true);
  return true;
}
