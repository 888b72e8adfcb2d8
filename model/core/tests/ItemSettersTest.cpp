/*
 * Checks what the setters for size, pin and angle write into an item's cells. On a layer they
 * store plain numbers; in a group they store a share of the parent's width or height, so a member
 * can follow its group when that is resized. Which parent side a size is measured against depends
 * on the member's angle, so turning a member rewrites its size formulas. Guarded cells, SETSELF
 * formulas and lines computed from their ends are exceptions with tests of their own.
 */
#include <gtest/gtest.h>

#include "model/core/tests/ItemGeometrySupport.h"

using Gdiplus::PointF;

namespace {

// A group 200 x 100 whose local frame coincides with the page's.
struct InGroup : PageWithLayer {
  // The pin is at half the size both in the group and on the page, so an unturned group has its
  // corner at the page origin, and an angle turns it about its centre.
  InGroup(float width = 200, float height = 100, float angle = 0)
      : group(AddPlaced(*this, {width, height, width / 2, height / 2, width / 2, height / 2, angle}, nullptr,
                        eObjGroup)) {}
  // A member of 50 x 30, pinned by its own middle (25, 15) to the group's middle (100, 50).
  TestItem& Member(float angle = 0) { return AddPlaced(*this, {50, 30, 25, 15, 100, 50, angle}, &group); }
  TestItem& group;
};

TEST(ItemSettersTest, OnALayerSizesArePlainValues) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {10, 10, 5, 5, 5, 5});
  item.SetMaster();
  item.GetDGWidth().SetFormula("Height*2");
  item.SetSize(120, 80, true, true);
  EXPECT_TRUE(item.GetDGWidth().IsNoFormula());
  EXPECT_EQ(item.GetWidth(), 120);
  EXPECT_EQ(item.GetHeight(), 80);
  item.GetDGHeight().SetFormula("GUARD(7)");
  // The flags choose which sizes are set, so the width stays 120. The guarded height still reads
  // 80, not 7, because its formula has not been evaluated yet.
  item.SetSize(1, 2, false, true);
  EXPECT_EQ(item.GetWidth(), 120);
  EXPECT_EQ(item.GetDGHeight().GetFormulaU8(), "GUARD(7)");
  EXPECT_EQ(item.GetHeight(), 80);
}

TEST(ItemSettersTest, GroupMembersGetSizesRelativeToTheGroup) {
  // Unturned, 50 / 200 gives 0.25. At 90 degrees the width lies along the parent's height, 50 /
  // 100 = 0.5, and the height along its width, 30 / 200 = 0.15. At 45 degrees each side carries
  // half: 25 / 200 = 0.125 and 25 / 100 = 0.25. In a narrow group the turned case makes both sizes
  // plain, even the one that could divide by 100.
  struct Case {
    float groupWidth;
    float angle;
    float width;
    float height;
    const char* widthFormula;
    const char* heightFormula;
  } const cases[] = {
      {200, 0, 50, 25, "Parent.Width*0.25", "Parent.Height*0.25"},
      {200, 90, 50, 30, "Parent.Height*0.5", "Parent.Width*0.15"},
      {200, 45, 50, 30, "Parent.Width*0.125+Parent.Height*0.25", "Parent.Width*0.075+Parent.Height*0.15"},
      {0.5f, 0, 50, 25, "", "Parent.Height*0.25"},  // too narrow to divide by
      {0.5f, 90, 50, 25, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widthFormula);
    InGroup page(c.groupWidth);
    TestItem& member = page.Member(c.angle);
    member.SetSize(c.width, c.height, true, true);
    EXPECT_EQ(member.GetDGWidth().GetFormulaU8(), c.widthFormula);
    EXPECT_EQ(member.GetDGHeight().GetFormulaU8(), c.heightFormula);
    // The formulas give the size back when they are evaluated.
    member.EvaluateTransFormula();
    EXPECT_NEAR(member.GetWidth(), c.width, 1e-3);
    EXPECT_NEAR(member.GetHeight(), c.height, 1e-3);
  }
}

TEST(ItemSettersTest, LinesKeepWidthsComputedFromTheirEnds) {
  PageWithLayer page;
  TestItem& line = page.Add(nullptr, eObjLine);
  line.SetMaster();
  // A box on a layer would lose an unguarded formula to SetSize, but a line's width that reads its
  // ends stays, and just the height takes its new value.
  line.GetDGWidth().SetFormula("EndX-BeginX");
  line.GetDGWidth().BuildDependents();
  line.SetSize(42, 3, true, true);
  EXPECT_EQ(line.GetDGWidth().GetFormulaU8(), "EndX-BeginX");
  EXPECT_EQ(line.GetHeight(), 3);
}

TEST(ItemSettersTest, SetSelfFormulasTakeTheNewSize) {
  PageWithLayer page;
  TestItem& item = page.Add();
  item.SetMaster();
  item.GetDGWidth().SetFormula("SETSELF(10)");
  item.SetSize(42, 5, true, false);
  // No size formula replaces it: the formula computes the size itself.
  EXPECT_EQ(item.GetDGWidth().GetFormulaU8(), "SETSELF(42)");
}

TEST(ItemSettersTest, GlobalPins) {
  InGroup page;
  TestItem& member = page.Member();
  // The group's frame matches the page, so the shares are 50 / 200 and 25 / 100.
  member.SetGlobalPin(PointF(50, 25), true);
  EXPECT_EQ(member.GetDGParentPin().X.GetFormulaU8(), "Parent.Width*0.25");
  EXPECT_EQ(member.GetDGParentPin().Y.GetFormulaU8(), "Parent.Height*0.25");
  EXPECT_EQ(member.GetDGParentPin().ResultPointF(), PointF(50, 25));

  TestItem& onLayer = AddPlaced(page, {10, 10, 5, 5, 5, 5});
  onLayer.SetGlobalPin(PointF(70, 80), true);
  EXPECT_EQ(onLayer.GetDGParentPin().ResultPointF(), PointF(70, 80));
  EXPECT_TRUE(onLayer.GetDGParentPin().X.IsNoFormula());

  TestItem& line = AddPlaced(page, {10, 0, 5, 0, 5, 5}, nullptr, eObjLine);
  // A line ignores the call and keeps its pin at (5, 5).
  line.SetGlobalPin(PointF(70, 80), true);
  EXPECT_EQ(line.GetDGParentPin().ResultPointF(), PointF(5, 5));
}

TEST(ItemSettersTest, PointFormulasInATurnedGroup) {
  // The group turned by 90 degrees about its centre (100, 50): the page
  // point (100, 0) lies at its local (50, 50).
  InGroup page(200, 100, 90);
  TestItem& member = page.Member();
  // The local point (50, 50) gives 50 / 200 = 0.25 and 50 / 100 = 0.5.
  member.SetGlobalPin(PointF(100, 0), true);
  EXPECT_EQ(member.GetDGParentPin().X.GetFormulaU8(), "Parent.Width*0.25");
  EXPECT_EQ(member.GetDGParentPin().Y.GetFormulaU8(), "Parent.Height*0.5");
}

// The stored angle is the page angle less the group's, brought into the half turn on either side
// of zero: 200 - 360 = -160, and -170 - 30 = -200, which becomes 160.
TEST(ItemSettersTest, GlobalAngles) {
  struct Case {
    float groupAngle;  // 999: on the layer, no group
    float angle;
    float stored;
  } const cases[] = {{999, 200, -160}, {999, -200, 160}, {30, -170, 160}, {30, 40, 10}};
  for (const Case& c : cases) {
    InGroup page(200, 100, c.groupAngle == 999 ? 0 : c.groupAngle);
    TestItem& item = c.groupAngle == 999 ? AddPlaced(page, {50, 30, 25, 15, 5, 5}) : page.Member();
    item.SetGlobalAngle(c.angle);
    EXPECT_FLOAT_EQ(item.GetDGAngle().ResultFloat(), c.stored);
  }
}

TEST(ItemSettersTest, TurningAMemberRewritesItsSizeFormulas) {
  InGroup page;
  TestItem& member = page.Member();
  // The member keeps its 50 x 30 size; just the parent sides it is measured against change places.
  member.SetGlobalAngle(90);
  EXPECT_EQ(member.GetDGWidth().GetFormulaU8(), "Parent.Height*0.5");
  EXPECT_EQ(member.GetDGHeight().GetFormulaU8(), "Parent.Width*0.15");
  member.SetGlobalAngle(0);
  EXPECT_EQ(member.GetDGWidth().GetFormulaU8(), "Parent.Width*0.25");
  EXPECT_EQ(member.GetDGHeight().GetFormulaU8(), "Parent.Height*0.3");
  // The same angle again rewrites nothing.
  member.GetDGWidth().SetFormula("Parent.Width*0.3");
  member.SetGlobalAngle(0);
  EXPECT_EQ(member.GetDGWidth().GetFormulaU8(), "Parent.Width*0.3");
  // A guarded angle stays, and so do the size formulas.
  member.GetDGAngle().SetFormulaForce("GUARD(0)");
  member.SetGlobalAngle(45);
  EXPECT_EQ(member.GetDGAngle().ResultFloat(), 0);
  EXPECT_EQ(member.GetDGWidth().GetFormulaU8(), "Parent.Width*0.3");
}

TEST(ItemSettersTest, ValueFormulasInParent) {
  InGroup page;
  TestItem& member = page.Member();
  struct Probe : TestItem {
    using DGItem::SetValueFormulaInParent;
  };
  FFloat cell;
  static_cast<Probe&>(member).SetValueFormulaInParent(&page.group, cell, 50, true, false);
  EXPECT_EQ(cell.GetFormulaU8(), "Parent.Width*0.25");
  static_cast<Probe&>(member).SetValueFormulaInParent(&page.group, cell, 50, false, false);
  EXPECT_EQ(cell.GetFormulaU8(), "Parent.Height*0.5");
  // When the reference item is the member itself the formula has no Parent prefix, and 25 / 50
  // gives 0.5. A null reference, as in the next call, leaves the cell untouched.
  static_cast<Probe&>(member).SetValueFormulaInParent(&member, cell, 25, true, false);
  EXPECT_EQ(cell.GetFormulaU8(), "Width*0.5");
  static_cast<Probe&>(member).SetValueFormulaInParent(nullptr, cell, 7, true, false);
  EXPECT_EQ(cell.GetFormulaU8(), "Width*0.5");
}

}  // namespace
