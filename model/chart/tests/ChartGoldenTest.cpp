// Whole charts drawn at 96 DPI with pinned fonts and compared with golden
// pictures: column, bar, line and area kinds with labels and legends on
// one, the circular kinds and funnels and pyramids on the other.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/chart/tests/ChartTestSupport.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using chart_test::AddSeries;
using Gdiplus::Color;

Paint SolidOf(Gdiplus::ARGB argb) {
  Paint paint;
  paint.SetSolidColor(DGColor(Color(argb)));
  return paint;
}

class ChartGoldenTest : public chart_test::ChartOnPage {
 protected:
  // Text widths depend on the fonts found on the machine, and labels and legends take their size
  // from them. Pinning the fonts before the first test keeps the pictures the same everywhere.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  // Charts of w x h laid out and drawn side by side into one picture, in
  // rows of `perRow`.
  ::testing::AssertionResult Matches(const char* name, float w, float h, int perRow,
                                     const std::vector<std::function<void(DGChart&)>>& fills) {
    // Division rounded up, so a row that is only partly filled still counts: 5 charts at 4 per row
    // need (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(fills.size()) + perRow - 1) / perRow;
    // Each chart is 10 smaller than its cell and shifted by 10, so the extra 10 gives the right
    // and bottom edges the same margin. Four charts of 330 x 230 in two columns make a picture of
    // 670 x 470.
    Gdiplus::Bitmap bitmap(static_cast<int>(w * perRow) + 10, static_cast<int>(h * rows) + 10);
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Color(0xFFFFFFFF));
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    for (size_t i = 0; i < fills.size(); ++i) {
      DGChart& chart = NewChart(w - 10, h - 10);
      // Off before the fill runs, so a chart shows a legend only when its own fill turns it on
      // again.
      chart.GetLegend().m_enable = false;
      fills[i](chart);
      // Has to follow the fill, since the layout depends on the series, styles and legend set
      // there.
      chart.CalcChartsParams();
      // The shift to a cell would otherwise add up from chart to chart. With two per row, the
      // chart at index 3 goes to column 1 and row 1.
      const Gdiplus::GraphicsState state = g.Save();
      // New charts stand at (100, 80) on the page.
      g.TranslateTransform(10 + w * float(i % perRow) - 100, 10 + h * float(i / perRow) - 80);
      // Shadows are left out of the pictures, so these tests say nothing about them.
      chart.Draw(g, DrawFlags::kNoZoom | DrawFlags::kNoShadow);
      g.Restore(state);
    }
    return MatchesGolden(bitmap.GetCairoSurface(), name);
  }
};

// Gives every series an explicit style, fill and label format, so the pictures do not hang on the
// defaults for these.
DGSeries& Typed(DGChart& chart, Chart_Type type, std::initializer_list<double> values, Gdiplus::ARGB colour,
                Drawing_Style_3D style3D = eDraw3DFlat) {
  DGSeries& series = AddSeries(chart, type, values);
  series.SetSeriesType(type, style3D);
  series.SetFillStyle(SolidOf(colour));
  // Labels show whole numbers.
  series.SetLabelFormat(L"0");
  return series;
}

// A single series shown alone, its points in their own colours.
DGSeries& Solo(DGChart& chart, Chart_Type type, std::initializer_list<double> values,
               Drawing_Style_3D style3D = eDraw3DFlat) {
  const Gdiplus::ARGB colours[] = {0xFF4472C4, 0xFFED7D31, 0xFFA5A5A5, 0xFFFFC000, 0xFF5B9BD5, 0xFF70AD47};
  DGSeries& series = Typed(chart, type, values, 0xFF4472C4, style3D);
  // A fill on the point takes the place of the series fill given above. The index wraps, so a
  // seventh point would get the first colour again.
  for (int i = 0; i < series.GetPoints().Count(); ++i) series.GetPoints()[i]->m_fill = SolidOf(colours[i % 6]);
  // Picks the series by index, so Solo has to add the first series of the chart. Called after
  // another one, it would show that other series instead.
  chart.SetSoloSeries(0);
  // The kinds without axes show none.
  chart.GetChartArea().m_axisX.m_enable = false;
  chart.GetChartArea().m_axisY.m_enable = false;
  return series;
}

// Four charts in two rows, each with a different pairing of kinds, so that drawing order, stacking
// and axes are checked along with the figures.
TEST_F(ChartGoldenTest, AxisKinds) {
  EXPECT_TRUE(Matches("chart-axis-kinds", 330, 230, 2,
                      {[](DGChart& chart) {
                         Typed(chart, eChartColumn, {4, 6, 3}, 0xFF4472C4).SetDrawingStyle(Drawing_Style(2));
                         // The -1 makes the value axis reach below zero, so one column hangs down
                         // from the category axis.
                         Typed(chart, eChartColumn, {2, 5, -1}, 0xFFED7D31).SetDrawingStyle(Drawing_Style(4));
                         // Shares the axes with the two column series, which checks that points of
                         // a line and clusters of columns agree on the categories.
                         DGSeries& line = Typed(chart, eChartLine, {3, 4, 5}, 0xFF70AD47);
                         line.SetLabelStyle(Label_Style(2));
                         chart.GetLegend().m_enable = true;
                       },
                       [](DGChart& chart) {
                         // The stacks total 4, 5 and 6, so the bars differ in length although the
                         // second series does not grow steadily.
                         Typed(chart, eChartStackBar, {3, 2, 4}, 0xFF5B9BD5).SetDrawingStyle(Drawing_Style(3));
                         Typed(chart, eChartStackBar, {1, 3, 2}, 0xFFFFC000).SetDrawingStyle(Drawing_Style(5));
                         // Only the first series gets labels; the second shows the same stack
                         // without them.
                         chart.GetSeriesCollection()[0]->SetLabelStyle(eLabelCentre);
                         chart.GetLegend().m_enable = true;
                         // The parts of a legend row are bits joined together. Here each row has a
                         // colour, a name and a sum, which is 9 for the first series and 6 for the
                         // second.
                         chart.GetLegend().SetLegendItems(DGLegend::kItemColor | DGLegend::kItemName |
                                                          DGLegend::kItemSum);
                         chart.GetLegend().m_docking = 2;
                       },
                       [](DGChart& chart) {
                         // The first series lies on top: the lines over the area.
                         DGSeries& steps = Typed(chart, eChartLine, {1, 3, 2, 4}, 0xFF4472C4);
                         steps.SetDrawingStyle(Drawing_Style(11));
                         steps.m_border.m_weight = 2;
                         DGSeries& smooth = Typed(chart, eChartLine, {4, 2, 5, 1}, 0xFFED7D31);
                         smooth.SetDrawingStyle(Drawing_Style(10));
                         Typed(chart, eChartArea, {2, 4, 3, 5}, 0xFFA5A5A5);
                         // Set on the value axis, so the bands run across the plot behind the area
                         // and the lines.
                         chart.GetChartArea().m_axisY.m_interlaced = true;
                       },
                       [](DGChart& chart) {
                         // Stacked with the series below, the upper edge runs through 3, 3, 4 and
                         // 4, so a wrong running total shows as a changed outline.
                         Typed(chart, eChartStackArea, {1, 2, 3, 2}, 0xFF70AD47);
                         Typed(chart, eChartStackArea, {2, 1, 1, 2}, 0xFF5B9BD5);
                         DGAxis& values = chart.GetChartArea().m_axisY;
                         // Minor grid lines and crossing major ticks are switched on only in this
                         // chart, which keeps a change to them apart from the other three.
                         values.m_minorGrid.SetEnable(true);
                         values.m_majorTick.SetTickType(eTickCross);
                       }}));
}

// Eight charts at four per row give a picture of 890 x 350. Most show a single series through
// Solo, with the axes off.
TEST_F(ChartGoldenTest, CircularFunnelAndPyramidKinds) {
  EXPECT_TRUE(Matches("chart-circular-kinds", 220, 170, 4,
                      {[](DGChart& chart) {
                         DGSeries& pie = Solo(chart, eChartPie, {5, 3, 2, 4});
                         // Pulls the second slice out, which also shrinks the whole pie: an offset
                         // of 0.2 divides the radius by 1.2.
                         pie.GetPoints()[1]->m_offset = 0.2f;
                         pie.SetLabelStyle(eLabelOutside);
                       },
                       [](DGChart& chart) {
                         // The values add up to 100, so each one is its own percentage when the
                         // small shares are split off into the second pie.
                         DGSeries& pie = Solo(chart, eChartMultiPie, {50, 30, 12, 5, 3});
                         pie.SetDrawingStyle(Drawing_Style(7));
                       },
                       [](DGChart& chart) {
                         Solo(chart, eChartDoughnut, {3, 2, 4}).SetDrawingStyle(Drawing_Style(8));
                         Typed(chart, eChartDoughnut, {1, 2, 1}, 0xFF70AD47);
                         // Solo has limited the chart to the first series, so this has to come
                         // last to bring both rings back.
                         chart.SetSoloSeries(-1);
                       },
                       [](DGChart& chart) {
                         Solo(chart, eChartPie, {4, 2, 3}, eDraw3DPie).SetLabelStyle(eLabelCentre);
                         // The legend takes room from the plot, so this chart checks a solid pie
                         // squeezed beside it.
                         chart.GetLegend().m_enable = true;
                         chart.GetLegend().m_maxShare = 0.3f;
                       },
                       [](DGChart& chart) {
                         // The solid ring goes with the doughnut kind as the solid pie does with
                         // the pie kind, and is drawn here without labels or legend.
                         Solo(chart, eChartDoughnut, {2, 3, 4, 1}, eDraw3DRing);
                       },
                       [](DGChart& chart) {
                         Solo(chart, eChartFunnel, {5, 4, 2, 1}).SetLabelStyle(eLabelBeside);
                       },
                       [](DGChart& chart) {
                         // The same values as the flat funnel before it, so the two pictures
                         // differ by form and labels alone.
                         Solo(chart, eChartFunnel, {5, 4, 2, 1}, eDraw3DCone);
                       },
                       [](DGChart& chart) {
                         // The values grow towards the base, so the smallest segment holds the
                         // apex and its outside label has the least figure to attach to.
                         Solo(chart, eChartPyramid, {1, 2, 3}, eDraw3DSquare).SetLabelStyle(eLabelOutside);
                         chart.GetLegend().m_enable = true;
                         chart.GetLegend().SetLegendItems(DGLegend::kItemColor | DGLegend::kItemName |
                                                          DGLegend::kItemAverage);
                       }}));
}

}  // namespace
