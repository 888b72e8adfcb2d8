// The Format Chart sheet's pages without windows: the page set for each
// picked part, numbers read from typed text, what each page reads of the
// chart, bad input refused or clamped, and every write one undo step whose
// undo gives back the document's saved bytes.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "app/format/chart/AxisNumberValues.h"
#include "app/format/chart/AxisOptionsValues.h"
#include "app/format/chart/ChartLabelValues.h"
#include "app/format/chart/ChartNumberText.h"
#include "app/format/chart/ChartPageChange.h"
#include "app/format/chart/ChartRotationValues.h"
#include "app/format/chart/ChartSheetPages.h"
#include "app/format/chart/SeriesOptionsValues.h"
#include "model/chart/tests/ChartTestSupport.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

// SelectSubItem takes an axis as the first axis kind plus the axis type, so these two pick the
// vertical and horizontal primary axes.
constexpr int kValueAxis = DGChart::kSubAxisFirst + eAxisPrimaryY;
constexpr int kCategoryAxis = DGChart::kSubAxisFirst + eAxisPrimaryX;

// Gives each test a chart on a page with a headless view attached, default content and a first
// calculation done. Tests pick a part with SelectSubItem, call a page function, then look at the
// model, the saved page and the undo stack.
class ChartPageValuesTest : public chart_test::ChartOnPage {
 protected:
  // The chart is held by reference to what NewChart made, so the fixture does not own it.
  ChartPageValuesTest() : chart(NewChart()) {
    // The view is attached before the chart is filled and calculated, so that work already has a
    // view to use.
    document.SetDGView(&view);
    chart.TestDefault();
    chart.CalcChartsParams();
  }
  // The view is a member and is destroyed before the base class part, so the document has to let
  // go of it here or keep a dangling pointer.
  ~ChartPageValuesTest() override { document.SetDGView(nullptr); }

  ActionManager& Steps() { return document.GetActionManager(); }
  // Dereferences the result, so the type has to be an axis the chart has.
  DGAxis& Axis(int type) { return *chart.GetChartArea().GetAxis(type); }
  DGSeries& Series(int index) { return *chart.GetSeriesCollection()[index]; }
  // The page as the document writes it.
  std::string Saved() { return SavedXml(*page); }

  // The write filed exactly one step of that name, and undoing it gives
  // back the saved page.
  ::testing::AssertionResult OneStepUndone(const std::string& before, const wchar_t* name) {
    // The count covers the whole stack, so a caller needs an empty undo stack before its write, or
    // earlier steps make this fail.
    if (Steps().GetUndoDepth() != 1) return ::testing::AssertionFailure() << Steps().GetUndoDepth() << " steps";
    if (Steps().GetUndoAction(1)->GetText() != name) return ::testing::AssertionFailure() << "step name";
    // Without this check a write that left the saved page alone would pass the undo comparison
    // below for nothing.
    if (Saved() == before) return ::testing::AssertionFailure() << "the write changed nothing saved";
    Steps().Undo(1);
    // The comparison is of the whole saved page, so a side effect outside the changed setting is
    // caught as well.
    if (Saved() != before) return ::testing::AssertionFailure() << "undo left the page changed";
    return ::testing::AssertionSuccess();
  }

  HeadlessView view;
  DGChart& chart;
};

TEST(ChartNumberTextTest, TypedTextGivesItsLeadingNumberOrNone) {
  struct Case {
    const wchar_t* text;
    std::optional<double> value;
  };
  const double largest = ChartNumberText::kLargest;
  // The pairs near the limits differ on purpose: 1e999 does not fit a double and gives no number,
  // while 1e305 fits and is held at the largest value. 1e-999 underflows to 0, "2e" drops its
  // unfinished exponent, and "0x10" stops at the x.
  const Case cases[] = {{L"12.5", 12.5},
                        {L"  -3", -3},
                        {L"+4", 4},
                        {L"12.5 cm", 12.5},
                        {L"45\u00B0", 45},
                        {L"2e3", 2000},
                        {L"2e", 2},
                        {L".5", 0.5},
                        {L"7.", 7},
                        {L"", std::nullopt},
                        {L"abc", std::nullopt},
                        {L"-", std::nullopt},
                        {L".", std::nullopt},
                        {L"inf", std::nullopt},
                        {L"nan", std::nullopt},
                        {L"1e999", std::nullopt},
                        {L"-1e999", std::nullopt},
                        {L"1e-999", 0},
                        {L"1e305", largest},
                        {L"-1e305", -largest},
                        {L"0x10", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.text).size() << " chars");
    const std::optional<double> value = ChartNumberText::TypedValue(c.text);
    // An assertion, not an expectation, so the dereferences below run just when both sides hold a
    // value.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
      EXPECT_EQ(*value, *c.value);
    }
  }
  // Shown text keeps six significant digits, so 1234567 is rounded and turns to exponent form.
  EXPECT_EQ(ChartNumberText::Shown(0.1), L"0.1");
  EXPECT_EQ(ChartNumberText::Shown(1234567), L"1.23457e+06");
}

TEST_F(ChartPageValuesTest, ThePageSetFollowsThePickedPart) {
  using namespace ChartSheetPages;
  struct Case {
    int kind;
    std::vector<Page> pages;
  };
  // Lists are compared with their order, since the first page is the one turned to. The legend and
  // plot area stand for parts that have no page of their own.
  const Case cases[] = {{DGChart::kSubNone, {kRotation}},
                        {DGChart::kSubSeries, {kSeriesOptions, kRotation}},
                        {DGChart::kSubPoint, {kSeriesOptions, kRotation}},
                        {DGChart::kSubSeriesLabels, {kDataLabels, kNumber, kRotation}},
                        {DGChart::kSubPointLabel, {kDataLabels, kNumber, kRotation}},
                        {DGChart::kSubLegend, {kRotation}},
                        {DGChart::kSubPlotArea, {kRotation}},
                        {kCategoryAxis, {kAxisH, kNumber, kRotation}},
                        {kValueAxis, {kAxisV, kNumber, kRotation}}};
  for (const Case& c : cases) {
    // Every kind gets the same indexes, series 0 and point 1, so the kind alone makes the
    // difference.
    chart.SelectSubItem(c.kind, 0, 1);
    EXPECT_EQ(ForSelection(&chart), c.pages) << c.kind;
  }
  EXPECT_EQ(ForSelection(nullptr), std::vector<Page>{kRotation});
}

TEST_F(ChartPageValuesTest, TheCategoryPageReadsTheTickIntervalInCategories) {
  DGAxis& axis = Axis(eAxisPrimaryX);
  // Two units per category, so a tick interval of 6 shows as 3. 5 gives 2.5 and rounds up to 3,
  // 4.9 gives 2.45 and rounds down to 2. Unset and negative intervals show 1, and a huge one is
  // capped at 1000000000.
  axis.m_interval = 2;
  const struct {
    double tick;
    int shown;
  } cases[] = {{ChartValue::kUnset, 1}, {6, 3}, {5, 3}, {4.9, 2}, {-4, 1}, {1e308, 1000000000}};
  for (const auto& c : cases) {
    axis.m_majorTick.SetInterval(c.tick);
    EXPECT_EQ(AxisOptions::ReadCategory(axis).tickInterval, c.shown) << c.tick;
  }
  // An ordinary number as the crossing selects the at-value entry and fills its text.
  axis.m_crossing = 2.5;
  const AxisOptions::CategoryState state = AxisOptions::ReadCategory(axis);
  EXPECT_EQ(state.crossing, AxisOptions::kCrossAtValue);
  EXPECT_EQ(state.crossingText, L"2.5");
  // The three markers are stored in the same double as a real crossing value, so each has to map
  // to an entry of its own kind and not be shown as a number.
  for (const double marker : {ChartValue::kUnset, ChartValue::kMinimum, ChartValue::kMaximum})
    EXPECT_NE(AxisOptions::CrossingEntry(marker), AxisOptions::kCrossAtValue);
}

// Each write is a lambda without captures, so it fits a plain function pointer and sits in the
// table beside the axis it needs picked.
TEST_F(ChartPageValuesTest, EveryAxisWriteIsOneStepThatUndoRestores) {
  struct Case {
    const char* name;
    int kind;
    bool (*write)(DGChart&);
  };
  // Every value here has to differ from what the chart starts with, as OneStepUndone fails a write
  // that changes nothing saved. The data position is flipped with 1 minus the current one for that
  // reason.
  const Case cases[] = {
      {"fixed minimum", kValueAxis,
       [](DGChart& c) { return AxisOptions::SetLimit(c, AxisOptions::kMinimum, false, L"-5"); }},
      {"fixed maximum", kValueAxis,
       [](DGChart& c) { return AxisOptions::SetLimit(c, AxisOptions::kMaximum, false, L"900"); }},
      {"major unit", kValueAxis,
       [](DGChart& c) { return AxisOptions::SetLimit(c, AxisOptions::kMajorUnit, false, L"7"); }},
      {"minor unit", kValueAxis,
       [](DGChart& c) { return AxisOptions::SetLimit(c, AxisOptions::kMinorUnit, false, L"3"); }},
      {"major tick off", kValueAxis, [](DGChart& c) { return AxisOptions::SetTick(c, true, 0); }},
      {"minor tick cross", kValueAxis, [](DGChart& c) { return AxisOptions::SetTick(c, false, 3); }},
      {"crossing at maximum", kValueAxis, [](DGChart& c) { return AxisOptions::SetCrossing(c, 2, L""); }},
      {"crossing at a value", kCategoryAxis, [](DGChart& c) { return AxisOptions::SetCrossing(c, 3, L"2"); }},
      {"bands", kValueAxis, [](DGChart& c) { return AxisOptions::SetInterlaced(c, true, 0x123456); }},
      {"reversed", kValueAxis, [](DGChart& c) { return AxisOptions::ToggleReversed(c); }},
      {"tick interval", kCategoryAxis, [](DGChart& c) { return AxisOptions::SetTickInterval(c, 2); }},
      {"between ticks", kCategoryAxis,
       [](DGChart& c) { return AxisOptions::SetDataPosition(c, 1 - c.GetSeledAxis()->m_dataPosition); }},
      {"margins", kCategoryAxis, [](DGChart& c) { return AxisOptions::SetMargins(c, true); }},
      {"number code", kValueAxis, [](DGChart& c) { return AxisNumber::WriteCode(c, L"0.000"); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.SelectSubItem(c.kind, -1, -1);
    // Set before the bytes are taken, so this preparation is not mistaken for part of the write.
    Axis(eAxisPrimaryX).m_interval = 1;
    const std::string before = Saved();
    ASSERT_TRUE(c.write(chart));
    EXPECT_TRUE(OneStepUndone(before, ChartPageChange::kAxisStepName));
    // Clears the history so the next case starts counting from 0.
    Steps().EmptyUndoStack();
  }
}

TEST_F(ChartPageValuesTest, BadAxisNumbersAreRefusedWithoutAStep) {
  chart.SelectSubItem(kValueAxis, -1, -1);
  const std::string before = Saved();
  // Text without a usable number is refused for all four limits, including the overflowing 1e999.
  for (const wchar_t* text : {L"", L"letters", L"-", L"1e999", L"nan"})
    for (int limit = AxisOptions::kMinimum; limit < AxisOptions::kLimitCount; ++limit)
      EXPECT_FALSE(AxisOptions::SetLimit(chart, static_cast<AxisOptions::Limit>(limit), false, text));
  // Zero and negative numbers are refused for the two units, which are step sizes; as a minimum a
  // negative number is fine, as the -5 case above shows.
  for (const wchar_t* text : {L"0", L"-2"}) {
    EXPECT_FALSE(AxisOptions::SetLimit(chart, AxisOptions::kMajorUnit, false, text));
    EXPECT_FALSE(AxisOptions::SetLimit(chart, AxisOptions::kMinorUnit, false, text));
  }
  EXPECT_FALSE(AxisOptions::SetCrossing(chart, AxisOptions::kCrossAtValue, L"x"));
  // Tick kinds run from 0 to 3, so 4 is the first one out of range.
  EXPECT_FALSE(AxisOptions::SetTick(chart, true, 4));
  // Both checks are needed: a refused call could still file an empty step, or change the page
  // without filing one.
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
  EXPECT_EQ(Saved(), before);

  // A huge minimum is clamped, a maximum below the minimum is kept: the
  // layout still ends and the chart draws.
  ASSERT_TRUE(AxisOptions::SetLimit(chart, AxisOptions::kMinimum, false, L"1e307"));
  // 1e307 is a finite double but beyond the largest number taken, so it is held there rather than
  // refused.
  EXPECT_EQ(Axis(eAxisPrimaryY).m_minValue, ChartNumberText::kLargest);
  ASSERT_TRUE(AxisOptions::SetLimit(chart, AxisOptions::kMaximum, false, L"-1e307"));
  // A tiny unit over an enormous reversed span is the worst case for counting steps.
  ASSERT_TRUE(AxisOptions::SetLimit(chart, AxisOptions::kMajorUnit, false, L"1e-300"));
  // The bound is the step limit plus a small margin; a layout that stepped by the unit itself
  // would not end in any useful time.
  EXPECT_LT(Axis(eAxisPrimaryY).ValueLabelTexts().size(), static_cast<size_t>(DGAxis::kMaxSteps + 2));

  // Without a picked axis nothing is written.
  chart.SelectSubItem(DGChart::kSubSeries, 0, -1);
  EXPECT_FALSE(AxisOptions::SetLimit(chart, AxisOptions::kMinimum, false, L"3"));
}

TEST_F(ChartPageValuesTest, TheTickIntervalResetsOrMultipliesTheAxisInterval) {
  chart.SelectSubItem(kCategoryAxis, -1, -1);
  DGAxis& axis = Axis(eAxisPrimaryX);
  axis.m_interval = 2;
  // The typed count is multiplied by the axis interval, so 4 times 2 gives 8, while 1 and 0 go
  // back to unset. The last turn finds the interval unset already and the call still has to return
  // true.
  for (const auto& [n, expected] : {std::pair{4, 8.0}, {1, ChartValue::kUnset}, {0, ChartValue::kUnset}}) {
    ASSERT_TRUE(AxisOptions::SetTickInterval(chart, n));
    // Set back to 2 for the next turn, whose product depends on it.
    axis.m_interval = 2;
    // Grid lines and tick marks take the same interval, so they stay lined up.
    EXPECT_EQ(axis.m_majorGrid.GetInterval(), expected) << n;
    EXPECT_EQ(axis.m_majorTick.GetInterval(), expected) << n;
  }
  // Reversing a value axis flips both vertical axes.
  chart.SelectSubItem(kValueAxis, -1, -1);
  ASSERT_TRUE(AxisOptions::ToggleReversed(chart));
  // Both vertical axes are checked though one was picked, and the horizontal one has to stay as it
  // was.
  EXPECT_TRUE(Axis(eAxisPrimaryY).m_reversed);
  EXPECT_TRUE(Axis(eAxisSecondaryY).m_reversed);
  EXPECT_FALSE(Axis(eAxisPrimaryX).m_reversed);
}

TEST_F(ChartPageValuesTest, TheLabelPageFollowsTheChartType) {
  struct Case {
    Chart_Type type;
    Label_Style style;
    size_t buttons;
    int marked;
  };
  // The button count depends on the type and the marked entry on the style: the two pie rows share
  // four buttons but mark 3 and 2. A type without label positions has no buttons and marks -1.
  const Case cases[] = {{eChartLine, eLabelAboveRight, 9, 5},  {eChartArea, eLabelCentre, 9, 8},
                        {eChartPie, eLabelRadial, 4, 3},       {eChartPie, eLabelAboveRight, 4, 2},
                        {eChartColumn, eLabelInsideEnd, 4, 2}, {eChartStackBar, eLabelOutside, 3, 0},
                        {eChartFunnel, eLabelBeside, 3, 2},    {eChartNone, eLabelCentre, 0, -1}};
  for (const Case& c : cases) {
    // Type and style are set straight on the fields, which files no steps; the depth check at the
    // end relies on that.
    Series(0).m_seriesType = c.type;
    Series(0).m_labelStyle = c.style;
    chart.SelectSubItem(DGChart::kSubSeriesLabels, 0, -1);
    const std::optional<ChartLabels::State> state = ChartLabels::Read(chart);
    // A state is expected for eChartNone too: labels are picked, there are just no positions to
    // offer.
    ASSERT_TRUE(state);
    EXPECT_EQ(state->layout.styles.size(), c.buttons) << c.type;
    EXPECT_EQ(state->position, c.marked) << c.type;
    // Guards against a position being offered without a caption text.
    for (const int style : state->layout.styles) EXPECT_NE(ChartLabels::CaptionOf(style), 0u);
  }
  chart.SelectSubItem(DGChart::kSubNone, -1, -1);
  EXPECT_FALSE(ChartLabels::Read(chart));
  // With no labels picked the write has to be refused, not sent to some default series.
  EXPECT_FALSE(ChartLabels::SetItems(chart, 8));
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
}

TEST_F(ChartPageValuesTest, APointsLabelChangeReachesThePointAloneAndUndoes) {
  chart.SelectSubItem(DGChart::kSubPointLabel, 1, 2);
  const std::string before = Saved();
  ASSERT_TRUE(ChartLabels::SetItems(chart, DGDatePointAttribute::kItemValue | DGDatePointAttribute::kItemPercentage));
  // The value and percentage flags combine to 12; the neighbouring point checked next must not
  // have received them.
  EXPECT_EQ(Series(1).GetPoints()[2]->GetLabelItems(), 12u);
  EXPECT_NE(Series(1).GetPoints()[1]->GetLabelItems(), 12u);
  // This also undoes the change, so the series part below starts from the original labels.
  EXPECT_TRUE(OneStepUndone(before, ChartPageChange::kLabelStepName));

  // A position of the series' labels reaches the series and every point.
  chart.SelectSubItem(DGChart::kSubSeriesLabels, 1, -1);
  ASSERT_TRUE(ChartLabels::SetPosition(chart, 1));
  EXPECT_EQ(Series(1).GetLabelStyle(), eLabelCentre);
  for (const auto& point : Series(1).GetPoints().Items()) EXPECT_EQ(point->GetLabelStyle(), eLabelCentre);
  // The position is an index into the offered buttons, so one past the last and -1 are both
  // refused.
  EXPECT_FALSE(ChartLabels::SetPosition(chart, 4));
  EXPECT_FALSE(ChartLabels::SetPosition(chart, -1));
}

TEST_F(ChartPageValuesTest, RotationAnglesAreReadFromTextAndHeldInRange) {
  // "1e999" gives 360 here, though the axis pages refuse it: the angle is read with LeadingNumber
  // and then clamped, so overflow ends at the upper limit. Text without a number counts as 0.
  const struct {
    const wchar_t* text;
    float degrees;
    const wchar_t* shown;
  } cases[] = {{L"400", 360, L"360\u00B0"},        {L"-5", 0, L"0\u00B0"}, {L" 45", 45, L"45\u00B0"},
               {L"12.5abc", 12.5f, L"12.5\u00B0"}, {L"", 0, L"0\u00B0"},   {L"x", 0, L"0\u00B0"},
               {L"1e999", 360, L"360\u00B0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChartRotation::AngleFromText(c.text), c.degrees);
    EXPECT_EQ(ChartRotation::AngleText(ChartRotation::AngleFromText(c.text)), c.shown);
  }
}

TEST_F(ChartPageValuesTest, RotationChangesAreStepsAndPercentagesAreClamped) {
  const std::string before = Saved();
  // 400 is held at 360 before it is written, and the clamped angle is what the undo step covers.
  ASSERT_TRUE(ChartRotation::SetAngle(chart, ChartRotation::kRotationX, L"400"));
  EXPECT_EQ(chart.GetChartArea().m_rotationX, 360);
  EXPECT_TRUE(OneStepUndone(before, ChartPageChange::kRotationStepName));
  Steps().EmptyUndoStack();

  // Height is kept in m_depthRatio and depth in m_heightRatio, so the fields checked here look
  // crossed but are the right ones. 250 percent is stored as 2.5.
  ASSERT_TRUE(ChartRotation::SetPercent(chart, ChartRotation::kHeight, 250));
  EXPECT_FLOAT_EQ(chart.GetChartArea().m_depthRatio, 2.5f);
  // Height stops at 500 percent, so 9000 is stored as 5.
  ASSERT_TRUE(ChartRotation::SetPercent(chart, ChartRotation::kHeight, 9000));
  EXPECT_FLOAT_EQ(chart.GetChartArea().m_depthRatio, 5);
  // Below the range the percentage stops at 0, and -4 is stored as 0.
  ASSERT_TRUE(ChartRotation::SetPercent(chart, ChartRotation::kDepth, -4));
  EXPECT_EQ(chart.GetChartArea().m_heightRatio, 0);
  EXPECT_EQ(ChartRotation::Read(chart).percents[ChartRotation::kDepth], 0);
  // The same value again files nothing.
  EXPECT_FALSE(ChartRotation::SetPercent(chart, ChartRotation::kDepth, 0));
  // The stack was emptied above, so the three come from 250, 9000 and -4; the repeated 0 adds
  // none.
  EXPECT_EQ(Steps().GetUndoDepth(), 3);
  ASSERT_TRUE(ChartRotation::SetRightAngleAxes(chart, false));
  EXPECT_FALSE(ChartRotation::Read(chart).rightAngleAxes);
}

// A new chart shows a depth of 20 % and a height of 100 %, and its
// right-angle axes are the fourth of the plot area's switches: the first
// stays as it was when the box is cleared, and a chart whose fourth
// switch alone is cleared shows the box cleared.
TEST_F(ChartPageValuesTest, TheRotationPageShowsTheDefaultsAndTheFourthSwitch) {
  const ChartRotation::State shown = ChartRotation::Read(chart);
  // The default ratios 0.2 and 1 have to arrive at the right names: swapped, depth would read 100
  // and height 20.
  EXPECT_EQ(shown.percents[ChartRotation::kDepth], 20);
  EXPECT_EQ(shown.percents[ChartRotation::kHeight], 100);
  EXPECT_TRUE(shown.rightAngleAxes);
  ASSERT_TRUE(ChartRotation::SetRightAngleAxes(chart, false));
  EXPECT_TRUE(chart.GetChartArea().m_view3D[0]);
  EXPECT_FALSE(chart.GetChartArea().m_view3D[3]);
  // Switched back on first, so that clearing the first switch directly is the one difference when
  // the page is read again.
  ASSERT_TRUE(ChartRotation::SetRightAngleAxes(chart, true));
  chart.GetChartArea().m_view3D[0] = false;
  EXPECT_TRUE(ChartRotation::Read(chart).rightAngleAxes);
}

TEST_F(ChartPageValuesTest, TheSeriesPageShowsEachTypesRows) {
  struct Case {
    Chart_Type type;
    Drawing_Style_3D style3D;
    bool shown[SeriesOptions::kRows];
    bool styles;
  };
  // The 3-D style changes the rows as well as the type: a flat pyramid shows none, and a 3-D pie
  // has its three rows but no style list.
  const Case cases[] = {{eChartColumn, eDraw3DFlat, {true, true, false, false}, true},
                        {eChartLine, eDraw3DFlat, {false, false, false, false}, true},
                        {eChartDoughnut, eDraw3DFlat, {true, true, true, true}, true},
                        {eChartPie, eDraw3DPie, {true, true, true, false}, false},
                        {eChartMultiPie, eDraw3DFlat, {true, true, true, true}, true},
                        {eChartFunnel, eDraw3DCone, {true, true, true, true}, true},
                        {eChartPyramid, eDraw3DFlat, {false, false, false, false}, false}};
  for (const Case& c : cases) {
    Series(0).SetSeriesType(c.type, c.style3D);
    // Picked again after each type change, so Read works on a current selection.
    chart.SelectSubItem(DGChart::kSubSeries, 0, -1);
    const std::optional<SeriesOptions::Layout> layout = SeriesOptions::Read(chart);
    // Holds for the flat pyramid too, whose layout is empty but present.
    ASSERT_TRUE(layout) << c.type;
    for (int row = 0; row < SeriesOptions::kRows; ++row) {
      EXPECT_EQ(layout->rows[row].shown, c.shown[row]) << c.type << " row " << row;
      if (layout->rows[row].shown) {
        EXPECT_NE(layout->rows[row].caption, 0u);
      }
    }
    EXPECT_EQ(layout->styles.enabled, c.styles) << c.type;
  }
  // A point chart has no layout, so Read returns none instead of an empty one.
  Series(0).SetSeriesType(eChartPoint, eDraw3DFlat);
  EXPECT_FALSE(SeriesOptions::Read(chart));
}

TEST_F(ChartPageValuesTest, ASliderReleaseIsOneUndoableStepWithinTheRowsRange) {
  // A column's overlap is read from m_plotDist, so -0.3 shows as -30 in row 0.
  Series(0).m_plotDist = -0.3f;
  chart.SelectSubItem(DGChart::kSubSeries, 0, -1);
  std::optional<SeriesOptions::Layout> layout = SeriesOptions::Read(chart);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->rows[0].value, -30);
  EXPECT_EQ(SeriesOptions::ValueText(layout->rows[0]), L"-30%");
  const std::string before = Saved();
  // 9999 is clamped to the gap row's 500 and stored as 5; the change reaches the second series as
  // well as the picked one.
  ASSERT_TRUE(SeriesOptions::Release(chart, 1, 9999));
  EXPECT_FLOAT_EQ(Series(0).GetGapSize(), 5);
  EXPECT_FLOAT_EQ(Series(1).GetGapSize(), 5);
  EXPECT_TRUE(OneStepUndone(before, ChartPageChange::kSeriesStepName));
  // A release where the slider stood, or a row the type has not, files nothing.
  EXPECT_FALSE(SeriesOptions::Release(chart, 0, -30));
  EXPECT_FALSE(SeriesOptions::Release(chart, 3, 50));
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
}

TEST_F(ChartPageValuesTest, ADoughnutPointsOffsetLeavesTheOtherPoints) {
  Series(0).SetSeriesType(eChartDoughnut, eDraw3DFlat);
  chart.SelectSubItem(DGChart::kSubPoint, 0, 1);
  // Row 1 of a doughnut is the offset, and 50 is stored as 0.5 on the picked point alone.
  ASSERT_TRUE(SeriesOptions::Release(chart, 1, 50));
  EXPECT_FLOAT_EQ(Series(0).GetPoints()[1]->GetOffset(), 0.5f);
  EXPECT_FLOAT_EQ(Series(0).GetPoints()[0]->GetOffset(), 0);
  chart.SelectSubItem(DGChart::kSubSeries, 0, -1);
  // With the series picked and no point, the same row writes 0.2 to every point, replacing the 0.5
  // set above.
  ASSERT_TRUE(SeriesOptions::Release(chart, 1, 20));
  for (const auto& point : Series(0).GetPoints().Items()) EXPECT_FLOAT_EQ(point->GetOffset(), 0.2f);
  // The split spin of a multi-pie takes 0 to 100 percent only.
  Series(0).SetSeriesType(eChartMultiPie, eDraw3DFlat);
  // The leading 35 plus 1 gives 36, and the percent sign ends the number. The two calls after it
  // come to 101 and -1 and are refused.
  EXPECT_TRUE(SeriesOptions::StepSplit(chart, L"35%", 1));
  EXPECT_FLOAT_EQ(Series(0).GetBasis(), 0.36f);
  EXPECT_FALSE(SeriesOptions::StepSplit(chart, L"100", 1));
  EXPECT_FALSE(SeriesOptions::StepSplit(chart, L"%", -1));
  EXPECT_TRUE(SeriesOptions::ChooseStyle(chart, 1));
  // Entry 1 counts from the first circular style, 6, so the series holds 7.
  EXPECT_EQ(Series(0).GetDrawingStyle(), 7);
}

TEST(AxisNumberCodesTest, DecimalsAndSeparatorRebuildTheNumberPart) {
  // Text in quotes and the exponent or percent part survive a change of decimals. A code with no
  // number part gives the fallback, and a null expected text marks the case whose decimals are
  // held at the maximum.
  const struct {
    const wchar_t* code;
    int decimals;
    const wchar_t* expected;
  } decimals[] = {{L"#,##0.00 \"km\"", 3, L"#,##0.000 \"km\""},
                  {L"0.00%", 0, L"0%"},
                  {L"0.00E+00", 1, L"0.0E+00"},
                  {L"@", 2, L"fallback"},
                  {L"0", 99, nullptr}};
  for (const auto& c : decimals) {
    const std::wstring result = AxisNumber::WithDecimals(c.code, c.decimals, L"fallback");
    if (c.expected)
      EXPECT_EQ(result, c.expected);
    else
      EXPECT_EQ(result, L"0." + std::wstring(AxisNumber::kMostDecimals, L'0'));
  }
  // Turning the separator on or off rebuilds the number part with the given decimals, so two
  // places become one in the second call, while quoted text on either side stays.
  EXPECT_EQ(AxisNumber::WithThousands(L"0.00", true, 2), L"#,###0.00");
  EXPECT_EQ(AxisNumber::WithThousands(L"#,###0.00", false, 1), L"0.0");
  EXPECT_EQ(AxisNumber::WithThousands(L"\"$\"#,###0.00 \"x\"", false, 2), L"\"$\"0.00 \"x\"");
  // Without unit names there are 7 codes; seven names add a named form of each, and the named one
  // follows its plain one, so index 1 is the first named code.
  EXPECT_EQ(AxisNumber::DurationCodes({}).size(), 7u);
  const std::vector<std::wstring> names(7, L"u");
  const std::vector<std::wstring> named = AxisNumber::DurationCodes(names);
  ASSERT_EQ(named.size(), 14u);
  EXPECT_EQ(named[1], L"[w] \"u\"");
  // The two mappings have to be inverses for every category, or the list would select another
  // entry than the one stored.
  for (int category = 0; category < AxisNumber::kCategoryCount; ++category)
    EXPECT_EQ(AxisNumber::CategoryOf(AxisNumber::TypeOf(category)), category);
}

TEST_F(ChartPageValuesTest, ACategoryChangeFilesTwoStepsThatUndoBackToTheAxis) {
  chart.SelectSubItem(kValueAxis, -1, -1);
  const AxisNumber::Lists lists;
  // The selection is dereferenced at once, so an axis has to be picked before this line.
  AxisNumber::State state = AxisNumber::Read(*AxisNumber::ReadSelection(chart), lists, 0);
  const std::string before = Saved();
  // Choosing the category already shown is refused, which keeps the step count below at exactly
  // two.
  EXPECT_FALSE(AxisNumber::ChooseCategory(chart, state, lists, AxisNumber::CategoryOf(state.type)));
  ASSERT_TRUE(AxisNumber::ChooseCategory(chart, state, lists, AxisNumber::kPercentage));
  EXPECT_EQ(Axis(eAxisPrimaryY).m_labelDataType, Data_Value_Type::Percentage);
  // The call updates the state as well as the axis, and the two have to hold the same code.
  EXPECT_EQ(Axis(eAxisPrimaryY).m_labelFormat, state.code);
  ASSERT_EQ(Steps().GetUndoDepth(), 2);
  // Type and code are filed as separate steps, so both have to be undone to get the saved page
  // back.
  Steps().Undo(2);
  EXPECT_EQ(Saved(), before);

  // Decimal places beyond 30 are held at 30.
  Steps().Redo(2);
  ASSERT_TRUE(AxisNumber::SetDecimals(chart, state, lists, 500));
  EXPECT_EQ(state.decimals, AxisNumber::kMostDecimals);
  EXPECT_EQ(Axis(eAxisPrimaryY).m_labelFormat, state.code);
  // Labels read nothing while a part without numbers is picked.
  chart.SelectSubItem(DGChart::kSubLegend, -1, -1);
  // Reading gives nothing and writing is refused, so a code cannot land on an axis that is no
  // longer picked.
  EXPECT_FALSE(AxisNumber::ReadSelection(chart));
  EXPECT_FALSE(AxisNumber::WriteCode(chart, L"0"));
}

}  // namespace

namespace {

TEST(AxisNumberCodesTest, BuiltCodesReadBackToTheirSettings) {
  const AxisNumber::Lists lists;
  // Builds a code from settings, then reads the settings back from that code; 30 is the largest
  // number of decimals kept.
  for (const int category : {AxisNumber::kNumber, AxisNumber::kPercentage, AxisNumber::kScientific})
    for (const int decimals : {0, 1, 3, 30}) {
      AxisNumber::State state;
      state.type = AxisNumber::TypeOf(category);
      AxisNumber::FillCategory(state, lists, true);
      state.code = AxisNumber::WithDecimals(state.code, decimals, state.code);
      // The separator is added for plain numbers alone, which is why the last check expects it for
      // that category and not for the other two.
      if (category == AxisNumber::kNumber) state.code = AxisNumber::WithThousands(state.code, true, decimals);
      // Starts with just the type and the code, so decimals and separator can come from nowhere
      // but the code itself.
      AxisNumber::State read;
      read.type = state.type;
      read.code = state.code;
      AxisNumber::FillCategory(read, lists, false);
      EXPECT_EQ(read.decimals, decimals) << category;
      EXPECT_EQ(read.thousands, category == AxisNumber::kNumber) << category;
    }
}

TEST_F(ChartPageValuesTest, FixedBoundsReachTheAxisLabels) {
  chart.SelectSubItem(kValueAxis, -1, -1);
  ASSERT_TRUE(AxisOptions::SetLimit(chart, AxisOptions::kMinimum, false, L"-500"));
  ASSERT_TRUE(AxisOptions::SetLimit(chart, AxisOptions::kMaximum, false, L"2000"));
  // Checks the texts the axis draws, not just its stored limits: the first label has to be the
  // fixed minimum and the last the fixed maximum.
  const std::vector<std::wstring> texts = Axis(eAxisPrimaryY).ValueLabelTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), L"-500");
  EXPECT_EQ(texts.back(), L"2000");
  // Back to automatic, the data decide again.
  ASSERT_TRUE(AxisOptions::SetLimit(chart, AxisOptions::kMinimum, true, L""));
  // The maximum is still fixed at 2000 here, so the first label returning to 0 is due to the
  // minimum alone.
  EXPECT_EQ(Axis(eAxisPrimaryY).ValueLabelTexts().front(), L"0");
}

}  // namespace
