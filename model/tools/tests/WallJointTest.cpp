// Floor-plan walls after a move: joints whose ends still nearly meet pull
// both walls to their corner, joints pulled apart break on both walls,
// free ends join the walls they meet, damaged plans stay harmless, and a
// move with its joints is one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/XmlPrinter.h"
#include "model/layout/DGLayout.h"
#include "model/testing/FloorPlanWalls.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/ParsedXml.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

using Gdiplus::PointF;

namespace {

using floor_plan::AddWall;
using floor_plan::JoinedTo;
using floor_plan::Joint;
using floor_plan::JointAt;
using floor_plan::kFree;

constexpr unsigned kMoveStep = 342;
// Joint kinds as hpFillWallEPSI takes them. The joint read back through JointAt carries another
// number: 11 comes back as code 1, 13 as code 3.
constexpr int kEndToBegin = 11;
constexpr int kEndToSide = 13;

class WallJointTest : public saved_state::SavedStateTest {
 protected:
  // The view's tools are given the fixture's document before a test body runs, as Move works
  // through view.tool.
  WallJointTest() { view.tools.NotifyDocChanged(&document); }

  // The wall moved by the offset and its joints brought up to date, as
  // the select tool ends a move: one pending step.
  void Move(DGItem& wall, PointF offset) {
    DGOpeAssist::PreUndoAction2(wall.GetPage(), kMoveStep);
    // The wall is backed up before MoveShape changes it, so that the step holds its old place.
    DGOpeAssist::s_pUndoAction->AddBackupItem(&wall, UndoBpShape::kReplaced);
    DGOpeAssist::MoveShape(&wall, offset.X, offset.Y, true);
    // This has to run before AddUndoAction closes the step, or the changes it makes to the
    // neighbouring wall would not be part of it. The offset was already applied by MoveShape, so a
    // zero point is passed.
    view.tool.ProMoveSpecialShape(&wall, PointF(), false);
    DGOpeAssist::AddUndoAction();
  }
};

// Two walls of the case and where the moved one goes.
struct Plan {
  const char* name;
  PointF movedBegin, movedEnd, otherBegin, otherEnd;
  int kind;  // the joint made before the move, 0 for none
  PointF offset;
  // After the move: the joint code at the moved wall's end (to the other
  // wall), and where the moved wall's end and the other wall's begin stand.
  int codeAfter;
  PointF movedEndAfter, otherBeginAfter;
};

// The expected corner is where the lines of the two walls cross. Moving the L by (0, 4) puts one
// wall on y = 104 while the other stays on x = 300, so both ends go to (300, 104); moving it by
// (3, 0) leaves the crossing at (300, 100), so the end at 303 is drawn back. Collinear walls have
// no such crossing, and there the other wall's begin takes the moved end, 303. An offset of 40
// breaks the joint in each case that uses it; pushed that way, the collinear end at 340 lies
// between 300 and 500 and gets a side joint, code 3.
TEST_F(WallJointTest, JointsFollowAMovedWall) {
  const Plan plans[] = {
      {"L moved along its own axis: stretched back to the corner",
       {100, 100},
       {300, 100},
       {300, 100},
       {300, 300},
       kEndToBegin,
       {3, 0},
       1,
       {300, 100},
       {300, 100}},
      {"L moved across: the other wall follows",
       {100, 100},
       {300, 100},
       {300, 100},
       {300, 300},
       kEndToBegin,
       {0, 4},
       1,
       {300, 104},
       {300, 104}},
      {"L moved beyond reach: broken",
       {100, 100},
       {300, 100},
       {300, 100},
       {300, 300},
       kEndToBegin,
       {40, 0},
       0,
       {340, 100},
       {300, 100}},
      {"collinear moved along: the other wall's end follows",
       {100, 100},
       {300, 100},
       {300, 100},
       {500, 100},
       kEndToBegin,
       {3, 0},
       1,
       {303, 100},
       {303, 100}},
      {"collinear pulled beyond reach: broken",
       {100, 100},
       {300, 100},
       {300, 100},
       {500, 100},
       kEndToBegin,
       {-40, 0},
       0,
       {260, 100},
       {300, 100}},
      {"collinear pushed onto the other wall: broken, then on its side",
       {100, 100},
       {300, 100},
       {300, 100},
       {500, 100},
       kEndToBegin,
       {40, 0},
       3,
       {340, 100},
       {300, 100}},
      {"T: a joint to the side is left alone",
       {100, 200},
       {300, 200},
       {300, 100},
       {300, 300},
       kEndToSide,
       {0, 0},
       3,
       {300, 200},
       {300, 100}},
      {"cross: walls crossing mid-way stay free",
       {100, 200},
       {500, 200},
       {300, 100},
       {300, 300},
       0,
       {0, 10},
       0,
       {500, 210},
       {300, 100}},
  };
  for (const Plan& plan : plans) {
    SCOPED_TRACE(plan.name);
    DGItem& moved = AddWall(*page, plan.movedBegin, plan.movedEnd);
    DGItem& other = AddWall(*page, plan.otherBegin, plan.otherEnd);
    // Kind 0 starts with both walls free. In the cross case the moved wall's ends stay 200 away
    // from the line x = 300, so crossing it half-way must not create a joint.
    if (plan.kind != 0) DGLayout::hpFillWallEPSI(&moved, &other, plan.kind);
    Move(moved, plan.offset);
    EXPECT_EQ(JointAt(moved, false), plan.codeAfter == 0 ? kFree : JoinedTo(other, plan.codeAfter));
    // Just code 1 is mirrored at the other wall's begin. A side joint, code 3, sits at the moved
    // wall's end and leaves that begin free.
    EXPECT_EQ(JointAt(other, true), plan.codeAfter == 1 ? JoinedTo(moved, 1) : kFree);
    EXPECT_TRUE(PointNear(moved.GetEndPt(true), plan.movedEndAfter));
    EXPECT_TRUE(PointNear(other.GetBeginPt(true), plan.otherBeginAfter));
    // The plans reuse the same coordinates, so walls left behind would offer their ends to the
    // next case's walls.
    page->GetActiveLayer()->RemoveChild(&moved, true);
    page->GetActiveLayer()->RemoveChild(&other, true);
  }
}

// Each case moves the wall by nothing, so the joint comes from the joint update alone. The meeting
// ends start 5 units off: (103, 96) is 3 and 4 away from (100, 100), and (200, 105) is 5 above or
// below the other wall's line. In these cases code 1 joins an end to a begin, code 2 two ends of
// the same sort, and code 3 an end to a side.
TEST_F(WallJointTest, AFreeEndJoinsTheWallItMeets) {
  const struct {
    const char* name;
    PointF movedBegin, movedEnd;
    bool atBegin;  // the moved wall's end that meets the other wall
    int code;
    bool otherAtBegin;  // the other wall's end joined, unless to its side
    PointF corner;
  } cases[] = {
      {"begin near the other's begin", {103, 96}, {103, 300}, true, 2, true, {103, 100}},
      {"end near the other's begin", {103, 300}, {103, 96}, false, 1, true, {103, 100}},
      {"end near the other's end", {297, 300}, {297, 104}, false, 2, false, {297, 100}},
      {"end on the other's middle", {200, 300}, {200, 105}, false, 3, false, {200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGItem& other = AddWall(*page, PointF(100, 100), PointF(300, 100));
    DGItem& moved = AddWall(*page, c.movedBegin, c.movedEnd);
    Move(moved, PointF());
    EXPECT_EQ(JointAt(moved, c.atBegin), JoinedTo(other, c.code));
    EXPECT_EQ(JointAt(moved, !c.atBegin), kFree);
    // A side joint names no end of the other wall, so otherAtBegin has no meaning in that row and
    // the other wall is not checked.
    if (c.code != 3) {
      EXPECT_EQ(JointAt(other, c.otherAtBegin), JoinedTo(moved, c.code));
      EXPECT_TRUE(PointNear(c.otherAtBegin ? other.GetBeginPt(true) : other.GetEndPt(true), c.corner));
    }
    // The moved wall keeps its own line and is lengthened or shortened to the crossing: x = 103
    // meets y = 100 at (103, 100), not at the other wall's old begin (100, 100).
    EXPECT_TRUE(PointNear(c.atBegin ? moved.GetBeginPt(true) : moved.GetEndPt(true), c.corner, 0.5));
    page->GetActiveLayer()->RemoveChild(&moved, true);
    page->GetActiveLayer()->RemoveChild(&other, true);
  }
}

TEST_F(WallJointTest, AnEndAlreadyJoinedTakesNoSecondJoint) {
  DGItem& other = AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& first = AddWall(*page, PointF(100, 300), PointF(100, 100));
  Move(first, PointF());
  // The rest of the test means something only once the corner is taken, hence the assertion.
  ASSERT_EQ(JointAt(other, true), JoinedTo(first, 1));
  // This begin is 4 units from the occupied corner, nearer than the 5 units at which a free end
  // joins, so distance cannot be what keeps it free.
  DGItem& second = AddWall(*page, PointF(96, 100), PointF(96, -100));
  Move(second, PointF());
  EXPECT_EQ(JointAt(second, true), kFree);
  EXPECT_EQ(JointAt(other, true), JoinedTo(first, 1));
}

TEST_F(WallJointTest, AMoveWithItsJointsIsOneUndoStep) {
  DGItem& moved = AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& other = AddWall(*page, PointF(300, 100), PointF(300, 300));
  DGLayout::hpFillWallEPSI(&moved, &other, kEndToBegin);
  // The ID is kept because the wall is looked up afresh after undo and redo, when the old
  // reference may no longer name the object in the page.
  const unsigned long otherId = other.GetID();
  EXPECT_TRUE(RoundTrip("move", [&] { Move(moved, PointF(0, 4)); }));
  Manager().Redo(1);
  // Only the first wall was moved directly, so finding the second one at y = 104 shows that its
  // change travels in the same step.
  EXPECT_TRUE(PointNear(Item(otherId)->GetBeginPt(true), PointF(300, 104)));
}

TEST_F(WallJointTest, AReloadedPlanKeepsItsJoints) {
  DGItem& moved = AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& other = AddWall(*page, PointF(300, 100), PointF(300, 300));
  // A zero move is enough to create the joint, since the two ends already coincide at (300, 100).
  Move(moved, PointF());
  ASSERT_EQ(JointAt(moved, false), JoinedTo(other, 1));
  rapidxml::xml_document<> saved;
  // The node comes from the document's own memory pool and is freed with it.
  auto* root = saved.allocate_node(rapidxml::node_element, "Page");
  saved.append_node(root);
  page->SaveTo(root, kFlags);
  ParsedXml xml(PrintXml(saved, true));
  DGPage* reloaded = document.AppendPage(L"Reloaded");
  reloaded->Build(xml.Root(), kFlags);
  // Both pages now hold walls with these IDs, so the lookup has to go through the reloaded page to
  // avoid finding the originals.
  DGItem* movedAgain = DGItem::LookUpShape(*reloaded, static_cast<int>(moved.GetID()));
  DGItem* otherAgain = DGItem::LookUpShape(*reloaded, static_cast<int>(other.GetID()));
  ASSERT_TRUE(movedAgain && otherAgain);
  EXPECT_EQ(JointAt(*movedAgain, false), JoinedTo(*otherAgain, 1));
  EXPECT_EQ(JointAt(*otherAgain, true), JoinedTo(*movedAgain, 1));
  // This shows that the joint works and is not merely stored: the move by 4 must carry the second
  // wall's begin from (300, 100) to (300, 104).
  Move(*movedAgain, PointF(0, 4));
  EXPECT_TRUE(PointNear(movedAgain->GetBeginPt(true), PointF(100, 104)));
  EXPECT_TRUE(PointNear(otherAgain->GetBeginPt(true), PointF(300, 104))) << "the reloaded joint still holds";
}

TEST_F(WallJointTest, DamagedPlansMoveWithoutHarm) {
  DGItem& wall = AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& other = AddWall(*page, PointF(300, 100), PointF(300, 300));
  // Begin and end coincide, so any division by this wall's length would give an infinite or
  // undefined result.
  DGItem& point = AddWall(*page, PointF(300, 300), PointF(300, 300));
  DGRect& box = Box(400, 400);
  // The two cells describe one joint of the wall: "EXM" holds its code and "EP" a formula that
  // refers to the joined shape. Writing them directly produces states that hpFillWallEPSI is not
  // asked to make here.
  FVariant& code = UserCellMadeIfMissing(wall, "EXM");
  FVariant& reference = UserCellMadeIfMissing(wall, "EP");
  const struct {
    const char* name;
    std::string formula;
    double code;
  } cases[] = {
      {"a wall gone", "Shape9999.Height;@Shape9999.XTrans", 1},
      {"no wall named", "1+1", 2},
      {"itself", "Shape" + std::to_string(wall.GetID()) + ".Height", 1},
      {"a shape that is no wall", "Shape" + std::to_string(box.GetID()) + ".Height", 2},
      {"a wall of no length", "Shape" + std::to_string(point.GetID()) + ".Height", 1},
      {"a code beyond the kinds", "Shape" + std::to_string(other.GetID()) + ".Height", 1e300},
      {"a code that is no number", "Shape" + std::to_string(other.GetID()) + ".Height", std::nan("")},
  };
  // The walls are not put back between cases, so the moves add up and only finiteness is checked,
  // not a position. Neither 1e300 nor NaN fits an int, and converting them without a range check
  // is undefined in C++.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reference.SetFormulaForce(c.formula);
    code.SetResultDoubleForce(c.code);
    Move(wall, PointF(1, 1));
    Move(point, PointF(1, 1));
    EXPECT_TRUE(std::isfinite(wall.GetEndPt(true).X));
  }
  // Here the wall without length is the one that owns the joint and is moved, the reverse of the
  // case in the table.
  DGLayout::hpFillWallEPSI(&point, &wall, kEndToBegin);
  Move(point, PointF(2, 2));
  EXPECT_TRUE(std::isfinite(point.GetBeginPt(true).X));
  // For a shape that is no wall, and for null, the answer must be an empty area.
  EXPECT_TRUE(view.tool.ProMoveSpecialShape(&box, PointF(), false).IsEmptyArea());
  EXPECT_TRUE(view.tool.ProEndPointSpecialShape(&box).IsEmptyArea());
  EXPECT_TRUE(view.tool.ProEndPointSpecialShape(nullptr).IsEmptyArea());
}

}  // namespace
