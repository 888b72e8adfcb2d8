// Moving and turning items: locks, guarded cells, group-relative formulas,
// texts following their items, and lines unglued by a turn.
#include <cmath>
#include <limits>
#include <memory>

#include "model/core/tests/EditingTestSupport.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/testing/GeometryPredicates.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Boxes and lines are moved or turned by small amounts, and then pins, end points, formulas and
// attached texts are checked against values worked out by hand. A box added by AddBox starts with
// its pin at the centre, so the box 0, 0, 100, 50 has it at 50, 25, where many of the expected
// results begin. Two kinds of outcome are kept apart: moves that rewrite cell formulas, and
// MoveForDisplay, which shifts values only. Locks, guarded cells and bad numbers cover the cases
// where little or nothing may change.
constexpr unsigned kMoveX = DGProtectionSheetU::kLockMoveX;
constexpr unsigned kMoveY = DGProtectionSheetU::kLockMoveY;

// The text is handed over to the item, and the returned pointer is only borrowed for looking at
// it.
DGText* AttachText(DGItem& item) { return DGText::AttachToItem(std::make_unique<DGText>(&item), &item); }

class MoveTest : public EditingTest {};

TEST_F(MoveTest, LocksCancelTheirAxisUnlessForced) {
  struct Case {
    unsigned locks;
    bool force;
    float x, y;
  };
  // From the pin at 50, 25, a free move by 5, 5 gives 55, 30. Each lock holds its own axis and
  // leaves the other free; force overrides both.
  const Case cases[] = {
      {0, false, 55, 30},
      {kMoveX, false, 50, 30},
      {kMoveY, false, 55, 25},
      {kMoveX | kMoveY, false, 50, 25},
      {kMoveX | kMoveY, true, 55, 30},
  };
  for (const Case& c : cases) {
    TestItem* box = AddBox(RectF(0, 0, 100, 50));
    box->SetLockFlag(c.locks);
    box->Move(5, 5, c.force);
    EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(c.x, c.y)));
  }
}

TEST_F(MoveTest, TextsFollowOnlyARealMove) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  DGText* text = AttachText(*box);
  // A move by nothing must leave the text in place; the next one shifts it by exactly the distance
  // of the box.
  box->Move(0, 0, false);
  EXPECT_TRUE(PointNear(PointF(text->GetOutline().X, text->GetOutline().Y), PointF(0, 0)));
  box->Move(3, -4, false);
  EXPECT_TRUE(PointNear(PointF(text->GetOutline().X, text->GetOutline().Y), PointF(3, -4)));
}

TEST_F(MoveTest, AnEndLockStopsALineAndItsTexts) {
  // A lock on either end holds the whole line. Moving just the free end would change its length
  // and direction. Force moves both ends and ignores the lock.
  for (unsigned lock : {DGProtectionSheetU::kLockBegin, DGProtectionSheetU::kLockEnd}) {
    TestItem* line = AddLine(PointF(0, 0), PointF(100, 0), eObjConnectLine);
    DGText* text = AttachText(*line);
    line->SetLockFlag(lock);
    line->Move(5, 5, false);
    EXPECT_TRUE(PointNear(line->GetDGBeginPt(), PointF(0, 0)));
    EXPECT_TRUE(PointNear(line->GetDGEndPt(), PointF(100, 0)));
    EXPECT_EQ(text->GetOutline().X, 0);
    line->Move(5, 5, true);
    EXPECT_TRUE(PointNear(line->GetDGEndPt(), PointF(105, 5)));
  }
}

TEST_F(MoveTest, ATopLevelLineDropsGlueFormulasButKeepsAGuard) {
  TestItem* line = AddLine(PointF(0, 0), PointF(100, 0), eObjConnectLine);
  // A formula that refers to another shape would pull the end back, so the move replaces it by the
  // plain value 0 + 5. The guarded cell at the other end keeps its formula.
  line->GetDGBeginPt().X.SetFormulaForce("Shape7.GPinX");
  line->GetDGEndPt().X.SetFormulaForce("GUARD(100)");
  line->Move(5, 2, false);
  EXPECT_TRUE(line->GetDGBeginPt().X.IsNoFormula());
  EXPECT_FLOAT_EQ(line->GetDGBeginPt().X, 5);
  EXPECT_FLOAT_EQ(line->GetDGBeginPt().Y, 2);
  EXPECT_EQ(line->GetDGEndPt().X.GetFormulaU8(), "GUARD(100)");
}

TEST_F(MoveTest, AGroupMemberFollowsItsGroupAfterAMove) {
  TestItem* group = AddBox(RectF(0, 0, 200, 100), eObjGroup);
  TestItem* member = AddBox(*group, RectF(20, 20, 40, 20));
  // The member's pin starts at 40, 30 and moves to 50, 40. In a group of 200 by 100 these are the
  // fractions 0.25 and 0.4, so the member keeps its relative place when the group is resized.
  member->Move(10, 10, false);
  EXPECT_EQ(member->GetDGParentPin().X.GetFormulaU8(), "Parent.Width*0.25");
  EXPECT_EQ(member->GetDGParentPin().Y.GetFormulaU8(), "Parent.Height*0.4");
  EXPECT_TRUE(PointNear(member->GetDGParentPin(), PointF(50, 40)));
}

TEST_F(MoveTest, AGroupedLineIsWrittenRelativeToItsGroup) {
  TestItem* group = AddBox(RectF(0, 0, 200, 100), eObjGroup);
  TestItem* line = AddLine(*group, PointF(0, 0), PointF(100, 0));
  line->Move(50, 50, false);
  // The start has moved from 0 to 50, a quarter of the width of 200; the end lies at 50 of 100 in
  // height.
  EXPECT_EQ(line->GetDGBeginPt().X.GetFormulaU8(), "Parent.Width*0.25");
  EXPECT_EQ(line->GetDGEndPt().Y.GetFormulaU8(), "Parent.Height*0.5");
  EXPECT_TRUE(PointNear(line->GetDGEndPt(), PointF(150, 50)));
}

TEST_F(MoveTest, MoveToPutsTheBoxCentreNotThePinOnThePoint) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  box->GetDGLocalPin().SetResultPointF(PointF(10, 10));
  box->UpdateTransform();
  // The centre lies 40 right of and 15 below the local pin at 10, 10. For the centre to reach 200,
  // 100 the pin must go to 160, 85.
  box->MoveTo(PointF(200, 100), false);
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(160, 85)));
}

TEST_F(MoveTest, CentringUsesThePageBox) {
  Page().GetDGWidth().SetResultFloat(800);
  Page().GetDGHeight().SetResultFloat(600);
  TestItem* box = AddBox(RectF(10, 10, 100, 50));
  // Only one axis changes per call: the pin goes to 800 / 2 = 400 while its height stays at 20 / 2
  // + 25 = 35 until the second call.
  box->MoveToHorizontalCenter();
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(400, 35)));
  box->MoveToVerticalMiddle();
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(400, 300)));

  TestItem loose;  // on no page: nothing to centre on
  loose.MoveToHorizontalCenter();
  EXPECT_TRUE(PointNear(loose.GetDGParentPin(), PointF(0, 0)));
}

TEST_F(MoveTest, MoveRotatePinToKeepsTheItemWhereItIs) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // The pin in the parent and the local pin shift together, so the box itself stays put. The local
  // pin is written as a fraction of the size: 80 / 100 and 40 / 50 both give 0.8.
  box->MoveRotatePinTo(PointF(80, 40));
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(80, 40)));
  EXPECT_EQ(box->GetDGLocalPin().X.GetFormulaU8(), "Width*0.8");
  EXPECT_EQ(box->GetDGLocalPin().Y.GetFormulaU8(), "Height*0.8");
  box->UpdateTransform();
  EXPECT_TRUE(PointNear(box->GetTopLeftPt(), PointF(0, 0)));

  // For a width of 0.5 no new fraction is written: the parent pin goes to 3, but the local pin
  // keeps its formula and its value of 0.25.
  TestItem* thin = AddBox(RectF(0, 0, 0.5f, 50));
  const std::string before = thin->GetDGLocalPin().X.GetFormulaU8();
  thin->MoveRotatePinTo(PointF(3, 40));
  EXPECT_FLOAT_EQ(thin->GetDGParentPin().X, 3);
  EXPECT_EQ(thin->GetDGLocalPin().X.GetFormulaU8(), before);
  EXPECT_FLOAT_EQ(thin->GetDGLocalPin().X, 0.25f);
}

TEST_F(MoveTest, MoveForDisplayShiftsValuesAndKeepsFormulas) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // Gives the cell a formula that a lasting move would have to rewrite. After MoveForDisplay the
  // value is 55 and the formula still says 50.
  box->GetDGParentPin().X.SetFormulaForce("50");
  DGText* text = AttachText(*box);
  box->MoveForDisplay(5, 7, false);
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(55, 32)));
  EXPECT_EQ(box->GetDGParentPin().X.GetFormulaU8(), "50");
  EXPECT_TRUE(PointNear(box->GetGlobalPin(), PointF(55, 32)));
  EXPECT_TRUE(PointNear(PointF(text->GetOutline().X, text->GetOutline().Y), PointF(5, 7)));

  box->MoveForDisplay(5, 7, true);  // as a member: only texts move
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(55, 32)));
  EXPECT_TRUE(PointNear(PointF(text->GetOutline().X, text->GetOutline().Y), PointF(10, 14)));
}

TEST_F(MoveTest, RotationsRespectTheLockAndWrapTheAngle) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  box->Rotate(30);
  EXPECT_FLOAT_EQ(box->GetDGAngle(), 30);
  // Angles are brought back into a half turn either way: 200 becomes 200 - 360 = -160.
  box->RotateTo(200);
  EXPECT_FLOAT_EQ(box->GetDGAngle(), -160);
  // The lock has to stop all three ways of turning, including the absolute one and the one about a
  // foreign centre.
  box->SetLockFlag(DGProtectionSheetU::kLockRotate);
  box->Rotate(10);
  box->RotateTo(0);
  box->RotateAt(10, PointF(0, 0));
  EXPECT_FLOAT_EQ(box->GetDGAngle(), -160);
}

TEST_F(MoveTest, RotateAtTurnsThePinAboutTheCentre) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // Starting near the limit makes the first turn cross it: 170 + 30 = 200, stored as -160. The pin
  // turns along with both calls, so together they move it by 30 + 60 = 90 degrees.
  box->GetDGAngle().SetResultFloat(170);
  box->RotateAt(30, PointF(0, 0));
  EXPECT_FLOAT_EQ(box->GetDGAngle(), -160);
  box->RotateAt(60, PointF(0, 0));
  // (50, 25) turned by 90 degrees clockwise on screen about the origin.
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(-25, 50)));
}

TEST_F(MoveTest, TurningALineUngluesBothEnds) {
  TestItem* line = AddLine(PointF(0, 0), PointF(100, 0), eObjConnectLine);
  // One glue record for each end of the line; both have to be gone after the turn.
  for (int part : {9, 12}) Page().AddConnect(DGConnect{line->GetID(), 7, "", "", part, 103});
  line->Rotate(90);
  EXPECT_TRUE(Page().GetConnects().empty());
  // The line turns about its middle at 50, 0, so each end lands 50 above or below that point.
  EXPECT_TRUE(PointNear(line->GetBeginPt(true), PointF(50, -50)));
  EXPECT_TRUE(PointNear(line->GetEndPt(true), PointF(50, 50)));
}

TEST_F(MoveTest, TurningALineTakesItOutOfItsHierarchy) {
  constexpr unsigned kLaidOut = 0x1000000;
  for (bool laidOut : {false, true}) {
    TestItem* super = AddBox(RectF(0, 0, 100, 50));
    TestItem* line = AddLine(PointF(0, 100), PointF(100, 100), eObjConnectLine);
    // The mark on the super-shape keeps the line in the hierarchy. Without it, turning the line
    // clears both directions of the link, the entry in SubLevel and the line's SuperLevel.
    if (laidOut) super->Mark(kLaidOut);
    super->GetMiscSheet().SubLevel = {static_cast<int>(line->GetID())};
    line->GetMiscSheet().SuperLevel = static_cast<int>(super->GetID());
    line->Rotate(45);
    EXPECT_EQ(super->GetMiscSheet().SubLevel.empty(), !laidOut);
    EXPECT_EQ(line->GetMiscSheet().SuperLevel == 0, !laidOut);
  }
}

TEST_F(MoveTest, ValuesThatAreNoNumbersChangeNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // Each call here holds one bad value, mostly beside valid ones. The whole call must be dropped,
  // even when forced: applying just the valid 1 would already shift the pin from 50, 25.
  box->Move(nan, 1, true);
  box->Move(1, inf, true);
  box->MoveForDisplay(nan, 0, false);
  box->RotateAt(nan, PointF(0, 0));
  box->RotateAt(10, PointF(inf, 0));
  box->Rotate(nan);
  box->MoveRotatePinTo(PointF(nan, 0));
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(50, 25)));
  EXPECT_FLOAT_EQ(box->GetDGAngle(), 0);
}

}  // namespace
