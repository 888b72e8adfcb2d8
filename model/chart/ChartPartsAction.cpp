#include "model/chart/ChartPartsAction.h"

#include <utility>

#include "model/chart/DGChart.h"

ChartPartsAction::ChartPartsAction(DGChart& chart, std::wstring name)
    : ChartAction(std::move(name), chart), m_legend(chart.GetLegend()), m_area(chart.GetChartArea()) {
  m_series.Assign(chart.GetSeriesCollection());
  m_soloSeries = chart.GetSoloSeries();
}

bool ChartPartsAction::Exchange(DGChart& chart) {
  const DGLegend liveLegend(chart.GetLegend());
  const DGChartArea liveArea(chart.GetChartArea());
  DGSeriesCollection liveSeries;
  liveSeries.Assign(chart.GetSeriesCollection());
  const int liveSolo = chart.GetSoloSeries();

  chart.GetLegend().Assign(m_legend);
  chart.GetLegend().SetChart(&chart);
  chart.GetChartArea().Assign(m_area);
  chart.GetChartArea().SetChart(&chart);
  chart.GetSeriesCollection().Assign(m_series);
  chart.SetSoloSeries(m_soloSeries);

  m_legend.Assign(liveLegend);
  m_area.Assign(liveArea);
  m_series.Assign(liveSeries);
  m_soloSeries = liveSolo;
  return true;
}
