// Chart type changes of the whole chart and of one picked series, the
// single-series kinds that hide the other series and the axes, the way
// back to columns and the requests that change nothing; the gap width.
#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "model/chart/tests/ChartTestSupport.h"

namespace {

using chart_test::AddSeries;

using ChartTypeChangeTest = chart_test::ChartOnPage;

// A semicolon closes each text, so an axis without labels gives an empty result while one blank
// label would give a single semicolon.
std::wstring AxisLabelTexts(const DGAxis& axis) {
  std::wstring all;
  for (int i = 0; i < axis.m_labels.Count(); ++i) all += axis.m_labels[i]->m_text + L";";
  return all;
}

TEST_F(ChartTypeChangeTest, WholeChartAndPickedSeries) {
  using Prepare = std::function<void(DGChart&)>;
  const Prepare nothing = [](DGChart&) {};
  // The series number is captured by value, since pick has returned long before the case runs. The
  // -1 says that no single point is picked.
  const auto pick = [](int series) {
    return [series](DGChart& chart) { chart.SelectSubItem(DGChart::kSubSeries, series, -1); };
  };
  // Each case gives the starting kinds, a preparation and the request, then the state expected
  // afterwards. The field changed is just the returned value: a point kind or an unknown kind
  // returns true although no series takes it. A pick need not be the series that changes: with the
  // line picked among bar, line and area, a request for columns turns the bar and leaves the line
  // and the area.
  const struct {
    const char* name;
    std::vector<Chart_Type> start;
    Prepare prepare;
    Chart_Type type;
    Drawing_Style_3D style;
    bool changed;
    std::vector<Chart_Type> types;
    std::vector<bool> shown;
    std::array<bool, 4> axes;  // enabled, by Axis_Type
    int solo;
  } cases[] = {
      {"whole chart to lines",
       {eChartColumn, eChartColumn, eChartColumn},
       nothing,
       eChartLine,
       eDraw3DFlat,
       true,
       {eChartLine, eChartLine, eChartLine},
       {true, true, true},
       {true, false, false, true},
       -1},
      {"whole chart to bars",
       {eChartColumn, eChartLine},
       nothing,
       eChartStackBar,
       eDraw3DFlat,
       true,
       {eChartStackBar, eChartStackBar},
       {true, true},
       {true, false, false, true},
       -1},
      {"picked line stays beside new columns",
       {eChartBar, eChartLine, eChartArea},
       pick(1),
       eChartColumn,
       eDraw3DFlat,
       true,
       {eChartColumn, eChartLine, eChartArea},
       {true, true, true},
       {true, false, false, true},
       -1},
      {"another 3-D style reaches every series",
       {eChartColumn, eChartLine},
       pick(0),
       eChartArea,
       eDraw3DPie,
       true,
       {eChartArea, eChartArea},
       {true, true},
       {true, false, false, true},
       -1},
      {"pie of the first series",
       {eChartColumn, eChartColumn, eChartColumn},
       nothing,
       eChartPie,
       eDraw3DFlat,
       true,
       {eChartPie, eChartColumn, eChartColumn},
       {true, false, false},
       {false, false, false, false},
       0},
      {"pyramid of the picked series",
       {eChartColumn, eChartColumn, eChartColumn},
       pick(2),
       eChartPyramid,
       eDraw3DCone,
       true,
       {eChartColumn, eChartColumn, eChartPyramid},
       {false, false, true},
       {false, false, false, false},
       2},
      {"back to columns from a pie",
       {eChartColumn, eChartColumn, eChartColumn},
       [](DGChart& chart) { chart.SetChartType(eChartPie, eDraw3DPie); },
       eChartColumn,
       eDraw3DFlat,
       true,
       {eChartColumn, eChartColumn, eChartColumn},
       {true, true, true},
       {true, false, false, true},
       -1},
      {"doughnut of all series",
       {eChartColumn, eChartLine},
       nothing,
       eChartDoughnut,
       eDraw3DFlat,
       true,
       {eChartDoughnut, eChartDoughnut},
       {true, true},
       {false, false, false, false},
       -1},
      {"doughnut of the solo series",
       {eChartColumn, eChartColumn},
       [](DGChart& chart) {
         // The funnel makes series 1 the solo one, and then the pick is cleared. The doughnut
         // request can therefore find its series through the solo number alone.
         chart.SelectSubItem(DGChart::kSubSeries, 1, -1);
         chart.SetChartType(eChartFunnel, eDraw3DFlat);
         chart.SelectSubItem(DGChart::kSubNone, -1, -1);
       },
       eChartDoughnut,
       eDraw3DFlat,
       true,
       {eChartColumn, eChartDoughnut},
       {false, true},
       {false, false, false, false},
       1},
      {"picked series already of the kind",
       {eChartColumn, eChartColumn},
       [](DGChart& chart) {
         // The y axis is switched off first and expected on again, although the request returns
         // false: asking for the kind already shown still brings the axes back. The pick is a
         // point, and its series counts as the picked one.
         chart.GetChartArea().m_axisY.m_enable = false;
         chart.SelectSubItem(DGChart::kSubPoint, 0, 1);
       },
       eChartColumn,
       eDraw3DFlat,
       false,
       {eChartColumn, eChartColumn},
       {true, true},
       {true, false, false, true},
       -1},
      {"pie asked again keeps the others hidden",
       {eChartColumn, eChartColumn},
       [](DGChart& chart) { chart.SetChartType(eChartPie, eDraw3DFlat); },
       eChartPie,
       eDraw3DFlat,
       false,
       {eChartPie, eChartColumn},
       {true, false},
       {false, false, false, false},
       0},
      {"point kind changes no series",
       {eChartColumn, eChartPie},
       nothing,
       eChartPoint,
       eDraw3DFlat,
       true,
       {eChartColumn, eChartPie},
       {true, true},
       {true, false, false, true},
       -1},
      {"kind out of range changes no series",
       {eChartArea},
       nothing,
       static_cast<Chart_Type>(99),
       eDraw3DFlat,
       true,
       {eChartArea},
       {true},
       {true, false, false, true},
       -1},
      {"pie of no series", {}, nothing, eChartPie, eDraw3DFlat, false, {}, {}, {false, false, false, false}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGChart& chart = NewChart();
    // The constructor has already given the series its kind; SetSeriesType adds that kind's
    // defaults and a known flat style, against which the requested style is then seen as the same
    // or another.
    for (Chart_Type type : c.start) AddSeries(chart, type, {3, 1, 2}).SetSeriesType(type, eDraw3DFlat);
    chart.CalcChartsParams();
    // The preparation acts on a chart already computed and may itself change the type, as the case
    // that returns from a pie does.
    c.prepare(chart);
    EXPECT_EQ(chart.SetChartType(c.type, c.style), c.changed);
    const DGSeriesCollection& series = chart.GetSeriesCollection();
    // This has to stop the test on a mismatch, because the loop uses the series index in the
    // vectors of expected values.
    ASSERT_EQ(series.Count(), static_cast<int>(c.types.size()));
    for (int i = 0; i < series.Count(); ++i) {
      EXPECT_EQ(series[i]->GetSeriesType(), c.types[static_cast<size_t>(i)]) << "series " << i;
      EXPECT_EQ(series[i]->IsVisible(), c.shown[static_cast<size_t>(i)]) << "series " << i;
    }
    // The expected flags are indexed by axis number: the first and last entries are the primary
    // axes, the two between them the secondary ones.
    for (int axis = eAxisPrimaryY; axis <= eAxisPrimaryX; ++axis)
      EXPECT_EQ(chart.GetChartArea().GetAxis(axis)->m_enable, c.axes[static_cast<size_t>(axis)]) << "axis " << axis;
    EXPECT_EQ(chart.GetSoloSeries(), c.solo);
  }
}

TEST_F(ChartTypeChangeTest, NewKindTakesItsDefaultsAndStyle) {
  DGChart& chart = NewChart();
  DGSeries& first = AddSeries(chart, eChartColumn, {3, 1});
  AddSeries(chart, eChartColumn, {2, 2});
  // Nothing is picked, so the pie goes to the first series. The reference first stays good because
  // the series is changed in place, not replaced.
  chart.SetChartType(eChartPie, eDraw3DPie);
  EXPECT_EQ(first.GetDrawingStyle3D(), eDraw3DPie);
  EXPECT_EQ(first.GetDrawingStyle(), eDrawCircular);
  EXPECT_EQ(first.GetPieDepth(), 20) << "a 3-D pie's depth";
  EXPECT_TRUE(chart.NoAxesChartType());
  // The test never calls CalcChartsParams, so a radius above zero shows that the type change
  // computed the layout itself.
  EXPECT_GT(first.m_radius, 0) << "the pie was laid out";
}

TEST_F(ChartTypeChangeTest, CategoryLabelsFollowTheCategoryAxis) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  DGChartArea& area = chart.GetChartArea();
  // A fifth label shows that the texts are written anew rather than moved: after the change to
  // bars the y axis holds just the four categories and the x axis none. The stacked area then
  // brings the four back to the x axis.
  area.m_axisX.m_labels.Add(L"extra", 0, 0);
  EXPECT_TRUE(chart.SetChartType(eChartBar, eDraw3DFlat));
  EXPECT_EQ(AxisLabelTexts(area.m_axisX), L"");
  EXPECT_EQ(AxisLabelTexts(area.m_axisY), L"North;South;East;West;");
  EXPECT_TRUE(chart.SetChartType(eChartStackArea, eDraw3DFlat));
  EXPECT_EQ(AxisLabelTexts(area.m_axisX), L"North;South;East;West;");
  EXPECT_EQ(AxisLabelTexts(area.m_axisY), L"");
  EXPECT_EQ(AxisLabelTexts(area.m_axisX2), L"No;South;East XX;Wes;") << "the secondary axes keep theirs";
}

TEST_F(ChartTypeChangeTest, PointWidthSetsEveryGapAndLaysOut) {
  DGChart& chart = NewChart();
  DGSeries& a = AddSeries(chart, eChartColumn, {3, 1});
  DGSeries& b = AddSeries(chart, eChartColumn, {2, 2});
  chart.CalcChartsParams();
  // The width is copied as a number because the next layout overwrites the point's rectangle. It
  // needs the calculation above, without which there is no laid-out width to compare.
  const float wide = a.GetPoints()[0]->m_rect.Width;
  // The value goes into the gap size of both series, so a larger number makes the columns
  // narrower. No calculation follows, so the call has to lay the chart out itself.
  chart.SetPointWidth(3);
  EXPECT_EQ(a.GetGapSize(), 3);
  EXPECT_EQ(b.GetGapSize(), 3);
  EXPECT_LT(a.GetPoints()[0]->m_rect.Width, wide) << "wider gaps leave narrower columns";
}

}  // namespace
