// The connection-point tool: clicks select and deselect points, drags move
// them with the connectors glued there, Ctrl adds points, and deletion
// drops the selected one; each edit is one undo step.
#include <gtest/gtest.h>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGConnectAnchorTool.h"
#include "model/tools/tests/ConnectorToolPage.h"

namespace {

using Gdiplus::PointF;

// Works on boxes whose only connection points are the four side middles, with a connector glued to
// the right one where a test needs it. Edits run inside RoundTrip, which leaves them undone;
// Redo(1) then brings the edit back, and the results are read from items looked up by ID.
class ConnectAnchorToolTest : public connector_tools::ConnectorToolPage {
 protected:
  DGConnectAnchorTool& Tool() { return ToolOf<DGConnectAnchorTool>(eToolConnectAnchor); }
  void Click(PointF at, unsigned keys = 0) {
    Tool().LButtonDown(at, keys);
    Tool().LButtonUp(at, keys);
  }
  void Drag(PointF from, PointF to, unsigned keys = 0) {
    Tool().LButtonDown(from, keys);
    Tool().MouseMove(to, keys);
    Tool().LButtonUp(to, keys);
  }
  // A box with a point at the middle of each side; its right one at
  // (x + 40, y + 15).
  DGRect& PointedShape(float x, float y) {
    DGRect& box = Shape(x, y);
    // Points the box already has are removed first, so that only the spawned ones can be hit or
    // counted.
    box.GetCPointsSheet().Clear();
    box.AutoSpawnCPoints(false);
    return box;
  }
  // A connector from a free point to the box's right-hand point.
  DGConnectLine& GluedAtRight(DGRect& box) {
    const PointF right = box.GetCPointPos(RightPoint(box));
    DGConnectLine& connector = connector_fixture::Place(*page, {{right.X + 200, right.Y}, right});
    // A glued part is the point's number plus kPartInwardBase, while GetCPointAt and GetCPointPos
    // use the bare number. Leaving out the base would name a different part of the shape.
    connector.MoveEndPtTo(right, box.GetID(), DGConnectTo::kPartInwardBase + RightPoint(box));
    connector.ReRoute();
    return connector;
  }
  static int RightPoint(DGRect& box) {
    DGConnectTo found;
    // The point is found by its place, the middle of the right side, so this works only while a
    // point still stands there.
    const Gdiplus::RectF r = box.GetOutline();
    EXPECT_TRUE(box.GetCPointAt({r.GetRight(), r.Y + r.Height / 2}, found));
    return found.m_nPart;
  }
};

TEST_F(ConnectAnchorToolTest, AClickSelectsAPointAndASecondClickLetsItGo) {
  DGRect& box = PointedShape(100, 100);
  Click({140, 115});
  EXPECT_EQ(Tool().GetSelAnchor().m_nShapeID, box.GetID());
  EXPECT_EQ(Tool().GetSelAnchor().m_nPart, RightPoint(box));
  EXPECT_EQ(Tool().GetActiveObj(), &box);
  Click({140, 115});
  // A shape ID of 0 means that no point is selected.
  EXPECT_EQ(Tool().GetSelAnchor().m_nShapeID, 0u);
}

TEST_F(ConnectAnchorToolTest, TheFirstItemOfTheLayerWinsAPointItSharesWithAnother) {
  DGRect& first = PointedShape(100, 100);
  // The second box begins where the first ends, at x = 140, so its left point and the first box's
  // right point both lie at (140, 115).
  PointedShape(140, 100);
  Click({140, 115});
  EXPECT_EQ(Tool().GetSelAnchor().m_nShapeID, first.GetID());
}

TEST_F(ConnectAnchorToolTest, ADraggedPointTakesItsGluedConnectorAlongInOneStep) {
  DGRect& box = PointedShape(100, 100);
  DGConnectLine& connector = GluedAtRight(box);
  const unsigned long id = connector.GetID();
  // Noted before the drag, because afterwards no point is left at the middle of the right side for
  // RightPoint to find.
  const int point = RightPoint(box);
  ASSERT_TRUE(RoundTrip("moved", [&] { Drag({140, 115}, {140, 125}); }));
  Manager().Redo(1);
  DGItem& moved = *Item(box.GetID());
  EXPECT_TRUE(PointNear(moved.GetCPointPos(point), {140, 125}));
  DGConnectLine& follower = *Item(id)->ObjToConnectLine();
  EXPECT_TRUE(PointNear(follower.GetEndPt(true), {140, 125}));
  EXPECT_TRUE(PointNear(Route(follower).back(), {140, 125}));
}

TEST_F(ConnectAnchorToolTest, ACtrlDragAddsAPointAndLeavesTheDraggedOneInPlace) {
  DGRect& box = PointedShape(100, 100);
  const int points = box.GetCPointsSheet().GetCount();
  // Selects the point first, so the Ctrl drag starts on a point that a plain drag would move.
  Click({140, 115});
  ASSERT_TRUE(RoundTrip("added", [&] { Drag({140, 115}, {130, 120}, kToolKeyControl); }));
  Manager().Redo(1);
  DGItem& edited = *Item(box.GetID());
  EXPECT_EQ(edited.GetCPointsSheet().GetCount(), points + 1);
  EXPECT_TRUE(PointNear(edited.GetCPointPos(RightPoint(box)), {140, 115}));
  DGConnectTo added;
  // Both parts are needed: a point has to be found at the drop, and it must not be the right-hand
  // one carried there.
  EXPECT_TRUE(edited.GetCPointAt({130, 120}, added) && added.m_nPart != RightPoint(box)) << "a point at the drop";
}

TEST_F(ConnectAnchorToolTest, DeletingTheSelectedPointDropsItsGlueUntilUndone) {
  EXPECT_FALSE(Tool().DeleteSelConPoint()) << "nothing selected";
  DGRect& box = PointedShape(100, 100);
  DGConnectLine& connector = GluedAtRight(box);
  const unsigned long id = connector.GetID();
  Click({140, 115});
  ASSERT_TRUE(RoundTrip("deleted", [&] { EXPECT_TRUE(Tool().DeleteSelConPoint()); }));
  Manager().Redo(1);
  // The connector itself stays on the page; only its end is free again.
  EXPECT_FALSE(Item(id)->IsConnected(DGConnectTo::kPartEnd));
  EXPECT_EQ(Tool().GetSelAnchor().m_nShapeID, 0u);
  EXPECT_FALSE(Tool().DeleteSelConPoint());
}

}  // namespace
