// Connection meetings: a dragged line end caught by a connection point
// before the grid, the ruler and guides; a moved box whose connection point
// comes onto a free line end, the record it makes and the glue made of it
// at the release.
#include <gtest/gtest.h>

#include "model/core/DGConnectInfo.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/tools/tests/SnapTestSupport.h"

using Gdiplus::PointF;
using snap_test::MeetPage;

namespace {

class ConnectionMeetTest : public MeetPage {
 protected:
  float Reach() const { return page->GetPickDist(ePickConnectSnap); }
};

TEST_F(ConnectionMeetTest, ALineEndOverAConnectionPointTakesItBeforeGridRulerAndGuides) {
  Snap(SnapSettings::kGrid | SnapSettings::kRuler | SnapSettings::kGlue);
  DGRect& box = Box(100, 100, 40, 30);
  // Nearer to the pointer than the box's own points at its edges.
  const int id = box.AddCPoint(PointF(120.3f, 107.7f), false, false);
  Guide(121, true);
  DGItem& line = Line(PointF(300, 300), PointF(400, 300));
  tool->SelectObject(&line);
  tool->SetHitResult(DGTool::kHitEnd);
  const PointF snapped = tool->CalcSnapPoint(PointF(120.3f + Reach() / 2, 107.7f - Reach() / 3));
  EXPECT_NEAR(snapped.X, 120.3f, 1e-3);
  EXPECT_NEAR(snapped.Y, 107.7f, 1e-3);
  EXPECT_EQ(Snapped().targets[1].m_nShapeID, box.GetID());
  EXPECT_EQ(Snapped().targets[1].m_nPart, DGConnectTo::kPartInwardBase + id);
}

TEST_F(ConnectionMeetTest, AMovedBoxCatchesAFreeLineEndAndGluesItAtTheRelease) {
  Snap(SnapSettings::kGlue);
  DGRect& box = Box(100, 100, 40, 30);
  box.AddCPoint(PointF(140, 115), false, false);
  DGItem& line = Line(PointF(203, 117), PointF(400, 300));
  Press(box, PointF(120, 115));
  // The point comes to (200, 115): 3 left of and 2 above the line's begin.
  ASSERT_TRUE(tool->CalcMoveObject(PointF(180, 115), 0));
  ASSERT_EQ(Snapped().connections.size(), 1u);
  const DGConnectInfo& met = Snapped().connections[0];
  EXPECT_EQ(met.fromId, line.GetID());
  EXPECT_EQ(met.fromPart, DGConnectTo::kPartBegin);
  EXPECT_EQ(met.toId, box.GetID());
  EXPECT_NEAR(tool->GetNowPoint().X, 183, 1e-3);
  EXPECT_NEAR(tool->GetNowPoint().Y, 117, 1e-3);

  DGOpeAssist::PreUndoAction(page, eMsgMove);
  DGOpeAssist::StartOperator(&box, eMsgMove);
  DGTool::PreMoveAction(&box);
  box.Move(63, 2, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  tool->PostMoveAction();
  EXPECT_TRUE(line.IsConnected(DGConnectTo::kPartBegin));
  EXPECT_NEAR(line.GetBeginPt(true).X, 203, 1e-3);
  EXPECT_NEAR(line.GetBeginPt(true).Y, 117, 1e-3);
}

TEST_F(ConnectionMeetTest, AGluedLineEndIsNotOfferedAgain) {
  Snap(SnapSettings::kGlue);
  DGRect& box = Box(100, 100, 40, 30);
  box.AddCPoint(PointF(140, 115), false, false);
  DGItem& line = Line(PointF(203, 117), PointF(400, 300));
  DGRect& holder = Box(300, 100, 40, 30);
  DGConnectTo target;
  target.m_nShapeID = holder.GetID();
  target.m_nPart = DGConnectTo::kPartWholeShape;
  target.m_pt = PointF(203, 117);
  line.ConnectToCPoint(target, true);
  Press(box, PointF(120, 115));
  tool->CalcMoveObject(PointF(180, 115), 0);
  EXPECT_TRUE(Snapped().connections.empty());
}

TEST_F(ConnectionMeetTest, OnlyTheConnectorToolGluesToAWholeShape) {
  DGRect& box = Box(100, 100, 40, 30);
  const PointF centre(120, 115);  // beyond the reach of the box's own points
  DGConnectTo target;
  EXPECT_FALSE(tool->MeetConnectionInfo(target, nullptr, centre));
  EXPECT_EQ(target.m_nShapeID, 0u);

  snap_test::SnapTool connector(&view.tools, eToolConnectLine);
  connector.SetOperateState(39);
  ASSERT_TRUE(connector.MeetConnectionInfo(target, nullptr, centre));
  EXPECT_EQ(target.m_nShapeID, box.GetID());
  EXPECT_EQ(target.m_nPart, DGConnectTo::kPartWholeShape);
}

}  // namespace
