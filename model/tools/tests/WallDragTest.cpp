// Floor-plan walls dragged with the pointer: a joined wall moved keeps its
// corner, a dragged end joins the wall it is let go on, a wall that meets
// the dragged one along its length keeps its place, each as one undo step.
#include "model/core/DGConnectTo.h"
#include "model/layout/DGLayout.h"
#include "model/testing/FloorPlanWalls.h"
#include "model/tools/tests/SelectToolTestSupport.h"

namespace {

using floor_plan::AddWall;
using floor_plan::JoinedTo;
using floor_plan::JointAt;
using select_tool::PointF;

// A glue to this part adds a connection point at the glue point.
constexpr int kPartNewPoint = 5;

class WallDragTest : public select_tool::SelectToolTest {};

TEST_F(WallDragTest, AJoinedWallDraggedAcrossTakesItsCornerAlong) {
  DGItem& moved = AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& other = AddWall(*page, PointF(300, 100), PointF(300, 300));
  DGLayout::hpFillWallEPSI(&moved, &other, 11);
  const unsigned long movedId = moved.GetID();
  const unsigned long otherId = other.GetID();
  EXPECT_TRUE(RoundTrip("drag", [&] { Drag(PointF(200, 100), PointF(200, 115)); }));
  Manager().Redo(1);
  EXPECT_TRUE(PointNear(Item(movedId)->GetBeginPt(true), PointF(100, 115)));
  EXPECT_TRUE(PointNear(Item(movedId)->GetEndPt(true), PointF(300, 115)));
  EXPECT_TRUE(PointNear(Item(otherId)->GetBeginPt(true), PointF(300, 115)));
  EXPECT_EQ(JointAt(*Item(otherId), true), JoinedTo(*Item(movedId), 1));
}

TEST_F(WallDragTest, AnEndLetGoOnAnotherWallsEndJoinsIt) {
  DGItem& other = AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& dragged = AddWall(*page, PointF(300, 300), PointF(300, 150));
  Click(PointF(300, 200));
  ASSERT_EQ(tool->GetActiveObj(), &dragged);
  const unsigned long draggedId = dragged.GetID();
  const unsigned long otherId = other.GetID();
  EXPECT_TRUE(RoundTrip("end drag", [&] { Drag(PointF(300, 150), PointF(302, 103)); }));
  Manager().Redo(1);
  EXPECT_EQ(JointAt(*Item(draggedId), false), JoinedTo(*Item(otherId), 2));
  EXPECT_EQ(JointAt(*Item(otherId), false), JoinedTo(*Item(draggedId), 2));
  EXPECT_TRUE(PointNear(Item(otherId)->GetEndPt(true), Item(draggedId)->GetEndPt(true), 0.01));
}

// A wall from (100, 100) to (300, 100) with a second wall's end glued at
// (200, 100), and a plain connection point of the first at its middle.
class WallEndDragTest : public WallDragTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DGItem& wall = AddWall(*page, PointF(100, 100), PointF(300, 100));
    DGItem& meeting = AddWall(*page, PointF(200, 300), PointF(200, 100));
    DGConnectTo target;
    target.m_nShapeID = wall.GetID();
    target.m_nPart = kPartNewPoint;
    target.m_pt = PointF(200, 100);
    meeting.ConnectToCPoint(target, false);
    plainPointId = wall.AddCPoint(PointF(200, 100), false, false);
    wallId = wall.GetID();
    meetingId = meeting.GetID();
    meetingPointId = target.m_nPart - DGConnectTo::kPartInwardBase;
  }

  unsigned long wallId = 0;
  unsigned long meetingId = 0;
  int meetingPointId = 0;
  int plainPointId = 0;
};

// The begin pulled back by 50, or the end pushed on by 50: the wall that
// meets it stays where it was, the plain point stays at the middle.
TEST_P(WallEndDragTest, AWallMeetingItAlongItsLengthKeepsItsPlace) {
  const bool beginDragged = GetParam();
  Click(PointF(150, 100));
  ASSERT_EQ(tool->GetActiveObj(), Item(wallId));
  const PointF from = beginDragged ? PointF(100, 100) : PointF(300, 100);
  const PointF to = beginDragged ? PointF(50, 100) : PointF(350, 100);
  EXPECT_TRUE(RoundTrip("wall end drag", [&] { Drag(from, to); }));
  Manager().Redo(1);
  DGItem& wall = *Item(wallId);
  ASSERT_TRUE(PointNear(beginDragged ? wall.GetBeginPt(true) : wall.GetEndPt(true), to));
  EXPECT_TRUE(PointNear(wall.GetCPointPos(meetingPointId), PointF(200, 100), 0.01));
  EXPECT_TRUE(PointNear(Item(meetingId)->GetEndPt(true), PointF(200, 100), 0.01));
  const float middle = beginDragged ? 175 : 225;
  EXPECT_TRUE(PointNear(wall.GetCPointPos(plainPointId), PointF(middle, 100), 0.01));
}

INSTANTIATE_TEST_SUITE_P(BeginAndEnd, WallEndDragTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& dragged) { return dragged.param ? "Begin" : "End"; });

}  // namespace
