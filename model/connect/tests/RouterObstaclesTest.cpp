// Which items a route keeps clear of: boxes, the members of unnamed
// containers, not lines, hidden items or items that opt out.
#include <gtest/gtest.h>

#include <functional>

#include "model/connect/DGConnectLine.h"
#include "model/connect/tests/RouterPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Free ends above and below the box (200, 100, 100, 100): a route that may
// pass the box runs straight down at x = 250.
const DGConnectTo kAbove = RouterPage::Free({250, 0});
const DGConnectTo kBelow = RouterPage::Free({250, 300});
const RectF kBetween(200, 100, 100, 100);

bool RunsStraight(const std::vector<PointF>& route) {
  for (const PointF& point : route)
    if (point.X != 250) return false;
  return true;
}

struct Passable {
  const char* name;
  std::function<void(TestItem&)> change;
};

class PassableItemTest : public RouterPage, public ::testing::WithParamInterface<Passable> {};

TEST_P(PassableItemTest, RouteRunsThroughIt) {
  GetParam().change(AddBox(kBetween));
  EXPECT_TRUE(RunsStraight(Route(kAbove, kBelow)));
}

INSTANTIATE_TEST_SUITE_P(
    Items, PassableItemTest,
    ::testing::Values(Passable{"Hidden", [](TestItem& item) { item.GetMiscSheet().HideShape.SetResultBool(true); }},
                      Passable{"Collapsed", [](TestItem& item) { item.GetMiscSheet().TogglerID = 3; }},
                      Passable{"NoAvoidFlag", [](TestItem& item) { item.GetMiscSheet().AddMiscFlag(0x1000); }},
                      Passable{"ConnectorLock",
                               [](TestItem& item) { item.SetLockFlag(DGProtectionSheetU::kLockConnector); }}),
    [](const ::testing::TestParamInfo<Passable>& row) { return row.param.name; });

TEST_F(RouterPage, PlainBoxIsRoutedAround) {
  AddBox(kBetween);
  const std::vector<PointF> route = Route(kAbove, kBelow);
  EXPECT_FALSE(RunsStraight(route));
  EXPECT_TRUE(IsClearRightAngleRoute(route, kAbove, kBelow));
}

TEST_F(RouterPage, ConnectorsAreNoObstacles) {
  auto* connector = new DGConnectLine;
  m_layer.AppendChild(connector, true);
  connector->InitData(kBetween, false, false);
  EXPECT_TRUE(RunsStraight(Route(kAbove, kBelow)));
}

// An unnamed container stands for its members, which leave a gap at
// x = 250; a named one is one obstacle.
TEST_F(RouterPage, UnnamedContainerLetsRoutesThroughBetweenItsMembers) {
  TestItem& group = AddBox({100, 100, 300, 100}, nullptr, eObjGroup);
  AddBox({0, 0, 100, 100}, &group);
  AddBox({200, 0, 100, 100}, &group);
  EXPECT_TRUE(RunsStraight(Route(kAbove, kBelow)));
  group.SetNameU8("Legend");
  const std::vector<PointF> around = Route(kAbove, kBelow);
  EXPECT_FALSE(RunsStraight(around));
  EXPECT_TRUE(IsClearRightAngleRoute(around, kAbove, kBelow));
}

// Obstacle boxes are 1 larger than the shape on every side, those of the
// end shapes 2; a shape an end lies in is none.
TEST_F(RouterPage, ObstacleBoxesAreGrownAndEndShapesAreKept) {
  TestItem& from = AddBox({0, 0, 100, 100});
  AddBox({200, 0, 100, 100});
  AddBox({400, 80, 40, 40});
  const DGConnectTo begin = GluedTo(from, {100, 50});
  DGRouter router(&m_page, 32);
  std::vector<PointF> route;
  router.GenOrthogonalPoints(begin, Free({420, 100}), route, eConLineRightAngle);
  EXPECT_EQ(router.GetObstacles(), (std::vector<RectF>{RectF(-2, -2, 104, 104), RectF(199, -1, 102, 102)}));
}

}  // namespace
