#include "model/chart/ChartSeriesAction.h"

#include "model/chart/DGChart.h"

namespace {

// A series copy leaves the split mode behind, which this step restores too.
void AssignSeries(DGSeriesCollection& target, const DGSeriesCollection& source) {
  target.Assign(source);
  for (int i = 0; i < source.Count() && i < target.Count(); ++i)
    if (source[i] && target[i]) target[i]->m_splitMode = source[i]->m_splitMode;
}

}  // namespace

ChartSeriesAction::ChartSeriesAction(DGChart& chart, std::wstring name) : ChartAction(std::move(name), chart) {
  if (!GetDocument()) return;
  AssignSeries(m_series, chart.GetSeriesCollection());
  m_area.Assign(chart.GetChartArea());
}

bool ChartSeriesAction::Exchange(DGChart& chart) {
  DGSeriesCollection liveSeries;
  AssignSeries(liveSeries, chart.GetSeriesCollection());
  AssignSeries(chart.GetSeriesCollection(), m_series);
  AssignSeries(m_series, liveSeries);
  const DGChartArea liveArea(chart.GetChartArea());
  DGChartArea& area = chart.GetChartArea();
  area.Assign(m_area);
  // Assigning a plot area lets go of its chart.
  area.SetChart(&chart);
  m_area.Assign(liveArea);
  return true;
}
