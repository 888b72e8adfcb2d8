// Grouping by the page and ungrouping, by the page or into a selection:
// members keep their place, angle, flips and formulas, nested groups come
// apart one level at a time, and bad input changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "model/geometry/DGGroup.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/SelectionTestSupport.h"

using Gdiplus::PointF;

namespace {

// A size formula that resizing leaves alone, unlike a plain one.
constexpr char kGuardedWidth[] = "GUARD(Height*2)";

// What grouping and ungrouping must keep of a member.
struct Placement {
  // Pin and angle are read in global terms, so a value taken on the layer compares directly with
  // one taken inside a group.
  PointF pin;
  float angle;
  bool flipX;
  bool flipY;
};

// Works alike at each depth of nesting: after a change of parent the local pin may differ while
// the global one must not.
Placement PlacementOf(DGItem& item) {
  return {item.GetGlobalPin(), item.GetGlobalAngle(), item.IsFlipX(), item.IsFlipY()};
}

::testing::AssertionResult KeepsPlacement(DGItem& item, const Placement& expected, const char* what) {
  // The pin is checked first, and its own failure message goes back with the member's label added.
  if (auto near = PointNear(item.GetGlobalPin(), expected.pin); !near) return near << " (" << what << ")";
  const Placement actual = PlacementOf(item);
  // Angles are compared as plain numbers with no wrapping, so 0 and 360 would count as different.
  if (std::fabs(actual.angle - expected.angle) > 1e-3f || actual.flipX != expected.flipX ||
      actual.flipY != expected.flipY)
    return ::testing::AssertionFailure() << what << ": angle " << actual.angle << ", flips " << actual.flipX << " "
                                         << actual.flipY << " instead of " << expected.angle << ", " << expected.flipX
                                         << " " << expected.flipY;
  return ::testing::AssertionSuccess();
}

// The three members are placed and recorded before a test groups them, and AllKept() compares
// against that record after each change.
class UnGroupTest : public LayerPageTest {
 protected:
  // A turned box, a flipped box and a box whose width is a formula.
  UnGroupTest()
      : turned(AddRect(PointF(10, 10), PointF(50, 30))),
        flipped(AddRect(PointF(100, 0), PointF(140, 20))),
        computed(AddRect(PointF(0, 100), PointF(20, 120))) {
    turned.RotateTo(30);
    turned.UpdateOutline(false);
    flipped.SetFlipX(true);
    flipped.SetFlipY(true);
    flipped.UpdateTransform();
    // The box is drawn 20 by 20, so the formula makes it 40 wide. The formula has to be evaluated
    // and the transform brought up to date before the placement is recorded below, or the record
    // would not show the settled box.
    computed.GetDGWidth().SetFormula(kGuardedWidth);
    computed.EvaluateTransFormula();
    computed.UpdateTransform();
    computed.UpdateOutline(false);
    // The order here must match the member list in AllKept(), which pairs the two by index.
    for (DGRect* item : {&turned, &flipped, &computed}) before.push_back(PlacementOf(*item));
  }

  ::testing::AssertionResult AllKept() {
    const struct {
      DGRect& item;
      const char* what;
    } members[] = {{turned, "turned"}, {flipped, "flipped"}, {computed, "computed"}};
    for (size_t k = 0; k < std::size(members); ++k)
      if (auto kept = KeepsPlacement(members[k].item, before[k], members[k].what); !kept) return kept;
    // Comparing the text of the formulas catches a group that writes plain numbers over them, even
    // when the numbers are right.
    if (computed.GetDGWidth().GetFormulaU8() != kGuardedWidth ||
        computed.GetDGLocalPin().X.GetFormulaU8() != "Width*0.5")
      return ::testing::AssertionFailure()
             << "the computed box's formulas are now " << computed.GetDGWidth().GetFormulaU8() << " and "
             << computed.GetDGLocalPin().X.GetFormulaU8();
    // The formula must also still hold in value: 40 wide for a height of 20.
    if (std::fabs(computed.GetWidth() - 2 * computed.GetHeight()) > 1e-3f)
      return ::testing::AssertionFailure()
             << "the computed box is " << computed.GetWidth() << " x " << computed.GetHeight();
    return ::testing::AssertionSuccess();
  }

  // Members are initialised in the order they are declared, so this order is also the order of the
  // boxes on the layer, which the tests compare.
  DGRect& turned;
  DGRect& flipped;
  DGRect& computed;
  std::vector<Placement> before;
};

TEST_F(UnGroupTest, PageGroupAndUnGroupKeepEveryMembersPlace) {
  ASSERT_NEAR(computed.GetWidth(), 40, 1e-3f);
  DGGroup* group = page.Group({&turned, &flipped, &computed});
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{group}));
  EXPECT_EQ(Children(*group), (std::vector<DGObject*>{&turned, &flipped, &computed}));
  EXPECT_TRUE(AllKept());

  // The lists compare pointers, so the same objects must come back, in their old order, not copies
  // of them.
  page.UnGroup(group);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{&turned, &flipped, &computed}));
  EXPECT_TRUE(AllKept());
}

TEST_F(UnGroupTest, UnGroupHandsTheMembersBackInASelection) {
  DGGroup* group = page.Group({&turned, &flipped, &computed});
  ASSERT_NE(group, nullptr);
  // The ID is taken beforehand, as the group no longer exists after the call and its pointer must
  // not be used.
  const unsigned long groupID = group->GetID();
  DGMulSel* selection = group->UnGroup();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(page.GetObjectByID(groupID), nullptr) << "the group is gone";
  EXPECT_EQ(selection->GetObjectList(), (std::vector<DGItem*>{&turned, &flipped, &computed}));
  EXPECT_EQ(selection->GetRefObj(), &turned);
  // The selected members are direct children of the layer already; the selection does not stand
  // between them and it.
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{&turned, &flipped, &computed}));
  EXPECT_TRUE(AllKept());
  selection->Release();
  EXPECT_FALSE(turned.IsSelFlag(DGItem::kSelSelected));
}

TEST_F(UnGroupTest, NestedGroupsComeApartOneLevelAtATime) {
  DGGroup* inner = page.Group({&turned, &flipped});
  ASSERT_NE(inner, nullptr);
  DGGroup* outer = page.Group({inner, &computed});
  ASSERT_NE(outer, nullptr);
  EXPECT_TRUE(AllKept());

  // Undoing the outer group must hand back the inner one whole, with its members still inside.
  page.UnGroup(outer);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{inner, &computed}));
  EXPECT_EQ(Children(*inner), (std::vector<DGObject*>{&turned, &flipped}));
  EXPECT_TRUE(AllKept());
  page.UnGroup(inner);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{&turned, &flipped, &computed}));
  EXPECT_TRUE(AllKept());
}

TEST_F(UnGroupTest, GroupingAGroupWithItsOwnMemberStaysFinite) {
  DGGroup* inner = page.Group({&turned, &flipped});
  ASSERT_NE(inner, nullptr);
  // The list names the inner group twice and also a box within it. Taken literally, that could
  // make a group its own ancestor, and a walk up the parents would never end.
  DGGroup* outer = page.Group({inner, &turned, inner});
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(inner->GetParent(), outer);
  EXPECT_FALSE(inner->IsAncestor(inner));
  page.UnGroup(outer);
  page.UnGroup(inner);
  EXPECT_EQ(turned.GetParent(), layer);
  EXPECT_TRUE(AllKept());
}

TEST_F(UnGroupTest, BadInputChangesNothing) {
  EXPECT_EQ(page.Group({}), nullptr);
  EXPECT_EQ(page.Group({nullptr}), nullptr);
  page.UnGroup(nullptr);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{&turned, &flipped, &computed}));

  // A single member is enough for a group; the lock then has to stop both ways of ungrouping.
  DGGroup* locked = page.Group({&turned});
  ASSERT_NE(locked, nullptr);
  locked->GetProtectionSheet().LockFlag(DGProtectionSheetU::kLockGroup);
  page.UnGroup(locked);
  EXPECT_EQ(turned.GetParent(), locked);
  EXPECT_EQ(locked->UnGroup(), nullptr);
  EXPECT_EQ(turned.GetParent(), locked);

  // A group whose type carries an extra bit is not one the page takes apart, so its member stays
  // inside.
  auto* otherKind = new DGGroup(static_cast<DGObject_Type>(eObjGroup | 0x1));
  layer->AppendChild(otherKind, true);
  std::vector<DGItem*> members = {&flipped};
  otherKind->InitGroupObject(members);
  page.UnGroup(otherKind);
  EXPECT_EQ(flipped.GetParent(), otherKind);

  // This group lives on the stack and belongs to no page, so neither call may delete it.
  DGGroup loose;
  page.UnGroup(&loose);
  EXPECT_EQ(loose.UnGroup(), nullptr);
}

TEST_F(UnGroupTest, GroupingNeedsAnActiveLayer) {
  // Without an active layer there is nowhere to put a group, and the box must not have left its
  // own layer by the time the call gives up.
  DGPage bare(nullptr);
  EXPECT_EQ(bare.Group({&turned}), nullptr);
  EXPECT_EQ(turned.GetParent(), layer);
}

}  // namespace
