// Series and data points: the owning lists, copies, sums and ranges, the
// setters with their propagation by kind, the defaults each kind loads and
// the text of data labels.
#include <cmath>

#include <gtest/gtest.h>

#include "model/chart/tests/ChartTestSupport.h"

namespace {

using chart_test::AddSeries;
using chart_test::ChartOnPage;

// By x value the list runs 0, 1, 2, then 0, 1, 9, 2 after the insert at 5, then 7, 0, 1, 9, 2
// after the insert at -3. Removing the first point at the end leaves 0, 1, 9, 2, whose last index
// is 3.
TEST(ChartPointList, InsertAndRemoveFollowTheListRules) {
  DGSeries series;
  DGDataPointCollection& points = series.GetPoints();
  points.Insert(0, std::make_unique<DGDataPoint>(0, 0));  // into an empty list: appended
  points.AddXY(1, 1);
  points.AddXY(2, 2);
  points.Insert(5, std::make_unique<DGDataPoint>(9, 9));  // before the last one
  EXPECT_EQ(points[2]->GetDPXValue(), 9);
  points.Insert(-3, std::make_unique<DGDataPoint>(7, 7));  // first
  EXPECT_EQ(points[0]->GetDPXValue(), 7);
  EXPECT_EQ(points.Count(), 5);
  // Points reach their series through this back pointer, so Insert has to set it just as AddXY
  // does.
  for (const auto& point : points.Items()) EXPECT_EQ(point->GetSeries(), &series);
  points.RemoveAt(5);
  // A point on the stack that the list never owned. Remove has to look for the address and leave
  // the list alone when it is absent; the out-of-range index and the null pointers change nothing
  // either.
  DGDataPoint stranger(1, 1);
  points.Remove(&stranger);
  points.Remove(nullptr);
  EXPECT_EQ(points.Add(nullptr), nullptr);
  EXPECT_EQ(points.Count(), 5);
  points.Remove(points[0]);
  EXPECT_EQ(points[0]->GetDPXValue(), 0);
  EXPECT_EQ(points.GetIndex(points.Back()), 3);
}

// A point made from nothing has no fill, while one made from values starts with solid opaque blue:
// 0xFF0000FF is alpha FF, red 00, green 00, blue FF.
TEST(ChartPoint, OwnFillOnlyFromValues) {
  EXPECT_EQ(DGDataPoint().m_fill.GetType(), Paint::ePaintNone);
  const DGDataPoint added(1, 2);
  EXPECT_EQ(added.m_fill.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(added.m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF0000FFu);
  EXPECT_EQ(added.m_labelLine.m_paint.GetType(), Paint::ePaintNone);
  EXPECT_EQ(added.m_labelFont.size, 12);
}

TEST(ChartSeries, SumsAndRangesSkipEmptyPoints) {
  DGSeries series(L"S", eChartLine);
  EXPECT_EQ(series.GetSumValue(), 0);
  // The average of no points is NaN. NaN is unequal even to itself, so EXPECT_EQ could not check
  // it.
  EXPECT_TRUE(std::isnan(series.GetAvrageValue()));
  for (double y : {4.0, -2.0, 10.0}) series.GetPoints().AddXY(y, y)->SetEmpty(true);
  // Starting both at 1 shows that a series of nothing but empty points really writes 0 and 0,
  // rather than leaving the caller's values.
  double low = 1, high = 1;
  series.GetYValueRangle(low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  // With 4 and -2 filled and 10 still empty, the sum is 2 and the average 2 / 2 = 1. Counting the
  // empty point would give 2 / 3. The x values equal the y values, so the x range is -2 to 4.
  series.GetPoints()[0]->SetEmpty(false);
  series.GetPoints()[1]->SetEmpty(false);
  EXPECT_EQ(series.GetSumValue(), 2);
  EXPECT_EQ(series.GetAvrageValue(), 1);
  series.GetXValueRangle(low, high);
  EXPECT_EQ(low, -2);
  EXPECT_EQ(high, 4);
}

// The four points have indexes 0 to 3, and index 4 stands for the aggregate point. It answers null
// until m_otherPoint is set; 5 and -1 stay null even then.
TEST(ChartSeries, TheAggregatePointFollowsTheMultiPiePoints) {
  DGSeries series(L"S", eChartMultiPie);
  for (int i = 0; i < 4; ++i) series.GetPoints().AddXY(i, i);
  EXPECT_EQ(series.GetDataPointAt(4), nullptr);
  series.m_otherPoint = std::make_unique<DGDataPoint>(0, 6);
  EXPECT_EQ(series.GetDataPointAt(4), series.m_otherPoint.get());
  EXPECT_EQ(series.GetDataPointAt(5), nullptr);
  EXPECT_EQ(series.GetDataPointAt(-1), nullptr);
}

TEST(ChartSeries, CopiesOwnTheirPoints) {
  auto source = std::make_unique<DGSeries>(L"Sales", eChartBar);
  EXPECT_EQ(source->m_categoryAxis, eAxisPrimaryY);
  source->GetPoints().AddXY(1, 5)->m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF112233)));
  source->m_otherPoint = std::make_unique<DGDataPoint>(0, 1);
  source->m_splitMode = 3;
  // The copy gets points of its own that name the copy as their series. It belongs to no chart,
  // and the split mode of 3 is not taken over.
  auto copy = std::make_unique<DGSeries>(*source);
  EXPECT_EQ(copy->GetChart(), nullptr);
  EXPECT_EQ(copy->m_splitMode, 0);
  ASSERT_EQ(copy->GetPoints().Count(), 1);
  EXPECT_NE(copy->GetPoints()[0], source->GetPoints()[0]);
  EXPECT_EQ(copy->GetPoints()[0]->GetSeries(), copy.get());
  EXPECT_NE(copy->m_otherPoint.get(), source->m_otherPoint.get());
  // The source goes before the last reads. A point or fill still shared with it would be a
  // dangling pointer here.
  source.reset();
  EXPECT_EQ(copy->GetPoints()[0]->GetDPYValue(), 5);
  EXPECT_EQ(copy->GetPoints()[0]->m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF112233u);
}

TEST(ChartSeries, SwapTwiceRestoresEveryValue) {
  DGSeriesCollection list;
  auto series = std::make_unique<DGSeries>();
  series->GetPoints().AddXY(1, 10);
  series->GetPoints().AddXY(2, 20);
  list.Add(std::move(series));
  // The second point goes from (2, 20) to (20, 2) and back. Swapping by two plain assignments
  // would lose one of the values, which the second swap would reveal.
  list.SwapXYValue();
  EXPECT_EQ(list[0]->GetPoints()[1]->GetDPXValue(), 20);
  list.SwapXYValue();
  EXPECT_EQ(list[0]->GetPoints()[1]->GetDPXValue(), 2);
  EXPECT_EQ(list[0]->GetPoints()[1]->GetDPYValue(), 20);
}

using ChartSettingsTest = ChartOnPage;

TEST_F(ChartSettingsTest, TypeParametersReachTheirKinds) {
  DGChart& chart = NewChart();
  DGSeries& line = AddSeries(chart, eChartLine, {1});
  DGSeries& column = AddSeries(chart, eChartColumn, {1});
  DGSeries& hiddenBar = AddSeries(chart, eChartBar, {1});
  hiddenBar.SetVisible(false);
  DGSeries& pie = AddSeries(chart, eChartPie, {1});
  // An overlap set on the line also reaches the column and the hidden bar, so being hidden does
  // not exclude a series here. The pie is passed over and its depth stays 0.
  line.SetOverlap(0.5f);
  EXPECT_EQ(line.GetOverlap(), 0.5f);
  EXPECT_EQ(column.GetOverlap(), 0.5f);
  EXPECT_EQ(hiddenBar.GetOverlap(), 0.5f);
  EXPECT_EQ(pie.GetPieDepth(), 0.0f);
  pie.SetStartAngle(90);
  EXPECT_EQ(pie.GetStartAngle(), 90);
  // A start angle means nothing to a column. The call must not turn up in another setting: the gap
  // size stays at 1.
  column.SetStartAngle(45);
  EXPECT_EQ(column.GetGapSize(), 1);
  pie.SetRotationAngle(30);  // flat: nothing
  EXPECT_EQ(pie.GetRotationAngle(), 90);
  // The 3-D style has to come first: the same call that did nothing on the flat pie takes effect
  // once the style is set.
  pie.SetDrawingStyle3D(eDraw3DPie);
  pie.SetRotationAngle(30);
  EXPECT_EQ(pie.GetRotationAngle(), 30);
}

// Three settings with three reaches. The start angle goes to the other shown doughnut but not to
// the hidden one, which keeps 1. The inner rate reaches the shown ones even when set on the hidden
// one. The offset stays with the series it was set on.
TEST_F(ChartSettingsTest, DoughnutSettingsAreShared) {
  DGChart& chart = NewChart();
  DGSeries& inner = AddSeries(chart, eChartDoughnut, {1});
  DGSeries& hidden = AddSeries(chart, eChartDoughnut, {1});
  DGSeries& outer = AddSeries(chart, eChartDoughnut, {1});
  hidden.SetVisible(false);
  inner.SetStartAngle(90);
  EXPECT_EQ(outer.GetStartAngle(), 90);
  EXPECT_EQ(hidden.GetStartAngle(), 1);
  hidden.SetInnerRate(0.3f);
  EXPECT_EQ(hidden.GetInnerRate(), 0.3f);
  EXPECT_EQ(inner.GetInnerRate(), 0.3f);
  outer.SetOffset(0.2f);
  EXPECT_EQ(outer.GetOffset(), 0.2f);
  EXPECT_EQ(inner.GetOffset(), 0.0f);
}

TEST_F(ChartSettingsTest, FormatsAndLabelsPassToThePoints) {
  DGChart& chart = NewChart();
  DGSeries& series = AddSeries(chart, eChartColumn, {1, 2});
  DGDataPoint& point = *series.GetPoints()[0];
  // The flags say which formats are the point's own. Setting the series' fill empties the point's
  // fill and clears that flag, while the border's flag has to survive.
  point.m_ownFormats = DGDatePointAttribute::kOwnFill | DGDatePointAttribute::kOwnBorder;
  Paint red;
  red.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFFF0000)));
  series.SetFillStyle(red);
  EXPECT_EQ(point.m_fill.GetType(), Paint::ePaintNone);
  EXPECT_EQ(point.m_ownFormats, DGDatePointAttribute::kOwnBorder);
  point.SetLabelFormat(L"0.00");
  // The series' setter comes later and wins over the point's own format; in the other order the
  // point would keep 0.00.
  series.SetLabelFormat(L"0.0");
  EXPECT_EQ(point.GetLabelFormat(), L"0.0");
  series.SetLabelStyle(eLabelCentre);
  EXPECT_EQ(point.GetLabelStyle(), eLabelCentre);
  point.SetLabelItems(8);  // a point's own setter reaches only itself
  EXPECT_EQ(series.GetLabelItems(), 4u);
}

// The order of the changes is what is tested, since the kind being left decides whether the start
// angle of 70 is kept or goes back to 0. The changes also reach the points, as the circular style
// of the second one shows.
TEST_F(ChartSettingsTest, SeriesTypeLoadsTheKindsDefaults) {
  DGChart& chart = NewChart();
  DGSeries& series = AddSeries(chart, eChartDoughnut, {1, 2});
  series.SetStartAngle(70);
  series.SetSeriesType(eChartPie, eDraw3DFlat);  // from a doughnut: the angle stays
  EXPECT_EQ(series.GetStartAngle(), 70);
  EXPECT_EQ(series.GetEdge(), 0.125f);
  EXPECT_EQ(series.GetPoints()[1]->GetDrawingStyle(), eDrawCircular);
  series.SetSeriesType(eChartColumn, eDraw3DFlat);
  series.SetSeriesType(eChartPie, eDraw3DPie);  // from columns: the angle restarts
  EXPECT_EQ(series.GetStartAngle(), 0);
  EXPECT_EQ(series.GetPieDepth(), 20);
  EXPECT_EQ(series.GetRate(), 45);
  series.SetSeriesType(eChartStackBar, eDraw3DFlat);
  EXPECT_EQ(series.m_categoryAxis, eAxisPrimaryY);
  EXPECT_EQ(series.GetOverlap(), 1);
  series.SetSeriesType(eChartFunnel, eDraw3DCone);
  EXPECT_EQ(series.GetDrawingStyle(), eDrawFunnel);
  EXPECT_EQ(series.GetRotationAngle(), 5);
  // 0.1 has no exact binary form, so the expected value needs the f suffix to equal one rounded to
  // float.
  EXPECT_EQ(series.GetNeckWidth(), 0.1f);
}

TEST_F(ChartSettingsTest, LabelStylesAreCoercedForTheOldKind) {
  DGChart& chart = NewChart();
  DGSeries& series = AddSeries(chart, eChartLine, {1});
  series.SetLabelStyle(eLabelAboveRight);
  series.SetSeriesType(eChartColumn, eDraw3DFlat);
  EXPECT_EQ(series.GetLabelStyle(), eLabelAboveRight);
  // Changing the kind alone keeps the line's label style on the column. This separate call
  // replaces a style the new kind does not use, in the series and in its points.
  series.SwithLabelStyle();
  EXPECT_EQ(series.GetLabelStyle(), eLabelOutside);
  EXPECT_EQ(series.GetPoints()[0]->GetLabelStyle(), eLabelOutside);
  series.SetDefaultLabelStyle();
  // The field is written directly so that no other defaults are loaded. The point then has to look
  // up the kind through its series to arrive at the stacked area's style.
  series.m_seriesType = eChartStackArea;
  series.GetPoints()[0]->SetDefaultLabelStyle();
  EXPECT_EQ(series.GetPoints()[0]->GetLabelStyle(), eLabelAboveRight);
  EXPECT_EQ(DGSeries::DefaultLabelStyle(eChartStackBarPer), eLabelCentre);
  EXPECT_EQ(DGSeries::DefaultLabelStyle(eChartNone), 1);
}

TEST_F(ChartSettingsTest, LabelTexts) {
  DGChart& chart = NewChart();
  DGSeries& series = AddSeries(chart, eChartPie, {25, 30, 20}, L"Series1");
  series.SetLabelFormat(L"");
  DGDataPoint& point = *series.GetPoints()[0];
  // The items are bits: 1 adds the series name, 2 the category, 4 the value and 8 the share,
  // joined by commas in that order. The values add up to 75, so the first point's share is 25 / 75
  // = 33.33%.
  struct Case {
    unsigned items;
    const wchar_t* text;
  } const cases[] = {
      {4 | 8, L"25,33.33%"},
      {1 | 2, L"Series1,Temp Category"},
      {1 | 8, L"Series1,33.33%"},
      {0, L""},
  };
  for (const Case& c : cases) {
    point.SetLabelItems(c.items);
    EXPECT_EQ(point.GetLabelString(), c.text) << c.items;
  }
  point.m_valueText = L"n/a";
  // With this format the label shows the point's text instead of its number 25.
  point.SetLabelFormat(L"@");
  point.SetLabelItems(4);
  EXPECT_EQ(point.GetLabelString(), L"n/a");
  // Values that sum to zero show no share rather than a division by zero.
  for (const auto& p : series.GetPoints().Items()) p->SetDPYValue(0);
  point.SetLabelItems(8);
  EXPECT_EQ(point.GetLabelString(), L"0.00%");
  // A point outside any series has nowhere to look up a category and answers with empty text.
  EXPECT_EQ(DGDataPoint(3, 4).GetCategoryName(), L"");
}

}  // namespace
