// Axis scaling: the step searches, the automatic scale of value and
// category axes (spans, counts, negative ranges, stacks, percent axes,
// single values), crossings and sides, and the room labels and ticks take.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/chart/tests/ChartTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using chart_test::AddSeries;
using chart_test::ChartOnPage;

struct StepCase {
  double span;
  int count;
  double step;
};

TEST(ChartAxisStep, ValueAxisStepsFollowTheNearestCount) {
  const StepCase cases[] = {
      {47, 7, 10},      {7, 7, 1}, {0.37, 3, 0.2}, {100, 3, 2},      {5, 4, 2},   {12, 7, 2},
      {1e6, 7, 200000}, {0, 7, 0}, {-3, 7, 0},     {INFINITY, 7, 0}, {NAN, 7, 0},
  };
  for (const StepCase& c : cases)
    EXPECT_DOUBLE_EQ(DGAxis::CalcInterval(c.span, c.count), c.step) << "span " << c.span << " count " << c.count;
}

TEST(ChartAxisStep, CategoryAxisStepsPreferWholeSteps) {
  const StepCase cases[] = {
      {12, 8, 2}, {7, 3, 0}, {730, 5, 200}, {0.25, 3, 0.05}, {4, 7, 1}, {3, 7, 1}, {0, 7, 0}, {NAN, 3, 0},
  };
  for (const StepCase& c : cases)
    EXPECT_DOUBLE_EQ(DGAxis::CalcIntervalX(c.span, c.count), c.step) << "span " << c.span << " count " << c.count;
}

TEST(ChartAxisStep, StepCountIsBounded) {
  EXPECT_EQ(DGAxis::StepCount(0, 12, 2), 6);
  EXPECT_EQ(DGAxis::StepCount(0, 1, 0.2), 5);
  EXPECT_EQ(DGAxis::StepCount(0, 12, 0), 0);
  EXPECT_EQ(DGAxis::StepCount(5, 1, 1), 0);
  EXPECT_EQ(DGAxis::StepCount(-1e308, 1e308, 1), 0);
  EXPECT_EQ(DGAxis::StepCount(0, 1, NAN), 0);
}

class ChartScalingTest : public ChartOnPage {
 protected:
  struct Scale {
    double min;
    double max;
    double interval;
  };
  static ::testing::AssertionResult Scaled(const DGAxis& axis, Scale expected) {
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(1, std::fabs(b)); };
    if (near(axis.m_minValue, expected.min) && near(axis.m_maxValue, expected.max) &&
        near(axis.m_interval, expected.interval))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "min " << axis.m_minValue << " max " << axis.m_maxValue << " interval "
                                         << axis.m_interval;
  }
};

TEST_F(ChartScalingTest, ValueAxisScales) {
  struct Case {
    Chart_Type type;
    std::vector<std::vector<double>> series;
    Scale scale;
  } const cases[] = {
      // The minimum drops to 0: 9 / 3 > 0.2.
      {eChartColumn, {{3, 8, 12}}, {0, 12, 2}},
      // Close together far from zero: three intervals below the data.
      {eChartColumn, {{95, 96, 100}}, {88, 100, 2}},
      {eChartLine, {{-100, -96, -95}}, {-100, -88, 2}},
      // Stacks fold their sums 9 and 5; the minimum then drops to 0.
      {eChartStackColumn, {{4, 6}, {5, -1}}, {0, 10, 2}},
      // Percent stacks are 0 to 1 whatever the data.
      {eChartStackColumnPer, {{40, 7000}, {-5, 3}}, {0, 1, 0.2}},
      {eChartStackAreaPer, {{1, 2}}, {0, 1, 0.2}},
      // A single value gets a unit range around it before scaling.
      {eChartColumn, {{5, 5, 5}}, {0, 6, 1}},
      {eChartLine, {{0, 0}}, {-0.6, 0.6, 0.2}},
      {eChartLine, {{-5, -5}}, {-6, 0, 1}},
  };
  for (const Case& c : cases) {
    DGChart& chart = NewChart();
    for (const auto& values : c.series) {
      DGSeries& series = AddSeries(chart, c.type, {});
      double x = 1;
      for (double v : values) series.GetPoints().AddXY(x++, v);
    }
    DGAxis& axis = chart.GetChartArea().m_axisY;
    axis.CalcAxisInterval();
    EXPECT_TRUE(Scaled(axis, c.scale)) << "case of kind " << c.type << " with " << c.series[0][0];
  }
}

TEST_F(ChartScalingTest, StackRangeSumsPerXValue) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartStackColumn, {4, 6});
  AddSeries(chart, eChartStackColumn, {5, -1});
  double low = -1, high = -1;
  chart.GetChartArea().m_axisY.CalcAxisRange(low, high);
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 9);
}

TEST_F(ChartScalingTest, EmptyAndHiddenSeriesStayOutOfTheRange) {
  DGChart& chart = NewChart();
  DGSeries& shown = AddSeries(chart, eChartLine, {2, 4, 1000});
  shown.GetPoints()[2]->SetEmpty(true);
  AddSeries(chart, eChartLine, {-50}).SetVisible(false);
  double low = 0, high = 0;
  chart.GetChartArea().m_axisY.CalcAxisRange(low, high);
  EXPECT_EQ(low, 2);
  EXPECT_EQ(high, 4);
}

TEST_F(ChartScalingTest, FixedBoundsKeepTheirValuesAndGetAStep) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {3, 8, 12});
  DGAxis& axis = chart.GetChartArea().m_axisY;
  axis.m_autoMin = axis.m_autoMax = false;
  axis.m_minValue = 10;
  axis.m_maxValue = 57;
  axis.CalcAxisInterval();
  EXPECT_TRUE(Scaled(axis, {10, 57, 10}));
  // Bounds that leave no range still give a usable step.
  axis.m_minValue = axis.m_maxValue = 4;
  axis.CalcAxisInterval();
  EXPECT_GT(axis.m_interval, 0);
  EXPECT_GT(axis.m_maxValue, axis.m_minValue);
}

TEST_F(ChartScalingTest, IntervalModeTwoFollowsTheAxisLength) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {0, 100});
  DGAxis& axis = chart.GetChartArea().m_axisY;
  axis.m_intervalMode = 2;
  axis.m_rect.Height = 200;  // 6 intervals wanted
  axis.CalcAxisInterval();
  EXPECT_TRUE(Scaled(axis, {0, 100, 20}));
  // At least 3; every candidate count then passes 3, and the search
  // falls back to its smallest step.
  axis.m_rect.Height = 60;
  axis.CalcAxisInterval();
  EXPECT_TRUE(Scaled(axis, {0, 100, 2}));
}

// A fixed major unit is kept and the automatic bounds round to it; one too
// small for the range draws no more than the bounded steps.
TEST_F(ChartScalingTest, AFixedMajorUnitHoldsAndTheBoundsRoundToIt) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {3, 8, 40});
  DGAxis& axis = chart.GetChartArea().m_axisY;
  axis.m_intervalMode = DGAxis::kFixedInterval;
  axis.m_interval = 7;
  axis.CalcAxisInterval();
  EXPECT_TRUE(Scaled(axis, {0, 42, 7}));
  EXPECT_EQ(axis.ValueLabelTexts(), (std::vector<std::wstring>{L"0", L"7", L"14", L"21", L"28", L"35", L"42"}));
  axis.m_interval = 1e-9;
  axis.CalcAxisInterval();
  EXPECT_EQ(axis.m_interval, 1e-9);
  EXPECT_TRUE(axis.ValueLabelTexts().empty());
  axis.m_intervalMode = 0;
  axis.CalcAxisInterval();
  EXPECT_TRUE(Scaled(axis, {0, 40, 10}));
}

// Value labels follow the axis' number format and type when it has one.
TEST_F(ChartScalingTest, ValueLabelsFollowTheAxisNumberFormat) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {0, 8});
  DGAxis& axis = chart.GetChartArea().m_axisY;
  axis.CalcAxisInterval();
  EXPECT_EQ(axis.ValueLabelText(0.25), L"0.25");
  axis.m_labelDataType = Data_Value_Type::Number;
  axis.m_labelFormat = L"0 \"kg\"";
  EXPECT_EQ(axis.ValueLabelText(3), L"3 kg");
  const std::vector<std::wstring> texts = axis.ValueLabelTexts();
  ASSERT_FALSE(texts.empty());
  for (const std::wstring& text : texts) EXPECT_TRUE(text.ends_with(L" kg")) << std::string(text.begin(), text.end());
}

TEST_F(ChartScalingTest, CategoryAxisOfOneSharedXValue) {
  struct Case {
    Chart_Type type;
    bool margins;
    int dataPosition;
    Scale scale;
    double firstFrom;
  } const cases[] = {
      {eChartColumn, false, 0, {0, 6, 1}, 0.5},
      {eChartLine, false, 0, {1, 5, 1}, -0.5},
      {eChartLine, true, 0, {0, 6, 1}, 0.5},
      {eChartLine, false, 1, {0, 5, 1}, 0},
  };
  for (const Case& c : cases) {
    DGChart& chart = NewChart();
    DGSeries& series = AddSeries(chart, c.type, {1, 2, 3, 4, 5});
    for (const auto& point : series.GetPoints().Items()) point->SetDPXValue(1);
    DGAxis& axis = chart.GetChartArea().m_axisX;
    axis.m_margins = c.margins;
    axis.m_dataPosition = c.dataPosition;
    for (const wchar_t* name : {L"a", L"b", L"c"}) axis.m_labels.Add(name, 0, 0);
    axis.m_labels[1]->m_autoMode = false;
    axis.CalcAxisInterval();
    EXPECT_TRUE(Scaled(axis, c.scale)) << "kind " << c.type;
    EXPECT_EQ(axis.m_labels[0]->m_from, c.firstFrom);
    EXPECT_EQ(axis.m_labels[0]->m_to, c.firstFrom + 1);
    // A fixed label keeps its span and does not move the next one on.
    EXPECT_EQ(axis.m_labels[1]->m_from, 0);
    EXPECT_EQ(axis.m_labels[2]->m_from, c.firstFrom + 1);
  }
}

TEST_F(ChartScalingTest, CategoryAxisSpans) {
  DGChart& chart = NewChart();
  DGSeries& series = AddSeries(chart, eChartLine, {});
  for (double x : {3.0, 9.0, 15.0}) series.GetPoints().AddXY(x, 1);
  DGAxis& axis = chart.GetChartArea().m_axisX;
  axis.CalcAxisInterval();
  // Without margins the ends are whole steps outside the data: 2 < 3
  // takes the minimum a step further down.
  EXPECT_TRUE(Scaled(axis, {0, 16, 2}));
  // A count too small for the span gives no step: the data range stays,
  // and no value labels are made.
  axis.m_intervalMode = 2;
  axis.m_rect.Width = 0;
  series.GetPoints()[0]->SetDPXValue(3);
  series.GetPoints()[1]->SetDPXValue(5);
  series.GetPoints()[2]->SetDPXValue(10);
  axis.CalcAxisInterval();
  EXPECT_TRUE(Scaled(axis, {3, 10, 0}));
  EXPECT_TRUE(axis.ValueLabelTexts().empty());
}

TEST_F(ChartScalingTest, PercentBarsScaleTheHorizontalAxis) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartStackBarPer, {3, 4});
  DGAxis& values = chart.GetChartArea().m_axisX;
  values.CalcAxisInterval();
  EXPECT_TRUE(Scaled(values, {0, 1, 0.2}));
}

TEST_F(ChartScalingTest, PixelsCrossingsAndSides) {
  DGChart& chart = NewChart();
  DGChartArea& area = chart.GetChartArea();
  DGAxis& y = area.m_axisY;
  y.m_minValue = -10;
  y.m_maxValue = 30;
  y.m_interval = 10;
  y.m_rect = Gdiplus::Rect(0, 100, 40, 400);
  EXPECT_FLOAT_EQ(y.ValueToPixel(30), 100);
  EXPECT_FLOAT_EQ(y.ValueToPixel(-10), 500);
  EXPECT_FLOAT_EQ(y.GetIntervalLen(), 100);
  y.m_crossing = ChartValue::kUnset;  // zero lies inside the range
  EXPECT_EQ(y.GetCrossPosition(), 400);
  y.m_crossing = ChartValue::kMaximum;
  EXPECT_EQ(y.GetCrossPosition(), 100);
  y.m_reversed = true;
  EXPECT_FLOAT_EQ(y.ValueToPixel(30), 500);
  y.m_maxValue = y.m_minValue;
  EXPECT_FLOAT_EQ(y.GetIntervalLen(), 0);
  // The default sides: value axis left, category axis below, the
  // secondary ones right and above.
  DGChartArea fresh;
  EXPECT_TRUE(fresh.m_axisY.GetAxisDirection());
  EXPECT_FALSE(fresh.m_axisX.GetAxisDirection());
  EXPECT_FALSE(fresh.m_axisY2.GetAxisDirection());
  EXPECT_TRUE(fresh.m_axisX2.GetAxisDirection());
  // The category axis crossing at its maximum puts the value axis right.
  fresh.m_axisX.m_crossing = ChartValue::kMaximum;
  EXPECT_FALSE(fresh.m_axisY.GetAxisDirection());
}

class ChartAxisSizeTest : public ChartScalingTest {
 protected:
  ChartAxisSizeTest() : surface(1, 1), graphics(&surface) {}

  // A horizontal axis of custom labels whose interval is `interval` long.
  DGAxis& LabelledAxis(DGChart& chart, float interval) {
    DGAxis& axis = chart.GetChartArea().m_axisX;
    axis.m_minValue = 0;
    axis.m_maxValue = 4;
    axis.m_interval = 1;
    axis.m_rect = Gdiplus::Rect(0, 0, static_cast<int>(interval * 4), 0);
    for (const wchar_t* name : {L"Northernmost", L"South", L"East"}) axis.m_labels.Add(name, 0, 0);
    return axis;
  }

  Gdiplus::Bitmap surface;
  Gdiplus::Graphics graphics;
};

TEST_F(ChartAxisSizeTest, LabelsTurnOrStaggerWhenTheyDoNotFit) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {1, 2});
  DGAxis& wide = LabelledAxis(chart, 400);
  const int upright = wide.CalcAxisSize(graphics, Gdiplus::Rect());
  EXPECT_EQ(wide.m_labelFont.angle, 0);
  EXPECT_FALSE(wide.m_staggered);
  const int w = wide.m_labelWidth, h = wide.m_labelHeight;
  // The interval just wider than half the labels: two alternating rows.
  wide.m_rect.Width = (w + 2) * 4;  // t - 3 < w and w <= 2t - 6
  wide.CalcAxisSize(graphics, Gdiplus::Rect());
  EXPECT_TRUE(wide.m_staggered);
  EXPECT_EQ(wide.m_labelHeight, 2 * h);
  EXPECT_EQ(wide.m_labelFont.angle, 0);
  // Narrower than half the labels: turned by 60 degrees.
  wide.m_rect.Width = (w / 2) * 4;
  wide.CalcAxisSize(graphics, Gdiplus::Rect());
  EXPECT_EQ(wide.m_labelFont.angle, 60);
  // Shorter than a label is high: upright at 90 degrees, a taller band.
  wide.m_rect.Width = (h + 2) * 4;
  const int turned = wide.CalcAxisSize(graphics, Gdiplus::Rect());
  EXPECT_EQ(wide.m_labelFont.angle, 90);
  EXPECT_GT(turned, upright);
}

TEST_F(ChartAxisSizeTest, TheLongerTickDecidesTheRoom) {
  DGChart& chart = NewChart(600, 420);
  AddSeries(chart, eChartColumn, {1, 2});
  DGAxis& axis = chart.GetChartArea().m_axisY;
  axis.CalcAxisInterval();
  axis.m_majorTick.SetEnable(false);
  axis.m_minorTick.SetEnable(false);
  const int bare = axis.CalcAxisSize(graphics, Gdiplus::Rect());
  axis.m_majorTick.SetEnable(true);  // 0.01 x 600 + 0.5: 7
  EXPECT_EQ(axis.CalcAxisSize(graphics, Gdiplus::Rect()), bare + 7);
  axis.m_minorTick.SetEnable(true);
  axis.m_minorTick.SetSize(0.03f);  // 18.5: 19
  EXPECT_EQ(axis.CalcAxisSize(graphics, Gdiplus::Rect()), bare + 19);
  axis.m_minorTick.SetTickType(eTickCross);  // half of 19, rounded: 10
  EXPECT_EQ(axis.CalcAxisSize(graphics, Gdiplus::Rect()), bare + 10);
  axis.m_majorTick.SetTickType(eTickInside);
  axis.m_minorTick.SetEnable(false);
  EXPECT_EQ(axis.CalcAxisSize(graphics, Gdiplus::Rect()), bare);
  // A disabled axis takes no room and keeps its band.
  axis.m_enable = false;
  EXPECT_EQ(axis.CalcAxisSize(graphics, Gdiplus::Rect()), 0);
}

TEST(ChartAxisTicks, TickLengthRoundsHalfAwayFromZero) {
  DGAxisTickMark tick;
  EXPECT_EQ(tick.GetTickSize(420), 5);
  tick.SetSize(NAN);
  EXPECT_EQ(tick.GetTickSize(420), 0);
  tick.SetSize(1e30f);
  EXPECT_EQ(tick.GetTickSize(420), 100000);
}

}  // namespace
