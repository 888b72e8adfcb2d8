// Flipping, scaling and zooming items: mirrored angles, the anchor that
// keeps its place, guarded sizes and the plain values that a zoom scales.
#include <limits>
#include <memory>

#include "model/core/tests/EditingTestSupport.h"
#include "model/document/page/DGConnect.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Edits change cells first; PlacedBox settles the item before reading its outline, so a test never
// compares a stale box. Y grows downward here, so a smaller Y is nearer the top.
class ScaleTest : public EditingTest {
 protected:
  // The box's corners on the page after the edit has settled.
  static RectF PlacedBox(DGItem& item) {
    Settle(item);
    return item.GetOutline();
  }
  // Part 9 holds the line's begin in place and part 12 its end, as the flip and ScaleToSize2D
  // cases below show.
  void Glue(DGItem& line, int part) { Page().AddConnect(DGConnect{line.GetID(), 7, "", "", part, 103}); }
};

// Either flip negates the angle and toggles its own flag. The angle runs 30, -30, 30 and then -30
// for FlipY, so two flips along one axis cancel out.
TEST_F(ScaleTest, FlippingABoxMirrorsItsAngleAndTwiceRestoresIt) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  box->GetDGAngle().SetResultFloat(30);
  box->FlipX();
  EXPECT_TRUE(box->IsFlipX());
  EXPECT_FLOAT_EQ(box->GetDGAngle(), -30);
  box->FlipX();
  EXPECT_FALSE(box->IsFlipX());
  EXPECT_FLOAT_EQ(box->GetDGAngle(), 30);
  box->FlipY();
  EXPECT_TRUE(box->IsFlipY());
  EXPECT_FLOAT_EQ(box->GetDGAngle(), -30);
}

// The page angle is the group's 30 plus the member's 10. Mirroring that sum to -40 while the group
// stays put means the member's own angle has to become -70, not -10.
TEST_F(ScaleTest, FlippingAGroupMemberMirrorsItsPageAngle) {
  TestItem* group = AddBox(RectF(0, 0, 200, 100), eObjGroup);
  group->GetDGAngle().SetResultFloat(30);
  TestItem* member = AddBox(*group, RectF(20, 20, 40, 20));
  member->GetDGAngle().SetResultFloat(10);
  member->FlipX();
  EXPECT_NEAR(member->GetGlobalAngle(), -40, 1e-4);
}

TEST_F(ScaleTest, FlippingALineMovesOnlyItsFreeEnds) {
  struct Case {
    std::vector<int> glued;
    bool flipped;
    PointF begin, end;
  };
  // The mirror axis is x = 50, the middle of the line, so x = 0 and x = 100 change places while
  // each end keeps its y. A glued end stays, which makes the second line vertical. With both ends
  // glued nothing can move, and the flip flag stays clear too.
  const Case cases[] = {
      {{}, true, {100, 0}, {0, 20}},
      {{9}, true, {0, 0}, {0, 20}},
      {{9, 12}, false, {0, 0}, {100, 20}},
  };
  for (const Case& c : cases) {
    TestItem* line = AddLine(PointF(0, 0), PointF(100, 20), eObjConnectLine);
    for (int part : c.glued) Glue(*line, part);
    line->FlipX();
    EXPECT_EQ(line->IsFlipX(), c.flipped);
    EXPECT_TRUE(PointNear(line->GetBeginPt(true), PointF(c.begin.X, c.begin.Y)));
    EXPECT_TRUE(PointNear(line->GetEndPt(true), PointF(c.end.X, c.end.Y)));
  }
}

TEST_F(ScaleTest, FlipYMirrorsALineAboutItsPin) {
  // The line's middle is at y = 10, so 0 and 20 swap and the x values stay.
  TestItem* line = AddLine(PointF(0, 0), PointF(100, 20));
  line->FlipY();
  EXPECT_TRUE(PointNear(line->GetBeginPt(true), PointF(0, 20)));
  EXPECT_TRUE(PointNear(line->GetEndPt(true), PointF(100, 0)));
}

TEST_F(ScaleTest, ScaleOffsetKeepsTheAnchorInPlace) {
  struct Case {
    unsigned anchor;
    RectF placed;
  };
  // The box grows by 20 x 10, and its origin moves back by the share of growth on the far side of
  // the anchor. Anchor 14 is the top left corner and moves nothing, 10 is the bottom right and
  // takes all of it, and 0 is the centre and takes half, giving (-10, -5).
  const Case cases[] = {
      {14, {0, 0, 120, 60}},   {10, {-20, -10, 120, 60}}, {12, {0, -10, 120, 60}},
      {16, {-20, 0, 120, 60}}, {11, {-10, -10, 120, 60}}, {15, {-10, 0, 120, 60}},
      {13, {0, -5, 120, 60}},  {17, {-20, -5, 120, 60}},  {0, {-10, -5, 120, 60}},
  };
  for (const Case& c : cases) {
    TestItem* box = AddBox(RectF(0, 0, 100, 50));
    box->ScaleOffset(20, 10, c.anchor);
    EXPECT_TRUE(RectNear(PlacedBox(*box), RectF(c.placed.X, c.placed.Y, c.placed.Width, c.placed.Height)));
  }
}

TEST_F(ScaleTest, ScaleOffsetOfATurnedBoxKeepsTheTurnedCorner) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  box->GetDGAngle().SetResultFloat(90);
  Settle(*box);
  PointF corners[4];
  box->GetAbsBoundingBoxPts(corners);
  // The anchor is a corner of the turned box, so the centre must move by a turned amount. With a
  // clockwise turn the corner is at (75, -25), and growing to 120 x 60 takes the centre from (50,
  // 25) to (45, 35).
  box->ScaleOffset(20, 10, 14);
  Settle(*box);
  PointF after[4];
  box->GetAbsBoundingBoxPts(after);
  EXPECT_TRUE(PointNear(after[0], PointF(corners[0].X, corners[0].Y)));
}

TEST_F(ScaleTest, TheSizeNeverGoesBelowZero) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // The request would give a width of -100. The shift follows the 100 really removed, so the empty
  // box ends at x = 50, its old centre.
  box->ScaleOffset(-200, 0, 0);
  EXPECT_FLOAT_EQ(box->GetWidth(), 0);
  Settle(*box);
  EXPECT_TRUE(PointNear(box->GetCenterPt(), PointF(50, 25)));
}

TEST_F(ScaleTest, AGuardedWidthKeepsItsValue) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // The guard blocks the width alone; the height of the same call still grows from 50 to 60.
  box->GetDGWidth().SetFormulaForce("GUARD(100)");
  box->ScaleOffset(20, 10, 14);
  EXPECT_FLOAT_EQ(box->GetWidth(), 100);
  EXPECT_EQ(box->GetDGWidth().GetFormulaU8(), "GUARD(100)");
  EXPECT_FLOAT_EQ(box->GetHeight(), 60);
}

TEST_F(ScaleTest, ScaleToSizeAndRatioGoThroughTheOffset) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  box->ScaleToRatio(2, 1, 0);
  EXPECT_TRUE(RectNear(PlacedBox(*box), RectF(-50, 0, 200, 50)));
  // Sizes become offsets from the current box, here -100 and +50. Anchor 14 keeps the origin at
  // (-50, 0), where the centred doubling had put it.
  box->ScaleToSize(100, 100, 14);
  EXPECT_TRUE(RectNear(PlacedBox(*box), RectF(-50, 0, 100, 100)));
  // NaN compares false with every number, so a lower limit alone would not stop it from reaching
  // the width.
  box->ScaleOffset(std::numeric_limits<float>::quiet_NaN(), 0, 0);
  EXPECT_FLOAT_EQ(box->GetWidth(), 100);
}

TEST_F(ScaleTest, ScaleToSize2DMovesTheFreeEndOfAConnector) {
  TestItem* line = AddLine(PointF(10, 10), PointF(40, 10), eObjConnectLine);
  line->ScaleToSize2D(50, 0);
  EXPECT_TRUE(PointNear(line->GetEndPt(true), PointF(60, 10)));

  TestItem* hooked = AddLine(PointF(10, 10), PointF(40, 10), eObjConnectLine);
  Glue(*hooked, 12);
  // With the end glued at x = 40 the begin gives way instead: 40 - 50 = -10. The connection must
  // survive the resize.
  hooked->ScaleToSize2D(50, 0);
  EXPECT_TRUE(PointNear(hooked->GetBeginPt(true), PointF(-10, 10)));
  EXPECT_EQ(Page().GetConnects().size(), 1u);

  TestItem box;
  box.ScaleToSize2D(50, 0);  // a box has no extent of its own to set
  EXPECT_TRUE(PointNear(box.GetDGEndPt(), PointF(0, 0)));
}

TEST_F(ScaleTest, ScaleToSize2DOfALineWorksAlongItsOwnDirection) {
  TestItem* line = AddLine(PointF(0, 0), PointF(30, 40));  // length 50, turned
  // The width counts along the line, not across the page, so 50 to 100 doubles both (30, 40)
  // components.
  line->ScaleToSize2D(100, 0);
  EXPECT_TRUE(PointNear(line->GetEndPt(true), PointF(60, 80)));
}

TEST_F(ScaleTest, ZoomScalesPlainValuesOnly) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // Even a constant counts as a formula, so this width stays at 100 while the plain height
  // doubles.
  box->GetDGWidth().SetFormulaForce("100");
  box->GetLineFormat().m_weight = 2;
  box->GetEffectFormat().OffsetX = 3;
  box->GetEffectFormat().OffsetY = -4;
  box->Zoom3(2);
  EXPECT_EQ(box->GetDGWidth().GetFormulaU8(), "100");
  EXPECT_FLOAT_EQ(box->GetWidth(), 100);
  EXPECT_FLOAT_EQ(box->GetHeight(), 100);
  EXPECT_TRUE(PointNear(box->GetDGParentPin(), PointF(100, 50)));
  EXPECT_FLOAT_EQ(box->GetLineFormat().m_weight, 4);
  EXPECT_FLOAT_EQ(box->GetEffectFormat().OffsetX, 6);
  EXPECT_FLOAT_EQ(box->GetEffectFormat().OffsetY, -8);
}

TEST_F(ScaleTest, ZoomReachesRowsAndChildren) {
  TestItem* group = AddBox(RectF(0, 0, 200, 100), eObjGroup);
  TestItem* member = AddBox(*group, RectF(0, 0, 10, 10));
  DGControl* handle = group->GetControlSheet().AutoAddControl();
  // Zooming passes over cells that hold formulas, so the anchor is made plain before it gets its
  // values.
  handle->Anchor.X.ClearFormulaForce();
  handle->Anchor.Y.ClearFormulaForce();
  handle->Position.SetResultPointF(PointF(3, 4));
  handle->Anchor.SetResultPointF(PointF(5, 6));
  auto numbers = std::make_unique<DGVariable>();
  numbers->A.SetResultFloat(7);
  numbers->C.SetResultFloat(7);
  // The sheet takes ownership below, so the pointer is taken while the unique_ptr still has the
  // row.
  DGVariable* row = numbers.get();
  group->GetVariableSheet().AppendVariable(std::move(numbers));
  group->Zoom3(3);
  EXPECT_TRUE(PointNear(handle->Position, PointF(9, 12)));
  EXPECT_TRUE(PointNear(handle->Anchor, PointF(15, 18)));
  EXPECT_FLOAT_EQ(row->A, 21);
  // Of the row's cells, A is a length that scales, 7 * 3 = 21, while C keeps its 7.
  EXPECT_FLOAT_EQ(row->C, 7);
  EXPECT_FLOAT_EQ(member->GetLineFormat().m_weight, 3);
}

}  // namespace
