/*
 * Checks how selection and lock bits are set, cleared and looked up across related items. Two
 * relations matter: the parent and child tree that groups use, and the SubLevel and SuperLevel IDs
 * that OrgChart fills in. The IDs mean something only through a page, so an item without one marks
 * just itself. Another test counts repaint requests from a view to tell which selection changes
 * ask for a redraw. The last test asks where an item stands among its groups.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/connect/DGConnectLine.h"
#include "model/core/tests/ItemGeometrySupport.h"
#include "model/document/DGDocument.h"
#include "model/testing/HeadlessView.h"
#include "model/text/DGText.h"

namespace {

// Both ways of asking for a repaint raise one counter, so a test does not depend on which of them
// an item uses.
class CountingView : public HeadlessView {
 public:
  void ViewInvalidateShapes(Gdiplus::RectF, bool, bool, bool) override { ++repaints; }
  void ViewInvalidateClient(unsigned, bool, bool) override { ++repaints; }
  int repaints = 0;
};

TEST(ItemSelectionTest, SelectionBitsOnTheItemAndItsTree) {
  PageWithLayer page;
  TestItem& group = page.Add(nullptr, eObjGroup);
  TestItem& member = page.Add(&group);
  group.AddSelFlag(0x4, false);
  EXPECT_EQ(member.GetSelFlag(), 0u);
  // The second argument carries the bits to the children. The group now holds 0x4 | 0x10 = 0x14,
  // while the member has just the 0x10 that was spread.
  group.AddSelFlag(0x10, true);
  EXPECT_EQ(group.GetSelFlag(), 0x14u);
  EXPECT_EQ(member.GetSelFlag(), 0x10u);
  group.AddSelFlag(0, true);  // changes nothing, still walks
  EXPECT_EQ(member.GetSelFlag(), 0x10u);
  group.RemoveSelFlag(0x14, true);
  EXPECT_EQ(group.GetSelFlag() | member.GetSelFlag(), 0u);
}

TEST(ItemSelectionTest, SelectingRepaintsDimensionTextsInFloorPlanMode) {
  DGDocument document;
  CountingView view;
  // The view is set before the page is built, and the item reaches it through layer, page and
  // document, which the check on GetDGView confirms before any repaint is counted.
  document.SetDGView(&view);
  DGPage page(&document);
  auto* layer = new TestItem(eObjLayer);
  page.AppendChild(layer, true);
  auto* item = new TestItem;
  layer->AppendChild(item, true);
  auto text = std::make_unique<DGText>(item);
  text->SetTextMode(DGText::kModeFollowWidth);
  item->GetTextSheet().AppendText(std::move(text));
  EXPECT_EQ(item->GetDGView(), &view);

  item->AddSelFlag(0x3, false);  // exactly the selected bit only
  EXPECT_EQ(view.repaints, 0);
  // The bit 0x1 is already set by the call before, yet this one repaints: what counts is the
  // argument, not whether the flags change.
  item->AddSelFlag(0x1, false);
  EXPECT_EQ(view.repaints, 1);
  item->RemoveSelFlag(0x3, false);  // any combination holding it
  EXPECT_EQ(view.repaints, 2);
  page.SetHpDispMode(1);
  item->AddSelFlag(0x1, false);
  EXPECT_EQ(view.repaints, 2);
}

// An organisational chart: root -> a, b (joined by connectors), a -> c.
struct OrgChart : PageWithLayer {
  OrgChart() {
    Link(root, lineA, a);
    Link(root, lineB, b);
    Link(a, lineC, c);
  }
  // Connectors and shapes share one list of IDs, connector first, while the way up is a single ID.
  void Link(TestItem& super, TestItem& line, TestItem& sub) {
    super.GetMiscSheet().SubLevel.push_back(static_cast<int>(line.GetID()));
    super.GetMiscSheet().SubLevel.push_back(static_cast<int>(sub.GetID()));
    sub.GetMiscSheet().SuperLevel = static_cast<int>(super.GetID());
  }
  TestItem& root = Add();
  TestItem& a = Add();
  TestItem& b = Add();
  TestItem& c = Add();
  TestItem& lineA = Add(nullptr, eObjConnectLine);
  TestItem& lineB = Add(nullptr, eObjConnectLine);
  TestItem& lineC = Add(nullptr, eObjConnectLine);
};

TEST(ItemSelectionTest, HierarchyMarksSpreadDownAndClimbUp) {
  OrgChart chart;
  // The last argument leaves the connectors out; passing false further down marks lineC as well.
  // Removal has no such choice and clears connectors too, which is why lineB is marked by hand
  // first.
  chart.root.AddLvSelFlag(0x800, false, true);
  for (TestItem* shape : {&chart.root, &chart.a, &chart.b, &chart.c}) EXPECT_TRUE(shape->IsSelFlag(0x800));
  for (TestItem* line : {&chart.lineA, &chart.lineB, &chart.lineC}) EXPECT_FALSE(line->IsSelFlag(0x800));
  chart.lineB.AddSelFlag(0x800, false);
  chart.root.RemoveLvSelFlag(0x800, false);
  for (TestItem* item : {&chart.root, &chart.a, &chart.c, &chart.lineB}) EXPECT_FALSE(item->IsSelFlag(0x800));

  // Climbing follows SuperLevel from c to a to root, so the sibling branch b is never reached.
  chart.c.AddLvSelFlag(0x20, true, true);
  EXPECT_TRUE(chart.root.IsSelFlag(0x20));
  EXPECT_FALSE(chart.b.IsSelFlag(0x20));
  chart.root.AddLvSelFlag(0x40, false, false);
  EXPECT_TRUE(chart.lineC.IsSelFlag(0x40));
  // Clearing upward stops at an item that no longer has the bits.
  chart.a.RemoveSelFlag(0x20, false);
  // The walk clears c, finds a without the bit and ends there, so root keeps its mark.
  chart.c.RemoveLvSelFlag(0x20, true);
  EXPECT_TRUE(chart.root.IsSelFlag(0x20));
}

TEST(ItemSelectionTest, HierarchyMarksEndOnACycleFromADamagedFile) {
  OrgChart chart;
  // The hierarchy links come from files: a chart whose links run in a
  // circle, and a shape listed as its own sub-shape and super-shape.
  chart.root.GetMiscSheet().SuperLevel = static_cast<int>(chart.c.GetID());
  // Here c lists root with no connector before it, so the way down from a runs through c and root
  // to b and back to a. That detour is how b gets its mark.
  chart.c.GetMiscSheet().SubLevel = {static_cast<int>(chart.root.GetID()), static_cast<int>(chart.c.GetID())};
  // With zero bits no item ever looks marked, so a walk cannot rely on the flags to know where it
  // has been.
  for (unsigned bits : {0x800u, 0u}) {
    chart.a.AddLvSelFlag(bits, false, true);
    chart.a.AddLvSelFlag(bits, true, true);
  }
  for (TestItem* shape : {&chart.root, &chart.a, &chart.b, &chart.c}) EXPECT_TRUE(shape->IsSelFlag(0x800));
  EXPECT_FALSE(chart.lineA.IsSelFlag(0x800));
  chart.a.RemoveLvSelFlag(0x800, false);
  for (TestItem* shape : {&chart.root, &chart.a, &chart.b, &chart.c}) EXPECT_FALSE(shape->IsSelFlag(0x800));
}

TEST(ItemSelectionTest, WithoutAPageOnlyTheItemIsMarked) {
  TestItem item;
  // The IDs name items that nothing can look up without a page, so the walks end at once with 0x8
  // | 0x10 = 0x18 here.
  item.GetMiscSheet().SuperLevel = 5;
  item.GetMiscSheet().SubLevel = {6, 7};
  item.AddLvSelFlag(0x8, true, true);
  item.AddLvSelFlag(0x10, false, true);
  EXPECT_EQ(item.GetSelFlag(), 0x18u);
  item.RemoveLvSelFlag(0x18, false);
  EXPECT_EQ(item.GetSelFlag(), 0u);
  EXPECT_EQ(item.GetDGView(), nullptr);
}

TEST(ItemSelectionTest, LocksAndMarksAreLookedUpTheGroupChain) {
  PageWithLayer page;
  page.Layer().SetLockFlag(0x1);  // the layer is not part of the chain
  page.Layer().AddSelFlag(0x4, false);
  TestItem& outer = page.Add(nullptr, eObjGroup);
  TestItem& inner = page.Add(&outer, eObjGroup);
  TestItem& member = page.Add(&inner);
  EXPECT_FALSE(member.IsLockFrom(0x1));
  EXPECT_FALSE(member.IsSelChild(0x4));
  // One value serves both questions: 0x10 for IsLockFrom and 0x8000 for IsLockGrpFormat. Both are
  // found two levels above the member.
  outer.SetLockFlag(0x8010);
  outer.AddSelFlag(0x4, false);
  EXPECT_TRUE(member.IsLockFrom(0x10));
  EXPECT_TRUE(member.IsSelChild(0x4));
  EXPECT_TRUE(member.IsLockGrpFormat(0x8000));
  inner.AddSelFlag(DGItem::kSelSelected, false);
  EXPECT_FALSE(member.IsLockGrpFormat(0x8000));  // the selected group ends the walk
  member.SetLockFlag(0x8000);
  member.AddSelFlag(DGItem::kSelSelected, false);
  EXPECT_FALSE(member.IsLockGrpFormat(0x8000));  // a selected item is never locked
}

// GetEmtpyParent climbs while each group holds a single child and gives the outermost such group.
// That is outer at first, inner once outer has a second child, and null once inner has one.
// GetTopParent stops below the layer.
TEST(ItemSelectionTest, TreeQueries) {
  PageWithLayer page;
  TestItem& alone = page.Add();
  TestItem& outer = page.Add(nullptr, eObjGroup);
  TestItem& inner = page.Add(&outer, eObjGroup);
  TestItem& member = page.Add(&inner);
  EXPECT_FALSE(alone.IsGrouped());
  EXPECT_TRUE(member.IsGrouped());
  EXPECT_EQ(alone.GetTopParent(), &alone);
  EXPECT_EQ(member.GetTopParent(), &outer);
  EXPECT_EQ(alone.GetEmtpyParent(), nullptr);
  EXPECT_EQ(member.GetEmtpyParent(), &outer);
  page.Add(&outer);  // the outer group holds more than the inner one now
  EXPECT_EQ(member.GetEmtpyParent(), &inner);
  inner.GetTextSheet().AppendText(std::make_unique<DGText>(&inner));  // an empty text does not count
  EXPECT_EQ(member.GetEmtpyParent(), &inner);

  EXPECT_FALSE(outer.IncludeConnectLine());
  // The connector sits in the inner group, so the question asked of outer has to look through
  // nested groups.
  inner.AppendChild(new DGConnectLine, true);
  EXPECT_TRUE(outer.IncludeConnectLine());
  EXPECT_EQ(member.GetEmtpyParent(), nullptr);
}

}  // namespace
