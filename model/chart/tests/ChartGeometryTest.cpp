// The layout of each chart kind: where columns, bars, stacks, pie and ring
// slices, funnel and pyramid segments and their labels end up, and charts
// whose values total zero or are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/chart/tests/ChartTestSupport.h"

namespace {

using chart_test::AddSeries;
using Gdiplus::RectF;

class ChartGeometryTest : public chart_test::ChartOnPage {};

// Infinity and NaN both fail, so one bad side is enough to reject the rectangle.
bool Finite(const RectF& r) {
  return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

TEST_F(ChartGeometryTest, ClusteredColumnsShareEachCategory) {
  DGChart& chart = NewChart();
  // The addresses are kept while more series are added, so the test relies on a series staying in
  // place as the collection grows.
  DGSeries* series[] = {&AddSeries(chart, eChartColumn, {4, 6, 2}), &AddSeries(chart, eChartColumn, {3, -2, 5}),
                        &AddSeries(chart, eChartColumn, {1, 2, 3})};
  chart.CalcChartsParams();
  const DGAxis& c = chart.GetChartArea().m_axisX;
  const DGAxis& v = chart.GetChartArea().m_axisY;
  const float interval = c.GetIntervalLen();
  // Three columns and a gap as wide as one column share the category, so each unit is a quarter of
  // the interval.
  const float unit = interval / (3 + 1);  // gap 1, overlap 0
  const float base = float(c.m_rect.Y);
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 3; ++i) {
      const DGDataPoint& p = *series[k]->GetPoints()[i];
      // Half the gap lies on each side of the cluster. With an interval of 80 the unit is 20, and
      // the columns start 30 and 10 left of the category's centre and 10 right of it. Steps use
      // the truncated width, so neighbours touch without a seam. Categories count from 1, hence i
      // + 1.
      const float expectedLeft = std::round(c.ValueToPixel(i + 1) - interval / 2 + unit / 2 + std::trunc(unit) * k);
      EXPECT_FLOAT_EQ(p.m_rect.X, expectedLeft) << k << i;
      EXPECT_FLOAT_EQ(p.m_rect.Width, std::trunc(unit));
      // Pixels grow downwards, so the end of a positive value is the top of its rectangle and that
      // of a negative one the bottom.
      const float end = std::round(v.ValueToPixel(p.m_yValue));
      if (p.m_yValue >= 0) {
        EXPECT_FLOAT_EQ(p.m_rect.Y, end) << k << i;
        EXPECT_FLOAT_EQ(p.m_rect.Y + p.m_rect.Height, base) << k << i;
      } else {  // hangs below the category axis
        EXPECT_FLOAT_EQ(p.m_rect.Y, base) << k << i;
        EXPECT_FLOAT_EQ(p.m_rect.Y + p.m_rect.Height, end) << k << i;
      }
    }
  }
}

// The second value is negative and steps back from the total: the stack reaches 10, then -4 covers
// the stretch from 10 down to 6, instead of hanging below the axis.
TEST_F(ChartGeometryTest, StacksRunFromTheTotalSoFar) {
  DGChart& chart = NewChart();
  DGSeries& a = AddSeries(chart, eChartStackColumn, {10, 5});
  DGSeries& b = AddSeries(chart, eChartStackColumn, {-4, 5});
  a.SetSeriesType(eChartStackColumn, eDraw3DFlat);
  b.SetSeriesType(eChartStackColumn, eDraw3DFlat);
  chart.CalcChartsParams();
  const DGAxis& v = chart.GetChartArea().m_axisY;
  const RectF& second = b.GetPoints()[0]->m_rect;
  EXPECT_FLOAT_EQ(second.Y, std::round(v.ValueToPixel(10)));
  EXPECT_FLOAT_EQ(second.Y + second.Height, std::round(v.ValueToPixel(6)));
  // One slot for the whole stack.
  EXPECT_FLOAT_EQ(second.X, a.GetPoints()[0]->m_rect.X);
}

TEST_F(ChartGeometryTest, PercentStacksCarryShares) {
  DGChart& chart = NewChart();
  // The first category totals 4, giving shares of 0.75 and 0.25. The second totals zero, and the
  // third mixes a negative value with a positive one.
  DGSeries& a = AddSeries(chart, eChartStackColumnPer, {3, 0, -1});
  DGSeries& b = AddSeries(chart, eChartStackColumnPer, {1, 0, 2});
  a.SetSeriesType(eChartStackColumnPer, eDraw3DFlat);
  b.SetSeriesType(eChartStackColumnPer, eDraw3DFlat);
  chart.CalcChartsParams();
  const float plot = float(chart.GetChartArea().m_plotRect.Height);
  // Both ends of a column are rounded to whole pixels, which can change its height by up to 1; the
  // extra 0.01 covers float error.
  EXPECT_NEAR(a.GetPoints()[0]->m_rect.Height, 0.75f * plot, 1.01f);
  EXPECT_NEAR(b.GetPoints()[0]->m_rect.Height, 0.25f * plot, 1.01f);
  // A total of zero stacks nothing; a negative value takes no share.
  EXPECT_FLOAT_EQ(a.GetPoints()[1]->m_rect.Height, 0);
  EXPECT_FLOAT_EQ(a.GetPoints()[2]->m_rect.Height, 0);
  // A share of zero divided by zero would show up here as NaN in the second category.
  for (const DGSeries* s : {&a, &b})
    for (const auto& p : s->GetPoints().Items()) EXPECT_TRUE(Finite(p->m_rect));
}

TEST_F(ChartGeometryTest, BarsLieAlongTheValueAxis) {
  DGChart& chart = NewChart();
  DGSeries& bars = AddSeries(chart, eChartBar, {2, 4});
  bars.SetSeriesType(eChartBar, eDraw3DFlat);
  chart.CalcChartsParams();
  // For bars the axes trade places: m_axisX carries the values and m_axisY the categories.
  const DGAxis& v = chart.GetChartArea().m_axisX;
  const RectF& r = bars.GetPoints()[1]->m_rect;
  EXPECT_FLOAT_EQ(r.X + r.Width, std::round(v.ValueToPixel(4)));
  EXPECT_GT(r.Height, 0);
}

TEST_F(ChartGeometryTest, PieSlicesAndExplosion) {
  DGChart& chart = NewChart();
  DGSeries& pie = AddSeries(chart, eChartColumn, {1, 3});
  // Turns a column series into a pie, so this covers a change of kind after the points were added.
  pie.SetSeriesType(eChartPie, eDraw3DFlat);  // starts at 0
  chart.SetSoloSeries(0);
  chart.CalcChartsParams();
  EXPECT_FLOAT_EQ(pie.GetPoints()[0]->m_startAngle, 0);
  // One of a total of 4 is a quarter of the circle, and the remaining 3 sweep 270 degrees from
  // where it ends.
  EXPECT_FLOAT_EQ(pie.GetPoints()[0]->m_sweepAngle, 90);
  EXPECT_FLOAT_EQ(pie.GetPoints()[1]->m_startAngle, 90);
  EXPECT_FLOAT_EQ(pie.GetPoints()[1]->m_sweepAngle, 270);
  // A copy, because the next layout overwrites m_radius.
  const float whole = pie.m_radius;
  pie.GetPoints()[0]->m_offset = 0.5f;
  chart.CalcChartsParams();
  // The pie shrinks to make room for the slice that is pulled out: radius times 1 + 0.5 has to fit
  // where the whole radius did before.
  EXPECT_NEAR(pie.m_radius, whole / 1.5f, 1e-3);
}

TEST_F(ChartGeometryTest, DoughnutRingsNestFromTheOutside) {
  DGChart& chart = NewChart();
  DGSeries& outer = AddSeries(chart, eChartDoughnut, {1, 1});
  DGSeries& inner = AddSeries(chart, eChartDoughnut, {2, 1});
  outer.SetSeriesType(eChartDoughnut, eDraw3DFlat);
  inner.SetSeriesType(eChartDoughnut, eDraw3DFlat);
  chart.CalcChartsParams();
  const float r = outer.m_radius;
  // With two series each ring is a quarter of the outer radius thick: the first runs from r to
  // 0.75 r, the second from there to 0.5 r. The hole takes the rest.
  EXPECT_NEAR(outer.m_innerRadius, 0.75f * r, 1e-3);
  EXPECT_NEAR(inner.m_radius, 0.75f * r, 1e-3);
  EXPECT_NEAR(inner.m_innerRadius, 0.5f * r, 1e-3);
}

TEST_F(ChartGeometryTest, SmallSharesGoToTheSecondPie) {
  DGChart& chart = NewChart();
  // The values add up to 100, so they read as percentages: 50 and 45 stay in the first pie, 3 and
  // 2 move to the second.
  DGSeries& pie = AddSeries(chart, eChartMultiPie, {50, 45, 3, 2});
  pie.SetSeriesType(eChartMultiPie, eDraw3DFlat);
  chart.SetSoloSeries(0);
  chart.CalcChartsParams();
  const int groups[] = {1, 1, 2, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pie.GetPoints()[i]->m_pieGroup, groups[i]) << i;
  // Asserts rather than expects, since the lines below dereference the pointer.
  ASSERT_TRUE(pie.m_otherPoint);
  EXPECT_DOUBLE_EQ(pie.m_otherPoint->m_yValue, 5);
  // The point standing for the moved values is 5 of 100, which is 18 degrees. Starting at 351 it
  // ends at 9, so it is centred on angle 0 and faces the second pie on the right.
  EXPECT_FLOAT_EQ(pie.m_otherPoint->m_sweepAngle, 18);
  EXPECT_FLOAT_EQ(pie.m_otherPoint->m_startAngle, 351);
  EXPECT_GT(pie.m_center2.X, pie.m_center.X);
}

TEST_F(ChartGeometryTest, FunnelAndPyramidStackTheirSegments) {
  DGChart& chart = NewChart();
  DGSeries& funnel = AddSeries(chart, eChartFunnel, {3, 2, 1});
  funnel.SetSeriesType(eChartFunnel, eDraw3DFlat);
  chart.SetSoloSeries(0);
  chart.CalcChartsParams();
  const auto& points = funnel.GetPoints();
  for (int i = 0; i + 1 < points.Count(); ++i)
    EXPECT_NEAR(points[i]->m_rect.Y + points[i]->m_rect.Height, points[i + 1]->m_rect.Y, 1.01f) << i;
  // For these kinds m_sweepAngle holds a width, not an angle: that of a segment's lower edge,
  // while m_rect.Width is that of its upper edge. A funnel narrows on the way down.
  EXPECT_GT(points[0]->m_rect.Width, points[2]->m_sweepAngle);

  // The same points are laid out again as another kind, so what the funnel left in them has to be
  // overwritten.
  funnel.SetSeriesType(eChartPyramid, eDraw3DFlat);
  chart.CalcChartsParams();
  EXPECT_FLOAT_EQ(points[0]->m_rect.Width, 0);  // the apex
  EXPECT_GT(points[2]->m_sweepAngle, points[2]->m_rect.Width);
}

// Each of these kinds divides a value by the total, and 0 / 0 is NaN. The figures may be empty,
// but every number stored for them has to be finite.
TEST_F(ChartGeometryTest, ValuesThatTotalZeroLayOutEmptyFigures) {
  for (Chart_Type type : {eChartPie, eChartMultiPie, eChartDoughnut, eChartFunnel, eChartPyramid}) {
    DGChart& chart = NewChart();
    DGSeries& series = AddSeries(chart, type, {0, 0, 0});
    series.SetSeriesType(type, eDraw3DFlat);
    // Labels are placed from the figure's own geometry, so a bad angle or width would spread into
    // m_labelRect.
    series.SetLabelStyle(eLabelOutside);
    chart.SetSoloSeries(0);
    chart.CalcChartsParams();
    for (const auto& p : series.GetPoints().Items()) {
      EXPECT_TRUE(Finite(p->m_rect)) << type;
      EXPECT_TRUE(std::isfinite(p->m_startAngle) && std::isfinite(p->m_sweepAngle)) << type;
      EXPECT_TRUE(Finite(p->m_labelRect)) << type;
    }
  }
}

TEST_F(ChartGeometryTest, LineLabelsSitAroundTheirPoints) {
  DGChart& chart = NewChart();
  DGSeries& line = AddSeries(chart, eChartLine, {1, 2});
  line.SetSeriesType(eChartLine, eDraw3DFlat);
  DGDataPoint& p = *line.GetPoints()[1];
  p.m_markerType = 2;
  // The marker's reach: the 4 in the edge functions below is this size and has to change with it.
  p.m_markerSize = 4;
  // Each style puts one edge (or the centre) of the box at the point, the
  // marker's reach away.
  struct Case {
    Label_Style style;
    // Returns how far the box is from where it belongs, so the right answer is 0 for every style.
    float (*edge)(const RectF& box, const DGDataPoint& p);
  };
  // Style 2 puts the bottom of the box 4 above the point and style 5 its right edge 4 to the left.
  // The centred label ignores the marker and only its middle is compared.
  const Case cases[] = {
      {Label_Style(2), [](const RectF& b, const DGDataPoint& q) { return b.Y + b.Height - (q.m_rect.Y - 4); }},
      {Label_Style(5), [](const RectF& b, const DGDataPoint& q) { return b.X + b.Width - (q.m_rect.X - 4); }},
      {eLabelCentre, [](const RectF& b, const DGDataPoint& q) { return b.X + b.Width / 2 - q.m_rect.X; }},
  };
  for (const Case& c : cases) {
    // Set on the point, not the series, and followed by a new layout, as the label box is computed
    // only there.
    p.m_labelStyle = c.style;
    chart.CalcChartsParams();
    EXPECT_NEAR(c.edge(p.m_labelRect, p), 0, 1e-3) << c.style;
  }
}

TEST_F(ChartGeometryTest, AHiddenSeriesIsNotLaidOut) {
  DGChart& chart = NewChart();
  DGSeries& series = AddSeries(chart, eChartColumn, {1, 2});
  series.m_visible = false;
  chart.CalcChartsParams();
  // The width is still 0, as no layout has written to the point.
  EXPECT_FLOAT_EQ(series.GetPoints()[0]->m_rect.Width, 0);
}

}  // namespace
