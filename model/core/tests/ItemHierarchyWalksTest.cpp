// Walks and edits of the super/sub-shape tree beside the top and the
// sub-shapes: the sub list's order, the level, the place among siblings,
// the connector between a shape and its super-shape, org-chart members,
// the area of a branch and the text export of a mind map, over damaged
// trees as files may hold them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/document/page/DGPage.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"

using Gdiplus::RectF;

namespace {

// Trees are written directly into SubLevel and SuperLevel of shapes on one page, and each test
// then runs a walk or an edit over them. Attach links both directions, while GlueEnd adds the
// page's own record of a glued connector, which the connector search needs beside the list. Many
// cases first check a sound tree and then break a link to show where the walk ends. Results are
// mostly compared as IDs, so the order counts too.
class HierarchyWalksTest : public ::testing::Test {
 protected:
  // The outline is set directly, so the area tests can place shapes freely without any layout.
  TestItem& Shape(int kind = 15, RectF outline = RectF(0, 0, 10, 10)) {
    TestItem& item = page.Add();
    item.GetMiscSheet().SetShapeType(kind);
    item.SetOutline(outline);
    return item;
  }
  TestItem& Connector() { return page.Add(nullptr, eObjConnectLine); }
  // Lists sub under super, after its connector when one is given.
  static void Attach(DGItem& super, DGItem& sub, const DGItem* connector = nullptr) {
    // The connector has to precede its sub-shape: the index tests count on this order, and the
    // connector search is tried both with it and against it.
    if (connector) super.GetMiscSheet().SubLevel.push_back(Id(*connector));
    super.GetMiscSheet().SubLevel.push_back(Id(sub));
    sub.GetMiscSheet().SuperLevel = Id(super);
  }
  // The connector's end glued to the shape, as the page records it.
  void GlueEnd(const DGItem& connector, const DGItem& shape) {
    // The connector is the side the record starts from and the shape is the side it points to.
    page.Page().AddConnect(DGConnect{connector.GetID(), shape.GetID(), "", "", DGConnectTo::kPartEnd, 101});
  }
  static int Id(const DGItem& item) { return static_cast<int>(item.GetID()); }
  static std::vector<int> Ids(const std::vector<DGItem*>& items) {
    std::vector<int> ids;
    for (const DGItem* item : items) ids.push_back(Id(*item));
    return ids;
  }
  static void SetText(DGItem& item, int blocks, const std::wstring& text) {
    // Adds only the blocks still lacking and writes into the last one asked for. A call with 2
    // therefore leaves the text of the first block as it was.
    for (int i = item.GetTextSheet().GetCount(); i < blocks; ++i)
      DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
    item.GetTextSheet().GetAt(blocks - 1)->CreateTextFromPlainText(text);
  }

  PageWithLayer page;
};

TEST_F(HierarchyWalksTest, SubShapesAreInsertedOnceBesideTheirSibling) {
  TestItem& owner = Shape();
  const int own = Id(owner);
  // Each row starts from the list 3, 4. Sibling -1 or an unknown 9 appends; 4 puts the new ID on
  // the side that before names. Sibling 0 and the owner's own ID both mean the front, whatever
  // before says. An ID already listed, or 0, changes nothing.
  struct Case {
    int id;
    int sibling;
    bool before;
    std::vector<int> list;
  } const cases[] = {
      {5, -1, true, {3, 4, 5}},  {5, 4, true, {3, 5, 4}}, {5, 4, false, {3, 4, 5}}, {5, 0, false, {5, 3, 4}},
      {5, own, true, {5, 3, 4}}, {5, 9, true, {3, 4, 5}}, {3, -1, true, {3, 4}},    {0, -1, true, {3, 4}},
  };
  for (const Case& c : cases) {
    // AddSubShape edits the list in place, so it is reset for each row.
    owner.GetMiscSheet().SubLevel = {3, 4};
    owner.AddSubShape(c.id, c.sibling, c.before);
    EXPECT_EQ(owner.GetMiscSheet().SubLevel, c.list) << c.id << " by " << c.sibling << " " << c.before;
  }
  // In an empty list the sibling cannot be found, and the new ID still goes in.
  owner.GetMiscSheet().SubLevel.clear();
  owner.AddSubShape(5, 4, true);
  EXPECT_EQ(owner.GetMiscSheet().SubLevel, (std::vector<int>{5}));
}

TEST_F(HierarchyWalksTest, LevelsCountResolvedAncestorsAndStopAtARepeat) {
  TestItem& root = Shape();
  TestItem& middle = Shape();
  TestItem& leaf = Shape();
  Attach(root, middle);
  Attach(middle, leaf);
  // The level is the number of steps up: leaf to middle to root makes 2.
  EXPECT_EQ(leaf.GetLevelIndex(), 2);
  EXPECT_EQ(root.GetLevelIndex(), 0);
  root.GetMiscSheet().SuperLevel = 9999;  // resolves to nothing
  EXPECT_EQ(leaf.GetLevelIndex(), 2);
  // From leaf the climb passes middle and root, then meets leaf again and stops. The two steps
  // already made are kept as the level.
  root.GetMiscSheet().SuperLevel = Id(leaf);  // a cycle of three
  EXPECT_EQ(leaf.GetLevelIndex(), 2);
  // A shape that is its own super-shape repeats at once, so no step counts.
  leaf.GetMiscSheet().SuperLevel = Id(leaf);
  EXPECT_EQ(leaf.GetLevelIndex(), 0);
  // A chain this long has to be counted in full, with no cap on the depth and no stack frame per
  // level.
  TestItem* last = &Shape();
  for (int i = 0; i < 20000; ++i) {
    TestItem& next = Shape();
    Attach(*last, next);
    last = &next;
  }
  EXPECT_EQ(last->GetLevelIndex(), 20000);
  EXPECT_EQ(TestItem().GetLevelIndex(), 0);
}

TEST_F(HierarchyWalksTest, PlacesAmongSiblingsCountConnectorsOrPassThemOver) {
  TestItem& super = Shape();
  TestItem& first = Shape();
  TestItem& second = Shape();
  TestItem& firstConnector = Connector();
  TestItem& secondConnector = Connector();
  Attach(super, first, &firstConnector);
  Attach(super, second, &secondConnector);
  // The list now reads firstConnector, first, secondConnector, second, 9999. GetIndexInSuper
  // counts connectors, which gives 1 and 3.
  super.GetMiscSheet().SubLevel.push_back(9999);
  EXPECT_EQ(second.GetIndexInSuper(), 3);
  EXPECT_EQ(first.GetIndexInSuper(), 1);
  // Without a super-shape there is no place to report, hence -1 rather than 0, which is a valid
  // index.
  EXPECT_EQ(super.GetIndexInSuper(), -1);
  // Unlike the index, this passes over connectors: the entry right before second is
  // secondConnector, yet the answer is first. With no shape ahead the answer is 0.
  EXPECT_EQ(super.GetPrevIDInSub(Id(second)), Id(first));
  EXPECT_EQ(super.GetPrevIDInSub(Id(first)), 0);
  EXPECT_EQ(super.GetPrevIDInSub(12345), Id(second));  // not listed: the last one
  // A negative ID comes back unchanged instead of being searched for.
  EXPECT_EQ(super.GetPrevIDInSub(-4), -4);
  EXPECT_EQ(first.GetPrevIDInSub(Id(second)), 0);
  // The shape second still names super as its super-shape, but super no longer lists it. The index
  // comes from the list, so it is -1.
  super.GetMiscSheet().SubLevel = {Id(first)};
  EXPECT_EQ(second.GetIndexInSuper(), -1);
}

TEST_F(HierarchyWalksTest, TheConnectorToTheSuperShapeIsFoundBeforeOrAnywhere) {
  TestItem& super = Shape();
  TestItem& listedBefore = Shape();
  TestItem& listedAfter = Shape();
  TestItem& unjoined = Shape();
  TestItem& before = Connector();
  TestItem& after = Connector();
  TestItem& elsewhere = Connector();  // glued, but not in the super-shape's list
  Attach(super, listedBefore, &before);
  Attach(super, listedAfter);
  Attach(super, unjoined);
  // This connector stands at the end of the list, behind unjoined, so looking only at the entry
  // before listedAfter would miss it.
  super.GetMiscSheet().SubLevel.push_back(Id(after));
  GlueEnd(before, listedBefore);
  GlueEnd(after, listedAfter);
  GlueEnd(elsewhere, unjoined);
  // Null means the shape's own super-shape; passing that super-shape explicitly gives the same
  // result, as the listedAfter checks show.
  EXPECT_EQ(listedBefore.GetConnectorBtwSuper(nullptr), &before);
  EXPECT_EQ(listedAfter.GetConnectorBtwSuper(nullptr), &after);
  EXPECT_EQ(listedAfter.GetConnectorBtwSuper(&super), &after);
  // Being glued is not enough: the connector must also appear in the super-shape's list.
  EXPECT_EQ(unjoined.GetConnectorBtwSuper(nullptr), nullptr);
  EXPECT_EQ(super.GetConnectorBtwSuper(nullptr), nullptr);
  // The shape passed in is the one whose list is searched, and unjoined lists nothing.
  EXPECT_EQ(listedBefore.GetConnectorBtwSuper(&unjoined), nullptr);
}

TEST_F(HierarchyWalksTest, OrgChartMembersOnlyAndEachOnce) {
  TestItem& head = Shape(20);
  TestItem& assistant = Shape(21);
  TestItem& member = Shape(20);
  // A topic ends the walk here, so the member under it stays out. GetmmSubShapes differs: it
  // leaves out other kinds but still descends through them.
  TestItem& topic = Shape(15);
  TestItem& underTopic = Shape(20);
  Attach(head, assistant, &Connector());
  Attach(head, topic);
  Attach(topic, underTopic);  // behind another kind: not reached
  Attach(assistant, member);
  // The links lead back to the head and the assistant. The walk must still end, without listing
  // the head or repeating the assistant.
  member.GetMiscSheet().SubLevel = {Id(head), Id(assistant)};
  std::vector<DGItem*> members;
  head.GetOrgSubShapes(members, true);
  EXPECT_EQ(Ids(members), (std::vector<int>{Id(assistant), Id(member)}));
  members.clear();
  head.GetOrgSubShapes(members, false);
  EXPECT_EQ(Ids(members), (std::vector<int>{Id(assistant)}));
}

TEST_F(HierarchyWalksTest, ObjectTreesAreWalkedInPreOrder) {
  // These are parents and children in the object tree, not SubLevel links. The start comes first,
  // and inner is followed by its child b before its sibling c.
  TestItem& group = page.Add(nullptr, eObjGroup);
  TestItem& a = page.Add(&group);
  TestItem& inner = page.Add(&group, eObjGroup);
  TestItem& b = page.Add(&inner);
  TestItem& c = page.Add(&group);
  std::vector<DGItem*> items;
  group.PreTravShapes(items);
  EXPECT_EQ(Ids(items), (std::vector<int>{Id(group), Id(a), Id(inner), Id(b), Id(c)}));
}

TEST_F(HierarchyWalksTest, ABranchCoversItsShownSubShapes) {
  TestItem& root = Shape(15, RectF(0, 0, 10, 10));
  TestItem& shown = Shape(16, RectF(20, 0, 10, 10));
  TestItem& hidden = Shape(16, RectF(0, 100, 10, 10));
  TestItem& deep = Shape(17, RectF(0, 40, 10, 10));
  TestItem& passedOver = Shape(16, RectF(-50, 0, 10, 10));
  TestItem& connector = Connector();
  // Far larger than the shapes, so the expected areas would grow to 300 if the connector were
  // counted.
  connector.SetOutline(RectF(0, 0, 300, 300));
  Attach(root, shown, &connector);
  Attach(root, hidden);
  Attach(hidden, deep);
  Attach(root, passedOver);
  hidden.GetMiscSheet().HideShape.SetResultBoolForce(true);
  passedOver.Mark(DGItem::kSelPassedOver);
  // The root spans 0 to 10 and shown spans 20 to 30, which joined gives a width of 30. The hidden
  // shape and the one passed over add nothing.
  EXPECT_EQ(root.GetLevelOutline(false, false), RectF(0, 0, 30, 10));
  // The first option lets the walk go on below a hidden shape: deep ends at 40 + 10 = 50, while
  // the hidden shape itself, at 100, still stays out.
  EXPECT_EQ(root.GetLevelOutline(true, false), RectF(0, 0, 30, 50));
  EXPECT_EQ(root.GetmmLevelOutline(true), RectF(0, 0, 30, 10));  // nothing below a hidden topic
  // An empty outline adds nothing, and gives way to the first that is not.
  shown.SetOutline(RectF(500, 500, 0, 0));
  EXPECT_EQ(root.GetLevelOutline(false, false), RectF(0, 0, 10, 10));
  // With root and shown both empty, the area must start from deep instead of being stretched to
  // the origin.
  root.SetOutline(RectF());
  EXPECT_EQ(root.GetLevelOutline(true, false), RectF(0, 40, 10, 10));
}

TEST_F(HierarchyWalksTest, ABranchWithDependantsCoversTheShapesThatFollowIt) {
  TestItem& root = Shape(15, RectF(0, 0, 10, 10));
  TestItem& sub = Shape(16, RectF(20, 0, 10, 10));
  TestItem& follower = Shape(0, RectF(0, 200, 10, 10));
  TestItem& bystander = Shape(0, RectF(0, 500, 10, 10));
  Attach(root, sub);
  // Makes follower depend on the sub-shape's width; BuildDependents then records the link so that
  // it can be found from sub. The bystander depends on the root instead.
  follower.GetDGWidth().SetFormula("Shape" + std::to_string(sub.GetID()) + ".Width");
  follower.BuildDependents();
  bystander.GetDGWidth().SetFormula("Shape" + std::to_string(root.GetID()) + ".Width");
  bystander.BuildDependents();
  EXPECT_EQ(root.GetLevelOutline(false, false), RectF(0, 0, 30, 10));
  // The follower ends at 200 + 10 = 210. The bystander at 500 is not covered, so shapes that
  // depend on the root alone do not count.
  EXPECT_EQ(root.GetLevelOutline(false, true), RectF(0, 0, 30, 210));
  // No handled mark may remain on the sub-shape once the area is known.
  EXPECT_FALSE(sub.IsSelFlag(DGItem::kSelHandled));
}

TEST_F(HierarchyWalksTest, AMindMapIsExportedAsNumberedLines) {
  TestItem& root = Shape(15);
  TestItem& first = Shape(16);
  TestItem& second = Shape(16);
  TestItem& deep = Shape(17);
  TestItem& icon = Shape(11);
  SetText(root, 1, L"Plan");
  SetText(first, 1, L"A\r\nB");
  SetText(second, 1, L"Next");
  SetText(deep, 1, L"Deep");
  SetText(icon, 1, L"Icon");
  Attach(root, first, &Connector());
  Attach(root, icon);
  Attach(root, second);
  Attach(second, deep);
  // The export has to end here too, and neither root nor second may appear twice.
  deep.GetMiscSheet().SubLevel = {Id(root), Id(second)};  // a damaged file's cycle
  std::vector<std::wstring> lines;
  std::vector<int> levels;
  // The start gets no number of its own, and numbers begin with its sub-shapes. The icon is left
  // out without using one up, so second is 2. and its sub-shape 2.1. The line break in the text of
  // first turns into a single space.
  root.mmExportDataStr(lines, levels, 0, true);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"Plan", L"1. A B", L"2. Next", L"2.1 Deep"}));
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 2}));
  lines.clear();
  levels.clear();
  deep.GetMiscSheet().SubLevel = {Id(second)};
  // The given level belongs to the start shape, and levels below count up from it: 3, then 4.
  second.mmExportDataStr(lines, levels, 3, false);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"Next", L"Deep"}));
  EXPECT_EQ(levels, (std::vector<int>{3, 4}));
  // Numbers may come from each topic's second text block instead.
  page.Page().SetNumbLevel(-1);
  // Only second has a second block. The line for deep therefore has an empty number, but keeps the
  // space that would follow one.
  SetText(second, 2, L"(b)");
  lines.clear();
  second.mmExportDataStr(lines, levels, 1, true);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"(b) Next", L" Deep"}));
}

TEST_F(HierarchyWalksTest, GradientFillsAreTurnedInsideOut) {
  TestItem& group = page.Add(nullptr, eObjGroup);
  TestItem& member = page.Add(&group);
  const DGColor red(255, 255, 0, 0), blue(255, 0, 0, 255);
  group.GetFillFormat().SetType(Paint::ePaintSolid);
  member.GetFillFormat().SetType(Paint::ePaintGradient);
  member.GetFillFormat().SetColorCount(2);
  member.GetFillFormat().SetColorAt(0, red);
  member.GetFillFormat().SetColorAt(1, blue);
  // Called on the group, it reaches the gradient of the member and reports true because something
  // was turned, although the group's own fill is solid.
  EXPECT_TRUE(group.InvertRadialColors());
  EXPECT_EQ(member.GetFillFormat().GetColorAt(0), blue);
  EXPECT_EQ(member.GetFillFormat().GetColorAt(1), red);
  // A hatch also has colours, but they must stay in order; with no gradient left in the group the
  // result is false.
  member.GetFillFormat().SetType(Paint::ePaintHatch);
  EXPECT_FALSE(group.InvertRadialColors());
  EXPECT_EQ(member.GetFillFormat().GetColorAt(0), blue);
}

}  // namespace
