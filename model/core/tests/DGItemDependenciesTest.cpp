/*
 * Exercises how cells get their owner and their links. SetMaster binds cells to their item,
 * BuildDependents then records which cells each one reads, and ClearDependents cuts those links
 * again. Tests that call BuildDependents bind first, and look at the links from either end through
 * GetPrecedents and GetDependents. Some links are added by hand with AddRelation where a reader
 * lies in another item.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

// Compares addresses, so another cell with an equal value does not count.
bool Lists(const std::vector<FValue*>& list, const FValue* cell) {
  return std::find(list.begin(), list.end(), cell) != list.end();
}

TEST(ItemDependenciesTest, SetMasterBindsTheWholeSubtree) {
  TestItem group(eObjGroup);
  auto* member = new TestItem;
  member->GetPropertySheet().AutoAddProperty();
  member->GetTextSheet().AppendText(std::make_unique<DGText>(member));
  group.AppendChild(member, false);
  group.SetMaster();
  EXPECT_EQ(group.GetDGTrans().GetMaster(), &group);
  EXPECT_EQ(group.GetAlignSheet().AlignBottom.GetMaster(), &group);
  // Members are bound to themselves, not to the group on which SetMaster was called.
  EXPECT_EQ(member->GetDGEndTag().GetMaster(), member);
  EXPECT_EQ(member->GetPropertySheet().GetAt(0)->Invisible.GetMaster(), member);
  EXPECT_EQ(member->GetTextSheet().GetAt(0)->GetDGTextTrans().GetMaster(), member);
}

TEST(ItemDependenciesTest, TransformCellFollowsItsPositionAndItsGroup) {
  TestItem group(eObjGroup);
  auto* member = new TestItem;
  group.AppendChild(member, false);
  group.SetMaster();
  group.BuildDependents();
  const auto precedents = member->GetDGTrans().GetPrecedents();
  EXPECT_TRUE(Lists(precedents, &group.GetDGTrans()));
  for (FValue* cell : {static_cast<FValue*>(&member->GetDGAngle()), static_cast<FValue*>(&member->GetDGFlipY()),
                       static_cast<FValue*>(&member->GetDGParentPin().Y)})
    EXPECT_TRUE(Lists(precedents, cell));
  // The transform depends on position, angle and flips; a change of width alone must not mark it
  // as outdated.
  EXPECT_FALSE(Lists(precedents, &member->GetDGWidth()));
  EXPECT_FALSE(Lists(group.GetDGTrans().GetPrecedents(), nullptr));
  EXPECT_EQ(group.GetDGTrans().GetPrecedents().size(), 7u);  // a group on no page follows nothing above it

  // Linking again must not add duplicates. Eight is the count of seven that the group has too,
  // plus the group's own transform.
  member->BuildXTrans();
  EXPECT_EQ(member->GetDGTrans().GetPrecedents().size(), 8u);
}

TEST(ItemDependenciesTest, GlueTagsFollowTheirEndsOnlyOnConnectors) {
  TestItem shape;
  shape.SetMaster();
  shape.BuildDependents();
  EXPECT_TRUE(shape.GetDGBeginTag().GetPrecedents().empty());
  TestItem connector(eObjConnectLine);
  connector.SetMaster();
  connector.BuildDependents();
  EXPECT_TRUE(Lists(connector.GetDGBeginTag().GetPrecedents(), &connector.GetDGBeginPt().X));
  EXPECT_TRUE(Lists(connector.GetDGEndPt().X.GetDependents(), &connector.GetDGEndTag()));
}

TEST(ItemDependenciesTest, RateCellsLinkToTheirItemsSize) {
  TestItem item;
  item.GetControlSheet().AutoAddControl()->Position.X.SetWidthFormula(0.25f, false);
  item.SetMaster();
  item.GetDGWidth() = 40.0f;
  item.BuildDependents();
  FFloat& x = item.GetControlSheet().GetAt(0)->Position.X;
  EXPECT_TRUE(Lists(x.GetPrecedents(), &item.GetDGWidth()));
  // BuildDependents only links. The value comes from this step: 0.25 of the width 40 gives 10,
  // although the width was set after the formula.
  item.EvaluateDataFormula();
  EXPECT_EQ(x.ResultFloat(), 10);
}

TEST(ItemDependenciesTest, ClearAndReportLinksToOtherItems) {
  TestItem group(eObjGroup);
  auto* member = new TestItem;
  group.AppendChild(member, false);
  TestItem outside;
  group.SetMaster();
  outside.SetMaster();
  group.BuildDependents();
  FFloat& reader = outside.GetDGHeight();
  reader.SetFormulaForce("Sheet.1!Width");
  // The link is made by hand, so the test does not depend on the sheet name in the formula being
  // resolved.
  member->GetDGWidth().AddRelation(&reader);

  std::vector<FValue*> deps;
  // The reader hangs on the member's width, not on a cell of the group itself, so it turns up only
  // when the second argument asks for the members too.
  group.GetDepsToMe(deps, false);
  EXPECT_FALSE(Lists(deps, &reader));
  group.GetDepsToMe(deps, true);
  EXPECT_TRUE(Lists(deps, &reader));
  // The list is only appended to, so the reader found before has to go first. Items marked as
  // handled are then left out.
  deps.clear();
  outside.Mark(DGItem::kSelHandled);
  group.GetDepsToMe(deps, true);
  EXPECT_FALSE(Lists(deps, &reader));

  group.ClearDependents();
  // Clearing the group reaches down to the member's cells and also cuts the link at the outside
  // reader's end.
  EXPECT_TRUE(reader.GetPrecedents().empty());
  EXPECT_TRUE(member->GetDGTrans().GetPrecedents().empty());
  EXPECT_TRUE(member->GetDGAngle().GetDependents().empty());
  EXPECT_TRUE(group.GetDGTrans().GetDependents().empty());
}

TEST(ItemDependenciesTest, DependentValuesOfTheItemOnly) {
  TestItem item;
  TestItem other;
  item.SetMaster();
  other.SetMaster();
  item.GetDGWidth().AddRelation(&item.GetDGHeight());
  item.GetDGWidth().AddRelation(&other.GetDGHeight());
  std::vector<FValue*> out;
  item.GetDepValues(&item.GetDGWidth(), out);
  // A second call must not list the height twice, and a null cell adds nothing. The other item's
  // height also depends on this width but is not this item's cell.
  item.GetDepValues(&item.GetDGWidth(), out);
  item.GetDepValues(nullptr, out);
  EXPECT_EQ(out, (std::vector<FValue*>{&item.GetDGHeight()}));
  EXPECT_EQ(item.GetValueByName(""), nullptr);
}

TEST(ItemDependenciesTest, NewerFilesBindAndLinkAfterThePageIsBuilt) {
  TestItem item(eObjConnectLine);
  // 7 << 8 puts major version 7 into the flags word. No SetMaster or BuildDependents call is
  // needed beforehand.
  item.OnPostPageBuild(7 << 8);
  EXPECT_EQ(item.GetDGWidth().GetMaster(), &item);
  EXPECT_TRUE(Lists(item.GetDGBeginTag().GetPrecedents(), &item.GetDGBeginPt().X));
}

}  // namespace
