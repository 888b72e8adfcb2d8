// The geometry of funnels and pyramids: one segment per point, stacked from
// the first point at the top, and the labels beside the segments or the
// plot. Each point keeps its segment in its box (top edge), its sweep
// angle (bottom width), its start angle and offset (the half-heights of
// the bottom and top faces).
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/chart/FunnelLayout.h"

using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace {

struct Stacked {
  std::vector<DGDataPoint*> points;  // the points that are not null
  std::vector<double> values;
};

Stacked PresentPoints(const DGSeries& series) {
  Stacked stacked;
  for (const auto& point : series.GetPoints().Items()) {
    if (!point) continue;
    stacked.points.push_back(point.get());
    stacked.values.push_back(point->m_empty || !std::isfinite(point->m_yValue) ? 0 : point->m_yValue);
  }
  return stacked;
}

float WidestLabel(const std::vector<SizeF>& sizes) {
  float widest = 0;
  for (const SizeF& size : sizes) widest = std::max(widest, size.Width);
  return widest;
}

funnel_layout::Settings SettingsOf(const DGSeries& series, bool pyramid) {
  funnel_layout::Settings settings;
  settings.solid = series.m_drawingStyle3D == eDraw3DCone || series.m_drawingStyle3D == eDraw3DSquare;
  settings.stepped = !pyramid && series.m_drawingStyle == eDrawFunnelProfile;
  settings.rotation = series.GetRotationAngle();
  settings.gap = series.GetGapDepth();
  settings.neckWidth = series.GetNeckWidth();
  settings.neckHeight = series.GetNeckHeight();
  return settings;
}

void Store(DGDataPoint& point, const FunnelSegment& s) {
  point.m_rect = RectF(s.x, s.y, s.topWidth, s.height);
  point.m_sweepAngle = s.bottomWidth;
  point.m_offset = s.topRadius;
  point.m_startAngle = s.bottomRadius;
}

}  // namespace

void DGChart::CalcFunnelStack(Gdiplus::Graphics& g, DGSeries& series, bool pyramid) {
  const Stacked stacked = PresentPoints(series);
  if (stacked.points.empty()) return;
  const Gdiplus::Rect& box = m_chartArea.m_plotRect;
  const RectF plot(float(box.X), float(box.Y), float(box.Width), float(box.Height));
  const std::vector<SizeF> all = MeasureLabels(g, series, {plot.Width * 0.34f, plot.Height});
  std::vector<SizeF> sizes;
  std::vector<funnel_layout::LabelInput> labels;
  for (size_t i = 0; i < series.GetPoints().Items().size(); ++i) {
    const DGDataPoint* point = series.GetPoints().Items()[i].get();
    if (!point) continue;
    sizes.push_back(all[i]);
    labels.push_back({point->m_labelStyle, all[i]});
  }

  // Room on the right for labels beside the segments or beside the plot.
  float margin = 0;
  if (series.m_labelStyle == eLabelOutside) margin = pyramid ? sizes.back().Width + 4 : sizes.front().Width;
  if (series.m_labelStyle == eLabelBeside) margin = WidestLabel(sizes) + 10;
  const float width = std::max(std::trunc(plot.Width - margin), 0.0f);

  const funnel_layout::Settings settings = SettingsOf(series, pyramid);
  const std::vector<FunnelSegment> segments =
      pyramid ? funnel_layout::PyramidSegments(stacked.values, plot, width, settings)
              : funnel_layout::FunnelSegments(stacked.values, plot, width, settings);
  for (size_t i = 0; i < segments.size(); ++i) Store(*stacked.points[i], segments[i]);

  funnel_layout::LabelRule rule;
  rule.column = plot.X + width + 10;
  rule.heightShare = pyramid ? 0.5f : 0.45f;
  rule.sideShare = pyramid ? 0.25f : 0.225f;
  rule.stepped = settings.stepped;
  rule.solid = settings.solid;
  rule.rotation = settings.rotation;
  rule.pyramid = pyramid;
  const std::vector<RectF> boxes = funnel_layout::SegmentLabels(segments, labels, rule);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (stacked.points[i]->m_labelStyle != eLabelNone) stacked.points[i]->m_labelRect = boxes[i];
}

void DGChart::CalcFunnel(Gdiplus::Graphics& g, DGSeries& series) { CalcFunnelStack(g, series, false); }

void DGChart::CalcPyramid(Gdiplus::Graphics& g, DGSeries& series) { CalcFunnelStack(g, series, true); }
