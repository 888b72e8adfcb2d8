// The series pass of a chart's drawing and the figures of the column, bar,
// area and line kinds, the data labels and the point marker. Everything is
// drawn from the geometry of the last layout; nothing is measured here.
#include <algorithm>
#include <memory>
#include <vector>

#include "model/chart/ChartMarker.h"
#include "model/chart/ColumnFigure.h"
#include "model/chart/DGChart.h"
#include "model/chart/DataLabels.h"
#include "model/chart/SeriesFormats.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Figures are painted in one run over the chart's list and labels in a second, both from the back
// of the list. DGSeries::DrawSeries picks the figure by kind: columns, bars, areas and lines go
// through the helpers below, the circular and funnel kinds branch to methods of their own. For
// lines and areas only the X and Y of a point's m_rect count, as its position; for columns and
// bars the whole rectangle is the box to paint. The layout must therefore have placed the points
// first.
constexpr Gdiplus::Color kSeriesLineGrey(0xFF808080);

PointF PlacedAt(const DGDataPoint& point) { return PointF(point.m_rect.X, point.m_rect.Y); }

// The positions of the series' points, null entries left out.
std::vector<PointF> Positions(const DGSeries& series) {
  std::vector<PointF> positions;
  positions.reserve(series.GetPoints().Items().size());
  for (const auto& point : series.GetPoints().Items())
    if (point) positions.push_back(PlacedAt(*point));
  return positions;
}

bool IsStackedArea(int type) { return type == eChartStackArea || type == eChartStackAreaPer; }

// The nearest series of the same stacked area kind earlier in the chart's
// list: the band of this series lies on it.
const DGSeries* SeriesBeneath(const DGSeries& series) {
  const DGChart* chart = series.GetChart();
  if (!chart || !IsStackedArea(series.m_seriesType)) return nullptr;
  const DGSeriesCollection& all = chart->GetSeriesCollection();
  const DGSeries* beneath = nullptr;
  for (const auto& other : all.Items()) {
    // Reaching the series itself ends the search with the last match before it: among stacked
    // areas A, B, C of one kind, C lies on B, B on A, and A gets null.
    if (other.get() == &series) return beneath;
    if (other && other->m_seriesType == series.m_seriesType) beneath = other.get();
  }
  return nullptr;
}

// Each step runs level from the earlier point to the later one's x, then straight to it: (10, 50)
// to (30, 20) bends at (30, 50). The later point's border supplies the pen, so steps may differ in
// format, and a null point leaves a gap on both its sides.
void DrawSteps(Graphics& g, const DGSeries& series) {
  const auto& points = series.GetPoints().Items();
  for (size_t i = 1; i < points.size(); ++i) {
    const DGDataPoint* from = points[i - 1].get();
    const DGDataPoint* to = points[i].get();
    if (!from || !to) continue;
    const LineFormat* border = series_formats::Border(*to, series);
    if (!border) continue;
    GraphicsPath path;
    const PointF corners[] = {PlacedAt(*from), PointF(to->m_rect.X, from->m_rect.Y), PlacedAt(*to)};
    path.AddLines(corners, 3);
    Gdiplus::RectF bounds;
    path.GetBounds(&bounds);
    if (const std::unique_ptr<Gdiplus::Pen> pen = border->GetPen(bounds.Width, bounds.Height, nullptr, 1.0f))
      g.DrawPath(pen.get(), &path);
  }
}

void DrawLine(Graphics& g, const DGSeries& series) {
  // Style 11 draws steps and style 10 a curve; other styles give straight segments. Curve and
  // segments use the positions without null points, so they join the neighbours of a missing
  // point, where the steps leave a gap.
  if (series.m_drawingStyle == 11) {
    DrawSteps(g, series);
    return;
  }
  const std::vector<PointF> positions = Positions(series);
  if (positions.size() < 2) return;
  Gdiplus::Pen pen(kSeriesLineGrey, 1);
  if (series.m_drawingStyle == 10)
    g.DrawCurve(&pen, positions.data(), static_cast<int>(positions.size()));
  else
    g.DrawLines(&pen, positions.data(), static_cast<int>(positions.size()));
}

void DrawArea(Graphics& g, const DGSeries& series) {
  GraphicsPath path;
  series.GetAreaChartPath(path);
  // The path stays empty for a series without points, and then there is neither fill nor border.
  if (path.GetPointCount() == 0) return;
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  // A gradient runs over the area's bounds rather than a unit box.
  Gdiplus::Matrix placed(1, 0, 0, 1, bounds.X, bounds.Y);
  if (const std::unique_ptr<Gdiplus::Brush> brush = series.m_fill.GetBrush(bounds.Width, bounds.Height, &placed))
    g.FillPath(brush.get(), &path);
  if (series.m_border.m_paint.GetType() == Paint::ePaintNone) return;
  // Only a border paint that is not solid is given the area's size for its pen.
  const bool solid = series.m_border.m_paint.GetType() == Paint::ePaintSolid;
  const std::unique_ptr<Gdiplus::Pen> pen = solid ? series.m_border.GetPen(0, 0, nullptr, 1.0f)
                                                  : series.m_border.GetPen(bounds.Width, bounds.Height, nullptr, 1.0f);
  if (pen) g.DrawPath(pen.get(), &path);
}

void DrawColumns(Graphics& g, const DGSeries& series, ColumnRun run) {
  // A series with a 3-D style gets no column or bar figure here.
  if (series.m_drawingStyle3D != eDraw3DFlat) return;
  for (const auto& point : series.GetPoints().Items()) {
    if (!point) continue;
    DrawColumnFigure(g, point->m_rect, series_formats::Style(*point, series), series_formats::Fill(*point, series),
                     series_formats::Border(*point, series), run);
  }
}

}  // namespace

void DGSeriesCollection::DrawSeries(Graphics& g) const {
  // The first series is painted last and lies on top; labels above all.
  bool firstRing = true;
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
    const DGSeries* series = it->get();
    if (!series || !series->m_visible) continue;
    // Doughnuts bypass DGSeries::DrawSeries because they need the ring flag: it is true for the
    // first one painted, which is the last shown doughnut in the list.
    if (series->m_seriesType == eChartDoughnut) {
      series->DrawDoughnut(g, firstRing);
      firstRing = false;
    } else {
      series->DrawSeries(g);
    }
  }
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    if (*it) (*it)->DrawLabels(g);
}

void DGSeries::DrawSeries(Graphics& g) const {
  if (!m_visible) return;
  switch (m_seriesType) {
    case eChartColumn:
    case eChartStackColumn:
    case eChartStackColumnPer:
      DrawColumn(g);
      break;
    case eChartBar:
    case eChartStackBar:
    case eChartStackBarPer:
      DrawBar(g);
      break;
    case eChartArea:
    case eChartStackArea:
    case eChartStackAreaPer:
      DrawArea(g, *this);
      break;
    case eChartLine:
    case eChartStackLine:
    case eChartStackLinePer:
      DrawLine(g, *this);
      break;
    case eChartPie:
      DrawPie(g);
      break;
    case eChartMultiPie:
      DrawMultiPie(g);
      break;
    case eChartFunnel:
      DrawFunnel(g);
      break;
    case eChartPyramid:
      DrawPyramid(g);
      break;
    default:  // points show only their labels; doughnuts are the series pass's
      break;
  }
}

void DGSeries::DrawColumn(Graphics& g) const { DrawColumns(g, *this, ColumnRun::kColumn); }

void DGSeries::DrawBar(Graphics& g) const { DrawColumns(g, *this, ColumnRun::kBar); }

void DGSeries::GetAreaChartPath(GraphicsPath& path) const {
  if (m_seriesType != eChartArea && !IsStackedArea(m_seriesType)) return;
  const std::vector<PointF> top = Positions(*this);
  if (top.empty()) return;
  path.StartFigure();
  path.AddLines(top.data(), static_cast<int>(top.size()));
  if (const DGSeries* beneath = SeriesBeneath(*this)) {
    std::vector<PointF> bottom = Positions(*beneath);
    if (!bottom.empty()) {
      path.AddLine(top.back(), bottom.back());
      // The lower edge has to run from the last point back to the first; in its stored order the
      // outline would cross itself.
      std::reverse(bottom.begin(), bottom.end());
      path.AddLines(bottom.data(), static_cast<int>(bottom.size()));
    }
  } else if (m_chart) {
    const DGAxis* axis = m_chart->GetChartArea().GetAxis(eAxisPrimaryX);
    // Without a primary x axis the base is the last point's own height. With points (0, 40) and
    // (50, 10) and a base of 100, the outline goes down to (50, 100), back to (0, 100) and closes
    // up to (0, 40).
    const float base = axis ? axis->GetAxisYPos() : top.back().Y;
    path.AddLine(top.back(), PointF(top.back().X, base));
    path.AddLine(PointF(top.back().X, base), PointF(top.front().X, base));
  }
  path.CloseFigure();
}

void DGSeries::DrawLabels(Graphics& g) const {
  // Funnels and pyramids paint their labels together with their segments, so drawing them here
  // would paint them twice.
  if (!m_visible || m_seriesType == eChartFunnel || m_seriesType == eChartPyramid) return;
  const bool circular = ChartKinds::IsCircular(m_seriesType);
  const LabelTurn turn = circular ? LabelTurn::kByFontAngle : LabelTurn::kUpright;
  // The aggregate slice is held outside m_points, so the loop below would miss its label.
  if (m_seriesType == eChartMultiPie && m_otherPoint && m_otherPoint->m_labelStyle != eLabelNone)
    DrawDataLabel(g, *m_otherPoint, *this, turn);
  for (const auto& point : m_points.Items())
    if (point && point->m_labelStyle != eLabelNone) DrawDataLabel(g, *point, *this, turn);
}

void DGDataPoint::DrawMarker(Graphics& g, PointF at) const {
  // Type 0 draws nothing. The position comes from the caller, not from the point's m_rect.
  if (m_markerType == 0) return;
  const MarkerStroke stroke{m_markerLine.color.ToColor(), m_markerLine.weight, m_markerLine.style};
  DrawChartMarker(g, m_markerType, static_cast<float>(m_markerSize), at, Gdiplus::Color(m_markerFill), stroke);
}
