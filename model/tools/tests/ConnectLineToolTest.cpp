// The connector tool: a press, a drag and a release draw a connector glued
// to what lies under its ends, as one undo step; clicks, presses outside
// the ready state and shapes gone meanwhile leave nothing behind.
#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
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
