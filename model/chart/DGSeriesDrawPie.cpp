// The circular kinds drawn: pies flat or as 3-D solids, the pie with a
// second pie, and doughnut rings flat or 3-D. Slices come from the last
// layout's boxes and angles.
#include <vector>

#include "model/chart/DGChart.h"
#include "model/chart/FlatSlice.h"
#include "model/chart/SeriesFormats.h"
#include "model/chart/SolidSlicePainter.h"

using Gdiplus::Graphics;

namespace {

// Flat slices are painted one at a time from their own boxes and angles, while a 3-D pie or ring
// gathers all its slices for one painter call that also takes the shared centre, radii and depth.
// The pie with a second pie is drawn flat whatever its 3-D style, and Draw2DPie serves both of its
// discs, told apart by the radius passed in.
constexpr Gdiplus::ARGB kEmptyPieGrey = 0xFF808080;

void PaintSolid(Graphics& g, const DGSeries& series, bool ring) {
  std::vector<chart3d::SolidSliceInput> slices;
  slices.reserve(series.GetPoints().Items().size());
  for (const auto& point : series.GetPoints().Items()) {
    chart3d::SolidSliceInput slice;
    // A null point stays in the list as a slice that is not present, so slices and points keep the
    // same indices.
    slice.present = point != nullptr;
    if (point) {
      slice.box = point->m_rect;
      slice.start = point->m_startAngle;
      slice.sweep = point->m_sweepAngle;
      slice.exploded = point->m_offset != 0;
      slice.fill = series_formats::Fill(*point, series);
      slice.border = series_formats::Border(*point, series);
    }
    slices.push_back(slice);
  }
  // m_plotDist is the value GetPieDepth reads; a pie passes 0 as its inner radius.
  const chart3d::SlabInput slab{series.m_center, series.m_radius, ring ? series.m_innerRadius : 0, series.m_plotDist,
                                ring};
  chart3d::PaintSolidSlices(g, slab, slices);
}

}  // namespace

void DGSeries::Draw2DPie(Graphics& g, const DGDataPoint* point, float radius) const {
  if (!point) return;
  const FlatSliceLook look{series_formats::Style(*point, *this), series_formats::Fill(*point, *this),
                           series_formats::Border(*point, *this), m_edge};
  DrawFlatPieSlice(g, point->m_rect, point->m_startAngle, point->m_sweepAngle, radius, look);
}

void DGSeries::DrawPie(Graphics& g) const {
  if (m_drawingStyle3D == eDraw3DPie) {
    PaintSolid(g, *this, false);
    return;
  }
  for (const auto& point : m_points.Items()) Draw2DPie(g, point.get(), m_radius);
}

void DGSeries::DrawMultiPie(Graphics& g) const {
  bool secondPie = false;
  for (const auto& point : m_points.Items()) {
    if (point && point->m_pieGroup == 1) Draw2DPie(g, point.get(), m_radius);
    secondPie = secondPie || (point && point->m_pieGroup == 2);
  }
  // The aggregate belongs to the first pie and uses its radius; Draw2DPie ignores it when the
  // layout made none.
  Draw2DPie(g, m_otherPoint.get(), m_radius);
  // m_rate scales the second pie from the first: 0.6 of a radius of 100 gives 60.
  const float radius2 = m_rate * m_radius;
  if (secondPie) {
    for (const auto& point : m_points.Items())
      if (point && point->m_pieGroup == 2) Draw2DPie(g, point.get(), radius2);
    return;
  }
  // Nothing in the second pie: an empty grey disc keeps its place.
  DGDataPoint disc;
  disc.m_fill.SetSolidColor(DGColor(Gdiplus::Color(kEmptyPieGrey)));
  disc.m_border.m_paint.SetSolidColor(DGColor(Gdiplus::Color(kEmptyPieGrey)));
  // The temporary point lets the disc take the same route as a slice. Its box is centred on
  // m_center2, 120 by 120 for a radius of 60, and the sweep of 360 closes the circle.
  disc.m_rect = Gdiplus::RectF(m_center2.X - radius2, m_center2.Y - radius2, 2 * radius2, 2 * radius2);
  disc.m_startAngle = 0;
  disc.m_sweepAngle = 360;
  Draw2DPie(g, &disc, radius2);
}

void DGSeries::DrawDoughnut(Graphics& g, bool /*first*/) const {
  // Only the ring style is drawn as a solid; a doughnut with another 3-D style falls through to
  // flat slices.
  if (m_drawingStyle3D == eDraw3DRing) {
    PaintSolid(g, *this, true);
    return;
  }
  // A ring's look follows the series' style alone.
  for (const auto& point : m_points.Items()) {
    if (!point) continue;
    const FlatSliceLook look{m_drawingStyle, series_formats::Fill(*point, *this), series_formats::Border(*point, *this),
                             m_edge};
    DrawFlatRingSlice(g, point->m_rect, point->m_startAngle, point->m_sweepAngle, m_radius, m_innerRadius, look);
  }
}
