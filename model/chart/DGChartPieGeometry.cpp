// The geometry of the circular kinds: pies flat or tilted, doughnut rings
// nested from the outside in, and the pie with a second pie; slices of
// values that total zero are left without sweep.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/chart/DataLabels.h"
#include "model/chart/PieLayout.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;
using pie_layout::PieDisc;
using pie_layout::SliceArc;

namespace {

// Empty points and values that are not numbers take no part of a pie.
double PieValue(const DGDataPoint& point) {
  return point.m_empty || !std::isfinite(point.m_yValue) ? 0 : point.m_yValue;
}

// Callers must expect a total of 0, since empty points and an empty series add nothing.
double PieTotal(const DGSeries& series) {
  double total = 0;
  for (const auto& point : series.GetPoints().Items())
    if (point) total += PieValue(*point);
  return total;
}

// Starts at 0, so negative offsets do not count; an offset that is not finite is passed over.
float LargestOffset(const DGSeries& series) {
  float largest = 0;
  for (const auto& point : series.GetPoints().Items())
    if (point && std::isfinite(point->m_offset)) largest = std::max(largest, point->m_offset);
  return largest;
}

RectF PlotBox(const Gdiplus::Rect& plot) {
  return RectF(float(plot.X), float(plot.Y), float(plot.Width), float(plot.Height));
}

// The box less the room the outside labels need: `times` their margins on
// each side.
RectF WithoutLabelRoom(RectF box, const std::vector<SizeF>& sizes, const DGSeries& series, float times) {
  std::vector<pie_layout::MeasuredLabel> labels;
  const auto& points = series.GetPoints().Items();
  // sizes has an entry for null points too, so the index i fits both lists.
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i]) labels.push_back({points[i]->m_labelStyle, sizes[i]});
  const pie_layout::LabelMargins margins = pie_layout::OutsideLabelMargins(labels);
  // Margins of 30.7 by 12.2 with times 2 take 60 pixels from the left and right and 24 from the
  // top and bottom, so the box loses 120 in width and 48 in height.
  const float w = std::trunc(margins.width) * times, h = std::trunc(margins.height) * times;
  return RectF(box.X + w, box.Y + h, box.Width - 2 * w, box.Height - 2 * h);
}

// A flat pie ignores m_rate and m_plotDist; they shape the disc only in the other 3D styles.
PieDisc DiscOf(const DGSeries& series, const RectF& box, float largestOffset) {
  if (series.m_drawingStyle3D == eDraw3DFlat) return pie_layout::FlatPie(box, largestOffset);
  return pie_layout::TiltedPie(box, largestOffset, series.m_rate, series.m_plotDist);
}

// Angles and boxes of the points from the first slice's start.
void LayOutSlices(DGSeries& series, const PieDisc& disc, float start, bool exploding) {
  std::vector<double> values;
  // Null points go in as 0 rather than being dropped, so that arcs[i] still belongs to points[i].
  for (const auto& point : series.GetPoints().Items()) values.push_back(point ? PieValue(*point) : 0);
  const std::vector<SliceArc> arcs = pie_layout::SlicesOfValues(values, start, PieTotal(series));
  const auto& points = series.GetPoints().Items();
  for (size_t i = 0; i < points.size(); ++i) {
    DGDataPoint* point = points[i].get();
    if (!point) continue;
    point->m_startAngle = arcs[i].start;
    point->m_sweepAngle = arcs[i].sweep;
    // Without exploding, the point's own offset is ignored and the slice stays on the common disc.
    point->m_rect = pie_layout::SliceEllipseBox(disc, arcs[i], exploding ? point->m_offset : 0);
  }
}

PointF BoxCentre(const RectF& box) { return PointF(box.X + box.Width / 2, box.Y + box.Height / 2); }

// The label is placed around the centre of the point's own box instead of the disc's, so it goes
// along with an exploded slice. The angles and box from LayOutSlices must be set first.
void PlacePieLabel(DGDataPoint& point, SizeF size, float radius, float radiusY, bool tilted) {
  if (point.m_labelStyle == eLabelNone) return;
  // The label aims at the middle of the slice: a start of 30 and a sweep of 90 give 75.
  const float middle = point.m_startAngle + point.m_sweepAngle / 2;
  const pie_layout::LabelPlace place =
      pie_layout::PieLabel(point.m_labelStyle, BoxCentre(point.m_rect), middle, radius, radiusY, size, tilted);
  point.m_labelRect = place.box;
  point.m_labelFont.angle = place.rotation;
}

}  // namespace

// Returns one size per point, null ones included, so callers can index the result like the points.
std::vector<SizeF> DGChart::MeasureLabels(Gdiplus::Graphics& g, DGSeries& series, SizeF layout) {
  std::vector<SizeF> sizes;
  for (const auto& point : series.GetPoints().Items()) {
    if (!point || point->m_labelStyle == eLabelNone) {
      // A zero size holds the place of a point that has no label.
      sizes.emplace_back();
      continue;
    }
    // Placing a label stores its rotation in the same font, so the angle of the last pass is
    // cleared before measuring.
    point->m_labelFont.angle = 0;
    sizes.push_back(MeasureDataLabel(g, *point, layout));
  }
  return sizes;
}

void DGChart::CalcPie(Gdiplus::Graphics& g, DGSeries& series) {
  const RectF plot = PlotBox(m_chartArea.m_plotRect);
  // Labels are measured first because the room they need decides the disc, the disc decides the
  // slices, and the slices decide where the labels go.
  const std::vector<SizeF> sizes = MeasureLabels(g, series, {plot.Width * 0.34f, plot.Height});
  const RectF box = WithoutLabelRoom(plot, sizes, series, 1);
  const PieDisc disc = DiscOf(series, box, LargestOffset(series));
  series.m_center = disc.centre;
  series.m_radius = disc.radius;
  series.m_innerRadius = 0;
  LayOutSlices(series, disc, series.GetStartAngle(), true);
  const bool tilted = series.m_drawingStyle3D != eDraw3DFlat;
  const auto& points = series.GetPoints().Items();
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i]) PlacePieLabel(*points[i], sizes[i], disc.radius, disc.radiusY, tilted);
}

void DGChart::CalcDoughnut(Gdiplus::Graphics& g, DGSeries& outer) {
  // All rings are laid out in this one call, with the outermost being the series the layout
  // reached first.
  const std::vector<DGSeries*> rings = FamilyOf(outer);
  const RectF plot = PlotBox(m_chartArea.m_plotRect);
  const SizeF layout(plot.Width * 0.34f, plot.Height);
  const std::vector<SizeF> outerSizes = MeasureLabels(g, outer, layout);
  // Only the outer ring's labels and offsets reduce the disc; the inner rings have to fit into
  // what is left.
  const RectF box = WithoutLabelRoom(plot, outerSizes, outer, 1);
  const PieDisc disc = DiscOf(outer, box, LargestOffset(outer));
  // The band between the outer edge and the hole is split evenly: a radius of 100, an inner rate
  // of 0.4 and three rings give 20 each, so the rings start at 100, 80 and 60 around a hole of 40.
  // FamilyOf returns at least the outer series, so the divisor is not 0.
  const float thickness = (disc.radius - disc.radius * outer.m_innerRate) / float(rings.size());
  // Every ring keeps the disc's ratio of height to width; a disc without radius would divide by
  // zero and takes 1.
  const float tilt = disc.radius > 0 ? disc.radiusY / disc.radius : 1;
  const bool tilted = outer.m_drawingStyle3D != eDraw3DFlat;
  float radius = disc.radius;
  for (size_t k = 0; k < rings.size(); ++k) {
    DGSeries& ring = *rings[k];
    const PieDisc ringDisc{disc.centre, radius, radius * tilt};
    ring.m_center = disc.centre;
    ring.m_radius = radius;
    ring.m_innerRadius = std::max(radius - thickness, 0.0f);
    // Offsets apply to the outermost ring alone, as an inner slice moved outwards would run into
    // the ring around it.
    LayOutSlices(ring, ringDisc, ring.GetStartAngle(), k == 0);
    const std::vector<SizeF> sizes = k == 0 ? outerSizes : MeasureLabels(g, ring, layout);
    const auto& points = ring.GetPoints().Items();
    for (size_t i = 0; i < points.size(); ++i) {
      DGDataPoint* point = points[i].get();
      if (!point || point->m_labelStyle == eLabelNone) continue;
      const float middle = point->m_startAngle + point->m_sweepAngle / 2;
      const pie_layout::LabelPlace place =
          pie_layout::RingLabel(point->m_labelStyle, BoxCentre(point->m_rect), middle, ring.m_radius, ringDisc.radiusY,
                                ring.m_innerRadius, sizes[i], tilted);
      point->m_labelRect = place.box;
      point->m_labelFont.angle = place.rotation;
    }
    // The next ring begins exactly where this one ends.
    radius = ring.m_innerRadius;
  }
  MarkDone(rings);
}

void DGChart::CalcMultiPie(Gdiplus::Graphics& g, DGSeries& series) {
  const RectF plot = PlotBox(m_chartArea.m_plotRect);
  const std::vector<SizeF> sizes = MeasureLabels(g, series, {plot.Width * 0.34f, plot.Height});
  const RectF box = WithoutLabelRoom(plot, sizes, series, 2);
  const double total = PieTotal(series);
  const auto& points = series.GetPoints().Items();

  // Small shares go to the second pie, unless the points keep their own.
  if (series.m_splitMode == 0) {
    for (const auto& point : points) {
      if (!point) continue;
      // With a total of 200 and a basis of 0.1, a value of 15 has the share 0.075 and goes to the
      // second pie, while 60 stays in the main one. If the total is 0 or not finite, all points go
      // to the main pie.
      const bool small = total != 0 && std::isfinite(total) && PieValue(*point) / total <= series.GetBasis();
      point->m_pieGroup = small ? 2 : 1;
    }
  }
  const DGDataPoint* firstSecond = nullptr;
  double secondTotal = 0;
  float mainLargest = 0, secondLargest = 0;
  for (const auto& point : points) {
    if (!point) continue;
    const float offset = std::isfinite(point->m_offset) ? std::max(point->m_offset, 0.0f) : 0;
    if (point->m_pieGroup == 2) {
      if (!firstSecond) firstSecond = point.get();
      secondTotal += PieValue(*point);
      secondLargest = std::max(secondLargest, offset);
    } else {
      mainLargest = std::max(mainLargest, offset);
    }
  }
  // The aggregate slice stands for the second pie in the main one.
  if (!series.m_otherPoint) {
    series.m_otherPoint = std::make_unique<DGDataPoint>();
    if (firstSecond) series.m_otherPoint->m_fill = firstSecond->m_fill;
    series.m_otherPoint->m_labelStyle = series.m_labelStyle;
    series.m_otherPoint->m_series = &series;
  }
  DGDataPoint& other = *series.m_otherPoint;
  other.m_yValue = secondTotal;
  other.m_pieGroup = 1;
  // The aggregate slice can be pulled out too, so its offset counts towards the main pie's room.
  if (std::isfinite(other.m_offset)) mainLargest = std::max(mainLargest, other.m_offset);

  // Both pies side by side: the second q times the main one's radius, p
  // main radii apart.
  const float q = series.m_rate, p = series.GetPlotDist();
  // The width of the whole figure in main radii: without offsets, with q 0.5 and p 0.4, it is 2 +
  // 1 + 0.4 = 3.4.
  const float across = (mainLargest + 1) * 2 + (secondLargest + 1) * 2 * q + p;
  // The tightest of three limits wins: the full width, the main pie's height and the second pie's
  // height. With the 3.4 above, a box 340 wide allows a radius of 100 if it is at least 200 high.
  float radius =
      std::min({box.Width / across, box.Height / ((mainLargest + 1) * 2), box.Height / ((secondLargest + 1) * 2 * q)});
  // The room for labels can exceed the box and make its size negative; both pies then shrink to
  // nothing.
  if (!std::isfinite(radius) || radius < 0) radius = 0;
  // Half of the width left over when the height sets the limit: in a box 400 wide, 3.4 radii of
  // 100 leave 30 on each side.
  const float spare = (box.Width - across * radius) / 2;
  const PieDisc main{{box.X + spare + radius, box.Y + box.Height / 2}, radius, radius};
  const float radius2 = q * radius;
  const PieDisc second{{box.X + box.Width - spare - radius2, box.Y + box.Height / 2}, radius2, radius2};
  series.m_center = main.centre;
  series.m_center2 = second.centre;
  series.m_radius = radius;

  const bool usable = total != 0 && std::isfinite(total);
  // The slice's part of 360 degrees: 50 out of 200 gives 90. A whole that is 0 or not finite gives
  // no sweep.
  const auto sweepOf = [](double value, double whole) {
    const double sweep = whole != 0 && std::isfinite(whole) ? value * 360 / whole : 0;
    return std::isfinite(sweep) ? static_cast<float>(sweep) : 0.0f;
  };
  SliceArc otherArc{0, sweepOf(secondTotal, usable ? total : 0)};
  // Centres the aggregate slice on angle 0, towards the second pie on the right: a sweep of 90
  // starts at 315 and ends 45 past the full turn.
  otherArc.start = pie_layout::NormalizedAngle(360 - otherArc.sweep / 2);
  other.m_startAngle = otherArc.start;
  other.m_sweepAngle = otherArc.sweep;
  other.m_rect = pie_layout::SliceEllipseBox(main, otherArc, other.m_offset);
  // The main pie's own points follow on from the end of the aggregate slice.
  float mainNext = otherArc.start + otherArc.sweep;
  float secondNext = series.GetBasis();
  for (const auto& point : points) {
    if (!point) continue;
    const bool inSecond = point->m_pieGroup == 2;
    const PieDisc& disc = inSecond ? second : main;
    // A reference, so that the update at the end of the loop moves on the angle of the point's own
    // pie and leaves the other alone.
    float& next = inSecond ? secondNext : mainNext;
    // Second-pie points are measured against secondTotal and main ones against the full total. For
    // 120, 60, 15 and 5 with the last two split off, the main pie has 216, 108 and 36 for the
    // aggregate, and the second pie has 270 and 90; each adds up to 360.
    const SliceArc arc{pie_layout::NormalizedAngle(next),
                       sweepOf(PieValue(*point), inSecond ? secondTotal : (usable ? total : 0))};
    point->m_startAngle = arc.start;
    point->m_sweepAngle = arc.sweep;
    point->m_rect = pie_layout::SliceEllipseBox(disc, arc, point->m_offset);
    next = arc.start + arc.sweep;
  }

  if (other.m_labelStyle != eLabelNone) {
    other.m_labelFont.angle = 0;
    // The aggregate is not among the series' points, so MeasureLabels did not cover it and its
    // label is measured here.
    PlacePieLabel(other, MeasureDataLabel(g, other, {plot.Width * 0.34f, plot.Height}), main.radius, main.radiusY,
                  false);
  }
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i]) continue;
    // The label needs the radius of the pie its point was placed in, so the group is looked up
    // once more.
    const PieDisc& disc = points[i]->m_pieGroup == 2 ? second : main;
    PlacePieLabel(*points[i], sizes[i], disc.radius, disc.radiusY, false);
  }
}
