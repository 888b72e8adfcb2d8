/*
 * Undoes and redoes a legend change by swapping: each exchange puts the recorded fields on the
 * legend and records those it found there, so a second exchange reverses the first.
 */
#include "model/chart/ChartLegendAction.h"

#include "model/chart/DGChart.h"

namespace {

// The values are matched by position, so their order must stay that of the fields in LegendFields.
ChartLegendAction::LegendFields LegendFieldsOf(const DGLegend& legend) {
  return {legend.m_enable, legend.m_insideChartArea, legend.m_reversed,  legend.m_autoLayout,
          legend.m_style,  legend.m_docking,         legend.m_alignment, legend.GetLegendItems()};
}

}  // namespace

ChartLegendAction::ChartLegendAction(DGChart& chart, std::wstring name) : ChartAction(std::move(name), chart) {
  if (GetDocument()) m_fields = LegendFieldsOf(chart.GetLegend());
}

bool ChartLegendAction::Exchange(DGChart& chart) {
  DGLegend& legend = chart.GetLegend();
  // Taken before the first write below, or the state to return to would be lost.
  const LegendFields live = LegendFieldsOf(legend);
  // The items first: a mask of value columns switches the style to
  // columns, which the recorded style then overrides.
  legend.SetLegendItems(m_fields.items);
  legend.m_enable = m_fields.enable;
  legend.m_insideChartArea = m_fields.insideChartArea;
  legend.m_reversed = m_fields.reversed;
  legend.m_autoLayout = m_fields.autoLayout;
  legend.m_style = m_fields.style;
  legend.m_docking = m_fields.docking;
  legend.m_alignment = m_fields.alignment;
  m_fields = live;
  return true;
}
