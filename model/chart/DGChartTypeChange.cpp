// Chart type changes: the whole chart or its picked series becomes another
// kind. The kinds with axes combine on one plot; the single-series kinds
// (pie, pie with a second pie, funnel, pyramid and a doughnut of one
// series) show one series alone and switch all four axes off.
#include "model/chart/DGChart.h"

namespace {

enum class TypeFamily { Columns, Areas, Lines, Bars, SingleSeries, Doughnut, Other };

TypeFamily FamilyOfType(Chart_Type type) {
  if (type >= eChartColumn && type <= eChartStackColumnPer) return TypeFamily::Columns;
  if (ChartKinds::IsBar(type)) return TypeFamily::Bars;
  if (type >= eChartArea && type <= eChartStackAreaPer) return TypeFamily::Areas;
  if (type >= eChartLine && type <= eChartStackLinePer) return TypeFamily::Lines;
  if (type >= eChartPie && type <= eChartPyramid) return TypeFamily::SingleSeries;
  if (type == eChartDoughnut) return TypeFamily::Doughnut;
  return TypeFamily::Other;
}

// Whether a series of kind `type` may stay beside series of the requested
// kind when only one series was asked to change: columns, areas and lines
// share a plot with each other and with the point kind.
bool CombinesWith(Chart_Type requested, Chart_Type type) {
  if (type == requested || type == eChartPoint) return true;
  const TypeFamily family = FamilyOfType(type);
  switch (FamilyOfType(requested)) {
    case TypeFamily::Columns:
      return family == TypeFamily::Areas || family == TypeFamily::Lines;
    case TypeFamily::Areas:
      return family == TypeFamily::Lines || family == TypeFamily::Columns;
    case TypeFamily::Lines:
      return family == TypeFamily::Areas || family == TypeFamily::Columns;
    default:
      return false;
  }
}

bool HasType(const DGSeries& series, Chart_Type type, Drawing_Style_3D style3D) {
  return series.m_seriesType == type && series.m_drawingStyle3D == style3D;
}

}  // namespace

bool DGChart::SetChartType(Chart_Type type, Drawing_Style_3D style3D) {
  if (m_soloSeries >= 0)
    for (const auto& series : m_series.Items())
      if (series) series->m_visible = true;
  m_chartArea.m_axisX.m_enable = true;
  m_chartArea.m_axisY.m_enable = true;
  bool changed = true;
  switch (FamilyOfType(type)) {
    case TypeFamily::Columns:
    case TypeFamily::Areas:
    case TypeFamily::Lines:
      changed = SetAxisSeriesType(type, style3D, false);
      break;
    case TypeFamily::Bars:
      changed = SetAxisSeriesType(type, style3D, true);
      break;
    case TypeFamily::SingleSeries:
      SetAxesEnabled(false);
      changed = SetSoloSeriesType(GetSeledSeries() ? m_selSeries : 0, type, style3D);
      break;
    case TypeFamily::Doughnut:
      SetAxesEnabled(false);
      if (!GetSeledSeries() && m_soloSeries == -1) {
        for (const auto& series : m_series.Items())
          if (series) series->SetSeriesType(type, style3D);
      } else {
        changed = SetSoloSeriesType(GetSeledSeries() ? m_selSeries : m_soloSeries, type, style3D);
      }
      break;
    case TypeFamily::Other:
      break;
  }
  // The series just shown again and the axes just switched on need a
  // layout even when no kind changed.
  CalcChartsParams();
  return changed;
}

bool DGChart::SetAxisSeriesType(Chart_Type type, Drawing_Style_3D style3D, bool bars) {
  m_soloSeries = -1;
  const DGSeries* picked = GetSeledSeries();
  if (picked && HasType(*picked, type, style3D)) return false;
  for (const auto& series : m_series.Items()) {
    if (!series) continue;
    // Asked for one series, the series that already combine with the
    // request in the same 3-D style keep their kinds.
    const bool keeps =
        picked && !bars && series->m_drawingStyle3D == style3D && CombinesWith(type, series->m_seriesType);
    if (!keeps) series->SetSeriesType(type, style3D);
  }
  m_chartArea.m_axisX.m_labels.Clear();
  m_chartArea.m_axisY.m_labels.Clear();
  SetSampleCategories(bars ? m_chartArea.m_axisY : m_chartArea.m_axisX);
  return true;
}

bool DGChart::SetSoloSeriesType(int target, Chart_Type type, Drawing_Style_3D style3D) {
  DGSeries* series = m_series[target];
  if (!series) return false;
  m_soloSeries = target;
  // Every other series is hidden again even when the target keeps its
  // kind, so a repeated request leaves the chart showing one series.
  for (const auto& other : m_series.Items())
    if (other && other.get() != series) other->m_visible = false;
  if (HasType(*series, type, style3D)) return false;
  series->SetSeriesType(type, style3D);
  return true;
}

void DGChart::SetAxesEnabled(bool enable) {
  for (int type = eAxisPrimaryY; type <= eAxisPrimaryX; ++type) m_chartArea.GetAxis(type)->m_enable = enable;
}

void DGChart::SetPointWidth(float width) {
  for (const auto& series : m_series.Items())
    if (series) series->SetBasis(width);
  CalcChartsParams();
}
