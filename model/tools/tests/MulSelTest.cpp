// The multiple selection: the operate rectangle, stacking order, the
// reference member, temporary selections, hit tests, grouping and its
// record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/geometry/DGGroup.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/SelectionTestSupport.h"

using Gdiplus::PointF;

namespace {

// Masks the selection flags down to the bits a multiple selection sets on its members, so other
// bits in the same word do not disturb the comparisons.
constexpr unsigned kMemberBits = DGMulSel::kSelMemberBits;
// The first member added carries this mark, the later ones the secondary mark; both also count as
// selected.
constexpr unsigned kReference = DGItem::kSelSelected | DGMulSel::kSelReference;
constexpr unsigned kSecondary = DGItem::kSelSelected | DGMulSel::kSelSecondary;

class MulSelTest : public LayerPageTest {
 protected:
  // A lasting selection hanging from the layer, as the selection tool makes it.
  DGMulSel* NewSelection() {
    // Created on the heap and ended by Release, unlike the temporary selections the tests keep on
    // the stack. The layer as parent matters for grouping, which does nothing without one.
    auto* selection = new DGMulSel(&page, 0.0f, false);
    selection->SetParent(layer);
    return selection;
  }
};

// The members cover 0 to 250 by 0 to 150, which is the outline. The operate rectangle is 30 larger
// each way, 280 by 180, and its pin stays at the middle (125, 75), so the margin is 15 on every
// side.
TEST_F(MulSelTest, OperateRectangleHoldsTheMembersWithAMargin) {
  DGRect& a = AddRect(PointF(0, 0), PointF(100, 50));
  DGRect& b = AddRect(PointF(200, 100), PointF(250, 150));
  DGMulSel* selection = NewSelection();
  selection->AddSubObj(&a);
  selection->AddSubObj(&b);
  EXPECT_FLOAT_EQ(selection->GetDGAngle().ResultFloat(), 0);
  EXPECT_NEAR(selection->GetWidth(), 280, 1e-3f);
  EXPECT_NEAR(selection->GetHeight(), 180, 1e-3f);
  EXPECT_TRUE(PointNear(selection->GetGlobalPin(), PointF(125, 75))) << "pin";
  const Gdiplus::RectF outline = selection->GetOutline();
  EXPECT_NEAR(outline.Width, 250, 1e-3f);
  EXPECT_NEAR(outline.Height, 150, 1e-3f);
  selection->Release();
}

// While it lives, a lasting selection can be found on the page under its fixed ID. Release has to
// undo both this and the marks on the members, or the page would still name a selection that is
// gone.
TEST_F(MulSelTest, LastingSelectionMarksMembersAndBindsItself) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  DGMulSel* selection = NewSelection();
  EXPECT_EQ(page.GetObjectByID(DGMulSel::kSelectionID), selection);
  EXPECT_EQ(selection->GetNameU8(), "Selection");
  selection->AddSubObj(&a);
  selection->AddSubObj(&b);
  EXPECT_EQ(a.GetSelFlag() & kMemberBits, kReference);
  EXPECT_EQ(b.GetSelFlag() & kMemberBits, kSecondary);
  EXPECT_EQ(selection->GetRefObj(), &a);
  selection->Release();
  EXPECT_EQ(a.GetSelFlag() & kMemberBits, 0u);
  EXPECT_EQ(b.GetSelFlag() & kMemberBits, 0u);
  EXPECT_EQ(page.GetObjectByID(DGMulSel::kSelectionID), nullptr);
}

// The members are added top, bottom, middle, one at a time and as a list, and must still be listed
// from the bottom up.
TEST_F(MulSelTest, MembersFollowTheStackingOrder) {
  DGRect& bottom = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& middle = AddRect(PointF(20, 0), PointF(30, 10));
  DGRect& top = AddRect(PointF(40, 0), PointF(50, 10));
  DGMulSel selection(&page, true);
  selection.AddSubObj(&top);
  selection.AddSubObj(&bottom);
  selection.AddSubObjs({&middle});
  EXPECT_EQ(selection.GetObjectList(), (std::vector<DGItem*>{&bottom, &middle, &top}));
  EXPECT_EQ(selection.GetCount(), 3);
}

// The numbers are positions in the list of shapes the test builds, 0 to 5.
struct FilingCase {
  const char* name;
  std::vector<int> members;  // shapes added one at a time first
  std::vector<int> items;    // shapes then added together
};

// Adding one at a time serves as the yardstick, so the cases need no expected order of their own.
class MulSelFilingTest : public MulSelTest, public ::testing::WithParamInterface<FilingCase> {};

// Items added together stand among the members as they would had they been
// added one at a time. Shapes 0 to 4 lie on the layer in that order; shape
// 5 lies in a group on top of them.
TEST_P(MulSelFilingTest, ItemsAddedTogetherStandAsWhenAddedOneAtATime) {
  std::vector<DGItem*> shapes;
  for (int i = 0; i < 5; ++i) shapes.push_back(&AddRect(PointF(i * 20.0f, 0), PointF(i * 20.0f + 10, 10)));
  auto* group = new DGGroup;
  layer->AppendChild(group, true);
  // The shape in the group has a different parent from the others, so its place cannot be told
  // from one row of siblings alone. The cases with 5 in them depend on this.
  shapes.push_back(&AddRect(PointF(0, 20), PointF(10, 30), group));
  DGMulSel together(&page, true);
  DGMulSel oneAtATime(&page, true);
  std::vector<DGItem*> items;
  // Both selections start with the same members, added in the same way, so a difference at the end
  // comes from the items added together.
  for (int i : GetParam().members) {
    together.AddSubObj(shapes[static_cast<size_t>(i)]);
    oneAtATime.AddSubObj(shapes[static_cast<size_t>(i)]);
  }
  for (int i : GetParam().items) {
    items.push_back(shapes[static_cast<size_t>(i)]);
    oneAtATime.AddSubObj(shapes[static_cast<size_t>(i)]);
  }
  together.AddSubObjs(items);
  EXPECT_EQ(together.GetObjectList(), oneAtATime.GetObjectList());
}

// The cases cover an empty selection, items below, between and above the members, an item given
// twice, and items or members from both the layer and the group.
INSTANTIATE_TEST_SUITE_P(
    Orders, MulSelFilingTest,
    ::testing::Values(FilingCase{"ScrambledIntoNone", {}, {4, 1, 3, 0}},
                      FilingCase{"BetweenMembers", {1, 3}, {4, 0, 2}}, FilingCase{"AboveEveryMember", {0, 1}, {3, 2}},
                      FilingCase{"Repeated", {2}, {3, 2, 3, 0}}, FilingCase{"OfTwoChains", {1}, {5, 3, 0}},
                      FilingCase{"AmongMembersOfTwoChains", {5, 2}, {4, 1}}),
    [](const ::testing::TestParamInfo<FilingCase>& table) { return std::string(table.param.name); });

// RemoveSubObj returns an item only when one member would be left: the selection then empties
// itself and hands back that member, so the caller can select it alone. In all other cases, also
// for a non-member or null, it returns null.
TEST_F(MulSelTest, RemovingHandsOnTheReferenceAndDissolvesAPair) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  DGRect& c = AddRect(PointF(40, 0), PointF(50, 10));
  DGMulSel* selection = NewSelection();
  selection->AddSubObjs({&a, &b, &c});
  ASSERT_EQ(selection->GetRefObj(), &a);

  EXPECT_EQ(selection->RemoveSubObj(&a), nullptr);
  // The reference mark passes to the next member, as a selection that lasts must keep one.
  EXPECT_EQ(selection->GetRefObj(), &b);
  EXPECT_EQ(a.GetSelFlag() & kMemberBits, 0u);
  EXPECT_EQ(selection->RemoveSubObj(&a), nullptr) << "no longer a member";
  EXPECT_EQ(selection->RemoveSubObj(nullptr), nullptr);

  // Two members are left here, so taking out c dissolves the selection and returns b. The marks of
  // both are cleared, also that of b, which was not the one removed.
  EXPECT_EQ(selection->RemoveSubObj(&c), &b);
  EXPECT_EQ(selection->GetCount(), 0);
  EXPECT_EQ(b.GetSelFlag() & kMemberBits, 0u);
  EXPECT_EQ(c.GetSelFlag() & kMemberBits, 0u);
  selection->Release();
}

TEST_F(MulSelTest, TemporarySelectionNeverTouchesSelectionFlags) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  DGRect& c = AddRect(PointF(40, 0), PointF(50, 10));
  // One item is marked before the temporary selection sees it. This shows that such a selection
  // does not clear marks either, where unmarked items alone would show only that it sets none.
  a.AddSelFlag(kReference, false);
  {
    auto selection = std::make_unique<DGMulSel>(&page, true);
    EXPECT_EQ(page.GetObjectByID(DGMulSel::kSelectionID), nullptr);
    selection->AddSubObjs({&a, &b});
    selection->AddSubObj(&c);
    EXPECT_EQ(selection->RemoveSubObj(&b), nullptr);
    // The selection frees itself and is then destroyed at the end of the block. The flags are
    // checked after both.
    selection->FreeSelf();
  }
  EXPECT_EQ(a.GetSelFlag() & kMemberBits, kReference);
  EXPECT_EQ(b.GetSelFlag() & kMemberBits, 0u);
  EXPECT_EQ(c.GetSelFlag() & kMemberBits, 0u);
}

// IsSubObject also looks inside member groups, while IsSubShape accepts only the members
// themselves. The shape in the group is the one item on which the two differ.
TEST_F(MulSelTest, HitsFindTheTopmostMemberAndMembersInsideGroups) {
  DGRect& lower = AddRect(PointF(0, 0), PointF(40, 20));
  // Same place and size as the lower box but added later, so only the stacking order decides which
  // one is hit.
  DGRect& upper = AddRect(PointF(0, 0), PointF(40, 20));
  auto* group = page.Group({&AddRect(PointF(100, 0), PointF(110, 10))});
  ASSERT_NE(group, nullptr);
  DGItem* inside = group->GetFirstChild()->ObjToItem();
  DGMulSel selection(&page, true);
  selection.AddSubObjs({&lower, &upper, group});
  // On the boxes' common stroke: new boxes have no fill.
  EXPECT_EQ(selection.GetSubObjectAt(PointF(0, 10)), &upper);
  EXPECT_TRUE(selection.IsPtOnObj(PointF(0, 10), false));
  EXPECT_EQ(selection.GetSubObjectAt(PointF(70, 10)), nullptr);
  EXPECT_TRUE(selection.IsSubObject(inside));
  EXPECT_FALSE(selection.IsSubShape(inside));
  EXPECT_TRUE(selection.IsSubShape(group));
  EXPECT_FALSE(selection.IsSubObject(nullptr));
}

// The third box lies above the two members at first. The group comes after it in the layer, so
// grouping moves the members up to the top and keeps their order inside.
TEST_F(MulSelTest, GroupingPutsTheMembersIntoANewGroupOnTop) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  DGRect& other = AddRect(PointF(50, 0), PointF(60, 10));
  DGMulSel* selection = NewSelection();
  selection->AddSubObjs({&a, &b});
  DGGroup* group = selection->Group();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{&other, group}));
  EXPECT_EQ(Children(*group), (std::vector<DGObject*>{&a, &b}));
  EXPECT_EQ(a.GetSelFlag() & kMemberBits, 0u);
  // The box spans 20 to 30 by 0 to 10, so its pin is (25, 5) on the page. Having the group as its
  // new parent must not shift it.
  EXPECT_TRUE(PointNear(b.GetGlobalPin(), PointF(25, 5))) << "member pin";
  EXPECT_EQ(page.GetObjectByID(group->GetID()), group);
}

// This selection was never given a parent, so there is no layer to put a group into. It has to
// give up before it touches the members or the layer.
TEST_F(MulSelTest, GroupingWithoutALayerChangesNothing) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  DGMulSel selection(&page, true);
  selection.AddSubObjs({&a, &b});
  EXPECT_EQ(selection.Group(), nullptr);
  EXPECT_EQ(Children(*layer), (std::vector<DGObject*>{&a, &b}));
  EXPECT_EQ(selection.GetCount(), 2);
}

TEST_F(MulSelTest, RecordListsEveryMemberWithoutAnIdOfItsOwn) {
  DGMulSel selection(&page, true);
  std::vector<std::string> ids;
  for (float x : {0.0f, 20.0f, 40.0f}) {
    DGRect& box = AddRect(PointF(x, 0), PointF(x + 10, 10));
    selection.AddSubObj(&box);
    // The IDs are collected in stacking order, which is also the order in which the record lists
    // the members.
    ids.push_back(std::to_string(box.GetID()));
  }
  // The document owns the memory of its nodes, so it must live for as long as the nodes and
  // attributes are read.
  rapidxml::xml_document<> document;
  rapidxml::xml_node<>* items = document.allocate_node(rapidxml::node_element, "Items");
  document.append_node(items);
  selection.SaveTo(items, 0);
  // Names and values written are sized, not terminated.
  const auto text = [](const rapidxml::xml_base<>* part, bool name) {
    return name ? std::string(part->name(), part->name_size()) : std::string(part->value(), part->value_size());
  };
  ASSERT_NE(items->first_attribute("Type"), nullptr);
  EXPECT_EQ(text(items->first_attribute("Type"), false), "Selection");
  EXPECT_EQ(items->first_attribute("ID"), nullptr);
  std::vector<std::string> written;
  for (auto* child = items->first_node(); child; child = child->next_sibling()) {
    EXPECT_EQ(text(child, true), "Shape");
    const auto* id = child->first_attribute("ID");
    // A shape without an ID gives an empty string, so the comparison below fails instead of a null
    // pointer being read.
    written.push_back(id ? text(id, false) : "");
  }
  EXPECT_EQ(written, ids);
}

TEST_F(MulSelTest, ItemsWithoutASiblingChainAreNotAdded) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  auto* group = page.Group({&AddRect(PointF(100, 0), PointF(110, 10))});
  ASSERT_NE(group, nullptr);
  DGItem* inside = group->GetFirstChild()->ObjToItem();
  // This box has no parent at all and stays owned by the test; the next one hangs directly from
  // the page, outside any layer, and belongs to the page. Neither has a place among the items of a
  // layer or group.
  const auto loose = std::make_unique<DGRect>();
  auto* onPage = new DGRect;
  page.AppendChild(onPage, true);
  auto* pageless = new DGMulSel(nullptr, false);
  pageless->AddSubObj(loose.get());
  // The usable items are given out of order and mixed with one that must be refused. They are
  // still sorted: a before b by their places on the layer, then the shape of the group that lies
  // above both.
  pageless->AddSubObjs({onPage, &b, inside, &a});
  EXPECT_EQ(pageless->GetObjectList(), (std::vector<DGItem*>{&a, &b, inside}))
      << "the layer and the group tell the places";
  EXPECT_EQ(loose->GetSelFlag() & kMemberBits, 0u);
  EXPECT_EQ(onPage->GetSelFlag() & kMemberBits, 0u);
  pageless->Release();
}

// The same call is made on a temporary and on a lasting selection, so the reference member is the
// only difference. Without one the lock word of the first box stays 0.
TEST_F(MulSelTest, LockWordsGoToEveryMemberAndOnlyWithAReference) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& b = AddRect(PointF(20, 0), PointF(30, 10));
  {
    DGMulSel temporary(&page, true);
    temporary.AddSubObjs({&a, &b});
    temporary.SetLockFlag(DGProtectionSheetU::kLockRotate);
  }
  EXPECT_EQ(a.GetLockFlag(), 0u);
  DGMulSel* selection = NewSelection();
  selection->AddSubObjs({&a, &b});
  selection->SetLockFlag(DGProtectionSheetU::kLockRotate);
  EXPECT_EQ(a.GetLockFlag(), DGProtectionSheetU::kLockRotate);
  EXPECT_EQ(b.GetLockFlag(), DGProtectionSheetU::kLockRotate);
  selection->Release();
}

// The look-up by ID goes as deep as the one by pointer: a member, a shape inside a member group,
// and a box outside the selection.
TEST_F(MulSelTest, IdsAreFoundInMembersAndBelowThem) {
  DGRect& a = AddRect(PointF(0, 0), PointF(10, 10));
  auto* group = page.Group({&AddRect(PointF(100, 0), PointF(110, 10))});
  ASSERT_NE(group, nullptr);
  DGRect& other = AddRect(PointF(50, 0), PointF(60, 10));
  DGMulSel selection(&page, true);
  selection.AddSubObjs({&a, group});
  EXPECT_TRUE(selection.IsSubObject(a.GetID()));
  EXPECT_TRUE(selection.IsSubObject(group->GetFirstChild()->GetID()));
  EXPECT_FALSE(selection.IsSubObject(other.GetID()));
}

// Members without usable transforms and very many members: every
// operation ends and leaves finite values where it started from finite
// ones.
TEST_F(MulSelTest, HugeSelectionsAndBrokenMembersEnd) {
  constexpr int kCount = 10000;
  std::vector<DGItem*> items;
  // Rows of 100 boxes, 20 apart. The row comes from an integer division, so box 9999 stands at
  // column 99 and row 99, at (1980, 1980).
  for (int i = 0; i < kCount; ++i)
    items.push_back(
        &AddRect(PointF(i % 100 * 20.0f, i / 100 * 20.0f), PointF(i % 100 * 20.0f + 10, i / 100 * 20.0f + 10)));
  DGRect& broken = AddRect(PointF(0, 0), PointF(10, 10));
  // The last member gets a NaN pin and an infinite width, which would spread through sums and
  // through minimum and maximum searches if they were taken in. It is added to the selection like
  // the others and counted.
  broken.GetDGParentPin().X.SetResultFloat(std::numeric_limits<float>::quiet_NaN());
  broken.GetDGWidth().SetResultFloat(std::numeric_limits<float>::infinity());
  broken.UpdateTransform();
  items.push_back(&broken);
  DGMulSel* selection = NewSelection();
  selection->AddSubObjs(items);
  ASSERT_EQ(selection->GetCount(), kCount + 1);
  // The first box made is the lowest on the layer, so it stays at the front however many members
  // are filed.
  EXPECT_EQ(selection->GetObjectList().front(), items.front()) << "stacking order";
  selection->Move(5, 5, false);
  selection->Rotate(45);
  selection->ScaleOffset(100, 100, 14);
  selection->FlipX();
  selection->AlignLeft();
  selection->AlignSameHorizontalSpace(eDistHorizontalGaps);
  selection->AlignSameVerticalSpace(eDistMiddles);
  selection->AlignSameSize();
  // Works out the rectangle anew from all members after the edits, so the finite width below shows
  // that the broken member did not enter into it.
  selection->ResetOperateRect();
  EXPECT_TRUE(std::isfinite(items.front()->GetGlobalPin().X));
  EXPECT_TRUE(std::isfinite(selection->GetWidth()));
  selection->Release();
}

}  // namespace
