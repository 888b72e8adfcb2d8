// The arithmetic of chart layouts: column slots, slice angles and pie
// radii, and funnel and pyramid segments with their labels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/chart/ColumnSlots.h"
#include "model/chart/FunnelLayout.h"
#include "model/chart/PieLayout.h"
#include "model/testing/GeometryPredicates.h"

namespace {

using Gdiplus::RectF;
using Gdiplus::SizeF;

TEST(ColumnSlotsTest, ThreeClusteredSeriesShareAnInterval) {
  // The interval is shared by three columns and a gap of one column width: 100 / (3 + 1) = 25.
  // Half the gap, 12.5, lies on each side, and without overlap a step is a full width.
  const ColumnSlots slots(100, 3, 1, 0);
  EXPECT_FLOAT_EQ(slots.halfGap, 12.5f);
  EXPECT_FLOAT_EQ(slots.width, 25);
  EXPECT_FLOAT_EQ(slots.step, 25);
  struct Case {
    int k;
    bool descending, onTicks;
    float expected;
  };
  const Case cases[] = {
      {0, false, true, 163},  {1, false, true, 188}, {2, false, true, 213},  // 200 - 50 + 12.5 + 25 k, rounded
      {0, false, false, 113},                                                // a whole interval back
      {0, true, true, 213},   {2, true, true, 163},                          // reversed: from the far side
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(slots.LeadingEdge(200, c.k, c.descending, c.onTicks), c.expected) << c.k << c.descending;
}

TEST(ColumnSlotsTest, AStackSharesOneSlotAndAnEmptyIntervalGivesNoColumns) {
  // Full overlap reduces the three series to one slot: 90 / (1 + 1) = 45, and a step of 0 puts
  // them all on it.
  const ColumnSlots stack(90, 3, 1, 1);
  EXPECT_FLOAT_EQ(stack.width, 45);
  EXPECT_FLOAT_EQ(stack.step, 0);
  const ColumnSlots none(0, 0, 0, 1);
  EXPECT_FLOAT_EQ(none.width, 0);
  EXPECT_TRUE(std::isfinite(none.LeadingEdge(10, 1, false, true)));
}

TEST(PieLayoutTest, SlicesFollowEachOther) {
  struct Case {
    const char* name;
    std::vector<double> values;
    float start;
    std::vector<pie_layout::SliceArc> expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Each sweep is the value's share of the total: 1 of 4 gives 90 degrees. Starts are brought into
  // one turn, 350 + 180 becoming 170 and -90 becoming 270. A total of zero or infinity gives
  // sweeps of 0, where a plain division could give NaN.
  const Case cases[] = {
      {"one and three", {1, 3}, 0, {{0, 90}, {90, 270}}},   {"past a full turn", {1, 1}, 350, {{350, 180}, {170, 180}}},
      {"negative start", {1}, -90, {{270, 360}}},           {"zero total", {0, 0}, 0, {{0, 0}, {0, 0}}},
      {"opposite values", {2, -2}, 10, {{10, 0}, {10, 0}}}, {"infinite value", {1, inf}, 0, {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    double total = 0;
    for (double v : c.values) total += v;
    const auto slices = pie_layout::SlicesOfValues(c.values, c.start, total);
    ASSERT_EQ(slices.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < slices.size(); ++i) {
      EXPECT_FLOAT_EQ(slices[i].start, c.expected[i].start) << c.name << i;
      EXPECT_FLOAT_EQ(slices[i].sweep, c.expected[i].sweep) << c.name << i;
    }
  }
}

TEST(PieLayoutTest, RadiusShrinksForExplodedSlicesAndTilt) {
  const pie_layout::PieDisc flat = pie_layout::FlatPie({0, 0, 200, 100}, 0.5f);
  // An exploded slice must still fit, so half the smaller side is divided by 1 + 0.5: 50 / 1.5 =
  // 33.33.
  EXPECT_NEAR(flat.radius, 100 / 3.0, 1e-4);
  EXPECT_TRUE(PointNear(flat.centre, {100, 50}));

  const pie_layout::PieDisc tilted = pie_layout::TiltedPie({0, 0, 400, 120}, 0, 30, 20);
  EXPECT_NEAR(tilted.radius, 100, 1e-3);  // (120 - 20) / 2 / sin 30
  EXPECT_NEAR(tilted.radiusY, 50, 1e-3);
  // The centre is at 50, not 60: the disc uses the upper 100 of the height and leaves the lower 20
  // for the pie's depth.
  EXPECT_TRUE(PointNear(tilted.centre, {200, 50}));

  // Both terms of the formula break down here: the sine is 0, and the depth of 20 exceeds the
  // height of 10. The radius must still be finite and not negative.
  const pie_layout::PieDisc edgeOn = pie_layout::TiltedPie({0, 0, 100, 10}, 0, 0, 20);
  EXPECT_TRUE(std::isfinite(edgeOn.radius));
  EXPECT_GE(edgeOn.radius, 0);
}

TEST(PieLayoutTest, AnExplodedSliceMovesAlongItsMiddle) {
  const pie_layout::PieDisc disc{{100, 100}, 50, 50};
  // The slice's middle is at 90 degrees, which points down because y grows downwards. Half of the
  // radius 50 moves the box by 25, from y = 50 to 75.
  const RectF box = pie_layout::SliceEllipseBox(disc, {0, 180}, 0.5f);
  EXPECT_TRUE(RectNear(box, {50, 75, 100, 100}, 1e-3));
}

TEST(PieLayoutTest, LabelsByStyle) {
  const SizeF label(20, 10);
  // Half the diagonal of the 20 by 10 label keeps it clear of the rim whatever the angle. The
  // rotated label needs just half its height, 5; both add 5 as spacing.
  const float half = std::sqrt(500.0f) / 2;
  struct Case {
    int style;
    float expectedCentreX;
    int rotation;
  };
  const Case cases[] = {{10, 150, 0}, {13, 200 - half - 5, 0}, {16, 200 + 5 + 5, 90}, {2, 200 + half + 5, 0}};
  for (const Case& c : cases) {
    const pie_layout::LabelPlace place = pie_layout::PieLabel(c.style, {100, 100}, 0, 100, 100, label, false);
    EXPECT_NEAR(place.box.X + 10, c.expectedCentreX, 1e-3) << c.style;
    EXPECT_NEAR(place.box.Y + 5, 100, 1e-3) << c.style;
    EXPECT_EQ(place.rotation, c.rotation) << c.style;
  }
  const pie_layout::LabelPlace ring = pie_layout::RingLabel(10, {0, 0}, 90, 100, 100, 50, label, false);
  EXPECT_TRUE(PointNear({ring.box.X + 10, ring.box.Y + 5}, {0, 75}));
}

TEST(PieLayoutTest, OnlyLabelsOutsideThePieTakeRoom) {
  const pie_layout::MeasuredLabel labels[] = {{10, {80, 40}}, {13, {70, 30}}, {2, {30, 12}}, {16, {10, 20}}};
  const pie_layout::LabelMargins margins = pie_layout::OutsideLabelMargins(labels);
  // Width and height may come from different labels: 30 from the third and 20 from the fourth,
  // each with 5 added. The first two are larger but lie inside the pie.
  EXPECT_FLOAT_EQ(margins.width, 35);
  EXPECT_FLOAT_EQ(margins.height, 25);
  const pie_layout::MeasuredLabel inside[] = {{10, {80, 40}}, {0, {5, 5}}};
  EXPECT_FLOAT_EQ(pie_layout::OutsideLabelMargins(inside).width, 0);
}

struct SegmentCase {
  float y, height, topWidth, bottomWidth;
};

void ExpectSegments(const std::vector<FunnelSegment>& actual, const std::vector<SegmentCase>& expected,
                    const char* name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << name << i;
    EXPECT_NEAR(actual[i].height, expected[i].height, 1e-3) << name << i;
    EXPECT_NEAR(actual[i].topWidth, expected[i].topWidth, 1e-3) << name << i;
    EXPECT_NEAR(actual[i].bottomWidth, expected[i].bottomWidth, 1e-3) << name << i;
    EXPECT_NEAR(actual[i].CentreX(), 50, 1e-3) << name << i;
  }
}

TEST(FunnelLayoutTest, FlatForms) {
  const RectF plot(0, 0, 100, 100);
  funnel_layout::Settings classic;
  classic.neckWidth = 0.1f;
  classic.neckHeight = 0.1f;
  const std::vector<double> values{1, 1, 2};
  // Heights are shares of the total 4. The width falls from 100 to the neck's 10 over the 90 above
  // the neck, one unit per unit down, so it is 75 at y = 25 and 50 at y = 50.
  ExpectSegments(funnel_layout::FunnelSegments(values, plot, 100, classic),
                 {{0, 25, 100, 75}, {25, 25, 75, 50}, {50, 50, 50, 10}}, "classic");

  funnel_layout::Settings stepped;
  stepped.stepped = true;
  const std::vector<double> profile{4, 2, 1, 2};
  // Each top width is the value against the largest, 4, and each bottom is the next one's top.
  // Four values span three equal steps, 100 / 3 cut to 33, so the last segment is flat at 99.
  ExpectSegments(funnel_layout::FunnelSegments(profile, plot, 100, stepped),
                 {{0, 33, 100, 50}, {33, 33, 50, 25}, {66, 33, 25, 50}, {99, 0, 50, 50}}, "stepped");

  ExpectSegments(funnel_layout::PyramidSegments(values, plot, 100, {}),
                 {{0, 25, 0, 25}, {25, 25, 25, 50}, {50, 50, 50, 100}}, "pyramid");
}

TEST(FunnelLayoutTest, ValuesThatTotalZeroGiveEmptySegments) {
  const RectF plot(0, 0, 100, 100);
  funnel_layout::Settings solid;
  solid.solid = true;
  solid.rotation = 5;
  solid.gap = 0.05f;
  const std::vector<double> zeros{0, 0};
  for (const auto& segments :
       {funnel_layout::FunnelSegments(zeros, plot, 100, {}), funnel_layout::PyramidSegments(zeros, plot, 100, solid)}) {
    for (const FunnelSegment& s : segments) {
      EXPECT_TRUE(std::isfinite(s.y) && std::isfinite(s.topWidth) && std::isfinite(s.bottomWidth));
      EXPECT_FLOAT_EQ(s.height, 0);
    }
  }
  funnel_layout::Settings stepped;
  stepped.stepped = true;
  for (const FunnelSegment& s : funnel_layout::FunnelSegments(zeros, plot, 100, stepped))
    EXPECT_FLOAT_EQ(s.topWidth, 0);
}

TEST(FunnelLayoutTest, SolidFunnelLeavesRoomForItsFaces) {
  funnel_layout::Settings solid;
  solid.solid = true;
  solid.rotation = 30;  // faces half as high as wide
  solid.neckWidth = 0.2f;
  solid.neckHeight = 0.5f;
  const std::vector<double> values{1, 1};
  const auto segments = funnel_layout::FunnelSegments(values, {0, 0, 100, 125}, 100, solid);
  ASSERT_EQ(segments.size(), 2u);
  // At 30 degrees a face 100 wide is 50 high, so 25 is kept free above. The neck face, 20 wide,
  // needs 5 below, which ends the funnel at 125 - 5 = 120.
  EXPECT_NEAR(segments[0].y, 25, 1e-3);  // below the top face's half-height
  EXPECT_NEAR(segments[0].topRadius, 25, 1e-3);
  EXPECT_NEAR(segments[1].Bottom(), 120, 1e-3);  // above the neck face's half-height
  EXPECT_NEAR(segments[1].bottomWidth, 20, 1e-3);
}

TEST(FunnelLayoutTest, LabelsStackDownwardsWithoutOverlapping) {
  const std::vector<FunnelSegment> segments{{0, 100, 100, 40, 60, 0, 0}, {20, 110, 60, 4, 58, 0, 0}};
  const funnel_layout::LabelInput labels[] = {{15, {30, 10}}, {2, {30, 10}}};
  funnel_layout::LabelRule rule;
  rule.column = 210;
  // The first box starts at 100 + 0.45 * 40 - 10 / 2 = 113. Style 15 takes its x from the shared
  // column, style 2 from the segment's slanted side at 0.45 of its height, plus 4. The second box
  // is pushed down to 123, where the first ends.
  const auto boxes = funnel_layout::SegmentLabels(segments, labels, rule);
  EXPECT_TRUE(RectNear(boxes[0], {210, 113, 30, 10}));  // centred at 0.45 of the height
  // The second label would start at 106.8, above the first one's bottom.
  EXPECT_TRUE(RectNear(boxes[1], {20 + 60 + 4 - 2 * 0.225f, 123, 30, 10}));
}

}  // namespace
