// The side a connector end leaves its shape by: away from the nearest side
// outside the middle band, turned with the shape.
#include <gtest/gtest.h>

#include <memory>

#include "model/connect/tests/RouterPage.h"

using Gdiplus::PointF;
using namespace RouteDirections;

namespace {

struct EndOnShape {
  PointF local;
  unsigned expected;
};

class RouteDirectionsTest : public RouterPage, public ::testing::WithParamInterface<EndOnShape> {};

// The shape is 100 x 100 at (200, 100); ends are glued to the whole shape.
TEST_P(RouteDirectionsTest, EndLeavesAwayFromTheNearestSide) {
  TestItem& shape = AddBox({200, 100, 100, 100});
  DGRouter router(&m_page, 32);
  const PointF local = GetParam().local;
  const PointF onPage(200 + local.X, 100 + local.Y);
  EXPECT_EQ(router.LineDirDecide2(&shape, DGConnectTo::kPartWholeShape, onPage), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, RouteDirectionsTest,
                         ::testing::Values(EndOnShape{{0, 50}, kLeft}, EndOnShape{{100, 50}, kRight},
                                           EndOnShape{{50, 0}, kUp}, EndOnShape{{50, 100}, kDown},
                                           // The band from 0.4 to 0.6 of each side, bounds included.
                                           EndOnShape{{50, 50}, kAny}, EndOnShape{{40, 40}, kAny},
                                           EndOnShape{{60, 60}, kAny}, EndOnShape{{40, 60}, kAny},
                                           EndOnShape{{39, 50}, kLeft}, EndOnShape{{61, 50}, kRight},
                                           EndOnShape{{50, 39}, kUp}, EndOnShape{{50, 61}, kDown},
                                           // Equal distances to two sides leave vertically.
                                           EndOnShape{{10, 10}, kUp}, EndOnShape{{90, 90}, kDown},
                                           EndOnShape{{10, 12}, kLeft}, EndOnShape{{12, 10}, kUp}));

struct TurnedShape {
  float angle;
  unsigned expected;
};

class TurnedRouteDirectionsTest : public RouterPage, public ::testing::WithParamInterface<TurnedShape> {};

// An end at the top of its shape, on a connection point, as the shape turns.
TEST_P(TurnedRouteDirectionsTest, DirectionTurnsWithTheShape) {
  TestItem& shape = AddBox({200, 100, 100, 100});
  shape.GetDGAngle().SetResultFloat(GetParam().angle);
  auto point = std::make_unique<DGCPoint>();
  *point = PointF(50, 0);
  const int id = shape.GetCPointsSheet().AppendCPoint(std::move(point))->ID;
  DGRouter router(&m_page, 32);
  EXPECT_EQ(router.LineDirDecide2(&shape, DGConnectTo::kPartInwardBase + id, PointF()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedRouteDirectionsTest,
                         ::testing::Values(TurnedShape{0, kUp}, TurnedShape{59, kUp}, TurnedShape{60, kRight},
                                           TurnedShape{120, kRight}, TurnedShape{121, kDown}, TurnedShape{180, kDown},
                                           TurnedShape{-59, kUp}, TurnedShape{-60, kLeft}, TurnedShape{-120, kLeft},
                                           TurnedShape{-121, kDown}));

TEST_F(RouterPage, EndOnAMissingConnectionPointLeavesAnyWay) {
  TestItem& shape = AddBox({200, 100, 100, 100});
  DGRouter router(&m_page, 32);
  EXPECT_EQ(router.LineDirDecide2(&shape, DGConnectTo::kPartInwardBase + 7, PointF(200, 150)), kAny);
  EXPECT_EQ(router.LineDirDecide2(nullptr, DGConnectTo::kPartWholeShape, PointF(200, 150)), kAny);
}

}  // namespace
