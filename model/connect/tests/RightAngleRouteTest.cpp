// Right-angle routes on small pages: each page a table row of boxes and two
// ends; every route must reach both ends, stay orthogonal and keep out of
// the boxes it does not join.
#include <gtest/gtest.h>

#include <vector>

#include "model/connect/tests/RouterPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// An end glued to box `box` (an index into the page's boxes) at a page
// point, or a free end when box is -1.
struct RouteEnd {
  int box;
  PointF at;
};

struct RoutePage {
  const char* name;
  std::vector<RectF> boxes;
  RouteEnd begin;
  RouteEnd end;
};

const RoutePage kRoutePages[] = {
    {"SideBySide", {{100, 100, 100, 60}, {400, 100, 100, 60}}, {0, {200, 130}}, {1, {400, 130}}},
    {"ShapeBetween", {{100, 100, 100, 60}, {400, 100, 100, 60}, {270, 40, 60, 150}}, {0, {200, 130}}, {1, {400, 130}}},
    {"Stacked", {{100, 100, 100, 60}, {100, 400, 100, 60}, {80, 240, 140, 40}}, {0, {150, 160}}, {1, {150, 400}}},
    {"Diagonal",
     {{100, 100, 100, 60}, {500, 400, 100, 60}, {250, 150, 80, 200}, {380, 250, 60, 60}},
     {0, {200, 130}},
     {1, {550, 400}}},
    {"BackToBack", {{100, 100, 100, 60}, {400, 100, 100, 60}}, {0, {100, 130}}, {1, {500, 130}}},
    {"FacingAway", {{100, 100, 100, 60}, {400, 300, 100, 60}}, {0, {150, 100}}, {1, {450, 360}}},
    {"FreeEnds", {{200, 100, 100, 200}, {350, 50, 40, 300}}, {-1, {100, 200}}, {-1, {500, 210}}},
    {"FreeEndInsideShape", {{50, 50, 300, 300}, {150, 150, 40, 40}}, {-1, {100, 100}}, {-1, {300, 300}}},
    {"Corridor",
     {{0, 100, 60, 60}, {600, 100, 60, 60}, {200, 0, 60, 125}, {200, 135, 60, 200}, {400, 40, 60, 300}},
     {0, {60, 130}},
     {1, {600, 130}}},
    {"Surrounded",
     {{300, 300, 60, 60}, {600, 300, 60, 60}, {240, 240, 180, 20}, {240, 400, 180, 20}, {440, 240, 20, 180}},
     {0, {360, 330}},
     {1, {600, 330}}},
    // The last leg runs down along the right side of the middle shape.
    {"ShapeBesideTheEnd",
     {{100, 100, 100, 60}, {400, 300, 100, 60}, {380, 150, 69, 120}},
     {0, {200, 130}},
     {1, {450, 300}}},
    {"EndsInLine", {{100, 100, 100, 60}, {100, 300, 100, 60}}, {0, {150, 160}}, {1, {150, 300}}},
};

class RightAngleRouteTest : public RouterPage, public ::testing::WithParamInterface<RoutePage> {
 protected:
  DGConnectTo EndOf(const RouteEnd& end, const std::vector<TestItem*>& items) {
    return end.box < 0 ? Free(end.at) : GluedTo(*items[end.box], end.at);
  }
};

TEST_P(RightAngleRouteTest, ReachesBothEndsAroundTheOtherShapes) {
  const RoutePage& page = GetParam();
  std::vector<TestItem*> items;
  for (const RectF& box : page.boxes) items.push_back(&AddBox(box));
  const DGConnectTo begin = EndOf(page.begin, items);
  const DGConnectTo end = EndOf(page.end, items);
  const std::vector<PointF> route = Route(begin, end);
  EXPECT_TRUE(IsClearRightAngleRoute(route, begin, end));
}

INSTANTIATE_TEST_SUITE_P(Pages, RightAngleRouteTest, ::testing::ValuesIn(kRoutePages),
                         [](const ::testing::TestParamInfo<RoutePage>& row) { return row.param.name; });

// A route around a shape leaves a whole step between its legs and the
// shape's box where the way is wide, and half a step in a channel narrower
// than 1.4 steps; the gaps count from the box grown by 1.
class RouteAroundShapeTest : public RouterPage {
 protected:
  std::vector<PointF> RouteAroundMiddleShape() {
    TestItem& from = AddBox({100, 100, 100, 60});
    TestItem& to = AddBox({400, 100, 100, 60});
    AddBox({270, 40, 60, 150});
    return Route(GluedTo(from, {200, 130}), GluedTo(to, {400, 130}));
  }
};

TEST_F(RouteAroundShapeTest, LegsAlongAShapeMoveAWholeStepOff) {
  const std::vector<PointF> route = RouteAroundMiddleShape();
  ASSERT_GE(route.size(), 4u);
  EXPECT_EQ(route[1].X, 269 - 30);
  EXPECT_EQ(route[2].Y, 191 + 30);
}

TEST_F(RouteAroundShapeTest, LegsInANarrowChannelMoveHalfAStepOff) {
  AddBox({250, 221, 100, 200});
  const std::vector<PointF> route = RouteAroundMiddleShape();
  ASSERT_GE(route.size(), 4u);
  // The channel from 191 to 220 holds 33 with the margins: less than 1.4
  // steps, at least 0.7 of one.
  EXPECT_EQ(route[2].Y, 191 + 16 - 2);
}

// In org mode only organisational-chart shapes are obstacles.
TEST_F(RouterPage, OrgModeRoutesThroughOtherShapes) {
  TestItem& from = AddBox({100, 100, 100, 60});
  TestItem& to = AddBox({400, 100, 100, 60});
  from.GetMiscSheet().SetShapeType(20);
  to.GetMiscSheet().SetShapeType(20);
  AddBox({270, 40, 60, 150});
  DGRouter router(&m_page, 32);
  router.SetAsOrgCon();
  std::vector<PointF> route;
  router.GenOrthogonalPoints(GluedTo(from, {200, 130}), GluedTo(to, {400, 130}), route, eConLineRightAngle);
  ASSERT_FALSE(route.empty());
  for (const PointF& point : route) EXPECT_EQ(point.Y, 130);
}

TEST_F(RouterPage, EndsLessThanOneApartAreJoinedDirectly) {
  AddBox({0, 0, 100, 100});
  const std::vector<PointF> route = Route(Free({50.2f, 50}), Free({50.9f, 50.99f}));
  EXPECT_EQ(route, (std::vector<PointF>{{50.2f, 50}, {50.9f, 50.99f}}));
  DGRouter router(&m_page, 32);
  std::vector<PointF> unused;
  router.GenOrthogonalPoints(Free({0, 0}), Free({0.5f, 0.5f}), unused, eConLineRightAngle);
  EXPECT_TRUE(router.GetObstacles().empty());
}

TEST_F(RouterPage, StraightRouteIsTheTwoEnds) {
  AddBox({270, 40, 60, 150});
  EXPECT_EQ(Route(Free({200, 130}), Free({400, 130}), eConLineStraight), (std::vector<PointF>{{200, 130}, {400, 130}}));
}

TEST_F(RouterPage, WithoutAPageNothingIsRouted) {
  DGRouter router(nullptr, 32);
  std::vector<PointF> points{{1, 1}};
  router.GenOrthogonalPoints(Free({0, 0}), Free({100, 50}), points, eConLineRightAngle);
  EXPECT_EQ(points, (std::vector<PointF>{{1, 1}}));
  router.GenOrthogonalPoints(Free({0, 0}), Free({100, 50}), points, eConLineCurve);
  EXPECT_TRUE(points.empty());
}

// An end glued to a shape that is not on the page is routed as a free end.
TEST_F(RouterPage, EndOnAMissingShapeIsFree) {
  DGConnectTo begin = Free({0, 0});
  begin.m_nShapeID = 99999;
  begin.m_nPart = DGConnectTo::kPartWholeShape;
  const std::vector<PointF> route = Route(begin, Free({100, 300}));
  EXPECT_TRUE(IsClearRightAngleRoute(route, begin, Free({100, 300})));
}

// A router asked for several routes without clearing keeps the ends of
// the earlier ones in its graph; no route passes through them.
TEST_F(RouterPage, RoutesInARowWithOneRouterAreClear) {
  TestItem& from = AddBox({100, 100, 100, 60});
  TestItem& to = AddBox({400, 100, 100, 60});
  AddBox({270, 40, 60, 150});
  const DGConnectTo begin = GluedTo(from, {200, 130});
  const DGConnectTo end = GluedTo(to, {400, 130});
  const DGConnectTo otherBegin = GluedTo(from, {150, 160});
  const DGConnectTo otherEnd = GluedTo(to, {450, 160});
  DGRouter router(&m_page, 32);
  std::vector<PointF> route;
  for (int round = 0; round < 2; ++round) {
    router.GenOrthogonalPoints(begin, end, route, eConLineRightAngle);
    EXPECT_TRUE(IsClearRightAngleRoute(route, begin, end));
    router.GenOrthogonalPoints(otherBegin, otherEnd, route, eConLineRightAngle);
    EXPECT_TRUE(IsClearRightAngleRoute(route, otherBegin, otherEnd));
  }
  router.ClearOrtVisGraph();
  router.GenOrthogonalPoints(begin, end, route, eConLineRightAngle);
  EXPECT_EQ(route, Route(begin, end));
}

}  // namespace
