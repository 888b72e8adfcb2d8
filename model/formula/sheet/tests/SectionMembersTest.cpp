// The small members of sections and rows: copies that leave the owner to
// the new item, the lock setters, point writes into connection points and
// the kinds of hyperlink addresses.
#include <gtest/gtest.h>

#include <string>

#include "model/formula/sheet/DGAlignmentSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGHyperLink.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGProtectionSheet.h"
#include "model/testing/TestItem.h"

namespace {

TEST(SectionMembers, LockSettersRespectTheGuard) {
  TestItem item(100, 50);
  DGProtectionSheet locks;
  locks.SetMaster(&item);
  locks.LockWidth.SetFormulaForce("GUARD(0)");
  // The guard outranks the setter: a lock would turn the cell true, but GUARD(0) keeps both its
  // text and its false value.
  locks.Lock(&DGProtectionSheet::LockWidth);
  EXPECT_EQ(locks.LockWidth.GetFormulaU8(), "GUARD(0)");
  EXPECT_FALSE(locks.LockWidth.ResultBool());

  // SetFormulaForce replaces even a guarded formula, so the same cell can now show what the
  // setters do when no guard is in the way.
  locks.LockWidth.SetFormulaForce("1");
  locks.LockWidth.AddValFlag(FValue::kRateWidth);
  locks.Lock(&DGProtectionSheet::LockWidth);
  EXPECT_TRUE(locks.LockWidth.IsNoFormula());
  // The width rate flag was put on by hand above. Locking has to clear it along with the formula,
  // and the check uses the whole rate mask.
  EXPECT_FALSE(locks.LockWidth.IsValFlag(FValue::kRateMask));
  EXPECT_TRUE(locks.LockWidth.ResultBool());
  locks.UnLock(&DGProtectionSheet::LockWidth);
  EXPECT_FALSE(locks.LockWidth.ResultBool());

  // Each setter touches its own cell only; the word maps them.
  locks.Lock(&DGProtectionSheet::LockFromTheme);
  locks.Lock(&DGProtectionSheet::LockSelect);
  // Equality also proves that the unlocked LockWidth adds no bit: two locked cells give two bits,
  // 0x201000 together.
  EXPECT_EQ(locks.GetLockFlag(), 0x200000u | 0x1000u);
}

TEST(SectionMembers, CopiedSectionsHaveNoOwnerYet) {
  TestItem item(100, 50);
  DGProtectionSheet locks;
  locks.SetMaster(&item);
  locks.LockMoveX.SetFormulaForce("Width>10");
  locks.LockMoveX.Evaluate();
  locks.LockMoveX.AddValFlag(FValue::kDirty);
  // The source cell has an owner, a formula, a result and a dirty flag. The copy takes over the
  // formula and the result (100 > 10 is true) but starts without owner and flags.
  const DGProtectionSheet copy(locks);
  EXPECT_EQ(copy.LockMoveX.GetMaster(), nullptr);
  EXPECT_EQ(copy.LockMoveX.GetValFlags(), 0u);
  EXPECT_EQ(copy.LockMoveX.GetFormulaU8(), "Width>10");
  EXPECT_TRUE(copy.LockMoveX.ResultBool());

  // Assignment keeps each cell's owner.
  TestItem other(10, 10);
  DGProtectionSheet target;
  target.SetMaster(&other);
  // Only the owner and the formula text are checked afterwards, since the new owner has its own
  // width and the formula may give another result there.
  target = locks;
  EXPECT_EQ(target.LockMoveX.GetMaster(), &other);
  EXPECT_EQ(target.LockMoveX.GetFormulaU8(), "Width>10");

  DGMiscSheet misc;
  misc.HideText.SetMaster(&item);
  misc.HideText.SetResultBool(true);
  // These three are plain values, not cells, so a copy has to carry them over besides the cells
  // and there is no owner to drop.
  misc.FlexoStyle = 6;
  misc.SubLevel = {3, 4};
  misc.ObjectType = 35;
  const DGMiscSheet miscCopy(misc);
  EXPECT_EQ(miscCopy.HideText.GetMaster(), nullptr);
  EXPECT_TRUE(miscCopy.HideText.ResultBool());
  EXPECT_EQ(miscCopy.FlexoStyle, 6);
  EXPECT_EQ(miscCopy.SubLevel, misc.SubLevel);
  EXPECT_EQ(miscCopy.ObjectType, 35);

  DGEventSheet events;
  events.EventDrop.SetMaster(&item);
  events.EventDrop.SetFormulaForce("DOCMD(1)");
  const DGEventSheet eventCopy(events);
  EXPECT_EQ(eventCopy.EventDrop.GetMaster(), nullptr);
  EXPECT_EQ(eventCopy.EventDrop.GetFormulaU8(), "DOCMD(1)");

  DGAlignmentSheet align;
  align.AlignTop.SetMaster(&item);
  align.AlignTop.SetResultFloat(7);
  const DGAlignmentSheet alignCopy(align);
  EXPECT_EQ(alignCopy.AlignTop.GetMaster(), nullptr);
  EXPECT_EQ(alignCopy.AlignTop.ResultFloat(), 7);
}

TEST(SectionMembers, PointsWrittenIntoConnectionPointsKeepTheirFormulas) {
  TestItem item(100, 50);
  DGCPoint point;
  point.SetMaster(&item);
  point.Position.X.SetFormulaForce("Width*0.5");
  point.Position.Y.SetFormulaForce("GUARD(3)");
  // Y must hold 3 before the point is assigned, so that the check below can tell a kept value from
  // the written 34.
  point.Position.Y.Evaluate();
  point = Gdiplus::PointF(12, 34);
  EXPECT_EQ(point.Position.X.ResultFloat(), 12);
  EXPECT_EQ(point.Position.X.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(point.Position.Y.ResultFloat(), 3);  // guarded
  // A value written over a formula lasts only until the next evaluation: Width*0.5 turns the 12
  // back into 50.
  point.EvaluateFormula();
  EXPECT_EQ(point.Position.X.ResultFloat(), 50);
}

TEST(SectionMembers, HyperlinkAddressKinds) {
  const struct {
    const wchar_t* address;
    int kind;
  } cases[] = {
      {L"", DGHyperLink::kInDocument},      {L"C:\\Drawings\\plan.dgx", DGHyperLink::kFile},
      {L".\\plan.dgx", DGHyperLink::kFile}, {L"https://example.org/a/b", DGHyperLink::kWeb},
      {L"plan.dgx", DGHyperLink::kWeb},
  };
  // A bare file name counts as a web address. The file cases in the table start with a drive or
  // with a dot and a backslash, and the empty address means the document itself.
  for (const auto& c : cases) EXPECT_EQ(DGHyperLink::LinkType(c.address), c.kind);
}

}  // namespace
