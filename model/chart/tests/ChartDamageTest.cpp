// Charts holding values no chart should hold (as a damaged file or a
// careless caller may give them) are laid out, drawn and hit-tested
// without a crash, a runaway loop or a sanitizer report.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "model/chart/tests/ChartTestSupport.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/RepeatCount.h"

namespace {

using chart_test::AddSeries;

// Reaches the double fields as it is and the float fields through a cast, so the layout meets it
// in both widths.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Finite, so a check for infinity lets it through, yet its square overflows: 1e30 * 1e30 is far
// beyond the float limit of about 3.4e38.
constexpr float kHuge = 1e30f;

// Has no expectations of its own. A test built on it passes when every call of Exercise comes
// back.
class ChartDamageTest : public chart_test::ChartOnPage {
 protected:
  // Lays the chart out, draws it and asks for its parts under a few points.
  void Exercise(DGChart& chart) {
    // Layout comes first because drawing and hit-testing work on the rectangles and angles it
    // stores in the points.
    chart.CalcChartsParams();
    // Much smaller than the usual 300 x 220 chart, so part of the figures falls outside the bitmap
    // and has to be clipped.
    Gdiplus::Bitmap bitmap(120, 90);
    Gdiplus::Graphics g(&bitmap);
    // Charts stand at (100, 80) on the page, so this brings the chart's top left corner to the
    // bitmap's origin.
    g.TranslateTransform(-100, -80);
    chart.Draw(g, DrawFlags::kNoZoom);
    // The answers are dropped, as for damaged charts no particular answer is right. The last point
    // lies far off with a negative x.
    for (const Gdiplus::PointF& p : {Gdiplus::PointF(10, 10), Gdiplus::PointF(300, 200), Gdiplus::PointF(-5, 1e9f)})
      chart.GetChartArea().IsOnChartItem(p);
  }
};

TEST_F(ChartDamageTest, UnusableValuesDrawNothingHarmful) {
  struct Case {
    const char* name;
    void (*spoil)(DGChart&);
  };
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers of
  // Case.
  const Case cases[] = {
      {"values not numbers",
       [](DGChart& c) {
         // The 1 leaves one usable value among the others, so the axis cannot simply be treated as
         // having no data.
         AddSeries(c, eChartColumn, {kNaN, kInf, -kInf, 1});
       }},
      {"pie of infinities",
       [](DGChart& c) {
         // Infinity plus minus infinity is NaN, so a plain total of this pie is not a number, and
         // neither is any share taken from it.
         AddSeries(c, eChartPie, {kInf, -kInf}).SetSeriesType(eChartPie, eDraw3DPie);
         c.SetSoloSeries(0);
       }},
      {"empty series of every kind",
       [](DGChart& c) {
         // Runs past both ends of the range 1 to 20 that the other loops use. With no points in
         // any series, code that reaches for the first point without asking would fail here.
         for (int type = -3; type <= 25; ++type) AddSeries(c, static_cast<Chart_Type>(type), {});
       }},
      {"every kind of one value",
       [](DGChart& c) {
         // All twenty kinds share one chart, so kinds with axes and kinds without are laid out
         // together.
         for (int type = 1; type <= 20; ++type)
           AddSeries(c, static_cast<Chart_Type>(type), {5}).SetSeriesType(static_cast<Chart_Type>(type), eDraw3DFlat);
       }},
      {"absurd kinds and styles",
       [](DGChart& c) {
         DGSeries& s = AddSeries(c, static_cast<Chart_Type>(999), {1, 2});
         // Written straight to the field, while the next two styles go through their setters.
         s.m_drawingStyle3D = static_cast<Drawing_Style_3D>(-7);
         s.SetDrawingStyle(static_cast<Drawing_Style>(12345));
         s.SetLabelStyle(static_cast<Label_Style>(-1));
         s.GetPoints()[0]->m_markerType = 77;
       }},
      {"absurd angles, radii and depths",
       [](DGChart& c) {
         for (Chart_Type type : {eChartPie, eChartDoughnut, eChartFunnel, eChartPyramid, eChartMultiPie}) {
           DGSeries& s = AddSeries(c, type, {1, 2, 3});
           // The doughnut gets the ring style and the others the pie style, including the funnel
           // and pyramid, which have solid forms of their own.
           s.SetSeriesType(type, type == eChartDoughnut ? eDraw3DRing : eDraw3DPie);
           s.m_basis = kHuge;
           s.m_rate = -kHuge;
           s.m_plotDist = kHuge;
           s.m_innerRate = 7;
           s.m_edge = -3;
           // ChartGeometryTest shows a flat pie's radius being divided by 1 + offset. With an
           // offset of 1e30 the same rule would leave almost no radius.
           s.GetPoints()[0]->m_offset = kHuge;
         }
       }},
      {"solid funnels seen edge on",
       [](DGChart& c) {
         for (Drawing_Style_3D style : {eDraw3DCone, eDraw3DSquare}) {
           // The first two segments have no share of the total of 1, so the figure holds segments
           // without height beside one that takes everything.
           DGSeries& s = AddSeries(c, eChartFunnel, {0, 0, 1});
           s.SetSeriesType(eChartFunnel, style);
           s.m_basis = 0;
           s.SetLabelStyle(eLabelBeside);
         }
       }},
      {"absurd font sizes",
       [](DGChart& c) {
         DGSeries& s = AddSeries(c, eChartLine, {1, 2, 3});
         // A label style is set so that the point fonts below have labels to apply to.
         s.SetLabelStyle(Label_Style(2));
         s.GetPoints()[0]->m_labelFont.size = kHuge;
         s.GetPoints()[1]->m_labelFont.size = -5;
         // Every ordered comparison with NaN is false, so a guard written as size <= 0 would not
         // catch this one, though it would catch the -5 above.
         s.GetPoints()[2]->m_labelFont.size = float(kNaN);
         c.GetChartArea().m_axisX.m_labelFont.size = kHuge;
         c.GetLegend().m_font.size = float(kNaN);
       }},
      {"axis of no interval",
       [](DGChart& c) {
         AddSeries(c, eChartColumn, {1, 2});
         DGAxis& axis = c.GetChartArea().m_axisY;
         // Automatic limits must be off, or the layout would be free to replace the two equal
         // limits set next.
         axis.m_autoMin = axis.m_autoMax = false;
         axis.m_minValue = 5;
         // Maximum minus minimum is 0, which is the divisor when a value is turned into a position
         // along the axis.
         axis.m_maxValue = 5;
         // Bands, minor grid lines and minor ticks are all placed by stepping along the axis,
         // where a step of zero would never reach the end.
         axis.m_interlaced = true;
         axis.m_minorGrid.SetEnable(true);
         axis.m_minorTick.SetEnable(true);
       }},
      {"many points",
       [](DGChart& c) {
         DGSeries& s = AddSeries(c, eChartLine, {});
         // On a chart 300 wide this is more than 60 points for each unit of width, with values
         // cycling through 0 to 6.
         for (int i = 0; i < 20000; ++i) s.GetPoints().AddXY(i, i % 7);
       }},
      {"legend of many rows on a tiny chart",
       [](DGChart& c) {
         for (int i = 0; i < 40; ++i) AddSeries(c, eChartColumn, {1});
         // Sets the six lowest bits, the highest value the random test draws as well.
         c.GetLegend().SetLegendItems(0x3F);
         c.GetLegend().m_style = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first letter of the name picks the size: only the legend case starts with 'l' and gets
    // 60 x 40. A new case whose name starts with 'l' would get the tiny chart too.
    DGChart& chart = NewChart(c.name[0] == 'l' ? 60 : 300, c.name[0] == 'l' ? 40 : 220);
    c.spoil(chart);
    Exercise(chart);
  }
}

// Random charts of every kind with values and settings drawn from ranges
// that include the unusable.
TEST_F(ChartDamageTest, RandomDamagedCharts) {
  // The seed is fixed, so a failing round comes back on the next run of the same build. Adding or
  // removing a draw changes every chart after it.
  std::mt19937 random(59);
  // In a float 1e300 does not fit and 1e-300 becomes 0, so both test the places where values are
  // narrowed.
  const double values[] = {0, 1, -1, 1e300, -1e300, kNaN, kInf, 3.5, 1e-300};
  const float settings[] = {0, 1, -1, 0.5f, 360, -720, kHuge, float(kNaN), 45};
  // Takes the table by reference to keep its array type, which std::size needs. The same lambda
  // serves the double and the float table.
  const auto pick = [&](const auto& table) { return table[random() % std::size(table)]; };
  const int rounds = RepeatCount("QUILLO_CHART_DAMAGE_ROUNDS", 60);
  for (int round = 0; round < rounds; ++round) {
    // Either side can be 0, so charts without any area are among the rounds.
    DGChart& chart = NewChart(float(random() % 400), float(random() % 300));
    const int count = 1 + int(random() % 4);
    for (int s = 0; s < count; ++s) {
      const Chart_Type type = static_cast<Chart_Type>(1 + random() % 20);
      // Always three values, since points 0 and 1 are indexed below without a check.
      DGSeries& series = AddSeries(chart, type, {pick(values), pick(values), pick(values)});
      series.SetSeriesType(type, static_cast<Drawing_Style_3D>(random() % 12));
      series.SetDrawingStyle(static_cast<Drawing_Style>(random() % 15));
      series.SetLabelStyle(static_cast<Label_Style>(random() % 18));
      series.m_basis = pick(settings);
      series.m_plotDist = pick(settings);
      series.m_rate = pick(settings);
      series.m_innerRate = pick(settings);
      series.m_edge = pick(settings);
      series.GetPoints()[0]->m_offset = pick(settings);
      series.GetPoints()[1]->m_markerType = int(random() % 12);
    }
    // Gives -1, 0 or 1, where -1 shows all series. With a count of 1, the index 1 names a series
    // that does not exist.
    chart.SetSoloSeries(int(random() % 3) - 1);
    chart.GetLegend().SetLegendItems(int(random() % 64));
    chart.GetLegend().m_style = int(random() % 3);
    Exercise(chart);
  }
}

}  // namespace
