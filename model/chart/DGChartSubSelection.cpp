// Picking a part of the chart under a click (the legend first, then data
// labels, then data points, then the axes and the plot area), and the
// outline and handles of the picked part in page coordinates.
#include <memory>

#include "model/chart/DGChart.h"
#include "model/core/SubSelection.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::Rect;

namespace {

struct ChartSubSelection : SubSelection {
  int kind = 0;
  int series = -1;
  int point = -1;
};

GraphicsPath RectPath(const Rect& r) {
  GraphicsPath path;
  path.AddRectangle(Gdiplus::RectF(float(r.X), float(r.Y), float(r.Width), float(r.Height)));
  return path;
}

}  // namespace

// A first click on a series' point (or label) picks the series (or all
// its labels); a second click on that series picks the one point (or
// label); a click on another of them moves to it, and on the same one
// again goes back to the series.
int DGChart::RefinedKind(int whole, int single, int series, int point, int previousKind, int previousSeries,
                         int previousPoint) {
  const bool sameSeries = series == previousSeries;
  if (sameSeries && previousKind == whole) return single;
  if (sameSeries && previousKind == single && point != previousPoint) return single;
  return whole;
}

void DGChart::SelectSubItem(PointF pagePoint) {
  const int previousKind = m_subItemType, previousSeries = m_selSeries, previousPoint = m_selPoint;
  SelectSubItem(kSubNone, -1, -1);
  PointF at = pagePoint;
  ToLocal(at);
  DGSeries* solo = m_soloSeries >= 0 ? m_series[m_soloSeries] : nullptr;

  if (m_legend.m_enable) {
    const int entry = m_legend.IsOnLegendItem(at);
    if (entry >= 0) {
      if (solo)
        SelectSubItem(kSubPoint, m_soloSeries, entry);
      else
        SelectSubItem(kSubSeries, entry, -1);
      return;
    }
    if (entry == -1) {
      SelectSubItem(kSubLegend, -1, -1);
      return;
    }
  }

  const auto pick = [&](int whole, int single, bool labels) {
    int point = -1;
    int series = -1;
    if (solo) {
      point = labels ? solo->IsOnDataPointLabel(at) : solo->IsOnDataPoint(at);
      series = point >= 0 ? m_soloSeries : -1;
    } else {
      series = labels ? m_series.IsOnDataPointLabel(at, point) : m_series.IsOnDataPoint(at, point);
    }
    if (series < 0) return false;
    SelectSubItem(RefinedKind(whole, single, series, point, previousKind, previousSeries, previousPoint), series,
                  point);
    return true;
  };
  if (pick(kSubSeriesLabels, kSubPointLabel, true) || pick(kSubSeries, kSubPoint, false)) return;
  SelectSubItem(m_chartArea.IsOnChartItem(at), -1, -1);
}

bool DGChart::GetSubItemPath(GraphicsPath& path) const {
  if (m_subItemType == kSubNone) return false;
  const DGSeries* series = GetSeledSeries();
  GraphicsPath part;
  switch (m_subItemType) {
    case kSubSeries:
    case kSubPoint:
      if (series) series->GetProfilePath(part, m_subItemType == kSubSeries ? -1 : m_selPoint);
      break;
    case kSubSeriesLabels:
    case kSubPointLabel:
      if (series) series->GetLabelProfilePath(part, m_subItemType == kSubSeriesLabels ? -1 : m_selPoint);
      break;
    case kSubLegend:
      part = RectPath(m_legend.m_area);
      break;
    case kSubPlotArea:
      part = RectPath(m_chartArea.m_plotRect);
      break;
    default:
      if (const DGAxis* axis = GetSeledAxis()) part = RectPath(axis->m_rect);
      break;
  }
  Gdiplus::Matrix toPage;
  GetGlobalTransformWithoutScale(toPage);
  part.Transform(&toPage);
  PathInt(part);
  path.AddPath(&part, false);
  return true;
}

int DGChart::GetControlPoints(std::vector<PointF>& handles, std::vector<int>& kinds, std::vector<float>& values) const {
  const size_t first = handles.size();
  int code = 0;
  const auto sideMiddles = [&](const Rect& r) {
    handles.emplace_back(r.X + r.Width / 2.0f, float(r.Y));
    handles.emplace_back(float(r.X + r.Width), r.Y + r.Height / 2.0f);
    handles.emplace_back(r.X + r.Width / 2.0f, float(r.Y + r.Height));
    handles.emplace_back(float(r.X), r.Y + r.Height / 2.0f);
  };
  const DGSeries* series = GetSeledSeries();
  switch (m_subItemType) {
    case kSubNone:
      return 0;
    case kSubSeries:
    case kSubPoint:
      if (!series) return 0;
      code = series->GetControlPoints(handles, kinds, values, m_subItemType == kSubSeries ? -1 : m_selPoint);
      break;
    case kSubSeriesLabels:
    case kSubPointLabel:
      if (series) series->GetLabelControlPoints(handles, m_subItemType == kSubSeriesLabels ? -1 : m_selPoint);
      code = 2;
      break;
    case kSubLegend:
      sideMiddles(m_legend.m_area);
      code = 3;
      break;
    case kSubPlotArea:
      sideMiddles(m_chartArea.m_plotRect);
      code = 3;
      break;
    default:
      if (const DGAxis* axis = GetSeledAxis()) {
        const Rect& r = axis->m_rect;
        handles.emplace_back(float(r.X), float(r.Y));
        handles.emplace_back(float(r.X + r.Width), float(r.Y));
        handles.emplace_back(float(r.X + r.Width), float(r.Y + r.Height));
        handles.emplace_back(float(r.X), float(r.Y + r.Height));
      }
      code = 2;
      break;
  }
  for (size_t i = first; i < handles.size(); ++i) ToWorld(handles[i]);
  return code;
}

std::unique_ptr<SubSelection> DGChart::SaveSubSelection() const {
  auto saved = std::make_unique<ChartSubSelection>();
  saved->kind = m_subItemType;
  saved->series = m_selSeries;
  saved->point = m_selPoint;
  return saved;
}

// The recorded part is picked again, for the redo too: the saved formats
// are that part's, and a redo on another part would change a part the undo
// cannot give back.
void DGChart::RestoreSubSelection(const SubSelection& saved) {
  if (const auto* part = dynamic_cast<const ChartSubSelection*>(&saved))
    SelectSubItem(part->kind, part->series, part->point);
}
