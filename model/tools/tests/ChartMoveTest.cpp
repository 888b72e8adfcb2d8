// Chart shapes moved with the pointer onto a member's add button: a loose
// shape joins the chart there, a member leaves its superior and its
// connector, each as one undo step.
#include <algorithm>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/layout/OrgChartCommands.h"
#include "model/tools/tests/SelectToolTestSupport.h"

namespace {

using Gdiplus::PointF;
using select_tool::kButton;
using select_tool::SelectToolTest;

// Starts each test with a chart of one top shape and one member below it, plus a loose shape of
// the same kind outside the chart. Pointer moves go through the select tool, and their results are
// read back by ID.
class ChartMoveTest : public SelectToolTest {
 protected:
  ChartMoveTest() {
    top.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    loose.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    OrgChartCommands::AddShape(top, OrgChartCommands::Relation::kSubordinate);
    const std::vector<DGItem*> members = Members(top);
    // A constructor cannot use the fatal ASSERT form, which returns from its function. On failure
    // the next line falls back to the top shape, so that member is not null.
    EXPECT_EQ(members.size(), 1U);
    member = members.empty() ? &top : members.front();
  }
  // Puts the select tool back, whichever tool a test left active.
  ~ChartMoveTest() override { pointer.tools.SetActiveTool(eToolSelect); }

  static std::vector<DGItem*> Members(const DGItem& superior) {
    std::vector<DGItem*> subs;
    superior.GetSubShapes(subs, false, false);
    // The connectors are dropped, so that the counts are of chart shapes alone.
    std::erase_if(subs, [](const DGItem* sub) { return sub->IsConnector(); });
    return subs;
  }
  int Connectors() const {
    int count = 0;
    // Walks the direct children of the active layer; a connector inside a group would not be
    // counted.
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (child->ObjToItem() && child->ObjToItem()->IsConnector()) ++count;
    return count;
  }
  // Presses on the moved shape, drags it over the owner and lets it go on
  // the owner's add-below button.
  void MoveOntoAddBelow(DGItem& moved, DGItem& owner) {
    const PointF from = moved.GetCenterPt();
    const PointF over = owner.GetCenterPt();
    tool->LButtonDown(from, kButton);
    constexpr int kSteps = 4;
    // Four moves at 0.25, 0.5, 0.75 and 1 of the way, the last exactly on the owner's centre.
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      tool->MouseMove(PointF(from.X + (over.X - from.X) * t, from.Y + (over.Y - from.Y) * t), kButton);
    }
    // Read after the drag, since the buttons looked for are those shown with the pointer over the
    // owner.
    const auto& buttons = pointer.tools.GetFloatButtons();
    const auto below =
        std::find_if(buttons.begin(), buttons.end(), [](const FloatButton& b) { return b.kind == eFloatAddBelow; });
    // A failure here returns from this helper alone, with the button still pressed, and the test
    // body goes on.
    ASSERT_NE(below, buttons.end());
    const PointF on(below->rect.X + below->rect.Width / 2, below->rect.Y + below->rect.Height / 2);
    // The pointer must reach the button before the release, which then carries no pressed button.
    tool->MouseMove(on, kButton);
    tool->LButtonUp(on, 0);
  }

  DGRect& top = Shape(200, 100, 120, 60);
  DGRect& loose = Shape(600, 400, 120, 60);
  DGItem* member = nullptr;
};

TEST_F(ChartMoveTest, ALooseShapeJoinsBelowTheMemberWithANewConnector) {
  const unsigned long looseID = loose.GetID();
  const unsigned long memberID = member->GetID();
  EXPECT_TRUE(RoundTrip("join a loose shape", [&] { MoveOntoAddBelow(loose, *member); }));
  Manager().Redo(1);
  DGItem* joined = Item(looseID);
  DGItem* superior = Item(memberID);
  ASSERT_NE(joined, nullptr);
  ASSERT_NE(superior, nullptr);
  EXPECT_EQ(joined->GetSuperShape(), superior);
  EXPECT_EQ(Members(*superior), std::vector<DGItem*>{joined});
  EXPECT_TRUE(joined->IsShapeCntedTo(superior));
  // One connector came with the member in the fixture, the second with the join.
  EXPECT_EQ(Connectors(), 2);
  EXPECT_GT(joined->GetCenterPt().Y, superior->GetCenterPt().Y);
}

TEST_F(ChartMoveTest, AMemberLeavesItsSuperiorAndItsConnector) {
  const unsigned long memberID = member->GetID();
  const unsigned long looseID = loose.GetID();
  const unsigned long topID = top.GetID();
  EXPECT_TRUE(RoundTrip("move a member to another chart", [&] { MoveOntoAddBelow(*member, loose); }));
  Manager().Redo(1);
  DGItem* moved = Item(memberID);
  DGItem* superior = Item(looseID);
  ASSERT_NE(moved, nullptr);
  ASSERT_NE(superior, nullptr);
  EXPECT_EQ(moved->GetSuperShape(), superior);
  // The top has no chart shape left below it, so the member was moved and not copied.
  EXPECT_TRUE(Members(*Item(topID)).empty());
  EXPECT_TRUE(moved->IsShapeCntedTo(superior));
  EXPECT_FALSE(moved->IsShapeCntedTo(Item(topID)));
  // The fixture's one connector is replaced by one to the new superior, so the count stays at 1.
  EXPECT_EQ(Connectors(), 1) << "the old connector went";
}

// Moving the top moves its branch, which offers no buttons; the model
// refuses the loop all the same.
TEST_F(ChartMoveTest, TheTopNeverJoinsBelowItsOwnBranch) {
  using OrgChartCommands::Relation;
  // Both refused cases would close a loop: the top below its own member, and the member below
  // itself.
  EXPECT_FALSE(OrgChartCommands::CanJoinMoved(top, *member, Relation::kSubordinate));
  EXPECT_FALSE(OrgChartCommands::CanJoinMoved(*member, *member, Relation::kSubordinate));
  EXPECT_TRUE(OrgChartCommands::CanJoinMoved(loose, *member, Relation::kColleague));
  // A refused join reports an empty area and leaves the top without a superior.
  EXPECT_TRUE(OrgChartCommands::JoinMoved(top, *member, Relation::kSubordinate).IsEmptyArea());
  EXPECT_EQ(top.GetSuperShape(), nullptr);
}

}  // namespace
