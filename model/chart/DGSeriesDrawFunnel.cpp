// Funnels and pyramids drawn: their segments flat, as cones or as square
// solids, then every label with its leader line when it stands beside the
// plot.
#include <cmath>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/chart/DataLabels.h"
#include "model/chart/FunnelPainter.h"
#include "model/chart/SeriesFormats.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::Graphics;
using Gdiplus::PointF;

namespace {

// Funnels and pyramids share one path, DrawStack, and a flag tells them apart. It first turns the
// points into segment inputs and paints them in a single call, then draws the labels, so that no
// segment can cover one. Labels are still drawn when the 3-D style yields no figure.
constexpr Gdiplus::ARGB kLeaderGrey = 0xFF808080;

// The segment borrows fields that hold angles for the circular kinds: m_sweepAngle carries the
// segment's second width here, not an angle.
FunnelSegment SegmentOf(const DGDataPoint& point) {
  return FunnelSegment{point.m_rect.X,     point.m_rect.Y, point.m_rect.Width, point.m_rect.Height,
                       point.m_sweepAngle, point.m_offset, point.m_startAngle};
}

bool HasPresentPoint(const DGSeries& series) {
  for (const auto& point : series.GetPoints().Items())
    if (point) return true;
  return false;
}

void PaintSegments(Graphics& g, const DGSeries& series, bool pyramid) {
  FunnelForm form = FunnelForm::kFlat;
  if (series.m_drawingStyle3D == eDraw3DCone)
    form = FunnelForm::kCone;
  else if (series.m_drawingStyle3D == eDraw3DSquare)
    form = FunnelForm::kSquare;
  else if (series.m_drawingStyle3D != eDraw3DFlat)
    return;  // a 3-D style neither form knows draws no figure
  std::vector<FunnelSegmentInput> inputs;
  for (const auto& point : series.GetPoints().Items()) {
    FunnelSegmentInput input;
    // A null point still gets an entry, marked as not present, so that the inputs keep the indices
    // of the points.
    input.present = point != nullptr;
    if (point) {
      input.segment = SegmentOf(*point);
      input.fill = series_formats::Fill(*point, series);
      input.border = series_formats::OwnBorder(*point);
    }
    inputs.push_back(input);
  }
  // Steps belong to the funnel's profile style alone; a pyramid also passes 0 as its neck height.
  const bool stepped = !pyramid && series.m_drawingStyle == eDrawFunnelProfile;
  const FunnelLook look{form, pyramid, stepped, series.GetRotationAngle(), pyramid ? 0 : series.GetNeckHeight()};
  PaintFunnelSegments(g, look, inputs);
}

// Where the leader of a label beside the plot leaves the segment.
PointF LeaderAnchor(const DGSeries& series, int index, bool pyramid) {
  const auto& points = series.GetPoints().Items();
  const FunnelSegment s = SegmentOf(*points[static_cast<size_t>(index)]);
  // Each side takes half of the width difference over the full height, so a quarter at mid-height:
  // widths 40 and 80 put the anchor at x + 50.
  if (pyramid)
    return PointF(s.x + s.topWidth + 0.25f * (s.bottomWidth - s.topWidth), std::round(s.y + 0.5f * s.height));
  // The same slope a little higher up: at 0.45 of the height the side has moved by 0.225 of the
  // difference, so widths 100 and 60 give x + 91.
  if (series.m_drawingStyle != eDrawFunnelProfile)
    return PointF(s.x + s.topWidth + 0.225f * (s.bottomWidth - s.topWidth), std::round(s.y + 0.45f * s.height));
  // The profile's last point has no height: its leader starts where the
  // segment before it ends.
  float y = std::round(s.y);
  const bool last = static_cast<size_t>(index) + 1 == points.size();
  if (last && index > 0 && points[static_cast<size_t>(index) - 1]) {
    const DGDataPoint& before = *points[static_cast<size_t>(index) - 1];
    y = std::round(before.m_rect.Y + before.m_rect.Height);
  }
  return PointF(s.x + s.topWidth, y);
}

void DrawSegmentLabels(Graphics& g, const DGSeries& series, bool pyramid) {
  const auto& points = series.GetPoints().Items();
  Gdiplus::Pen leader(Gdiplus::Color(kLeaderGrey), 1);
  for (size_t i = 0; i < points.size(); ++i) {
    const DGDataPoint* point = points[i].get();
    if (!point || point->m_labelStyle == eLabelNone) continue;
    if (point->m_labelStyle == eLabelBeside) {
      const Gdiplus::RectF& box = point->m_labelRect;
      // The leader ends at the middle of the label box's left edge and is drawn before the label.
      g.DrawLine(&leader, LeaderAnchor(series, static_cast<int>(i), pyramid),
                 PointF(box.X, std::round(box.Y + box.Height / 2)));
    }
    DrawDataLabel(g, *point, series, LabelTurn::kUpright);
  }
}

void DrawStack(Graphics& g, const DGSeries& series, bool pyramid) {
  // A series without points, or with null ones only, draws nothing.
  if (!HasPresentPoint(series)) return;
  PaintSegments(g, series, pyramid);
  DrawSegmentLabels(g, series, pyramid);
}

}  // namespace

void DGSeries::DrawFunnel(Graphics& g) const { DrawStack(g, *this, false); }

void DGSeries::DrawPyramid(Graphics& g) const { DrawStack(g, *this, true); }
