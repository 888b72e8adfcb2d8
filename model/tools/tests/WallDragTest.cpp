// Floor-plan walls dragged with the pointer: a joined wall moved keeps its
// corner, a dragged end joins the wall it is let go on, each as one undo
// step.
#include "model/layout/DGLayout.h"
#include "model/testing/FloorPlanWalls.h"
#include "model/tools/tests/SelectToolTestSupport.h"

namespace {

using floor_plan::AddWall;
using floor_plan::JoinedTo;
using floor_plan::JointAt;
using select_tool::PointF;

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

}  // namespace
