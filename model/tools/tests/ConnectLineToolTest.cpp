// The connector tool: a press, a drag and a release draw a connector glued
// to what lies under its ends, as one undo step; clicks, presses outside
// the ready state and shapes gone meanwhile leave nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/render/format/DGColor.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGConnectLineTool.h"
#include "model/tools/tests/ConnectorToolPage.h"

namespace {

using Gdiplus::PointF;

class ConnectLineToolTest : public connector_tools::ConnectorToolPage {
 protected:
  DGConnectLineTool& Tool() { return ToolOf<DGConnectLineTool>(eToolConnectLine); }
  void Drag(PointF from, PointF to) {
    Tool().LButtonDown(from, 0);
    Tool().MouseMove({(from.X + to.X) / 2, (from.Y + to.Y) / 2}, 0);
    Tool().MouseMove(to, 0);
    Tool().LButtonUp(to, 0);
  }
};

TEST_F(ConnectLineToolTest, ADragFromAPointToAShapeDrawsAGluedConnectorAsOneStep) {
  DGRect& from = Shape(0, 0);
  from.AutoSpawnCPoints(false);
  DGRect& to = Shape(300, 100);
  const unsigned long fromID = from.GetID();
  const unsigned long toID = to.GetID();
  ASSERT_TRUE(RoundTrip("drawn", [&] { Drag({40, 15}, {320, 115}); }));
  Manager().Redo(1);
  ASSERT_EQ(Connectors().size(), 1u);
  DGConnectLine& connector = *Connectors().front();
  EXPECT_EQ(connector.GetConLineType(), DGConnectLine::kRightAngle);
  const DGConnect* begin = connector.GetConnectInfo(DGConnectTo::kPartBegin);
  const DGConnect* end = connector.GetConnectInfo(DGConnectTo::kPartEnd);
  ASSERT_TRUE(begin && end);
  EXPECT_EQ(begin->ToShape, fromID);
  EXPECT_GT(begin->ToPart, DGConnectTo::kPartInwardBase) << "the connection point pressed";
  EXPECT_EQ(end->ToShape, toID);
  EXPECT_EQ(end->ToPart, DGConnectTo::kPartWholeShape);
  const std::vector<PointF> route = Route(connector);
  ASSERT_GE(route.size(), 2u);
  EXPECT_TRUE(PointNear(route.front(), {40, 15}));
  EXPECT_TRUE(PointNear(route.back(), connector.GetEndPt(true)));
  EXPECT_EQ(Tool().GetOperateState(), kOperateReady);
  EXPECT_TRUE(Tool().GetRoute().empty());
}

// Drawn from a lower org-chart shape up to a higher one, the connector
// becomes the higher one's hierarchy connector: it begins at the parent.
TEST_F(ConnectLineToolTest, AConnectorBetweenOrgChartShapesJoinsTheLowerBelowTheHigher) {
  DGRect& high = Shape(0, 0);
  DGRect& low = Shape(300, 200);
  high.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  low.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  const unsigned long highID = high.GetID();
  const unsigned long lowID = low.GetID();
  ASSERT_TRUE(RoundTrip("joined", [&] { Drag({320, 215}, {20, 15}); }));
  Manager().Redo(1);
  ASSERT_EQ(Connectors().size(), 1u);
  DGConnectLine& connector = *Connectors().front();
  const DGItem& parent = *page->GetObjectByID(highID)->ObjToItem();
  EXPECT_EQ(parent.GetMiscSheet().SubLevel,
            (std::vector<int>{static_cast<int>(connector.GetID()), static_cast<int>(lowID)}));
  EXPECT_EQ(page->GetObjectByID(lowID)->ObjToItem()->GetMiscSheet().SuperLevel, static_cast<int>(highID));
  EXPECT_EQ(connector.GetConnectInfo(DGConnectTo::kPartBegin)->ToShape, highID);
  EXPECT_EQ(connector.GetConnectInfo(DGConnectTo::kPartEnd)->ToShape, lowID);
}

// Whether a stretch of the route runs inside the box, 1 unit in from its
// sides, in the box's own turned frame.
bool CrossesBox(const DGItem& box, const std::vector<PointF>& route) {
  constexpr float kStep = 1;
  for (size_t i = 1; i < route.size(); ++i) {
    const PointF a = route[i - 1], b = route[i];
    const int steps = static_cast<int>(std::hypot(b.X - a.X, b.Y - a.Y) / kStep) + 1;
    for (int n = 0; n <= steps; ++n) {
      PointF at(a.X + (b.X - a.X) * n / steps, a.Y + (b.Y - a.Y) * n / steps);
      box.ToLocal(at);
      if (at.X > 1 && at.X < box.GetWidth() - 1 && at.Y > 1 && at.Y < box.GetHeight() - 1) return true;
    }
  }
  return false;
}

// A connector drawn from the middle of a turned box to a box on its right
// leaves the side that faces that box and goes straight there: it never
// turns back round the box it comes from, whatever the turn.
TEST_F(ConnectLineToolTest, AConnectorFromATurnedBoxTakesTheShortWayToABoxOnItsRight) {
  for (const float angle : {0.f, 30.f, 60.f, 90.f, 135.f, 180.f, -45.f, -90.f, -150.f}) {
    DGRect& from = Box(100, 100, 120, 60);
    from.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    from.AutoSpawnCPoints(false);
    from.Rotate(angle);
    from.EvaluateTransFormula();
    from.UpdateTransform();
    from.UpdateOutline(false);
    page->GetActiveLayer()->PlaceShapeIntoBSP(&from);
    DGRect& to = Shape(400, 115);
    const PointF centre = from.GetCenterPt();
    Drag(centre, to.GetCenterPt());
    ASSERT_EQ(Connectors().size(), 1u) << angle;
    DGConnectLine& connector = *Connectors().front();
    const std::vector<PointF> route = Route(connector);
    ASSERT_GE(route.size(), 2u) << angle;
    EXPECT_EQ(connector.GetConnectedShape(DGConnectTo::kPartBegin), &from) << angle;
    EXPECT_GT(route.front().X, centre.X) << angle << ": the side facing the box on the right";
    for (size_t i = 1; i < route.size(); ++i)
      EXPECT_GE(route[i].X, route[i - 1].X - 0.5f) << angle << ": the route turns back at point " << i;
    EXPECT_LE(route.size(), 4u) << angle;
    EXPECT_FALSE(CrossesBox(from, route)) << angle;
    // The next turn starts on an empty page.
    Tool().SelectObject(nullptr);
    for (DGItem* item : {static_cast<DGItem*>(&connector), static_cast<DGItem*>(&from), static_cast<DGItem*>(&to)})
      page->GetActiveLayer()->RemoveChild(item);
  }
}

TEST_F(ConnectLineToolTest, OnlyADragOfFiveMakesAConnector) {
  struct Case {
    const char* name;
    PointF release;
    size_t made;
  };
  const Case cases[] = {
      {"four across and down", {104, 104}, 0},
      {"five across", {105, 100}, 1},
      {"five down", {100, 105}, 1},
  };
  for (const Case& c : cases) {
    const size_t before = Connectors().size();
    Tool().LButtonDown({100, 100}, 0);
    Tool().MouseMove({160, 160}, 0);
    Tool().LButtonUp(c.release, 0);
    EXPECT_EQ(Connectors().size() - before, c.made) << c.name;
  }
}

TEST_F(ConnectLineToolTest, TheSubTypeChoosesTheKind) {
  struct Case {
    DGTool_Sub_Type subType;
    int kind;
  };
  const Case cases[] = {{DGConnectLineTool::kSubRightAngle, DGConnectLine::kRightAngle},
                        {DGConnectLineTool::kSubCurved, DGConnectLine::kCurved},
                        {0, DGConnectLine::kStraight}};
  float y = 0;
  for (const Case& c : cases) {
    Tool().SetToolSubType(c.subType);
    Drag({0, y}, {200, y + 80});
    y += 200;
    ASSERT_FALSE(Connectors().empty());
    EXPECT_EQ(Connectors().back()->GetConLineType(), c.kind) << c.subType;
  }
}

TEST_F(ConnectLineToolTest, APressOutsideTheReadyStateChangesNothing) {
  Tool().SetOperateState(kOperateTextEditing);
  Drag({0, 0}, {200, 80});
  EXPECT_TRUE(Connectors().empty());
}

TEST_F(ConnectLineToolTest, AnEndIsNotGluedToAShapeThatLeftThePage) {
  DGRect& from = Shape(0, 0);
  DGRect& to = Shape(300, 100);
  Tool().LButtonDown({20, 15}, 0);
  Tool().MouseMove({320, 115}, 0);
  // Removed and destroyed, as an undo of its insertion would.
  page->GetActiveLayer()->RemoveChild(&to);
  Tool().LButtonUp({320, 115}, 0);
  ASSERT_EQ(Connectors().size(), 1u);
  DGConnectLine& connector = *Connectors().front();
  EXPECT_EQ(connector.GetConnectedShape(DGConnectTo::kPartBegin), &from);
  EXPECT_FALSE(connector.IsConnected(DGConnectTo::kPartEnd));
  for (const DGConnect& record : page->GetConnects()) EXPECT_TRUE(Item(record.ToShape)) << record.ToShape;
}

}  // namespace
