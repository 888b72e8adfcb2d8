// Snapping: the correction to a step, the grid and the ruler, alignment
// with other shapes, equal spacing and centring, the dead zone, Shift and
// the move locks, and pages whose steps or cells are damaged.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/tests/SnapTestSupport.h"

using Gdiplus::PointF;
using snap_test::SnapPage;
using snap_test::SnapTool;

namespace {

// Presses on a box, moves the pointer and checks where the tool puts the now point. Snap chooses
// the kinds of snapping, Press fixes the start of the drag, and CalcMoveObject corrects the
// pointer and tells whether the step counts as a move. Its outcome is read from GetNowPoint and
// from Snapped, which holds the flags and the mark of the snap that won. Neighbours may be
// gathered beforehand by CollectAssisCenterPos for the active object, and results must not depend
// on whether that was done. The first tests check the step arithmetic without any page.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The correction is what has to be added to the value: 14 with step 10 needs -4 to reach 10.
struct StepCase {
  float value;
  float step;
  float correction;
};

// Halves go away from zero on both sides: 15 goes up to 20 (+5) and -15 down to -20 (-5). 33 by 20
// is 1.65 steps, so it goes to 40 (+7). In the last case both numbers are finite, but their
// quotient overflows to infinity and must still give 0.
TEST(CalSnapDistTest, BringsTheValueOntoTheNearestMultipleWithHalvesAwayFromZero) {
  const StepCase cases[] = {
      {14, 10, -4},
      {15, 10, 5},
      {-15, 10, -5},
      {0, 10, 0},
      {-14, 10, 4},
      {35, 20, 5},
      {33, 20, 7},
      {30, 20, 10},
      {4.9f, 10, -4.9f},
      // A step that cannot be divided by, and values that are no number,
      // give no correction rather than a NaN.
      {14, 0, 0},
      {14, -10, 0},
      {14, kNaN, 0},
      {14, kInf, 0},
      {kNaN, 10, 0},
      {kInf, 10, 0},
      {3e38f, 1e-38f, 0},
  };
  for (const StepCase& c : cases) {
    // A NaN result would fail here too, because its distance from the expected value compares
    // false with any tolerance.
    EXPECT_NEAR(SnapSettings::CorrectionToStep(c.value, c.step), c.correction, 1e-5) << c.value << " by " << c.step;
  }
}

TEST(CalSnapDistTest, TreatsBothValuesOfAPairAlike) {
  struct Exposed : SnapTool {
    using SnapTool::SnapTool;
  };
  // Both are in-out: they enter as positions and come back as corrections, not as snapped
  // positions.
  float x = 14, y = -15;
  Exposed::CalSnapDist(x, y, 10);
  EXPECT_FLOAT_EQ(x, -4);
  EXPECT_FLOAT_EQ(y, -5);
}

TEST(SnapSettingsTest, OnlyPositiveFiniteStepsAreUsable) {
  for (const float bad : {0.0f, -1.0f, kNaN, kInf, -kInf}) EXPECT_FALSE(SnapSettings::IsUsableStep(bad)) << bad;
  EXPECT_TRUE(SnapSettings::IsUsableStep(0.001f));
}

TEST_F(SnapPage, TheGridPullsAPointOnlyWithinItsReach) {
  Snap(SnapSettings::kGrid);
  const SnapSettings s = Settings();
  ASSERT_TRUE(s.gridOn);
  // With a step wider than twice the reach there is a stretch between two grid lines that neither
  // of them pulls, and the third case needs it.
  ASSERT_GT(s.gridStep, 2 * s.gridReach) << "the cases need a step wider than the reach";
  // An exact multiple of the step, so the offset alone decides whether a point is within reach.
  const float base = 4 * s.gridStep;
  struct Case {
    float offset;
    float expected;
  } cases[] = {
      {s.gridReach - 0.5f, base}, {-(s.gridReach - 0.5f), base}, {s.gridReach + 0.5f, base + s.gridReach + 0.5f}};
  for (const Case& c : cases) {
    PointF p(base + c.offset, base + c.offset);
    tool->DotToGridAndRuler(p, true, false);
    EXPECT_NEAR(p.X, c.expected, 1e-3) << c.offset;
    EXPECT_FLOAT_EQ(p.Y, base + c.offset) << "y was not asked for";
  }
}

TEST_F(SnapPage, TheRulerTakesEveryOpenAxisWhateverTheDistance) {
  Snap(SnapSettings::kRuler);
  const float step = Settings().rulerStep;
  // Offsets of 0.4 and 0.45 of a step stay below half, so the nearest marks are still 7 and 3.
  PointF p(7 * step + 0.4f * step, 3 * step - 0.45f * step);
  tool->DotToGridAndRuler(p, true, true);
  EXPECT_NEAR(p.X, 7 * step, 1e-3);
  EXPECT_NEAR(p.Y, 3 * step, 1e-3);
}

TEST_F(SnapPage, ABoxAlignsByItsCentreFirst) {
  Snap(SnapSettings::kAids);
  DGRect& other = Box(300, 300, 40, 40);  // centre x 320
  DGRect& moved = Box(100, 100, 30, 30);  // centre x 115
  // Set before gathering, as the neighbours are collected around the active object.
  view.tools.SetActiveObj(&moved);
  (void)other;
  Press(moved, PointF(110, 110));
  view.tools.CollectAssisCenterPos();
  // Moved by 202 its centre stands at 317, 3 short of the other's centre,
  // while its left edge at 302 is 2 past the other's left edge.
  const float reach = Settings().aidsReach;
  // The centre is 3 away from its target, so a shorter reach would make the case meaningless.
  ASSERT_GT(reach, 3);
  ASSERT_TRUE(tool->CalcMoveObject(PointF(312, 110), 0));
  // The pointer at 312 gets the centre's correction of +3. Taking the nearer left edge would have
  // given 310.
  EXPECT_NEAR(tool->GetNowPoint().X, 315, 1e-3);
  EXPECT_EQ(Snapped().xFlags, 0x2);
  EXPECT_FLOAT_EQ(Snapped().mark.X, 320);
}

TEST_F(SnapPage, EqualSpacingCopiesTheNeighboursGap) {
  Snap(SnapSettings::kAids);
  Box(0, 100, 40, 30);
  Box(60, 100, 40, 30);
  DGRect& moved = Box(400, 100, 40, 30);
  Press(moved, PointF(410, 110));
  // Dragged to 23 right of the second shape; the gap between the first two
  // is 20.
  ASSERT_TRUE(tool->CalcMoveObject(PointF(410 - 400 + 123, 110), 0));
  // The pointer at 133 puts the left edge at 123. The gap of 20 after the second box's right edge
  // at 100 asks for 120, so the pointer is corrected by -3 and the mark shows the new edge.
  EXPECT_NEAR(tool->GetNowPoint().X, 130, 1e-3);
  EXPECT_EQ(Snapped().xFlags, 0x100);
  EXPECT_FLOAT_EQ(Snapped().mark.X, 120);
}

TEST_F(SnapPage, ABoxBetweenTwoNeighboursIsCentred) {
  Snap(SnapSettings::kAids);
  Box(0, 100, 40, 30);    // right edge 40
  Box(200, 100, 40, 30);  // left edge 200
  DGRect& moved = Box(400, 100, 40, 30);
  // Pressed on the left edge, so the pointer's x is also the box's left edge during the drag.
  Press(moved, PointF(400, 100));
  // Left at 102: gaps 62 and 58; midway is 60 each.
  ASSERT_TRUE(tool->CalcMoveObject(PointF(102, 100), 0));
  EXPECT_NEAR(tool->GetNowPoint().X, 100, 1e-3);
  EXPECT_EQ(Snapped().xFlags, 0x100);
  EXPECT_FLOAT_EQ(Snapped().mark.X, 100);
}

TEST_F(SnapPage, EqualSpacingIsTheSameWhetherTheNeighboursWereGatheredAsTheDragBeganOrNot) {
  Snap(SnapSettings::kAids);
  Box(0, 100, 40, 30);
  Box(60, 100, 40, 30);
  // Lies far below the row of the others, so it must not count as a neighbour in it.
  Box(300, 400, 40, 30);
  DGRect& moved = Box(400, 100, 40, 30);
  // 123 is 3 away from the equal gap at 120 and snaps; 150 would leave a gap of 50, too far from
  // 20, and stays.
  struct Case {
    float pointerX;
    float expectedX;
    int flags;
  } cases[] = {{123, 120, 0x100}, {150, 150, 0}};
  for (const bool gathered : {false, true}) {
    for (const Case& c : cases) {
      // Each case starts a new drag, so the now point of the last one cannot influence it.
      Press(moved, PointF(400, 100));
      if (gathered) {
        view.tools.SetActiveObj(&moved);
        view.tools.CollectAssisCenterPos();
      }
      ASSERT_TRUE(tool->CalcMoveObject(PointF(c.pointerX, 100), 0));
      EXPECT_NEAR(tool->GetNowPoint().X, c.expectedX, 1e-3) << c.pointerX << (gathered ? " gathered" : "");
      EXPECT_EQ(Snapped().xFlags, c.flags) << c.pointerX << (gathered ? " gathered" : "");
    }
  }
}

TEST_F(SnapPage, NeighboursGatheredForAnotherBoxAreNotUsed) {
  Snap(SnapSettings::kAids);
  Box(0, 100, 40, 30);
  DGRect& other = Box(60, 100, 40, 30);
  DGRect& moved = Box(400, 100, 40, 30);
  view.tools.SetActiveObj(&other);
  view.tools.CollectAssisCenterPos();
  Press(moved, PointF(400, 100));
  // Gathered again after the press, so that the list for the wrong box is the latest one when the
  // move is calculated.
  view.tools.SetActiveObj(&other);
  view.tools.CollectAssisCenterPos();
  // Gathered around the other box, the neighbours leave it out; the moved
  // box is still spaced by it.
  ASSERT_TRUE(tool->CalcMoveObject(PointF(123, 100), 0));
  // Without the other box only one neighbour would be left and there would be no gap to copy, so
  // reaching 120 proves that it was counted.
  EXPECT_NEAR(tool->GetNowPoint().X, 120, 1e-3);
  EXPECT_EQ(Snapped().xFlags, 0x100);
}

TEST_F(SnapPage, ShiftTakesTheRawPointer) {
  Snap(SnapSettings::kGrid | SnapSettings::kRuler | SnapSettings::kAids);
  DGRect& moved = Box(100, 100);
  Press(moved, PointF(100, 100));
  EXPECT_TRUE(tool->CalcMoveObject(PointF(103.3f, 107.1f), kToolKeyShift));
  // Compared exactly: with Shift the pointer must pass through unchanged, not merely come close.
  EXPECT_EQ(tool->GetNowPoint().X, 103.3f);
  EXPECT_EQ(tool->GetNowPoint().Y, 107.1f);
}

TEST_F(SnapPage, AStepInsideTheDeadZoneWithTheSameFeedbackIsNoMove) {
  DGRect& moved = Box(100, 100);
  Press(moved, PointF(100, 100));
  const float zone = Settings().deadZone;
  // Half the zone on each axis is no move, and the now point stays at the press. A distance of
  // exactly the zone, tried next, already counts as one.
  EXPECT_FALSE(tool->CalcMoveObject(PointF(100 + zone / 2, 100 - zone / 2), 0));
  EXPECT_EQ(tool->GetNowPoint().X, 100);
  EXPECT_TRUE(tool->CalcMoveObject(PointF(100 + zone, 100), 0));
  EXPECT_FLOAT_EQ(tool->GetNowPoint().X, 100 + zone);
}

TEST_F(SnapPage, MoveLocksHoldTheirAxis) {
  using Locks = DGProtectionSheetU;
  DGRect& moved = Box(100, 100);
  moved.SetLockFlag(DGProtectionSheetU::kLockMoveX);
  Press(moved, PointF(100, 100));
  ASSERT_TRUE(tool->CalcMoveObject(PointF(150, 160), 0));
  // The locked axis keeps the x of the press while y follows the pointer.
  EXPECT_EQ(tool->GetNowPoint().X, 100);
  EXPECT_EQ(tool->GetNowPoint().Y, 160);
  moved.SetLockFlag(DGProtectionSheetU::kLockMoveX | DGProtectionSheetU::kLockMoveY);
  ASSERT_TRUE(moved.IsLockFlag(Locks::kLockMoveX | Locks::kLockMoveY));
  // With both axes locked nothing is left to move, so the step is reported as none.
  EXPECT_FALSE(tool->CalcMoveObject(PointF(170, 180), 0));
}

TEST_F(SnapPage, AControlHandleWithoutSnappingFollowsTheRawPointer) {
  Snap(SnapSettings::kGrid | SnapSettings::kRuler | SnapSettings::kAids);
  DGRect& box = Box(100, 100);
  DGControl* control = box.GetControlSheet().AutoAddControl();
  ASSERT_NE(control, nullptr);
  // Added to the flags the control already has, so only its snapping changes.
  control->Flags |= DGControl::kNoSnap;
  tool->SelectObject(&box);
  // The first handle code stands for the control added above, the only one this test adds.
  tool->SetHitResult(DGTool::kHitControlFirst);
  EXPECT_TRUE(tool->CalcMovePoint(PointF(123.3f, 111.7f), 0));
  EXPECT_EQ(tool->GetNowPoint().X, 123.3f);
  EXPECT_EQ(tool->GetNowPoint().Y, 111.7f);
}

TEST_F(SnapPage, ALineEndNearADiagonalAsideLineLandsOnItsFoot) {
  Snap(SnapSettings::kAsideLine | SnapSettings::kRuler);
  view.tools.CheckAsideLine(PointF(100, 100), PointF(200, 200));
  ASSERT_TRUE(view.tools.GetAsideLine().shown);
  const float step = Settings().rulerStep;
  DGRect& box = Box(400, 400);
  tool->SelectObject(&box);
  tool->SetHitResult(DGTool::kHitEnd);
  // Just below the diagonal: the foot's x goes to the ruler, its y follows
  // the line.
  const PointF p = tool->CalcSnapPoint(PointF(150, 151));
  // The foot of (150, 151) on the line y = x is the mean of the two, 150.5 on both axes. Its x is
  // rounded to the ruler and y must then equal x, or the end would leave the line.
  EXPECT_NEAR(p.X, std::round(150.5f / step) * step, 1e-3);
  EXPECT_NEAR(p.Y, p.X, 1e-3);
}

TEST_F(SnapPage, TheRulersMarkAMovedBoxsEdgesShiftedByTheDrag) {
  DGRect& box = Box(100, 100, 40, 30);
  Press(box, PointF(110, 110));
  PointF points[3];
  // Starts at -1 so that the 0 below can only come from the call.
  int count = -1;
  EXPECT_FALSE(tool->GetDockPoints(points, count)) << "hovering";
  EXPECT_EQ(count, 0);
  tool->SetOperateState(29);
  // The press was at (110, 110), so the drag is (5, -3). The box's corner (100, 100), centre (120,
  // 115) and far corner (140, 130) give the three points when shifted by it.
  tool->SetNowPoint(PointF(115, 107));
  ASSERT_TRUE(tool->GetDockPoints(points, count));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(points[0], PointF(105, 97));
  EXPECT_EQ(points[1], PointF(125, 112));
  EXPECT_EQ(points[2], PointF(145, 127));
}

TEST_F(SnapPage, DamagedCellsNeverMakeTheNowPointNaN) {
  Snap(SnapSettings::kGrid | SnapSettings::kRuler | SnapSettings::kAids | SnapSettings::kGuides | SnapSettings::kGlue);
  Box(0, 100, 40, 30);
  Guide(50, true);
  // 3e38 is finite, but adding it to itself passes the largest float, so a check of the input
  // alone would not be enough.
  for (const float bad : {kNaN, kInf, 3e38f, -3e38f}) {
    // A new box each round; the damaged ones from earlier rounds stay on the page as neighbours.
    DGRect& moved = Box(100, 100);
    moved.GetAlignSheet().AlignLeft.SetResultFloat(bad);
    moved.GetAlignSheet().AlignCenter.SetResultFloat(bad);
    moved.GetAlignSheet().AlignTop.SetResultFloat(bad);
    Press(moved, PointF(100, 100));
    view.tools.CollectAssisCenterPos();
    // The answer is ignored, since either is acceptable here; what counts is that the point stays
    // finite.
    tool->CalcMoveObject(PointF(140, 130), 0);
    EXPECT_TRUE(std::isfinite(tool->GetNowPoint().X)) << bad;
    EXPECT_TRUE(std::isfinite(tool->GetNowPoint().Y)) << bad;
  }
}

}  // namespace
