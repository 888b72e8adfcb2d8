// A data point's value changed by dragging the handle at its value end:
// the top of a column, the right end of a bar (the other end for a
// negative value), or the point itself of a line, area or point series.
#include <cmath>

#include "model/chart/DGChart.h"

using Gdiplus::PointF;

namespace {

// Shares of a whole cannot be dragged to a value of their own.
bool IsShareKind(int type) {
  return type == eChartStackColumnPer || type == eChartStackBarPer || type == eChartStackAreaPer ||
         type == eChartStackLinePer;
}

bool IsColumnKind(int type) { return type >= eChartColumn && type <= eChartStackBarPer; }

bool IsPointKind(int type) { return type >= eChartArea && type <= eChartPoint; }

// Whether the handle lies on the side of the point's rectangle toward
// which the value grows (away from the base for a positive value).
bool IsAtValueEnd(const DGDataPoint& point, PointF local, bool alongX, double pixelsPerValue) {
  const Gdiplus::RectF& r = point.m_rect;
  const double fromMiddle = alongX ? local.X - (r.X + r.Width / 2) : local.Y - (r.Y + r.Height / 2);
  const double growth = point.m_yValue < 0 ? -pixelsPerValue : pixelsPerValue;
  return fromMiddle * growth > 0;
}

}  // namespace

bool DGChart::BeginValueDrag(int pointIndex, PointF handle, ChartValueDrag& drag) const {
  const DGSeries* series = GetSeledSeries();
  const DGDataPoint* point = series ? series->GetPoints()[pointIndex] : nullptr;
  if (!point || point->m_empty || !std::isfinite(point->m_yValue)) return false;
  const int type = series->GetSeriesType();
  if (IsShareKind(type) || !(IsColumnKind(type) || IsPointKind(type))) return false;
  const bool bars = ChartKinds::IsBar(type);
  const DGAxis& axis = bars ? m_chartArea.m_axisX : m_chartArea.m_axisY;
  const double pixelsPerValue = double(axis.ValueToPixel(1)) - axis.ValueToPixel(0);
  if (pixelsPerValue == 0 || !std::isfinite(pixelsPerValue)) return false;
  PointF local = handle;
  ToLocal(local);
  if (IsColumnKind(type) && !IsAtValueEnd(*point, local, bars, pixelsPerValue)) return false;
  drag.series = m_selSeries;
  drag.point = pointIndex;
  drag.startValue = point->m_yValue;
  drag.valuePerUnit = 1 / pixelsPerValue;
  drag.step = axis.m_interval > 0 && axis.m_interval < ChartValue::kUnset ? axis.m_interval / 100 : 0;
  drag.alongX = bars;
  return true;
}

void DGChart::DragValue(const ChartValueDrag& drag, PointF press, PointF now) {
  const DGSeries* series = m_series[drag.series];
  DGDataPoint* point = series ? series->GetPoints()[drag.point] : nullptr;
  if (!point) return;
  ToLocal(press);
  ToLocal(now);
  const double moved = drag.alongX ? now.X - press.X : now.Y - press.Y;
  double value = drag.startValue + moved * drag.valuePerUnit;
  if (drag.step > 0) value = std::round(value / drag.step) * drag.step;
  point->m_yValue = value;
  CalcChartsParams();
}
