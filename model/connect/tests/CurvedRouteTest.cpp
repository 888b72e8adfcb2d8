// Curved routes: the right-angle route rounded into cubic Bezier pieces.
#include <gtest/gtest.h>

#include <vector>

#include "model/connect/CurvedRoute.h"
#include "model/connect/tests/RouterPage.h"

using Gdiplus::PointF;

namespace {

struct CurveCase {
  const char* name;
  std::vector<PointF> corners;
  std::size_t points;
};

class CurvedRouteTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurvedRouteTest, IsAStartFollowedByWholePieces) {
  std::vector<PointF> curve;
  CurvedRoute::FromRightAngle(GetParam().corners, curve);
  ASSERT_EQ(curve.size(), GetParam().points);
  if (curve.empty()) return;
  if (curve.size() > 2) {
    EXPECT_EQ(curve.size() % 3, 1u);
  }
  EXPECT_EQ(curve.front(), GetParam().corners.front());
  EXPECT_EQ(curve.back(), GetParam().corners.back());
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CurvedRouteTest,
    ::testing::Values(
        CurveCase{"OnePoint", {{0, 0}}, 0}, CurveCase{"Line", {{0, 0}, {100, 0}}, 2},
        CurveCase{"OneCorner", {{0, 0}, {100, 0}, {100, 80}}, 7},
        // A middle leg of exactly 120 is not long.
        CurveCase{"ShortMiddle", {{0, 0}, {50, 0}, {50, 120}, {100, 120}}, 4},
        CurveCase{"LongMiddle", {{0, 0}, {50, 0}, {50, 121}, {100, 121}}, 7},
        CurveCase{"FourLegsShort", {{0, 0}, {50, 0}, {50, 60}, {100, 60}, {100, 90}}, 13},
        CurveCase{"FourLegsLong", {{0, 0}, {50, 0}, {50, 200}, {100, 200}, {100, 260}}, 16},
        CurveCase{"FiveLegs", {{0, 0}, {50, 0}, {50, 60}, {100, 60}, {100, 90}, {150, 90}}, 13},
        CurveCase{"FiveLegsLongEnds", {{0, 0}, {50, 0}, {50, 200}, {100, 200}, {100, 400}, {150, 400}}, 19},
        CurveCase{"SixLegs", {{0, 0}, {50, 0}, {50, 60}, {100, 60}, {100, 90}, {150, 90}, {150, 140}}, 19}),
    [](const ::testing::TestParamInfo<CurveCase>& row) { return row.param.name; });

// The middle of the corner's legs: the curve through one corner is split
// at the middle of the first leg.
TEST(CurvedRouteShapeTest, OneCornerIsTwoPiecesThroughTheFirstLegsMiddle) {
  std::vector<PointF> curve;
  CurvedRoute::FromRightAngle({{0, 0}, {100, 0}, {100, 80}}, curve);
  ASSERT_EQ(curve.size(), 7u);
  EXPECT_EQ(curve[1], PointF(25, 0));
  EXPECT_EQ(curve[6], PointF(100, 80));
}

// Through the router: the cleaned right-angle route of one corner.
TEST_F(RouterPage, CurvedRouteOfFreeEndsHasSevenPoints) {
  const std::vector<PointF> curve = Route(Free({0, 0}), Free({300, 100}), eConLineCurve);
  ASSERT_EQ(curve.size(), 7u);
  EXPECT_EQ(curve.front(), PointF(0, 0));
  EXPECT_EQ(curve.back(), PointF(300, 100));
}

}  // namespace
