// The route with one corner, taken when no path leads from the begin to the
// end and when the graph would pass its size limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/connect/tests/RouterPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Where an end is glued: a side of its shape, its middle, or nowhere.
enum class Side { kFree, kLeft, kTop, kMiddle };

struct OneCorner {
  const char* name;
  Side begin;
  Side end;
  PointF corner;
};

// The begin shape sits inside a closed ring of walls, so no path leads out;
// the end shape is far below and to the right.
class OneCornerRouteTest : public RouterPage, public ::testing::WithParamInterface<OneCorner> {
 protected:
  OneCornerRouteTest() {
    for (const RectF& wall :
         {RectF(40, 40, 120, 20), RectF(40, 140, 120, 20), RectF(40, 60, 20, 80), RectF(140, 60, 20, 80)})
      AddBox(wall);
  }

  DGConnectTo EndOn(Side side, TestItem& shape) {
    const RectF box = shape.GetAvoidBox();
    const PointF middle(box.X + box.Width / 2, box.Y + box.Height / 2);
    switch (side) {
      case Side::kLeft:
        return GluedTo(shape, {box.X, middle.Y});
      case Side::kTop:
        return GluedTo(shape, {middle.X, box.Y});
      case Side::kMiddle:
        return GluedTo(shape, middle);
      default:
        return Free(middle);
    }
  }
};

TEST_P(OneCornerRouteTest, CornerFollowsTheEndDirections) {
  const DGConnectTo begin = EndOn(GetParam().begin, AddBox({80, 80, 40, 40}));
  const DGConnectTo end = EndOn(GetParam().end, AddBox({400, 280, 60, 100}));
  EXPECT_EQ(Route(begin, end), (std::vector<PointF>{begin.m_pt, GetParam().corner, end.m_pt}));
}

// Begin points: left (80, 100), top (100, 80), middle or free (100, 100).
// End points: left (400, 330), top (430, 280), middle or free (430, 330).
INSTANTIATE_TEST_SUITE_P(
    Ends, OneCornerRouteTest,
    ::testing::Values(OneCorner{"BeginSidewaysGoesAcrossFirst", Side::kLeft, Side::kTop, {430, 100}},
                      OneCorner{"BeginUpGoesAlongFirst", Side::kTop, Side::kLeft, {100, 330}},
                      OneCorner{"EndSidewaysComesAcrossLast", Side::kMiddle, Side::kLeft, {100, 330}},
                      OneCorner{"EndFromAboveComesDownLast", Side::kMiddle, Side::kTop, {430, 100}},
                      OneCorner{"FreeEndsGoTheLongerWayLast", Side::kFree, Side::kFree, {430, 100}},
                      OneCorner{"MiddleEndsGoTheLongerWayLast", Side::kMiddle, Side::kMiddle, {430, 100}}),
    [](const ::testing::TestParamInfo<OneCorner>& row) { return row.param.name; });

// Ends further apart vertically than horizontally turn the other way.
TEST_F(RouterPage, FreeEndsInsideWallsGoAlongTheLongerAxisFirst) {
  for (const RectF& wall :
       {RectF(40, 40, 120, 20), RectF(40, 140, 120, 20), RectF(40, 60, 20, 80), RectF(140, 60, 20, 80)})
    AddBox(wall);
  EXPECT_EQ(Route(Free({100, 100}), Free({200, 400})), (std::vector<PointF>{{100, 100}, {100, 400}, {200, 400}}));
}

// Past the graph-size limit the router does not build the graph.
TEST_F(RouterPage, MoreObstaclesThanTheLimitTakeOneCorner) {
  for (std::size_t i = 0; i <= OrthogonalVisibilityGraph::kMaxObstacles; ++i)
    AddBox({static_cast<float>(200 + (i % 50) * 4), static_cast<float>(100 + (i / 50) * 4), 2, 2});
  const std::vector<PointF> route = Route(Free({100, 100}), Free({500, 300}));
  EXPECT_EQ(route, (std::vector<PointF>{{100, 100}, {500, 100}, {500, 300}}));
}

TEST_F(RouterPage, ObstaclesUpToTheLimitAreRoutedAround) {
  for (std::size_t i = 0; i < 400; ++i)
    AddBox({static_cast<float>(200 + (i % 20) * 10), static_cast<float>(100 + (i / 20) * 10), 4, 4});
  const DGConnectTo begin = Free({100, 100});
  const DGConnectTo end = Free({500, 250});
  EXPECT_TRUE(IsClearRightAngleRoute(Route(begin, end), begin, end));
}

}  // namespace
