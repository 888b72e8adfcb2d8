// The chart's layout pass: the legend's rows, the chart rectangle shared
// between legend and plot area, the axes measured and placed, and the
// geometry of every shown series by its kind.
#include <cmath>

#include "model/chart/DGChart.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// Runs one layout pass from the outside in: the legend takes its strip, the chart area gets the
// rest and yields the plot rectangle, and the series are then placed inside that. CalcChartsParams
// fixes this order, because each step reads rectangles the step before has set. The done marks
// connect the series loop with the family methods, which may lay out several series in one call.
int Rounded(float value) { return static_cast<int>(std::round(value)); }

// The pass measures text only; one surface serves every chart.
Gdiplus::Graphics& MeasuringGraphics() {
  static Gdiplus::Bitmap surface(1, 1);
  static Gdiplus::Graphics graphics(&surface);
  return graphics;
}

}  // namespace

void DGChart::CalcChartsParams() {
  // Without series the pass ends here, and the rectangles stay as they were.
  if (m_series.IsEmpty()) return;
  Gdiplus::Graphics& g = MeasuringGraphics();
  // Must come before CalcFrameLayout, which gives the legend room only if it has columns.
  m_legend.UpdateColumnsContent();
  CalcFrameLayout(g);
  ResetDoneMarks();
  // Only the series this pass places keep a copy of their rectangles.
  for (const auto& series : m_series.Items())
    if (series) series->ForgetHitRects();
  CalcSeriesGeometry(g);
}

void DGChart::CalcFrameLayout(Gdiplus::Graphics& g) {
  const float w = GetWidth();
  const float h = GetHeight();
  // Sizes no page can hold are damage; the layout keeps to the int range.
  constexpr float kLargest = 1e8f;
  // Written as a negated test so that a NaN size is caught as well. Returning here leaves the
  // legend's and chart area's rectangles as they were.
  if (!(std::fabs(w) < kLargest && std::fabs(h) < kLargest)) return;
  // A chart of 400 by 300 gets margins of 20 and 18, so the box is 360 by 264, with gaps of 8 and
  // 9 next to the legend.
  const int mx = Rounded(w * 0.05f), my = Rounded(h * 0.06f);
  const int gx = Rounded(w * 0.02f), gy = Rounded(h * 0.03f);
  Gdiplus::Rect box(mx, my, static_cast<int>(w) - 2 * mx, static_cast<int>(h) - 2 * my);
  if (m_legend.m_enable && !m_legend.m_insideChartArea && !m_legend.GetColumns().IsEmpty()) {
    m_legend.CalcLegendArea(g, box);
    const Gdiplus::Rect& legend = m_legend.m_area;
    // Docking 0 is the top, 1 the left, 2 the bottom and anything else the right. At the top, a
    // legend 30 high with a gap of 9 moves the box from Y 18 to 57 and cuts its height from 264 to
    // 225.
    switch (m_legend.m_docking) {
      case 0:
        box.Y += legend.Height + gy;
        box.Height -= legend.Height + gy;
        break;
      case 1:
        box.X += legend.Width + gx;
        box.Width -= legend.Width + gx;
        break;
      case 2:
        box.Height -= legend.Height + gy;
        break;
      default:
        box.Width -= legend.Width + gx;
        break;
    }
  }
  m_chartArea.CalcChartArea(g, box);
  // An inside legend is placed within the plot rectangle, which is known only after CalcChartArea.
  if (m_legend.m_enable && m_legend.m_insideChartArea) m_legend.CalcLegendArea(g, m_chartArea.m_plotRect);
}

void DGChart::ResetDoneMarks() {
  m_doneMarks.assign(static_cast<size_t>(m_series.Count()), false);
  for (int i = 0; i < m_series.Count(); ++i) {
    const DGSeries* series = m_series[i];
    // Null and hidden series count as done from the start; this lets CalcSeriesGeometry
    // dereference the series it reaches without a null test.
    m_doneMarks[static_cast<size_t>(i)] = !series || !series->m_visible;
  }
}

void DGChart::CalcSeriesGeometry(Gdiplus::Graphics& g) {
  for (int i = 0; i < m_series.Count(); ++i) {
    // With the order column, line, column, the first column lays out both columns and the third
    // series is skipped here.
    if (m_doneMarks[static_cast<size_t>(i)]) continue;
    DGSeries& series = *m_series[i];
    switch (series.m_seriesType) {
      case eChartColumn:
        CalcColumn(g, series);
        break;
      case eChartStackColumn:
        CalcStackColumn(g, series);
        break;
      case eChartStackColumnPer:
        CalcStackColumnPercent(g, series);
        break;
      case eChartBar:
        CalcBar(g, series);
        break;
      case eChartStackBar:
        CalcStackBar(g, series);
        break;
      case eChartStackBarPer:
        CalcStackBarPercent(g, series);
        break;
      case eChartArea:
      case eChartLine:
      case eChartPoint:
        CalcSinglePoints(series);
        PlacePointLabels(g, series);
        break;
      case eChartStackArea:
      case eChartStackLine:
        CalcStackLineArea(g, series);
        break;
      case eChartStackAreaPer:
      case eChartStackLinePer:
        CalcStackLineAreaPercent(g, series);
        break;
      case eChartDoughnut:
        CalcDoughnut(g, series);
        break;
      case eChartPie:
        CalcPie(g, series);
        break;
      case eChartMultiPie:
        CalcMultiPie(g, series);
        break;
      case eChartFunnel:
        CalcFunnel(g, series);
        break;
      case eChartPyramid:
        CalcPyramid(g, series);
        break;
      default:
        break;
    }
    // Family methods have marked their members already; this covers the kinds laid out one series
    // at a time and those without a case.
    m_doneMarks[static_cast<size_t>(i)] = true;
  }
}

void DGChart::CalcSinglePoints(DGSeries& series) {
  const DGAxis& v = m_chartArea.m_axisY;
  for (const auto& point : series.GetPoints().Items()) {
    if (!point) continue;
    point->m_rect.X = CategoryPixel(point->m_xValue);
    point->m_rect.Y = std::round(v.ValueToPixel(point->m_yValue));
  }
}
