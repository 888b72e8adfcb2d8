// The org-chart commands on a small chart: shapes added below and beside,
// kinds changed, a shape disconnected and moved among its siblings, the
// layout style and the spacings, each one undo step undone and redone to
// the saved page.
#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/settings/DocConfig.h"
#include "model/layout/OrgChartCommands.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

using Gdiplus::PointF;
using OrgChartCommands::Relation;

namespace {

class OrgChartCommandsTest : public saved_state::SavedStateTest {
 protected:
  // A 40 x 20 member with its pin at (200, 100), laying out in one row.
  OrgChartCommandsTest() : top(Box(180, 90, 40, 20)) {
    top.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    top.GetMiscSheet().Layout = 1;
  }

  // Adds through the command as one step; the new shape is the last one
  // of the sub list's shapes.
  DGItem& Add(DGItem& selected, Relation relation, const char* name) {
    const unsigned long superID = relation == Relation::kColleague
                                      ? static_cast<unsigned long>(selected.GetMiscSheet().SuperLevel)
                                      : selected.GetID();
    const std::vector<int> before = Item(superID)->GetMiscSheet().SubLevel;
    EXPECT_TRUE(RoundTrip(name, [&] { OrgChartCommands::AddShape(selected, relation); }));
    Manager().Redo(1);
    for (const int id : Item(superID)->GetMiscSheet().SubLevel)
      if (std::find(before.begin(), before.end(), id) == before.end() && !Item(id)->IsConnector()) return *Item(id);
    ADD_FAILURE() << name << ": no shape added";
    return selected;
  }
  DGItem& Top() { return *Item(topID); }
  static PointF Pin(DGItem& item) { return item.GetDGParentPin().ResultPointF(); }
  static int Id(const DGItem& item) { return static_cast<int>(item.GetID()); }
  // The shape the end of the connector is glued to, and the side of it.
  ::testing::AssertionResult GluedAt(const DGItem& connector, bool begin, DGItem& shape, int direction) {
    const DGConnect* record =
        page->GetConnectFrom(connector.GetID(), begin ? DGConnectTo::kPartBegin : DGConnectTo::kPartEnd);
    const int expected = DGConnectTo::kPartInwardBase + shape.GetCPointAtDir(direction, false);
    if (!record || record->ToShape != shape.GetID() || record->ToPart != expected)
      return ::testing::AssertionFailure() << (begin ? "begin" : "end") << " glued elsewhere";
    return ::testing::AssertionSuccess();
  }

  DGItem& top;
  const unsigned long topID = top.GetID();
};

TEST_F(OrgChartCommandsTest, ShapesAddedBelowAndBesideJoinTheChartWhereItsLayoutPutsThem) {
  DGItem& sub = Add(top, Relation::kSubordinate, "subordinate");
  const unsigned long subID = sub.GetID();
  EXPECT_EQ(ShapeKinds::Of(sub), ShapeKinds::kOrgChartShape);
  EXPECT_EQ(sub.GetMiscSheet().SuperLevel, Id(Top()));
  // Centred under the top, a row gap below it.
  EXPECT_NEAR(Pin(sub).X, 200, 0.01f);
  EXPECT_NEAR(Pin(sub).Y, 136, 0.01f);
  const std::vector<int> firstList = Top().GetMiscSheet().SubLevel;
  ASSERT_EQ(firstList.size(), 2u);
  const DGItem& connector = *Item(firstList[0]);
  EXPECT_EQ(connector.GetMiscSheet().SuperLevel, Id(Top()));
  EXPECT_TRUE(GluedAt(connector, true, Top(), 1));
  EXPECT_TRUE(GluedAt(connector, false, sub, 0));

  // The assistant copies that subordinate; it goes first, right of the pin.
  DGItem& assistant = Add(Top(), Relation::kAssistant, "assistant");
  EXPECT_EQ(ShapeKinds::Of(assistant), ShapeKinds::kOrgChartAssistant);
  EXPECT_NEAR(Pin(assistant).X, 228, 0.01f);
  EXPECT_EQ(Top().GetMiscSheet().SubLevel[1], Id(assistant));

  // A colleague of the subordinate goes right of it, at the list's end.
  DGItem& colleague = Add(*Item(subID), Relation::kColleague, "colleague");
  EXPECT_EQ(colleague.GetMiscSheet().SuperLevel, Id(Top()));
  EXPECT_NEAR(Pin(colleague).X, 256, 0.01f);
  EXPECT_NEAR(Pin(colleague).Y, 136, 0.01f);
  const std::vector<int>& list = Top().GetMiscSheet().SubLevel;
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list.back(), Id(colleague));
  EXPECT_TRUE(Item(list[4])->IsConnector()) << "each connector stands right before its shape";
}

// A card dropped from the library has no layout of its own: the shapes
// added below it are laid out at once, in a row under it, none over
// another.
TEST_F(OrgChartCommandsTest, ShapesAddedBelowACardWithoutALayoutAreLaidOutAtOnce) {
  top.GetMiscSheet().Layout = 0;
  const unsigned long firstID = Add(top, Relation::kSubordinate, "first").GetID();
  DGItem& second = Add(Top(), Relation::kSubordinate, "second");
  DGItem& first = *Item(firstID);
  for (DGItem* sub : {&first, &second})
    EXPECT_GT(sub->GetOutline().Y, Top().GetOutline().GetBottom()) << "below the card, not over it";
  EXPECT_FALSE(first.GetOutline().IntersectsWith(second.GetOutline())) << "side by side";
}

TEST_F(OrgChartCommandsTest, WithAutomaticLayoutTheColleagueFollowsTheSelectedShape) {
  document.GetDocConfig().OrgAutoLayout = true;
  const int firstID = Id(Add(top, Relation::kSubordinate, "first"));
  Add(Top(), Relation::kSubordinate, "second");
  DGItem& colleague = Add(*Item(static_cast<unsigned long>(firstID)), Relation::kColleague, "colleague of the first");
  const std::vector<int>& list = Top().GetMiscSheet().SubLevel;
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[1], firstID);
  EXPECT_EQ(list[3], Id(colleague));
  // The row of three is centred under the top.
  EXPECT_NEAR(Pin(colleague).X, 200, 0.01f);
}

TEST_F(OrgChartCommandsTest, AddingNeedsAMemberAndAColleagueASuperior) {
  EXPECT_TRUE(OrgChartCommands::CanAddShape(top, Relation::kSubordinate));
  EXPECT_FALSE(OrgChartCommands::CanAddShape(top, Relation::kColleague));
  top.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartAssistant);
  EXPECT_FALSE(OrgChartCommands::CanAddShape(top, Relation::kAssistant));
  EXPECT_TRUE(OrgChartCommands::AddShape(top, Relation::kAssistant).IsEmptyArea());
}

TEST_F(OrgChartCommandsTest, KindsChangeBothWays) {
  DGItem& sub = Add(top, Relation::kSubordinate, "subordinate");
  const unsigned long subID = sub.GetID();
  EXPECT_TRUE(OrgChartCommands::CanMakeAssistant(sub));
  EXPECT_FALSE(OrgChartCommands::CanMakeSubordinate(sub));
  EXPECT_FALSE(OrgChartCommands::CanMakeAssistant(Top())) << "a shape with sub-shapes";
  EXPECT_TRUE(
      RoundTrip("make assistant", [&] { OrgChartCommands::SetKind(*Item(subID), ShapeKinds::kOrgChartAssistant); }));
  Manager().Redo(1);
  EXPECT_EQ(ShapeKinds::Of(*Item(subID)), ShapeKinds::kOrgChartAssistant);
  EXPECT_TRUE(
      RoundTrip("make subordinate", [&] { OrgChartCommands::SetKind(*Item(subID), ShapeKinds::kOrgChartShape); }));
}

TEST_F(OrgChartCommandsTest, DisconnectRemovesTheConnectorAndUndoBringsBothEntriesBack) {
  DGItem& sub = Add(top, Relation::kSubordinate, "subordinate");
  const unsigned long subID = sub.GetID();
  const int connectorID = Top().GetMiscSheet().SubLevel[0];
  EXPECT_TRUE(OrgChartCommands::CanDisconnect(sub));
  EXPECT_FALSE(OrgChartCommands::CanDisconnect(Top()));
  EXPECT_TRUE(RoundTrip("disconnect", [&] { OrgChartCommands::Disconnect(*Item(subID)); }));
  EXPECT_EQ(Top().GetMiscSheet().SubLevel, (std::vector<int>{connectorID, static_cast<int>(subID)}));
  Manager().Redo(1);
  EXPECT_TRUE(Top().GetMiscSheet().SubLevel.empty());
  EXPECT_EQ(Item(subID)->GetMiscSheet().SuperLevel, 0);
  EXPECT_EQ(Item(static_cast<unsigned long>(connectorID)), nullptr);
}

TEST_F(OrgChartCommandsTest, DisconnectNeedsTheConnectorRightBeforeTheShape) {
  DGItem& sub = Add(top, Relation::kSubordinate, "subordinate");
  std::vector<int>& list = Top().GetMiscSheet().SubLevel;
  std::swap(list[0], list[1]);
  EXPECT_TRUE(OrgChartCommands::Disconnect(sub).IsEmptyArea());
  EXPECT_EQ(sub.GetMiscSheet().SuperLevel, Id(Top()));
}

TEST_F(OrgChartCommandsTest, ShapesMoveAmongTheSiblingsOfTheirKind) {
  const int aID = Id(Add(top, Relation::kSubordinate, "a"));
  const int bID = Id(Add(Top(), Relation::kSubordinate, "b"));
  DGItem& assistant = Add(Top(), Relation::kAssistant, "assistant");
  DGItem& a = *Item(static_cast<unsigned long>(aID));
  EXPECT_FALSE(OrgChartCommands::CanMove(a, true));
  EXPECT_TRUE(OrgChartCommands::CanMove(a, false));
  EXPECT_FALSE(OrgChartCommands::CanMove(*Item(static_cast<unsigned long>(bID)), false));
  // The first assistant stays first although members stand before it.
  EXPECT_FALSE(OrgChartCommands::CanMove(assistant, true));
  EXPECT_TRUE(RoundTrip("move earlier", [&] { OrgChartCommands::Move(*Item(static_cast<unsigned long>(bID)), true); }));
  Manager().Redo(1);
  std::vector<int> shapes;
  for (const int id : Top().GetMiscSheet().SubLevel)
    if (!Item(static_cast<unsigned long>(id))->IsConnector()) shapes.push_back(id);
  // The assistant went first, as its layout proposed.
  EXPECT_EQ(shapes, (std::vector<int>{Id(assistant), bID, aID}));
  const std::vector<int>& list = Top().GetMiscSheet().SubLevel;
  for (size_t i = 1; i < list.size(); i += 2) EXPECT_TRUE(Item(static_cast<unsigned long>(list[i - 1]))->IsConnector());
}

TEST_F(OrgChartCommandsTest, LayoutStyleReLayoutAndSpacingAreStepsOfTheirOwn) {
  document.GetDocConfig().OrgAutoLayout = true;
  Add(top, Relation::kSubordinate, "a");
  Add(Top(), Relation::kSubordinate, "b");
  // Item 1 of the gallery stacks the members in a column.
  EXPECT_TRUE(RoundTrip("layout style", [&] { OrgChartCommands::SetLayoutStyle(Top(), 1); }));
  EXPECT_TRUE(RoundTrip("narrower", [&] { OrgChartCommands::StepSpacing(*page, true, 0); }));
  Manager().Redo(1);
  EXPECT_EQ(page->GetOrgHorDist(), 12);
  EXPECT_EQ(page->GetOrgHorAss(), 6);
  EXPECT_EQ(page->GetOrgVerDist(), 16);
  EXPECT_TRUE(RoundTrip("reset", [&] { OrgChartCommands::ResetSpacing(*page); }));
  Manager().Redo(1);
  const unsigned long movedID = static_cast<unsigned long>(Top().GetMiscSheet().SubLevel[1]);
  Item(movedID)->GetDGParentPin().X.SetResultFloat(600);
  EXPECT_TRUE(RoundTrip("re-layout", [&] { OrgChartCommands::ReLayout(*page); }));
  EXPECT_TRUE(OrgChartCommands::SetLayoutStyle(Top(), 10 + 1).IsEmptyArea());
}

}  // namespace
