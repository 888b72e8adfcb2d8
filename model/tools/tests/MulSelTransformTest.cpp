// The multiple selection moved, turned, resized and mirrored: boxes by
// their pins, lines by their free ends, glue kept only to shapes that
// travel along, trees left when only one side travels, and the operate
// rectangle carried, wrapped and bounded.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/testing/GeometryPredicates.h"
#include "model/tools/tests/SelectionPage.h"

using Gdiplus::PointF;

namespace {

using selection_page::SelectionPage;

constexpr int kBegin = DGConnectTo::kPartBegin;
constexpr int kEnd = DGConnectTo::kPartEnd;

class MulSelTransformTest : public SelectionPage {
 protected:
  // The operate rectangle's corner and size on the page (unturned).
  Gdiplus::RectF OperateRect() const {
    // Corner and size describe an upright rectangle only while the angle is 0, so the tests that
    // compare it leave the selection unturned.
    const PointF corner = selection->GetTopLeftPt();
    return {corner.X, corner.Y, selection->GetWidth(), selection->GetHeight()};
  }
  // The pin as the item's cells hold it: outside a command's bracket the
  // transforms are not brought up to date.
  static PointF Pin(DGItem& item) { return item.GetDGParentPin().ResultPointF(); }
};

TEST_F(MulSelTransformTest, AMoveCarriesBoxesFreeLinesAndTheOperateRectangleAndRepaintsBothPlaces) {
  DGRect& a = Box(0, 0);
  DGRect& b = Box(100, 50);
  DGItem& line = Line(PointF(0, 200), PointF(80, 200));
  Select({&a, &b, &line});
  const PointF pin = selection->GetGlobalPin();
  // Run hands back the repaint area, which has to cover the members both before and after the
  // change. The probes sit half a unit inside the corners: a started at (0, 0), and b, 40 by 30 at
  // (100, 50), ends with its lower right corner at (170, 60).
  const Gdiplus::RectF dirty = Run(eMsgMove, [](DGMulSel& s) { s.Move(30, -20, false); });
  EXPECT_TRUE(dirty.Contains(PointF(0.5f, 0.5f))) << "where a was";
  EXPECT_TRUE(dirty.Contains(PointF(169.5f, 59.5f))) << "where b is";
  EXPECT_TRUE(PointNear(a.GetGlobalPin(), PointF(50, -5)));
  EXPECT_TRUE(PointNear(b.GetGlobalPin(), PointF(150, 45)));
  EXPECT_TRUE(PointNear(line.GetBeginPt(true), PointF(30, 180)));
  EXPECT_TRUE(PointNear(line.GetEndPt(true), PointF(110, 180)));
  EXPECT_TRUE(PointNear(selection->GetGlobalPin(), pin + PointF(30, -20)));
}

TEST_F(MulSelTransformTest, ATemporarySelectionMovesItsMembersButKeepsItsPin) {
  DGRect& a = Box(0, 0);
  DGRect& b = Box(100, 0);
  // The second constructor argument makes the selection temporary. The move shifts a's pin from
  // (20, 15) to (30, 25), while the selection's own pin keeps the value read before the command.
  DGMulSel temporary(page, true);
  temporary.AddSubObjs({&a, &b});
  const PointF pin = temporary.GetGlobalPin();
  SelectionEdit::Run(temporary, eMsgMove, [](DGMulSel& s) { s.Move(10, 10, false); });
  EXPECT_TRUE(PointNear(a.GetGlobalPin(), PointF(30, 25)));
  EXPECT_TRUE(PointNear(temporary.GetGlobalPin(), pin));
}

TEST_F(MulSelTransformTest, ALineWithALockedEndMovesOnlyWhenForced) {
  DGRect& a = Box(0, 0);
  DGItem& line = Line(PointF(0, 100), PointF(50, 100));
  line.SetLockFlag(DGProtectionSheetU::kLockBegin);
  Select({&a, &line});
  // The lock on the begin point alone holds the whole line back in an unforced move, while the box
  // beside it still moves. The forced move then takes both, so the line has gone 10 and the box
  // 20, from x = 20 to 40.
  selection->Move(10, 0, false);
  EXPECT_TRUE(PointNear(line.GetBeginPt(true), PointF(0, 100)));
  selection->Move(10, 0, true);
  EXPECT_TRUE(PointNear(line.GetBeginPt(true), PointF(10, 100)));
  EXPECT_TRUE(PointNear(Pin(a), PointF(40, 15)));
}

// A line glued from box a (left) to box c (right); which of the three
// travel decides which ends stay glued and which move.
struct GlueCase {
  const char* name;
  bool moveA, moveLine, moveC;
  bool beginGlued, endGlued;
  bool beginMoves, endMoves;
};

TEST_F(MulSelTransformTest, ConnectorsGluedInsideAndOutsideAMovedSelection) {
  // Columns follow GlueCase: who moves (a, line, right), which ends stay glued, which ends shift.
  // An end loses its glue when the line travels and the box at that end does not. In the third row
  // the line is not selected, yet its begin shifts because it stays glued to the moving a.
  const GlueCase cases[] = {
      {"line between two members", true, true, true, true, true, true, true},
      {"line to a box left behind", true, true, false, true, false, true, true},
      {"line not selected", true, false, false, true, true, true, false},
      {"line alone between boxes left behind", false, true, false, false, false, true, true},
  };
  for (const GlueCase& c : cases) {
    DGRect& a = Box(0, 0);
    DGRect& b = Box(0, 300);
    DGRect& right = Box(200, 0);
    DGItem& line = Connect(a, right);
    const PointF begin = line.GetBeginPt(true);
    const PointF end = line.GetEndPt(true);
    // The box b is glued to nothing and is always a member, so even the row that moves the line
    // without its boxes still works on a selection of two.
    std::vector<DGItem*> members{&b};
    if (c.moveA) members.push_back(&a);
    if (c.moveLine) members.push_back(&line);
    if (c.moveC) members.push_back(&right);
    Select(members);
    Run(eMsgMove, [](DGMulSel& s) { s.Move(0, 50, false); });
    EXPECT_EQ(Glued(line, kBegin), c.beginGlued) << c.name;
    EXPECT_EQ(Glued(line, kEnd), c.endGlued) << c.name;
    // Begin and end were read before the move, so a shift of 0 or 50 down is measured from where
    // glueing had put them, without assuming which point of a box the line is glued to.
    EXPECT_TRUE(PointNear(line.GetBeginPt(true), begin + PointF(0, c.beginMoves ? 50.0f : 0.0f))) << c.name;
    EXPECT_TRUE(PointNear(line.GetEndPt(true), end + PointF(0, c.endMoves ? 50.0f : 0.0f))) << c.name;
  }
}

TEST_F(MulSelTransformTest, ATurnFreesLinesFromShapesLeftBehindAndAResizeKeepsTheirGlue) {
  DGRect& a = Box(0, 0);
  DGRect& right = Box(200, 0);
  DGItem& line = Connect(a, right);
  Select({&a, &line});
  // The selection holds a and the line but not the right box. Resizing must leave both ends glued
  // even though one partner stays behind; the turn that follows frees just that end, so the order
  // matters: after the turn there would be no end glue left for the resize to keep.
  Run(eMsgSize, [](DGMulSel& s) { s.ScaleOffset(40, 0, 14); });
  EXPECT_TRUE(Glued(line, kBegin));
  EXPECT_TRUE(Glued(line, kEnd)) << "a resize leaves glued ends alone";
  Run(eMsgRotate, [](DGMulSel& s) { s.Rotate(90); });
  EXPECT_TRUE(Glued(line, kBegin)) << "glued to a member";
  EXPECT_FALSE(Glued(line, kEnd)) << "glued to a box left behind";
}

// A branch of a chart: the super-shape, the line below it and the box the
// line leads to. The line and the box leave the tree when the super-shape
// and the box do not travel together.
struct TreeCase {
  const char* name;
  bool moveSuper, moveBelow;
  bool leaves;
};

TEST_F(MulSelTransformTest, ABranchLeavesItsTreeWhenOnlyOneSideTravels) {
  // The two flags say whether the super-shape and the box below are selected; the line is a member
  // in each row. Taking the line alone also breaks the branch, so having both shapes stay behind
  // together is not enough to keep it.
  const TreeCase cases[] = {
      {"line and box below", false, true, true},
      {"super-shape and line", true, false, true},
      {"line alone", false, false, true},
      {"the whole branch", true, true, false},
  };
  for (const bool turn : {false, true}) {
    for (const TreeCase& c : cases) {
      DGRect& super = Box(0, 0);
      DGRect& below = Box(0, 200);
      DGRect& other = Box(300, 0);
      DGItem& line = Connect(super, below);
      Branch(super, line, below);
      // The unrelated box keeps the selection at two members or more, also in the row where the
      // line travels without its neighbours.
      std::vector<DGItem*> members{&line, &other};
      if (c.moveSuper) members.push_back(&super);
      if (c.moveBelow) members.push_back(&below);
      Select(members);
      if (turn)
        selection->Rotate(10);
      else
        selection->Move(5, 5, false);
      const std::string name = std::string(c.name) + (turn ? ", turned" : ", moved");
      // A shape that has left the tree holds 0 as its SuperLevel, otherwise the super-shape's ID.
      // The link is stored on both sides, so the super-shape's SubLevel list must empty together
      // with the two SuperLevel values.
      const int superID = c.leaves ? 0 : static_cast<int>(super.GetID());
      EXPECT_EQ(line.GetMiscSheet().SuperLevel, superID) << name;
      EXPECT_EQ(below.GetMiscSheet().SuperLevel, superID) << name;
      EXPECT_EQ(super.GetMiscSheet().SubLevel.empty(), c.leaves) << name;
    }
  }
}

struct WrapCase {
  float start, by, expected;
};

TEST_F(MulSelTransformTest, TurnsWrapTheAngleIntoAHalfTurnEachWay) {
  // The sum is brought back by a full turn when it passes 180 either way: 170 + 30 = 200 becomes
  // -160, and -170 - 30 = -200 becomes 160. Exactly 180 stays 180 and does not flip to -180.
  const WrapCase cases[] = {{170, 30, -160}, {-170, -30, 160}, {90, 45, 135}, {180, 0, 180}};
  for (const WrapCase& c : cases) {
    DGRect& a = Box(0, 0);
    DGRect& b = Box(100, 0);
    Select({&a, &b});
    selection->Rotate(c.start);
    selection->Rotate(c.by);
    EXPECT_FLOAT_EQ(selection->GetDGAngle().ResultFloat(), c.expected) << c.start << " + " << c.by;
    // The members began at angle 0, so their own angle has to match the selection's wrapped one
    // after both turns.
    EXPECT_NEAR(a.GetGlobalAngle(), c.expected, 1e-3) << c.start << " + " << c.by;
  }
}

TEST_F(MulSelTransformTest, ATurnCarriesMembersAboutThePinUnlessTheyAreLocked) {
  DGRect& a = Box(0, 0, 40, 40);
  DGRect& b = Box(200, 0, 40, 40);
  DGRect& locked = Box(100, 100, 40, 40);
  // A member locked against turning is also not carried round the pin: below, it keeps its place
  // at (120, 120) as well as its angle of 0.
  locked.SetLockFlag(DGProtectionSheetU::kLockRotate);
  Select({&a, &b, &locked});
  const PointF pin = selection->GetGlobalPin();
  Run(eMsgRotate, [](DGMulSel& s) { s.Rotate(90); });
  // (20, 20) a quarter turn about the pin, page y growing downwards.
  EXPECT_TRUE(PointNear(a.GetGlobalPin(), PointF(pin.X - (20 - pin.Y), pin.Y + (20 - pin.X)), 1e-2));
  EXPECT_NEAR(a.GetGlobalAngle(), 90, 1e-3);
  EXPECT_TRUE(PointNear(locked.GetGlobalPin(), PointF(120, 120)));
  EXPECT_NEAR(locked.GetGlobalAngle(), 0, 1e-3);
}

TEST_F(MulSelTransformTest, AResizeNeverLeavesTheSelectionSmallerThanItsMinimum) {
  // Members 70 wide: the operate rectangle is 100 wide from x = -15.
  DGRect& a = Box(0, 0, 20, 20);
  DGRect& b = Box(50, 0, 20, 20);
  Select({&a, &b});
  ASSERT_TRUE(RectNear(OperateRect(), Gdiplus::RectF(-15, -15, 100, 50)));
  // Taking 500 from a width of 100 would turn the rectangle inside out, so the width stops at the
  // minimum instead. Handle 14 keeps the upper left corner, and the height is untouched because
  // its offset is 0.
  selection->ScaleOffset(-500, 0, 14);
  EXPECT_TRUE(RectNear(OperateRect(), Gdiplus::RectF(-15, -15, DGMulSel::kMinOperateSize, 50)));
  // The members shrink to a fifth across, about the left edge.
  EXPECT_NEAR(a.GetWidth(), 4, 1e-3);
  // Distances from the left edge at x = -15 shrink by the same fifth as the widths: a's pin goes
  // from 25 away to 5, giving -10, and b's from 75 away to 15, giving 0.
  EXPECT_TRUE(PointNear(Pin(a), PointF(-10, 10)));
  EXPECT_TRUE(PointNear(Pin(b), PointF(0, 10)));
}

// The share of the operate rectangle's width and height at which the point
// kept in place by a handle lies.
struct HandleCase {
  unsigned handle;
  float keptX, keptY;
};

TEST_F(MulSelTransformTest, EachHandleKeepsTheOppositePointInPlace) {
  // Handles 10 to 17 run clockwise from the upper left corner, and the kept point lies across from
  // each: 10 holds the lower right corner (1, 1), 11 the middle of the lower edge (0.5, 1). Handle
  // 0 holds the centre, so 40 more width puts 20 on either side.
  const HandleCase cases[] = {{10, 1, 1},    {11, 0.5f, 1}, {12, 0, 1},    {13, 0, 0.5f},  {14, 0, 0},
                              {15, 0.5f, 0}, {16, 1, 0},    {17, 1, 0.5f}, {0, 0.5f, 0.5f}};
  const auto kept = [](const Gdiplus::RectF& r, const HandleCase& c) {
    return PointF(r.X + c.keptX * r.Width, r.Y + c.keptY * r.Height);
  };
  for (const HandleCase& c : cases) {
    DGRect& a = Box(0, 0);
    DGRect& b = Box(100, 60);
    Select({&a, &b});
    const Gdiplus::RectF before = OperateRect();
    selection->ScaleOffset(40, 20, c.handle);
    const Gdiplus::RectF after = OperateRect();
    EXPECT_NEAR(after.Width, before.Width + 40, 1e-3) << c.handle;
    // The same share is taken of the rectangle before and after, so the check holds whatever the
    // size became. The width must grow by 40 even for 11 and 15, the handles in the middle of the
    // upper and lower edges.
    EXPECT_TRUE(PointNear(kept(after, c), kept(before, c), 1e-2)) << c.handle;
  }
}

TEST_F(MulSelTransformTest, LockedSidesAndPlacesKeepTheirValuesInAResize) {
  DGRect& a = Box(0, 0, 20, 20);
  DGRect& fixed = Box(50, 0, 20, 20);
  fixed.SetLockFlag(DGProtectionSheetU::kLockWidth | DGProtectionSheetU::kLockMoveX);
  Select({&a, &fixed});
  // The operate rectangle doubles from 100 to 200 wide, so a goes from 20 to 40. Without its locks
  // the other box would also double, and its pin would move from 60 to -15 + 2 * 75 = 135.
  selection->ScaleOffset(100, 0, 14);
  EXPECT_NEAR(a.GetWidth(), 40, 1e-3);
  EXPECT_NEAR(fixed.GetWidth(), 20, 1e-3);
  EXPECT_NEAR(Pin(fixed).X, 60, 1e-3);
}

TEST_F(MulSelTransformTest, AFlipMirrorsEachMemberAboutItsOwnPin) {
  DGRect& a = Box(0, 0);
  DGRect& b = Box(100, 0);
  a.GetDGAngle().SetResultFloat(30);
  // The angle was written straight into the cell, so the transform has to be brought up to date
  // before the selection is built on it.
  a.UpdateTransform();
  Select({&a, &b});
  selection->Rotate(20);
  const PointF pin = Pin(a);
  // Mirroring negates angles: the selection's 20 becomes -20, and a's 30 + 20 = 50 becomes -50.
  // The pin stays put because the members do not change sides across the selection. The later
  // FlipY negates once more, back to 20.
  selection->FlipX();
  EXPECT_TRUE(selection->IsFlipX());
  EXPECT_FLOAT_EQ(selection->GetDGAngle().ResultFloat(), -20);
  EXPECT_TRUE(a.IsFlipX());
  EXPECT_NEAR(a.GetGlobalAngle(), -50, 1e-3);
  EXPECT_TRUE(PointNear(Pin(a), pin));
  selection->FlipY();
  EXPECT_TRUE(b.IsFlipY());
  EXPECT_FLOAT_EQ(selection->GetDGAngle().ResultFloat(), 20);
}

TEST_F(MulSelTransformTest, ValuesThatAreNoNumbersChangeNothing) {
  DGRect& a = Box(0, 0);
  DGRect& b = Box(100, 0);
  Select({&a, &b});
  const Gdiplus::RectF before = OperateRect();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  selection->Move(kNaN, 0, false);
  selection->Rotate(std::numeric_limits<float>::infinity());
  // One bad offset rejects the whole call: the height offset of 10 is a valid number, yet the
  // rectangle must keep its height too.
  selection->ScaleOffset(kNaN, 10, 14);
  EXPECT_TRUE(RectNear(OperateRect(), before));
  EXPECT_FLOAT_EQ(selection->GetDGAngle().ResultFloat(), 0);
  EXPECT_TRUE(PointNear(Pin(a), PointF(20, 15)));
}

TEST_F(MulSelTransformTest, AWallLeavingTheSideOfAnotherGivesUpTheJoint) {
  constexpr int kWall = 35;
  constexpr double kSideJoint = 3;
  DGRect& staying = Box(0, 0);
  DGRect& other = Box(0, 300);
  DGItem& wall = Connect(staying, other);
  wall.GetMiscSheet().SetShapeType(kWall);
  // Adds a named row to the wall's user sheet and returns a reference to its value. The test holds
  // three such references across later additions and the move, so the rows must stay at their
  // addresses.
  const auto userRow = [&wall](const char* name, double value) -> FVariant& {
    DGVariant* row = wall.GetUserSheet().AutoAddVariant();
    row->Name = name;
    row->SetMaster(&wall);
    row->Value.SetResultDoubleForce(value);
    return row->Value;
  };
  FVariant& code = userRow("BXM", kSideJoint);
  FVariant& met = userRow("BP", 0);
  // Ties the begin joint to the box that stays behind. Giving up the joint must clear this formula
  // as well as the value: a formula left in place would bring back the box's width of 40 when next
  // evaluated.
  met.SetFormulaForce("Shape" + std::to_string(staying.GetID()) + ".Width");
  FVariant& endCode = userRow("EXM", kSideJoint);
  Select({&wall, &other});
  Run(eMsgMove, [](DGMulSel& s) { s.Move(0, 20, false); });
  EXPECT_FALSE(Glued(wall, kBegin));
  EXPECT_EQ(code.ResultFloat(), 0);
  EXPECT_EQ(met.ResultFloat(), 0);
  EXPECT_TRUE(met.IsNoFormula());
  // The joints are judged end by end: the box at this end is a member and travels along, so its
  // code survives while the begin code is reset to 0.
  EXPECT_EQ(endCode.ResultFloat(), kSideJoint) << "its end still meets a travelling wall";
}

TEST_F(MulSelTransformTest, AMoveForDisplayShiftsTheBoxAndEveryMember) {
  DGRect& a = Box(0, 0);
  DGRect& b = Box(100, 0);
  Select({&a, &b});
  const PointF pin = Pin(*selection);
  // Called without a command bracket around it, hence the checks on the pin cells. Unlike the move
  // of a temporary selection, this one has to shift the selection's own pin along with its
  // members.
  selection->MoveForDisplay(10, 5, false);
  EXPECT_TRUE(PointNear(Pin(*selection), pin + PointF(10, 5)));
  EXPECT_TRUE(PointNear(Pin(a), PointF(30, 20)));
  EXPECT_TRUE(PointNear(Pin(b), PointF(130, 20)));
}

}  // namespace
