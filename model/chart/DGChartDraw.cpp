// The chart drawn: its frame and texts as any shape's, then its content in
// the chart's own coordinates (one unit per drawing pixel from the frame's
// top left corner): the plot area's bands and grids, the series, the axes
// and the legend.
#include "model/chart/DGChart.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"

void DGChart::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  // A live preview reaches the frame only while the chart is picked as a
  // whole; with a part picked, the preview belongs to that part.
  if (!(flags & DrawFlags::kItemsOnly)) DrawGeometry(g, flags, m_subItemType == kSubNone);
  DrawTextSheet(g, flags);
  if (flags & DrawFlags::kItemsOnly) return;
  const Gdiplus::GraphicsState state = g.Save();
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  g.MultiplyTransform(&m);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
  m_chartArea.DrawChartArea(g);
  m_series.DrawSeries(g);
  m_chartArea.DrawAxis(g);
  m_legend.DrawLegend(g);
  g.Restore(state);
}

namespace {

// The axes in drawing order: primary vertical, primary horizontal,
// secondary vertical, secondary horizontal.
template <class Area, class Visit>
void ForAxes(Area& area, Visit visit) {
  for (const DGAxis* axis : {&area.m_axisY, &area.m_axisX, &area.m_axisY2, &area.m_axisX2}) visit(*axis);
}

}  // namespace

void DGChartArea::DrawChartArea(Gdiplus::Graphics& g) const {
  ForAxes(*this, [&](const DGAxis& axis) { axis.DrawInterlaced(g, m_plotRect); });
  ForAxes(*this, [&](const DGAxis& axis) { axis.DrawGrid(g, m_plotRect); });
}

void DGChartArea::DrawAxis(Gdiplus::Graphics& g) const {
  ForAxes(*this, [&](const DGAxis& axis) { axis.DrawAxis(g, m_plotRect); });
}
