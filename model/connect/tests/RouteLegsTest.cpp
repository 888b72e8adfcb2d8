// Legs moved off the obstacles they run along, by the gap the channel
// beside them allows.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/connect/OrthogonalVisibilityGraph.h"
#include "model/connect/RouteLegs.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using namespace RouteDirections;

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();

// Three legs: right along y = 0, down the middle leg at x = position, right
// to the end at (300, 200).
std::vector<RouteLeg> LegsAround(float position) {
  return {{0, 0, position, -kUnbounded, kUnbounded, kRight},
          {position, 0, 200, -kUnbounded, kUnbounded, kDown},
          {200, position, 300, -kUnbounded, kUnbounded, kRight}};
}

// Obstacles beside the middle leg: one whose right side is at freeMin, one
// whose left side is at freeMax.
std::vector<RectF> Channel(float freeMin, float freeMax) {
  return {RectF(freeMin - 50, 50, 50, 100), RectF(freeMax, 50, 50, 100)};
}

struct ChannelCase {
  const char* name;
  // The channel's width between the shapes: freeMax - freeMin + 4.
  float channel;
  bool alongLowSide;
  float expectedOffset;
};

class LegNudgeTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(LegNudgeTest, LegMovesByTheGapItsChannelAllows) {
  const RouteGaps gaps(32);
  const ChannelCase& row = GetParam();
  // From 0 the channel's width converts to its ends and back exactly.
  const float freeMin = 0;
  const float freeMax = row.channel - 4;
  std::vector<RouteLeg> legs = LegsAround(row.alongLowSide ? freeMin : freeMax);
  RouteLegs::Nudge(legs, Channel(freeMin, freeMax), gaps);
  const float expected = row.alongLowSide ? freeMin + row.expectedOffset : freeMax - row.expectedOffset;
  EXPECT_FLOAT_EQ(legs[1].position, expected);
  // The previous leg ends where the moved leg now runs; the next leg is
  // the last and keeps the end.
  EXPECT_EQ(legs[0].high, legs[1].position);
  EXPECT_EQ(legs[2].low, legs[1].position);
  EXPECT_EQ(legs[2].FarEnd(), PointF(300, 200));
}

// Limits for the step 32: 44.8, 22.4, 11.2 and 5.6 (each a float).
INSTANTIATE_TEST_SUITE_P(
    Channels, LegNudgeTest,
    ::testing::Values(ChannelCase{"WideLow", 60, true, 30}, ChannelCase{"WideHigh", 60, false, 30},
                      ChannelCase{"FirstLimitLow", 44.799999237060546875f, true, 30},
                      ChannelCase{"FirstLimitHigh", 44.799999237060546875f, false, 30},
                      ChannelCase{"BelowFirstLimitLow", 44.7f, true, 14},
                      // Exactly at the second limit the low side takes half a
                      // step, the high side a quarter.
                      ChannelCase{"SecondLimitLow", 22.3999996185302734375f, true, 14},
                      ChannelCase{"SecondLimitHigh", 22.3999996185302734375f, false, 6},
                      ChannelCase{"ThirdLimitLow", 11.19999980926513671875f, true, 6},
                      ChannelCase{"ThirdLimitHigh", 11.19999980926513671875f, false, 2},
                      ChannelCase{"FourthLimitLow", 5.599999904632568359375f, true, 2},
                      ChannelCase{"FourthLimitHigh", 5.599999904632568359375f, false, 5.599999904632568359375f / 2 - 2},
                      ChannelCase{"NarrowLow", 5, true, 0.5f}, ChannelCase{"NarrowHigh", 5, false, 0.5f}),
    [](const ::testing::TestParamInfo<ChannelCase>& row) { return row.param.name; });

TEST(RouteLegsTest, LegInTheMiddleOfItsChannelStays) {
  std::vector<RouteLeg> legs = LegsAround(150);
  RouteLegs::Nudge(legs, Channel(100, 200), RouteGaps(32));
  EXPECT_EQ(legs[1].position, 150);
}

// The first and the last leg hold the ends and never move.
TEST(RouteLegsTest, FirstAndLastLegsStay) {
  std::vector<RouteLeg> legs = LegsAround(100);
  std::vector<RectF> obstacles = Channel(100, 200);
  // Along the first leg and the last.
  obstacles.push_back(RectF(-20, -20, 60, 20));
  obstacles.push_back(RectF(250, 150, 60, 50));
  RouteLegs::Nudge(legs, obstacles, RouteGaps(32));
  std::vector<PointF> points;
  RouteLegs::ToPoints({0, 0}, legs, points);
  EXPECT_EQ(points, (std::vector<PointF>{{0, 0}, {130, 0}, {130, 200}, {300, 200}}));
}

TEST(RouteLegsTest, LegsFollowThePathWithItsCorners) {
  const std::vector<PointF> path{{0, 0}, {50, 0}, {100, 0}, {100, 80}, {40, 80}};
  const std::vector<RouteLeg> legs = RouteLegs::FromPath(path, kAny);
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_EQ(legs[0].direction, kRight);
  EXPECT_EQ(legs[1].direction, kDown);
  EXPECT_EQ(legs[2].direction, kLeft);
  std::vector<PointF> points;
  RouteLegs::ToPoints({0, 0}, legs, points);
  EXPECT_EQ(points, (std::vector<PointF>{{0, 0}, {100, 0}, {100, 80}, {40, 80}}));
}

// Obstacles beside a leg bound its channel; one it passes through does not.
TEST(RouteLegsTest, FreeRangeIsBetweenTheNearestObstaclesBesideTheLeg) {
  std::vector<RouteLeg> legs = RouteLegs::FromPath({{0, 100}, {200, 100}}, kRight);
  RouteLegs::FindFreeRange(legs[0], {RectF(50, 20, 20, 40), RectF(60, 70, 20, 20), RectF(90, 130, 20, 20),
                                     RectF(100, 150, 20, 20), RectF(-10, 90, 20, 20), RectF(300, 0, 20, 300)});
  EXPECT_EQ(legs[0].freeMin, 90);
  EXPECT_EQ(legs[0].freeMax, 130);
}

// A leg measures its channel as the moves before it left it: the second
// leg, moved left off a shape, stretches the third leg over a small shape
// that the third leg then keeps clear of.
TEST(RouteLegsTest, LegMeasuresItsChannelAsEarlierMovesLeftIt) {
  std::vector<RouteLeg> legs =
      RouteLegs::FromPath({{0, 0}, {100, 0}, {100, 200}, {300, 200}, {300, 400}, {400, 400}}, kRight);
  ASSERT_EQ(legs.size(), 5u);
  const std::vector<RectF> obstacles{RectF(100, 50, 50, 100), RectF(150, 150, 100, 50), RectF(75, 205, 20, 30)};
  RouteLegs::Nudge(legs, obstacles, RouteGaps(32));
  EXPECT_EQ(legs[1].position, 70);
  // The channel from 200 to the small shape at 205 allows an eighth step.
  EXPECT_EQ(legs[2].position, 202);
}

}  // namespace
