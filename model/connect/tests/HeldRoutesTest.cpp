// Routes held back for a batch of edits: a connector whose shape moves
// keeps its last route until the batch ends, and is then routed once,
// as a fresh route of the finished page would run; connectors gone by
// then are passed over, a batch inside another holds nothing of its own,
// and hand-shaped routes follow their ends at once. A drawing moved as one
// when its page grows carries its routes along; one a formula holds back
// in part is routed again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/document/page/HeldRoutes.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using Gdiplus::PointF;

class HeldRoutesTest : public connector_fixture::ConnectorPage {
 protected:
  HeldRoutesTest() : from(PointedBox(0, 0)), to(PointedBox(300, 0)), connector(Joined(from, to)) {
    // In the way of the route once the end's box has moved below it.
    Box(120, 100, 60, 60);
  }

  DGRect& PointedBox(float x, float y) {
    DGRect& box = Box(x, y);
    box.AutoSpawnCPoints(false);
    return box;
  }
  DGConnectLine& Joined(DGItem& begin, DGItem& end) { return connector_fixture::Joined(*page, begin, end); }
  static std::vector<PointF> Route(DGConnectLine& line) {
    std::vector<PointF> points;
    line.GetConLinePoints(points, true);
    return points;
  }
  // The route a fresh re-route gives on the page as it stands.
  static std::vector<PointF> FreshRoute(DGConnectLine& line) {
    const std::vector<PointF> kept = Route(line);
    line.ReRoute();
    std::vector<PointF> fresh = Route(line);
    std::vector<PointF> restored = kept;
    line.SetConLinePoints(restored, false, false);
    return fresh;
  }
  // The end's box moved down under the obstacle and then across, as two
  // edits.
  void MoveEndTwice() {
    DGOpeAssist::MoveShape2(&to, 0, 220, true);
    DGOpeAssist::MoveShape2(&to, -40, 0, true);
  }

  DGRect& from;
  DGRect& to;
  DGConnectLine& connector;
};

TEST_F(HeldRoutesTest, HeldConnectorsAreRoutedOnceTheBatchEndsAsOnTheFinishedPage) {
  const std::vector<PointF> before = Route(connector);
  HeldRoutes held(*page);
  MoveEndTwice();
  EXPECT_EQ(Route(connector), before) << "held until the batch ends";
  held.RouteHeld();
  const std::vector<PointF> after = Route(connector);
  EXPECT_NE(after, before);
  EXPECT_EQ(after, FreshRoute(connector));
  ASSERT_GE(after.size(), 2u);
  EXPECT_TRUE(PointNear(after.back(), connector.GetEndPt(true)));
  const Gdiplus::RectF outline = connector.GetOutline();
  for (const PointF& point : after)
    EXPECT_TRUE(point.X >= outline.X - 1 && point.X <= outline.GetRight() + 1 && point.Y >= outline.Y - 1 &&
                point.Y <= outline.GetBottom() + 1)
        << "the outline follows the route";
}

TEST_F(HeldRoutesTest, TheSameEditsOutsideABatchGiveTheSameRoute) {
  HeldRoutes held(*page);
  MoveEndTwice();
  held.RouteHeld();
  const std::vector<PointF> batched = Route(connector);
  DGOpeAssist::MoveShape2(&to, 40, -220, true);
  MoveEndTwice();
  EXPECT_EQ(Route(connector), batched);
}

TEST_F(HeldRoutesTest, AConnectorDeletedWhileHeldIsPassedOver) {
  DGRect& other = PointedBox(0, 400);
  DGConnectLine& second = Joined(other, to);
  const unsigned long id = second.GetID();
  HeldRoutes held(*page);
  MoveEndTwice();
  DGOpeAssist::DeleteShape(&second, false);
  ASSERT_EQ(Item(id), nullptr);
  held.RouteHeld();
  EXPECT_EQ(Route(connector), FreshRoute(connector));
}

TEST_F(HeldRoutesTest, ABatchInsideAnotherLeavesTheRoutingToTheOuterOne) {
  const std::vector<PointF> before = Route(connector);
  HeldRoutes outer(*page);
  {
    HeldRoutes inner(*page);
    MoveEndTwice();
    inner.RouteHeld();
    EXPECT_EQ(Route(connector), before);
  }
  outer.RouteHeld();
  EXPECT_EQ(Route(connector), FreshRoute(connector));
}

TEST_F(HeldRoutesTest, ABatchLeftWithoutRoutingStopsHolding) {
  const std::vector<PointF> before = Route(connector);
  {
    HeldRoutes held(*page);
    MoveEndTwice();
  }
  EXPECT_EQ(Route(connector), before) << "nothing routed on the way out";
  DGOpeAssist::MoveShape2(&to, 10, 0, true);
  EXPECT_NE(Route(connector), before);
  EXPECT_EQ(Route(connector), FreshRoute(connector));
}

TEST_F(HeldRoutesTest, AHandShapedRouteFollowsItsEndsAtOnce) {
  connector.SetConFixedCode(DGConnectLine::kRouteFixed);
  HeldRoutes held(*page);
  DGOpeAssist::MoveShape2(&to, 0, 50, true);
  const std::vector<PointF> route = Route(connector);
  ASSERT_GE(route.size(), 2u);
  EXPECT_TRUE(PointNear(route.back(), connector.GetEndPt(true)));
  held.RouteHeld();
  EXPECT_EQ(Route(connector), route);
}

TEST_F(HeldRoutesTest, ADrawingMovedAsOneByItsPageCarriesItsRoutesAlong) {
  DGOpeAssist::MoveShape2(&to, -40, 220, true);
  const std::vector<PointF> before = Route(connector);
  const int left = page->GetLeftPageBreaks();
  ASSERT_TRUE(
      page->SetPageBreaks(left - 1, page->GetTopPageBreaks(), page->GetRightPageBreaks(), page->GetBottomPageBreaks()));
  const float step = page->GetPageBreakWidth();
  std::vector<PointF> carried = before;
  for (PointF& point : carried) point.X += step;
  EXPECT_TRUE(PointsNear(Route(connector), carried));
  EXPECT_EQ(Route(connector), FreshRoute(connector));
}

TEST_F(HeldRoutesTest, AShapeAFormulaHoldsBackWhileTheDrawingMovesHasItsRoutesRoutedAgain) {
  DGOpeAssist::MoveShape2(&to, -40, 220, true);
  const PointF pin = to.GetDGParentPin().ResultPointF();
  to.GetDGParentPin().X.SetFormula("GUARD(" + std::to_string(pin.X) + ")");
  to.GetDGParentPin().Y.SetFormula("GUARD(" + std::to_string(pin.Y) + ")");
  const int left = page->GetLeftPageBreaks();
  ASSERT_TRUE(
      page->SetPageBreaks(left - 1, page->GetTopPageBreaks(), page->GetRightPageBreaks(), page->GetBottomPageBreaks()));
  ASSERT_TRUE(PointNear(to.GetDGParentPin().ResultPointF(), pin)) << "the formula keeps the shape in place";
  const std::vector<PointF> route = Route(connector);
  ASSERT_GE(route.size(), 2u);
  EXPECT_TRUE(PointNear(route.back(), connector.GetEndPt(true)));
  EXPECT_EQ(route, FreshRoute(connector));
}

}  // namespace
