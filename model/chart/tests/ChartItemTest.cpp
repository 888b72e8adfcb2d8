// The chart item: its set-up, copies, chart-wide settings, layout of the
// frame, and the sub-selection with the formats it routes.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/chart/tests/ChartTestSupport.h"
#include "model/render/DrawFlags.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using chart_test::AddSeries;
using chart_test::ChartOnPage;
using chart_test::SameChartData;

using ChartItemTest = ChartOnPage;

// The radius of the frame's first corner: where its top edge starts.
float CornerRadius(DGChart& chart) {
  Gdiplus::GraphicsPath path;
  chart.GetPath(path, false);
  // The path is in the chart's own coordinates and begins where the top edge leaves the first
  // corner, so this X is the radius itself. A path that began elsewhere would spoil the corner
  // checks.
  return path.PathPoints()[0].X;
}

// Two widths show how the corner is sized: 600 gives the full radius of 20, while 30 gives 15,
// half the width, so the two corners of the top edge meet without overlapping.
TEST_F(ChartItemTest, InitChartGivesTheFrameAndFormats) {
  DGChart& wide = NewChart(600, 420);
  EXPECT_FLOAT_EQ(CornerRadius(wide), 20);
  EXPECT_FLOAT_EQ(wide.GetWidth(), 600);
  EXPECT_EQ(wide.GetFormat().m_fill.GetType(), Paint::ePaintGradient);
  EXPECT_EQ(wide.GetFormat().m_line.m_paint.GetColorAt(0).ToColor().GetValue(), 0xFF808080u);
  EXPECT_EQ(wide.GetFormat().m_effect.GetMode(), Shadow::kOuter);
  EXPECT_FALSE(wide.IsSelFlag(DGShape::kSelFrozen));
  DGChart& narrow = NewChart(30, 420);
  EXPECT_FLOAT_EQ(CornerRadius(narrow), 15);
  EXPECT_EQ(narrow.GetObjectType(), eObjChart);
  EXPECT_EQ(narrow.ObjToChart(), &narrow);
}

TEST_F(ChartItemTest, WholeRectangleIsHitButNotItsBorder) {
  DGChart& chart = NewChart(600, 420);
  EXPECT_TRUE(chart.IsPtOnObj(Gdiplus::PointF(400, 300), false));
  EXPECT_FALSE(chart.IsPtOnObj(Gdiplus::PointF(100, 300), false));
  EXPECT_FALSE(chart.IsPtOnObj(Gdiplus::PointF(99, 300), false));
}

TEST_F(ChartItemTest, PlacedOnWholeUnits) {
  auto* chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
  page->GetActiveLayer()->AppendChild(chart, true);
  chart->InitChart(100.3f, 80.4f, 600.5f, 420);
  Gdiplus::Matrix m;
  chart->GetGlobalTransformWithoutScale(m);
  Gdiplus::REAL e[6];
  m.GetElements(e);
  // Elements 4 and 5 of a GDI+ matrix are the horizontal and vertical shift. The position passed
  // in has fractions, and the test asks that the shift is whole, not which whole number it is.
  EXPECT_EQ(e[4], std::round(e[4]));
  EXPECT_EQ(e[5], std::round(e[5]));
}

TEST_F(ChartItemTest, ChartWideQueries) {
  DGChart& chart = NewChart();
  // With no series at all, both questions about types are answered true, and a category index with
  // nothing behind it yields a placeholder name instead of an empty one.
  EXPECT_TRUE(chart.AllSeriesTypeIs(eChartPie));
  EXPECT_TRUE(chart.NoAxesChartType());
  EXPECT_EQ(chart.GetCategoryName(7), L"Temp Category");
  AddSeries(chart, eChartPie, {1});
  DGSeries& column = AddSeries(chart, eChartColumn, {1});
  EXPECT_FALSE(chart.AllSeriesTypeIs(eChartPie));
  EXPECT_FALSE(chart.NoAxesChartType());
  column.SetVisible(false);
  EXPECT_TRUE(chart.NoAxesChartType());
  chart.GetChartArea().m_axisX.m_reversed = true;
  chart.SetXReverse();
  EXPECT_FALSE(chart.GetChartArea().m_axisX.m_reversed);
  EXPECT_TRUE(chart.GetChartArea().m_axisX2.m_reversed);
  chart.SetDrawingStyle(static_cast<Drawing_Style>(4));
  EXPECT_EQ(column.GetDrawingStyle(), 4);
  EXPECT_EQ(column.GetPoints()[0]->GetDrawingStyle(), eDrawInherit);
}

TEST_F(ChartItemTest, ClonesAndAssignedChartsAreIndependent) {
  DGChart& source = NewChart();
  source.TestDefault();
  source.SelectSubItem(DGChart::kSubPoint, 1, 3);
  std::unique_ptr<DGObject> clone(source.Clone(0));
  DGChart* copy = clone->ObjToChart();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(SameChartData(source, *copy));
  EXPECT_EQ(copy->GetObjectType(), eObjChart);
  EXPECT_EQ(copy->SelSeriesIndex(), 1);
  EXPECT_EQ(copy->SelDataPointIndex(), 3);
  // Each part points back to what it belongs to. After a clone these pointers must lead to the
  // copy, from chart to area to axis, or an edit made through a part could reach the source.
  EXPECT_EQ(copy->GetLegend().GetChart(), copy);
  EXPECT_EQ(copy->GetChartArea().GetChart(), copy);
  EXPECT_EQ(copy->GetChartArea().m_axisX.GetChartArea(), &copy->GetChartArea());
  EXPECT_EQ(copy->GetSeriesCollection()[0]->GetChart(), copy);
  EXPECT_NE(copy->GetSeriesCollection()[0], source.GetSeriesCollection()[0]);
  // Changing and deleting the copy leaves the source as it was.
  copy->GetSeriesCollection()[0]->GetPoints()[0]->SetDPYValue(-1);
  copy->GetChartArea().m_axisX.m_labels[0]->m_text = L"changed";
  // Deleting the clone also ends everything the copy pointer leads to, so from here on the source
  // alone is read. A point or label shared by both charts would have taken the values changed
  // above.
  clone.reset();
  EXPECT_EQ(source.GetSeriesCollection()[0]->GetPoints()[0]->GetDPYValue(), 123.1234);
  EXPECT_EQ(source.GetChartArea().m_axisX.m_labels[0]->m_text, L"North");

  DGChart& target = NewChart();
  target.Assign(source, 0);
  EXPECT_TRUE(SameChartData(source, target));
  EXPECT_EQ(target.GetLegend().GetChart(), &target);
  // Assigning a plain shape changes nothing.
  DGShape rectangle(eObjRect);
  target.Assign(rectangle, 0);
  EXPECT_EQ(target.GetObjectType(), eObjChart);
  EXPECT_EQ(target.GetSeriesCollection().Count(), 3);
}

TEST_F(ChartItemTest, PartCopiesBelongToNoOwner) {
  DGChart& chart = NewChart();
  AddSeries(chart, eChartColumn, {1, 2});
  chart.CalcChartsParams();
  // The label is added after the layout so that the copied axis has one to compare: further down
  // the two pointers must differ, which shows that labels are duplicated and not shared.
  chart.GetChartArea().m_axisY.m_labels.Add(L"a", 0, 1);
  DGChartArea area(chart.GetChartArea());
  EXPECT_EQ(area.GetChart(), nullptr);
  EXPECT_EQ(area.m_axisY.GetChartArea(), &area);
  // Without a chart its layout step keeps the rectangles it was copied with.
  Gdiplus::Bitmap surface(1, 1);
  Gdiplus::Graphics graphics(&surface);
  area.CalcChartArea(graphics, Gdiplus::Rect(0, 0, 10, 10));
  EXPECT_TRUE(area.m_plotRect.Equals(chart.GetChartArea().m_plotRect));
  const DGAxis axis(chart.GetChartArea().m_axisY);
  EXPECT_EQ(axis.GetChartArea(), nullptr);
  EXPECT_NE(axis.m_labels[0], chart.GetChartArea().m_axisY.m_labels[0]);
  const DGLegend legend(chart.GetLegend());
  EXPECT_EQ(legend.GetChart(), nullptr);
  EXPECT_EQ(legend.GetLegendItems(), 3);
}

TEST_F(ChartItemTest, SubIntervalAndLabelLists) {
  DGAxis axis;
  axis.m_interval = 10;
  // Until one is set, the sub-interval is half the interval: 10 gives 5. A set value is stored as
  // the interval of the minor tick, where 0.5 is read back.
  EXPECT_EQ(axis.GetSubInterval(), 5);
  axis.SetSubInterval(0.5);
  EXPECT_FALSE(axis.IsSubIntervalAuto());
  EXPECT_EQ(axis.m_minorTick.GetInterval(), 0.5);
  // This is the largest finite double. It still counts as a set value, so a merely huge number
  // must not be taken for kUnset, which does bring back the automatic state.
  axis.SetSubInterval(1.7976931348623157e308);
  EXPECT_FALSE(axis.IsSubIntervalAuto());
  axis.SetSubInterval(ChartValue::kUnset);
  EXPECT_TRUE(axis.IsSubIntervalAuto());
  DGAxisLabelCollection& labels = axis.m_labels;
  for (const wchar_t* name : {L"a", L"b", L"c"}) labels.Add(name, 0, 0);
  // An index too large is brought down to the last existing label, not to one past it: 99 on a, b,
  // c becomes 2, which puts x before c. A negative index becomes 0.
  labels.Insert(99, std::make_unique<DGAxisLabel>(L"x"));
  EXPECT_EQ(labels[2]->m_text, L"x");
  labels.Insert(-5, std::make_unique<DGAxisLabel>(L"y"));
  EXPECT_EQ(labels[0]->m_text, L"y");
  labels.RemoveAt(5);
  labels.Add(std::unique_ptr<DGAxisLabel>());
  EXPECT_EQ(labels.Count(), 5);
}

TEST_F(ChartItemTest, LayoutSharesTheRectangle) {
  DGChart& chart = NewChart(600, 420);
  chart.TestDefault();
  const DGChartArea& area = chart.GetChartArea();
  const Gdiplus::Rect& legend = chart.GetLegend().m_area;
  // Margins 30 and 25 (5 and 6 %); the legend docked below, near.
  EXPECT_EQ(legend.X, 30);
  EXPECT_EQ(legend.Y + legend.Height, 420 - 25);
  EXPECT_EQ(area.m_outerRect.X, 30);
  EXPECT_EQ(area.m_outerRect.Y, 25);
  EXPECT_EQ(area.m_outerRect.Width, 540);
  EXPECT_EQ(area.m_outerRect.GetBottom(), legend.Y - 13);  // gap 3 % of 420
  // The value axis left of the plot, the category axis below it.
  EXPECT_EQ(area.m_axisY.m_rect.X + area.m_axisY.m_rect.Width, area.m_plotRect.X);
  EXPECT_EQ(area.m_axisX.m_rect.Y, area.m_plotRect.GetBottom());
  EXPECT_EQ(area.m_axisY.m_maxValue, 140);
  // Four categories between tick marks: one interval below the first.
  EXPECT_EQ(area.m_axisX.m_minValue, 0);
  EXPECT_EQ(area.m_axisX.m_maxValue, 4);
  EXPECT_EQ(area.IsOnChartItem(Gdiplus::PointF(area.m_plotRect.X + 5.f, area.m_plotRect.Y + 5.f)),
            DGChart::kSubPlotArea);
  EXPECT_EQ(area.IsOnChartItem(Gdiplus::PointF(area.m_axisY.m_rect.X + 1.f, area.m_axisY.m_rect.Y + 5.f)),
            DGChart::kSubAxisFirst + eAxisPrimaryY);
  EXPECT_EQ(area.IsOnChartItem(Gdiplus::PointF(2, 2)), DGChart::kSubNone);
  EXPECT_EQ(area.IsOnChartItem(Gdiplus::PointF(NAN, 1e30f)), DGChart::kSubNone);
  // No layout follows this change, so the flag is read at the moment of the hit. The point lies
  // left of m_plotRect, yet now gives the plot area, which therefore takes in the band of a hidden
  // axis.
  chart.GetChartArea().m_axisY.m_hide = true;
  EXPECT_EQ(area.IsOnChartItem(Gdiplus::PointF(area.m_axisY.m_rect.X + 1.f, area.m_axisY.m_rect.Y + 5.f)),
            DGChart::kSubPlotArea);
  // The legend lists the series by name.
  EXPECT_EQ(chart.GetLegend().GetColumns()[1]->m_contents.at(2), L"Series3");
}

TEST_F(ChartItemTest, SampleChartSetsUpItsAxes) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  const DGChartArea& area = chart.GetChartArea();
  const DGAxis& values = area.m_axisY;
  EXPECT_TRUE(values.m_minorGrid.GetEnable());
  EXPECT_EQ(values.m_minorGrid.GetInterval(), 10);
  EXPECT_TRUE(values.m_minorTick.GetEnable());
  EXPECT_EQ(values.m_minorTick.GetInterval(), 5);
  EXPECT_EQ(values.m_dataPosition, 1);
  const DGAxis& top = area.m_axisX2;
  EXPECT_TRUE(top.m_enable);
  ASSERT_EQ(top.m_labels.Count(), 4);
  EXPECT_EQ(top.m_labels[2]->m_text, L"East XX");
  // A label covers a range of axis values. Categories count from 1, so the third label runs from
  // 2.5 to 3.5, half an interval to each side of 3.
  EXPECT_EQ(top.m_labels[2]->m_from, 2.5);
  EXPECT_EQ(top.m_labels[2]->m_to, 3.5);
  EXPECT_EQ(top.m_interval, 1);
  EXPECT_FALSE(top.m_majorGrid.GetEnable());
  const DGAxis& right = area.m_axisY2;
  EXPECT_TRUE(right.m_enable);
  EXPECT_EQ(right.m_interval, 20);
  EXPECT_FALSE(right.m_majorGrid.GetEnable());
}

TEST_F(ChartItemTest, LinesArePlacedAtTheirCategoriesAndValues) {
  DGChart& chart = NewChart(600, 420);
  DGSeries& line = AddSeries(chart, eChartLine, {0, 10, 20});
  chart.CalcChartsParams();
  const DGAxis& c = chart.GetChartArea().m_axisX;
  const DGAxis& v = chart.GetChartArea().m_axisY;
  // Point index 1 sits at axis value 2, because categories count from 1. For a line, the
  // rectangle's X and Y are the point's own position, rounded to whole units.
  EXPECT_EQ(line.GetPoints()[1]->m_rect.X, std::round(c.ValueToPixel(2)));
  EXPECT_EQ(line.GetPoints()[2]->m_rect.Y, std::round(v.ValueToPixel(20)));
  EXPECT_LT(line.GetPoints()[2]->m_rect.Y, line.GetPoints()[0]->m_rect.Y);
}

TEST_F(ChartItemTest, LegendLayoutByStyleAndDocking) {
  DGChart& chart = NewChart(600, 420);
  AddSeries(chart, eChartPie, {3, 4, 5}).GetPoints()[1]->SetName(L"Second");
  // A solo series makes the legend list its points instead of the chart's series, which is why
  // three rows are expected from one series.
  chart.SetSoloSeries(0);
  DGLegend& legend = chart.GetLegend();
  legend.SetLegendItems(0x0B);  // colour, name, sum: column style, header row
  chart.CalcChartsParams();
  EXPECT_EQ(legend.GetColumns().m_rows, 3);
  EXPECT_EQ(legend.GetColumns()[1]->m_contents.at(1), L"Second");
  EXPECT_EQ(legend.GetColumns()[2]->m_contents.at(2), L"12.00");
  const Gdiplus::Rect right = legend.m_area;
  EXPECT_GT(right.X, 300);
  legend.m_maxShare = 0.01f;  // the limit narrows the legend
  chart.CalcChartsParams();
  // The limit is a share of the 540 between the side margins, not of the whole 600: the product is
  // 5.4, cut to 5.
  EXPECT_EQ(legend.m_area.Width, static_cast<int>(0.01f * 540));
  legend.m_style = 2;  // a table takes no room
  chart.CalcChartsParams();
  EXPECT_EQ(legend.m_area.Width, 0);
  // New items rebuild the columns without a layout and put the style back from 2 to 1. In bits,
  // 0x3D lacks the 0x02 that stood for the name in 0x0B, so the average comes directly after the
  // colour.
  legend.SetLegendItems(0x3D);
  EXPECT_EQ(legend.GetColumns()[1]->GetName(), L"Avg");
  EXPECT_EQ(legend.GetLegendItems(), 0x3D);
  EXPECT_EQ(legend.m_style, 1);
}

TEST_F(ChartItemTest, SubSelectionNamesOnlyExistingParts) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  chart.SelectSubItem(DGChart::kSubPoint, 1, 3);
  EXPECT_EQ(chart.GetSeledDataPoint(), chart.GetSeriesCollection()[1]->GetPoints()[3]);
  chart.SelectSubItem(DGChart::kSubPoint, 99, 99);
  // SelectSubItem stores the indices as given, even 99. The check comes when the part is asked
  // for, so callers of the getters must be ready for null.
  EXPECT_EQ(chart.SelSeriesIndex(), 99);
  EXPECT_EQ(chart.GetSeledSeries(), nullptr);
  EXPECT_EQ(chart.GetSeledDataPoint(), nullptr);
  chart.SelectSubItem(DGChart::kSubSeries, 0, 3);
  EXPECT_EQ(chart.GetSeledDataPoint(), nullptr);
  chart.SelectSubItem(DGChart::kSubAxisFirst + eAxisSecondaryX, -1, -1);
  EXPECT_EQ(chart.GetSeledAxis(), &chart.GetChartArea().m_axisX2);
  chart.SelectSubItem(11, -1, -1);
  EXPECT_EQ(chart.GetSeledAxis(), nullptr);
}

TEST_F(ChartItemTest, FormatsGoToTheSubSelectedPart) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  LineFormat dashed;
  dashed.m_weight = 3;
  chart.SelectSubItem(DGChart::kSubAxisFirst + eAxisPrimaryY, -1, -1);
  DGAxis& axis = chart.GetChartArea().m_axisY;
  // The flag is filled with ones first so that its clearing shows. One call replaces the axis line
  // and both tick lines, and resets the axis's style flag as well.
  axis.m_styleFlag = 0xFF;
  chart.SetLineFormat(dashed, 6);
  EXPECT_EQ(axis.m_line.m_weight, 3);
  EXPECT_EQ(axis.m_majorTick.GetLine().m_weight, 3);
  EXPECT_EQ(axis.m_minorTick.GetLine().m_weight, 3);
  EXPECT_EQ(axis.m_styleFlag, 0u);
  const float frameWeight = chart.GetFormat().m_line.m_weight;
  EXPECT_NE(frameWeight, 3);

  chart.SelectSubItem(DGChart::kSubSeries, 2, 0);
  DGSeries& series = *chart.GetSeriesCollection()[2];
  // All four low bits are set beforehand, and the fill call leaves just kOwnFill: it replaces the
  // set of own formats rather than adding a bit to it.
  series.m_ownFormats = 0xF;
  Paint green;
  green.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF00FF00)));
  chart.SetFillFormat(green, 0);
  EXPECT_EQ(series.m_fill, green);
  EXPECT_EQ(series.m_ownFormats, DGDatePointAttribute::kOwnFill);
  EXPECT_EQ(series.GetPoints()[0]->m_fill.GetType(), Paint::ePaintNone);
  ShapeFormat read;
  chart.GetChartFormat(read);
  EXPECT_EQ(read.m_fill, green);

  // An effect on a sub-selected part changes nothing.
  const EffectFormat before = chart.GetFormat().m_effect;
  EffectFormat none;
  chart.SetEffectFormat(none, 0);
  EXPECT_TRUE(chart.GetFormat().m_effect == before);

  // The undo copies of a series: the series, then each point, written
  // back in the same order.
  std::vector<ShapeFormat*> copies;
  chart.GetModifySFormats(copies, 0);
  ASSERT_EQ(copies.size(), 5u);
  // Entry 0 is the series and entry 1 its first point, so entry 2 belongs to point 1, the one
  // checked after writing back. The five entries are the series and its four points.
  copies[2]->m_fill = green;
  chart.SelectSubItem(DGChart::kSubSeries, 2, 0);
  int index = 0;
  chart.SetModifySFormats(copies, 0, index);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(series.GetPoints()[1]->m_fill, green);
  // The caller owns the copies. Writing them back does not take them over, so they are deleted
  // here, after their last use.
  for (ShapeFormat* copy : copies) delete copy;
}

// A view whose pending live preview paints every frame it reaches red.
class RedPreviewView : public HeadlessView {
 public:
  bool SetPreShapeFmt(ShapeFormat& format, unsigned /*lockWord*/, int /*mode*/) override {
    format.m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(kRed)));
    ++previews;
    return true;
  }
  static constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
  int previews = 0;
};

TEST_F(ChartItemTest, LivePreviewReachesTheFrameOnlyWhileNoPartIsPicked) {
  RedPreviewView view;
  view.SetPreFormat(1);
  document.SetDGView(&view);
  DGChart& chart = NewChart(600, 420);
  chart.TestDefault();
  // The frame's margin left of the plot, in a picture of the page.
  const auto frameColour = [&] {
    Gdiplus::Bitmap bitmap(800, 600);
    Gdiplus::Graphics g(&bitmap);
    chart.Draw(g, DrawFlags::kNoZoom | DrawFlags::kNoShadow);
    Gdiplus::Color colour;
    // The point lies 10 units inside the frame's left edge at 100, within the side margin of 30,
    // so neither the plot nor an axis covers it.
    bitmap.GetPixel(110, 300, &colour);
    return colour.GetValue();
  };
  const struct {
    int kind, series, point;
    bool previewed;
  } cases[] = {
      {DGChart::kSubNone, -1, -1, true},
      {DGChart::kSubSeries, 0, 1, false},
      {DGChart::kSubLegend, -1, -1, false},
      {DGChart::kSubAxisFirst, -1, -1, false},
  };
  for (const auto& c : cases) {
    chart.SelectSubItem(c.kind, c.series, c.point);
    view.previews = 0;
    const Gdiplus::ARGB colour = frameColour();
    EXPECT_EQ(colour == RedPreviewView::kRed, c.previewed) << "kind " << c.kind << std::hex << " colour " << colour;
    EXPECT_EQ(view.previews, c.previewed ? 1 : 0) << "kind " << c.kind;
  }
  // The view is a local of this test, while the document belongs to the fixture and outlives it,
  // so the pointer has to be taken out before the view is destroyed.
  document.SetDGView(nullptr);
}

}  // namespace
