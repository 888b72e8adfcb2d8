/*
 * Undoes and redoes a change across a whole chart by swapping contents. The constructor copies the
 * chart's parts, and each exchange copies the live parts aside, puts the recorded ones on the
 * chart, then records the copies.
 */
#include "model/chart/ChartPartsAction.h"

#include <utility>

#include "model/chart/DGChart.h"

namespace {

// A series copy leaves the split mode behind, which this step restores too.
void AssignSeries(DGSeriesCollection& target, const DGSeriesCollection& source) {
  target.Assign(source);
  for (int i = 0; i < source.Count() && i < target.Count(); ++i)
    if (source[i] && target[i]) target[i]->m_splitMode = source[i]->m_splitMode;
}

}  // namespace

ChartPartsAction::ChartPartsAction(DGChart& chart, std::wstring name)
    : ChartAction(std::move(name), chart), m_legend(chart.GetLegend()), m_area(chart.GetChartArea()) {
  // Filled through AssignSeries rather than an initialiser so that the split modes are recorded
  // too.
  AssignSeries(m_series, chart.GetSeriesCollection());
  m_soloSeries = chart.GetSoloSeries();
}

bool ChartPartsAction::Exchange(DGChart& chart) {
  const DGLegend liveLegend(chart.GetLegend());
  const DGChartArea liveArea(chart.GetChartArea());
  DGSeriesCollection liveSeries;
  AssignSeries(liveSeries, chart.GetSeriesCollection());
  const int liveSolo = chart.GetSoloSeries();

  chart.GetLegend().Assign(m_legend);
  // The recorded parts are not the chart's own, so the legend, and the area below, are tied to
  // this chart again after assignment.
  chart.GetLegend().SetChart(&chart);
  chart.GetChartArea().Assign(m_area);
  chart.GetChartArea().SetChart(&chart);
  AssignSeries(chart.GetSeriesCollection(), m_series);
  chart.SetSoloSeries(m_soloSeries);

  m_legend.Assign(liveLegend);
  m_area.Assign(liveArea);
  AssignSeries(m_series, liveSeries);
  m_soloSeries = liveSolo;
  return true;
}
