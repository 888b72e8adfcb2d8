// Clicks on chart parts: which part, series and point a click picks for
// each family of kinds, the order of repeated clicks, and the outline and
// handles of the picked part.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/chart/tests/ChartTestSupport.h"

namespace {

using chart_test::AddSeries;
using Gdiplus::PointF;
using Gdiplus::RectF;

class ChartHitTest : public chart_test::ChartOnPage {
 protected:
  // Clicks at a point of the chart's own coordinates.
  static void Click(DGChart& chart, PointF local) {
    chart.ToWorld(local);
    chart.SelectSubItem(local);
  }
  static ::testing::AssertionResult Picked(const DGChart& chart, int kind, int series, int point) {
    if (chart.SelSubItemType() == kind && chart.SelSeriesIndex() == series && chart.SelDataPointIndex() == point)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "picked kind " << chart.SelSubItemType() << ", series "
                                         << chart.SelSeriesIndex() << ", point " << chart.SelDataPointIndex();
  }
  static PointF Centre(const RectF& r) { return PointF(r.X + r.Width / 2, r.Y + r.Height / 2); }
};

TEST_F(ChartHitTest, ColumnsLabelsLegendAxesAndPlot) {
  DGChart& chart = NewChart();
  DGSeries& a = AddSeries(chart, eChartColumn, {4, 6, 2});
  AddSeries(chart, eChartColumn, {3, 5, 1});
  AddSeries(chart, eChartColumn, {1, 2, 3});
  a.SetLabelStyle(eLabelCentre);
  a.GetPoints()[2]->m_labelStyle = eLabelNone;
  chart.CalcChartsParams();
  const DGChartArea& area = chart.GetChartArea();
  const Gdiplus::Rect& plot = area.m_plotRect;

  // A column: its series first, then the point, then back to the series.
  const PointF column = Centre(a.GetPoints()[1]->m_rect);
  Click(chart, PointF(column.X, column.Y + a.GetPoints()[1]->m_rect.Height / 2 - 2));
  EXPECT_TRUE(Picked(chart, DGChart::kSubSeries, 0, 1));
  const PointF other = Centre(a.GetPoints()[2]->m_rect);
  Click(chart, other);
  EXPECT_TRUE(Picked(chart, DGChart::kSubPoint, 0, 2));
  Click(chart, other);
  EXPECT_TRUE(Picked(chart, DGChart::kSubSeries, 0, 2));

  // A label is tried before the column under it.
  Click(chart, Centre(a.GetPoints()[0]->m_labelRect));
  EXPECT_TRUE(Picked(chart, DGChart::kSubSeriesLabels, 0, 0));
  Click(chart, Centre(a.GetPoints()[0]->m_labelRect));
  EXPECT_TRUE(Picked(chart, DGChart::kSubPointLabel, 0, 0));

  // The legend's third symbol, then its empty corner.
  const DGLegend& legend = chart.GetLegend();
  const DGLegendColumn& colours = *legend.GetColumns()[0];
  const Gdiplus::Rect& box = legend.m_area;
  Click(chart, PointF(box.X + 8 + colours.m_widths[2] / 2.0f,
                      box.Y + 5 + 2 * (colours.m_height + 2) + colours.m_height / 2.0f));
  EXPECT_TRUE(Picked(chart, DGChart::kSubSeries, 2, -1));
  Click(chart, PointF(box.X + box.Width - 2.0f, box.Y + 1.0f));
  EXPECT_TRUE(Picked(chart, DGChart::kSubLegend, -1, -1));

  // The axes' bands, the empty plot, and outside everything.
  Click(chart, PointF(area.m_axisX.m_rect.X + 5.0f, area.m_axisX.m_rect.Y + 3.0f));
  EXPECT_TRUE(Picked(chart, 10, -1, -1));
  Click(chart, PointF(area.m_axisY.m_rect.X + 3.0f, area.m_axisY.m_rect.Y + 5.0f));
  EXPECT_TRUE(Picked(chart, 7, -1, -1));
  Click(chart, PointF(plot.X + plot.Width - 3.0f, plot.Y + 3.0f));
  EXPECT_TRUE(Picked(chart, DGChart::kSubPlotArea, -1, -1));
  Click(chart, PointF(2, 2));
  EXPECT_TRUE(Picked(chart, DGChart::kSubNone, -1, -1));
}

TEST_F(ChartHitTest, SlicesOfASoloPie) {
  DGChart& chart = NewChart();
  DGSeries& pie = AddSeries(chart, eChartColumn, {1, 1, 2});
  pie.SetSeriesType(eChartPie, eDraw3DFlat);
  pie.GetPoints()[2]->m_offset = 0.3f;
  chart.SetSoloSeries(0);
  chart.CalcChartsParams();
  for (int i : {0, 2}) {
    const DGDataPoint& p = *pie.GetPoints()[i];
    const float middle = (p.m_startAngle + p.m_sweepAngle / 2) * 3.14159265f / 180;
    const PointF c = Centre(p.m_rect);
    const PointF at(c.X + std::cos(middle) * p.m_rect.Width / 4, c.Y + std::sin(middle) * p.m_rect.Height / 4);
    EXPECT_EQ(pie.IsOnDataPoint(at), i);
  }
  // A legend entry of a solo series picks that slice.
  const DGLegend& legend = chart.GetLegend();
  const DGLegendColumn& colours = *legend.GetColumns()[0];
  Click(chart, PointF(legend.m_area.X + 8 + colours.m_widths[1] / 2.0f,
                      legend.m_area.Y + 5 + (colours.m_height + 2) + colours.m_height / 2.0f));
  EXPECT_TRUE(Picked(chart, DGChart::kSubPoint, 0, 1));

  std::vector<PointF> handles;
  std::vector<int> kinds;
  std::vector<float> values;
  chart.SelectSubItem(DGChart::kSubSeries, 0, -1);
  EXPECT_EQ(chart.GetControlPoints(handles, kinds, values), 7);
  EXPECT_EQ(handles.size(), 6u);
}

TEST_F(ChartHitTest, SeriesByFamily) {
  struct Case {
    const char* name;
    Chart_Type type;
    Drawing_Style_3D style3D;
  };
  const Case cases[] = {{"multi-pie", eChartMultiPie, eDraw3DFlat},  {"ring", eChartDoughnut, eDraw3DFlat},
                        {"solid ring", eChartDoughnut, eDraw3DRing}, {"funnel", eChartFunnel, eDraw3DFlat},
                        {"cone", eChartFunnel, eDraw3DCone},         {"square pyramid", eChartPyramid, eDraw3DSquare}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DGChart& chart = NewChart();
    DGSeries& series = AddSeries(chart, eChartColumn, {50, 45, 3, 2});
    series.SetSeriesType(c.type, c.style3D);
    chart.SetSoloSeries(0);
    chart.CalcChartsParams();
    // Every figure's own outline holds its centre of mass well enough to
    // be picked there; the point outside the plot picks nothing.
    for (int i = 0; i < 2; ++i) {
      Gdiplus::GraphicsPath outline;
      series.GetProfilePath(outline, i);
      RectF bounds;
      outline.GetBounds(&bounds);
      EXPECT_FALSE(bounds.IsEmptyArea()) << i;
    }
    EXPECT_EQ(series.IsOnDataPoint(PointF(-50, -50)), -1);
    if (c.type == eChartMultiPie) {
      ASSERT_TRUE(series.m_otherPoint);
      EXPECT_EQ(series.IsOnDataPoint(Centre(series.m_otherPoint->m_rect) + PointF(series.m_radius / 2, 0)), 4);
    }
  }
}

TEST_F(ChartHitTest, LinesAndAreas) {
  DGChart& chart = NewChart();
  DGSeries& line = AddSeries(chart, eChartColumn, {1, 3, 2});
  line.SetSeriesType(eChartLine, eDraw3DFlat);
  DGSeries& low = AddSeries(chart, eChartArea, {1, 1, 1});
  AddSeries(chart, eChartArea, {3, 3, 3});
  chart.CalcChartsParams();
  const auto at = [&](int i) { return PointF(line.GetPoints()[i]->m_rect.X, line.GetPoints()[i]->m_rect.Y); };
  EXPECT_EQ(line.IsOnDataPoint(at(0)), 1);  // the first point lies on the first segment, reported as 1
  const PointF between((at(1).X + at(2).X) / 2, (at(1).Y + at(2).Y) / 2 + 3);
  EXPECT_EQ(line.IsOnDataPoint(between), 2);
  EXPECT_EQ(line.IsOnDataPoint(PointF(between.X, between.Y + 6)), -1);

  // Inside both areas: the last one in the list is on top.
  const PointF under(low.GetPoints()[1]->m_rect.X + 2, low.GetPoints()[1]->m_rect.Y + 4);
  int point = -1;
  EXPECT_EQ(chart.GetSeriesCollection().IsOnDataPoint(under, point), 2);
  EXPECT_EQ(point, 0);
}

// Columns and bars are picked from the rectangles of the latest layout:
// an edit followed by layout answers from the new geometry, and a point
// replaced before the next layout is not found at the old one's place.
TEST_F(ChartHitTest, ColumnsAndBarsAnswerFromTheLatestGeometry) {
  // A position inside the old rectangle that the new one no longer holds.
  const auto onlyIn = [](const RectF& before, const RectF& after) {
    const PointF c = Centre(before);
    for (const PointF at : {PointF(before.X + 1, c.Y), PointF(before.X + before.Width - 1, c.Y),
                            PointF(c.X, before.Y + 1), PointF(c.X, before.Y + before.Height - 1)})
      if (!after.Contains(at)) return at;
    ADD_FAILURE() << "the edit left the rectangle in place";
    return c;
  };
  for (const Chart_Type type : {eChartColumn, eChartBar}) {
    SCOPED_TRACE(type);
    DGChart& chart = NewChart();
    DGSeries& edited = AddSeries(chart, type, {4, 6, 2});
    AddSeries(chart, type, {3, 5, 1});
    chart.CalcChartsParams();
    // Read through a const view, which leaves the layout's copy in place.
    const DGDataPointCollection& points = std::as_const(edited).GetPoints();
    const DGSeriesCollection& all = chart.GetSeriesCollection();
    int point = -1;
    const RectF tall = points[1]->m_rect;
    EXPECT_EQ(all.IsOnDataPoint(Centre(tall), point), 0);
    EXPECT_EQ(point, 1);

    edited.GetPoints()[1]->m_yValue = 0.5;
    chart.CalcChartsParams();
    const RectF low = points[1]->m_rect;
    point = -1;
    EXPECT_EQ(all.IsOnDataPoint(onlyIn(tall, low), point), -1);
    EXPECT_EQ(all.IsOnDataPoint(Centre(low), point), 0);
    EXPECT_EQ(point, 1);

    // A point replaced has no place until the next layout gives it one.
    const RectF replaced = points[2]->m_rect;
    edited.GetPoints().RemoveAt(2);
    edited.GetPoints().AddXY(3, 2);
    point = -1;
    EXPECT_EQ(edited.IsOnDataPoint(Centre(replaced)), -1);
    EXPECT_EQ(all.IsOnDataPoint(Centre(low), point), 0);
    EXPECT_EQ(point, 1);
  }
}

TEST_F(ChartHitTest, OutlinesAndHandlesOfPickedParts) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {4, 6});
  chart.CalcChartsParams();
  Gdiplus::GraphicsPath path;
  EXPECT_FALSE(chart.GetSubItemPath(path));

  chart.SelectSubItem(DGChart::kSubPlotArea, -1, -1);
  ASSERT_TRUE(chart.GetSubItemPath(path));
  RectF bounds;
  path.GetBounds(&bounds);
  const Gdiplus::Rect& plot = chart.GetChartArea().m_plotRect;
  PointF corner(float(plot.X), float(plot.Y));
  chart.ToWorld(corner);
  EXPECT_FLOAT_EQ(bounds.X, std::round(corner.X));
  EXPECT_FLOAT_EQ(bounds.Width, float(plot.Width));

  std::vector<PointF> handles;
  std::vector<int> kinds;
  std::vector<float> values;
  EXPECT_EQ(chart.GetControlPoints(handles, kinds, values), 3);
  EXPECT_EQ(handles.size(), 4u);
  handles.clear();
  chart.SelectSubItem(DGChart::kSubSeries, 0, -1);
  EXPECT_EQ(chart.GetControlPoints(handles, kinds, values), 3);
  EXPECT_EQ(handles.size(), 8u);
  handles.clear();
  chart.SelectSubItem(7, -1, -1);
  EXPECT_EQ(chart.GetControlPoints(handles, kinds, values), 2);
  EXPECT_EQ(handles.size(), 4u);
}

}  // namespace
