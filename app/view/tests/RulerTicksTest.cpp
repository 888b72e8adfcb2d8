/*
 * Pins down how a drawing unit and a zoom become ruler ticks and numbers. Apart from the check of
 * tick starts, the tests go one way: RulerScaleOf turns unit and zoom into a scale, LayoutRuler
 * lays that scale out from the page start, scroll, scrollable extent and visible length, and the
 * resulting ticks and labels are searched or compared. Two tables drive the parameterised tests,
 * one with exact expected numbers, the other with extreme or unusable input that may only be held
 * to bounds. Nothing is shared between tests but these constant tables, so they run in any order.
 */
#include "app/view/ruler/RulerTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/document/support/DGUnits.h"

namespace {

struct TickCase {
  const char* name;
  int unit;
  float zoom;
  float pageStart;
  int scroll;
  // What the ruler shows: the numbers left to right with their places, and
  // the offset of the half tick after a numbered one.
  std::vector<RulerLabel> labels;
  int halfTickOffset;
};

// Takes the layout by value, so sorting leaves the caller's ticks and labels alone. With it the
// table can list labels left to right without demanding an order from LayoutRuler.
std::vector<RulerLabel> SortedLabels(RulerLayout layout) {
  std::sort(layout.labels.begin(), layout.labels.end(),
            [](const RulerLabel& a, const RulerLabel& b) { return a.position < b.position; });
  return layout.labels;
}

class RulerTickTable : public ::testing::TestWithParam<TickCase> {};

// 10 mm are 40 pixels at 100 %; half an inch is 48 pixels in 8 divisions.
const TickCase kTickCases[] = {
    {"MillimetresWithNegativesLeftOfThePage",
     DGUnit_MM,
     1.0f,
     100,
     0,
     {{20, L"-20"}, {60, L"-10"}, {100, L"0"}, {140, L"10"}, {180, L"20"}, {220, L"30"}},
     20},
    {"MillimetresScrolledPastThePageStart",
     DGUnit_MM,
     1.0f,
     100,
     140,
     {{-40, L"0"}, {0, L"10"}, {40, L"20"}, {80, L"30"}, {120, L"40"}, {160, L"50"}, {200, L"60"}, {240, L"70"}},
     20},
    {"InchesInEighths",
     DGUnit_IN,
     1.0f,
     0,
     0,
     {{0, L"0"}, {48, L"0.5"}, {96, L"1"}, {144, L"1.5"}, {192, L"2"}, {240, L"2.5"}},
     24},
    {"CentimetresAtDoubleZoom",
     DGUnit_CM,
     2.0f,
     0,
     0,
     {{0, L"0"}, {40, L"0.5"}, {80, L"1"}, {120, L"1.5"}, {160, L"2"}, {200, L"2.5"}, {240, L"3"}},
     20},
    {"PointsCountAsMillimetres",
     DGUnit_PT,
     1.0f,
     0,
     0,
     {{0, L"0"}, {40, L"10"}, {80, L"20"}, {120, L"30"}, {160, L"40"}, {200, L"50"}, {240, L"60"}},
     20},
};

// A label's place is page start minus scroll plus its length in pixels. In the scrolled case 0
// stands at 100 - 140 = -40 and 10 at -40 + 40 = 0.
TEST_P(RulerTickTable, PlacesNumbersAndTicksFromThePageOrigin) {
  const TickCase& c = GetParam();
  const RulerScale scale = RulerScaleOf(c.unit, c.zoom);
  const RulerLayout layout = LayoutRuler(scale, c.pageStart, c.scroll, 2000, 200);
  const std::vector<RulerLabel> labels = SortedLabels(layout);
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same n.
  ASSERT_EQ(labels.size(), c.labels.size());
  for (size_t n = 0; n < labels.size(); ++n) {
    EXPECT_FLOAT_EQ(labels[n].position, c.labels[n].position) << n;
    EXPECT_EQ(labels[n].text, c.labels[n].text) << n;
  }
  // Every numbered tick is a major one and has its half tick at the offset.
  for (const RulerLabel& label : labels) {
    const auto at = [&](int position, RulerTick::Kind kind) {
      return std::any_of(layout.ticks.begin(), layout.ticks.end(),
                         [&](const RulerTick& t) { return t.position == position && t.kind == kind; });
    };
    // The table's places are whole pixels, so the cast loses nothing and can be compared with the
    // integer tick positions.
    const int place = static_cast<int>(label.position);
    EXPECT_TRUE(at(place, RulerTick::kMajor)) << place;
    // Negative numbers count away from the page start to the left, so their half tick lies on the
    // left too: -10 at 60 has it at 40, while 0 at 100 has it at 120.
    const int half = label.text[0] == L'-' ? place - c.halfTickOffset : place + c.halfTickOffset;
    // The visible length is 200 and the layout reaches 50 pixels past either end. A half tick
    // beyond that is not demanded, such as the one at 260 after a number at 240.
    if (half >= -50 && half <= 250) {
      EXPECT_TRUE(at(half, RulerTick::kHalf)) << place;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rulers, RulerTickTable, ::testing::ValuesIn(kTickCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The page draws at exactly its zoom, so the ruler's numbers must stand at
// the page's lengths at that zoom, also where a tick is no whole number of
// pixels: 100 mm are 400 drawing pixels at 100 %.
TEST(RulerTicks, NumbersStandAtThePagesLengthsAtEveryZoom) {
  for (const float zoom : {0.9f, 0.8f, 0.63f, 0.6f, 1.3f, 2.2f}) {
    const RulerScale scale = RulerScaleOf(DGUnit_MM, zoom);
    const RulerLayout layout = LayoutRuler(scale, 10, 0, 4000, 2000);
    const auto hundred = std::find_if(layout.labels.begin(), layout.labels.end(),
                                      [](const RulerLabel& label) { return label.text == L"100"; });
    ASSERT_NE(hundred, layout.labels.end()) << zoom;
    // Rounding each step to whole pixels would add up to a visible drift. At zoom 0.63, 10 mm are
    // 25.2 pixels; ten steps of 25 would put 100 at 260, but it belongs at 10 + 252 = 262.
    EXPECT_NEAR(hundred->position, 10 + 400 * zoom, 0.01) << zoom;
    const bool tickThere = std::any_of(layout.ticks.begin(), layout.ticks.end(), [&](const RulerTick& tick) {
      // The label keeps its fraction, while the tick is on a whole pixel: it is the final place
      // that is rounded, not the step.
      return tick.kind == RulerTick::kMajor && tick.position == RoundHalfAway(10 + 400.0 * zoom);
    });
    EXPECT_TRUE(tickThere) << zoom;
  }
}

TEST(RulerTicks, ScrollingMovesEveryTickByTheScroll) {
  const RulerScale scale = RulerScaleOf(DGUnit_MM, 1.0f);
  const RulerLayout still = LayoutRuler(scale, 0, 0, 5000, 400);
  const RulerLayout moved = LayoutRuler(scale, 0, 40, 5000, 400);
  for (const RulerTick& tick : moved.ticks) {
    const bool shifted = std::any_of(still.ticks.begin(), still.ticks.end(), [&](const RulerTick& t) {
      return t.position == tick.position + 40 && t.kind == tick.kind;
    });
    // The unscrolled layout ends at 400 + 50 = 450. A tick of the scrolled one at 420 would match
    // 460 there, which was not laid out, so such ticks are passed over. The extent of 5000 is far
    // enough away not to cut either layout.
    if (tick.position + 40 <= 450) {
      EXPECT_TRUE(shifted) << tick.position;
    }
  }
}

TEST(RulerTicks, TicksStopAtTheScrollableExtent) {
  const RulerLayout layout = LayoutRuler(RulerScaleOf(DGUnit_MM, 1.0f), 0, 0, 100, 400);
  // At 100 % the numbered ticks are 40 pixels apart, so 120 is the first one past the extent of
  // 100. The limit leaves room for small ticks of the division begun at 80, but not for a new
  // division.
  for (const RulerTick& tick : layout.ticks) EXPECT_LT(tick.position, 120);
}

TEST(RulerTicks, TickKindsStartAcrossTheRulerByKind) {
  EXPECT_EQ(TickStart(RulerTick::kMajor), 0);
  EXPECT_EQ(TickStart(RulerTick::kHalf), 8);
  EXPECT_EQ(TickStart(RulerTick::kMinor), 11);
}

struct BadScaleCase {
  const char* name;
  int unit;
  float zoom;
};

class RulerBadInput : public ::testing::TestWithParam<BadScaleCase> {};

// The first five zooms are positive and finite, so even an unknown unit must give a usable scale
// there. The last four cannot be used as a zoom, whatever the unit.
const BadScaleCase kBadScales[] = {
    {"TinyZoom", DGUnit_MM, 1e-9f},
    {"HugeZoom", DGUnit_IN, 1e9f},
    {"TinyZoomInMiles", DGUnit_MI, 1e-4f},
    {"UnknownUnit", 424242, 1.0f},
    {"NegativeUnit", -7, 0.3f},
    {"ZeroZoom", DGUnit_MM, 0.0f},
    {"NegativeZoom", DGUnit_CM, -2.0f},
    {"NotANumberZoom", DGUnit_MM, std::numeric_limits<float>::quiet_NaN()},
    {"InfiniteZoom", DGUnit_FT, std::numeric_limits<float>::infinity()},
};

// A damaged page still gives a ruler that is drawn in a bounded walk: every
// tick lies in the strip with its margin, however large the page is.
TEST_P(RulerBadInput, GivesASaneStepAndABoundedWalk) {
  const RulerScale scale = RulerScaleOf(GetParam().unit, GetParam().zoom);
  // NaN fails the comparison with 0, and infinity passes it but fails isfinite, so both end in the
  // branch without ticks.
  const bool usableZoom = GetParam().zoom > 0 && std::isfinite(GetParam().zoom);
  if (usableZoom) {
    EXPECT_GE(scale.minorPixels, 1);
    EXPECT_GT(scale.labelStep, 0);
  } else {
    EXPECT_EQ(scale.minorPixels, 0) << "no ticks without a zoom";
  }
  const int visible = 300;
  for (const float start : {0.0f, 1e9f, -1e9f, std::numeric_limits<float>::infinity()}) {
    // The largest int as extent takes away the end that would otherwise stop the walk, so only the
    // visible strip can bound it, even for an infinite page start.
    const RulerLayout layout = LayoutRuler(scale, start, 0, std::numeric_limits<int>::max(), visible);
    for (const RulerTick& tick : layout.ticks) {
      // One major step is allowed beyond the 50 pixel margin, since a walk that goes by whole
      // majors may begin or end inside one. A layout without ticks passes as well.
      EXPECT_GE(tick.position, -50 - scale.MajorPixels()) << start;
      EXPECT_LE(tick.position, visible + 50 + scale.MajorPixels()) << start;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rulers, RulerBadInput, ::testing::ValuesIn(kBadScales),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
