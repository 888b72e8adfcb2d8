// The super/sub-shape tree: the top of a tree and the sub-shapes of
// mind-map and org-chart kinds, over damaged trees as files may hold them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGPage.h"
#include "model/testing/PageWithLayer.h"

namespace {

// Trees are built by writing shape IDs straight into SubLevel and SuperLevel, then walked two
// ways: upward with GetTopLvShape and downward with GetmmSubShapes. Attach fills both directions
// at once; the damaged cases then overwrite one side, so that the links disagree, lead nowhere or
// run in circles. SubsOf and Ids turn found items into IDs, so an expected list shows the order of
// the walk as well as its members.
constexpr int kMember = 20;

class ItemHierarchyTest : public ::testing::Test {
 protected:
  TestItem& AddShape(int kind = kMember) {
    TestItem& item = page.Add();
    item.GetMiscSheet().SetShapeType(kind);
    return item;
  }
  // Joins sub under super as the layouts find it: the connector's ID, then
  // the sub-shape's.
  static void Attach(DGItem& super, DGItem& sub, int connectorID = 0) {
    // A connector ID of 0 stands for no connector. Otherwise it goes in front of the sub-shape, so
    // the list holds pairs and the walks have to tell the two apart.
    if (connectorID) super.GetMiscSheet().SubLevel.push_back(connectorID);
    super.GetMiscSheet().SubLevel.push_back(Id(sub));
    sub.GetMiscSheet().SuperLevel = Id(super);
  }
  static int Id(const DGItem& item) { return static_cast<int>(item.GetID()); }
  static std::vector<int> Ids(const std::vector<DGItem*>& items) {
    std::vector<int> ids;
    for (const DGItem* item : items) ids.push_back(Id(*item));
    return ids;
  }
  // Starts from an empty list for each call, because GetmmSubShapes appends and passes over items
  // that are already in the list.
  std::vector<int> SubsOf(const DGItem& item, bool recursive, bool skipHidden, bool skipFlagged) {
    std::vector<DGItem*> subs;
    item.GetmmSubShapes(subs, recursive, skipHidden, skipFlagged);
    return Ids(subs);
  }

  PageWithLayer page;
};

TEST_F(ItemHierarchyTest, TopIsTheHighestAncestorBelowAHiddenOne) {
  TestItem& root = AddShape();
  TestItem& middle = AddShape();
  TestItem& leaf = AddShape();
  Attach(root, middle);
  Attach(middle, leaf);
  EXPECT_EQ(leaf.GetTopLvShape(), &root);
  EXPECT_EQ(root.GetTopLvShape(), &root);
  // A TogglerID hides the shape just as HideShape does below. The climb stops under a hidden
  // ancestor, so leaf becomes its own top although root is still shown.
  middle.GetMiscSheet().TogglerID = Id(root);  // collapsed away
  EXPECT_EQ(leaf.GetTopLvShape(), &leaf);
  middle.GetMiscSheet().TogglerID = 0;
  root.GetMiscSheet().HideShape.SetResultBoolForce(true);
  EXPECT_EQ(leaf.GetTopLvShape(), &middle);
}

TEST_F(ItemHierarchyTest, TopStopsWhereTheSuperIDNoLongerResolves) {
  TestItem& middle = AddShape();
  TestItem& leaf = AddShape();
  Attach(middle, leaf);
  // No shape here has the ID 9999, so the climb ends at the last shape that was found.
  middle.GetMiscSheet().SuperLevel = 9999;
  EXPECT_EQ(leaf.GetTopLvShape(), &middle);
  leaf.GetMiscSheet().SuperLevel = 9999;
  EXPECT_EQ(leaf.GetTopLvShape(), &leaf);
  // The layer is no shape of a tree, whatever a file says.
  ASSERT_NE(page.Layer().GetID(), 0u);
  leaf.GetMiscSheet().SuperLevel = Id(page.Layer());
  EXPECT_EQ(leaf.GetTopLvShape(), &leaf);
  // Giving the layer a kind that is otherwise collected shows that it is left out for being a
  // layer, not for its kind.
  page.Layer().GetMiscSheet().SetShapeType(kMember);
  middle.GetMiscSheet().SubLevel = {Id(page.Layer())};
  EXPECT_TRUE(SubsOf(middle, true, false, false).empty());
}

TEST_F(ItemHierarchyTest, TopOfASuperCycleEndsBeforeTheRepeat) {
  TestItem& a = AddShape();
  TestItem& b = AddShape();
  TestItem& c = AddShape();
  Attach(a, b);
  Attach(b, c);
  // The super links now run c, b, a and back to c. The climb from c ends at a, since the next step
  // would return to the start.
  a.GetMiscSheet().SuperLevel = Id(c);
  EXPECT_EQ(c.GetTopLvShape(), &a);
  c.GetMiscSheet().SuperLevel = Id(c);
  EXPECT_EQ(c.GetTopLvShape(), &c);
}

TEST_F(ItemHierarchyTest, TopOfALongChainNeedsNoDeepStack) {
  TestItem* top = &AddShape();
  TestItem* last = top;
  // At 20000 levels, one stack frame per level could exhaust the stack, so both walks have to cope
  // without recursing that deep. The start is not part of its own sub-shapes, which leaves exactly
  // 20000 with the last one added at the end.
  for (int i = 0; i < 20000; ++i) {
    TestItem& next = AddShape();
    Attach(*last, next);
    last = &next;
  }
  EXPECT_EQ(last->GetTopLvShape(), top);
  std::vector<DGItem*> subs;
  top->GetmmSubShapes(subs, true, true, true);
  EXPECT_EQ(subs.size(), 20000u);
  EXPECT_EQ(subs.back(), last);
}

TEST_F(ItemHierarchyTest, ItemWithoutPageHasNoHierarchy) {
  TestItem loose;
  // IDs are resolved through the page. Without one the sub list yields nothing, and the top is
  // null rather than the item itself.
  loose.GetMiscSheet().SubLevel = {1, 2};
  std::vector<DGItem*> subs;
  loose.GetmmSubShapes(subs, true, false, false);
  EXPECT_TRUE(subs.empty());
  EXPECT_EQ(loose.GetTopLvShape(), nullptr);
}

TEST_F(ItemHierarchyTest, SubShapesTakeTheHierarchyKindsDepthFirst) {
  TestItem& root = AddShape(15);
  TestItem& first = AddShape(16);
  TestItem& icon = AddShape(11);  // another kind: left out but descended into
  TestItem& deep = AddShape(17);
  TestItem& second = AddShape(23);
  TestItem& connector = AddShape(0);
  Attach(root, first, Id(connector));
  Attach(first, deep);
  Attach(root, icon);
  Attach(icon, second);
  root.GetMiscSheet().SubLevel.push_back(9999);  // resolves to nothing
  // Without recursion the icon is dropped and not looked into, so second is missing here.
  EXPECT_EQ(SubsOf(root, false, true, true), (std::vector<int>{Id(first)}));
  // The branch of first is finished before its sibling icon is entered, hence deep comes before
  // second.
  EXPECT_EQ(SubsOf(root, true, true, true), (std::vector<int>{Id(first), Id(deep), Id(second)}));
}

TEST_F(ItemHierarchyTest, SkipOptionsHoldAtTheFirstLevelOnly) {
  TestItem& root = AddShape();
  TestItem& hidden = AddShape();
  TestItem& flagged = AddShape();
  TestItem& under = AddShape();
  TestItem& hiddenDeep = AddShape();
  Attach(root, hidden);
  Attach(root, flagged);
  Attach(hidden, under);
  Attach(hidden, hiddenDeep);
  hidden.GetMiscSheet().HideShape.SetResultBoolForce(true);
  // A DrillerID hides as well. This shape is missing from the recursive result below even though
  // skipHidden is false: under the first level hidden shapes are left out whatever the option
  // says.
  hiddenDeep.GetMiscSheet().DrillerID = Id(root);
  flagged.AddSelFlag(DGItem::kSelPassedOver, false);
  EXPECT_EQ(SubsOf(root, false, false, false), (std::vector<int>{Id(hidden), Id(flagged)}));
  EXPECT_EQ(SubsOf(root, false, true, false), (std::vector<int>{Id(flagged)}));
  EXPECT_EQ(SubsOf(root, false, false, true), (std::vector<int>{Id(hidden)}));
  EXPECT_EQ(SubsOf(root, true, false, false), (std::vector<int>{Id(hidden), Id(under), Id(flagged)}));
}

TEST_F(ItemHierarchyTest, SubShapesOfCyclesAndRepeatsComeOnce) {
  TestItem& a = AddShape();
  TestItem& b = AddShape();
  TestItem& c = AddShape();
  // Traced from a: b is taken, its entry a is the start and is passed over, and c is taken under
  // b. The later entries b and c are then repeats, which leaves b, c.
  a.GetMiscSheet().SubLevel = {Id(b), Id(a), Id(b), Id(c)};
  b.GetMiscSheet().SubLevel = {Id(a), Id(c)};
  c.GetMiscSheet().SubLevel = {Id(b), Id(a)};
  EXPECT_EQ(SubsOf(a, true, false, false), (std::vector<int>{Id(b), Id(c)}));
  std::vector<DGItem*> subs{&c};  // already listed: not again
  a.GetmmSubShapes(subs, false, false, false);
  EXPECT_EQ(Ids(subs), (std::vector<int>{Id(c), Id(b)}));
}

}  // namespace
