// Deleting items as one undo step: what goes with them, what stays
// locked, the links and formulas of the items that stay, and deletions
// made inside a step that is already open.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/cells/FValue.h"
#include "model/testing/EditedPage.h"
#include "model/undo/DGItemChangeAction.h"

namespace {

using namespace edited_page;

using OperationDeleteTest = EditedPage;

TEST_F(OperationDeleteTest, ADeletionIsUndoneWithTheFormulasThatNamedTheItem) {
  // Stands before the item to be deleted, so that undo has a place in the order to restore and not
  // just an item.
  DGRect& first = Box(50, 100);
  DGRect& gone = Box(100, 100);
  DGRect& follower = Box(300, 100);
  const unsigned long id = gone.GetID();
  FValue& width = follower.GetDGWidth();
  const std::string formula = "Shape" + std::to_string(id) + ".Width*2";
  // The deleted item's width of 40 gives the follower 40 * 2 = 80. The link must work before the
  // deletion, or its loss would prove nothing.
  width.SetFormula(formula);
  follower.BuildDependents();
  DGOpeAssist::UpdateSetValue(&gone.GetDGWidth(), true);
  ASSERT_FLOAT_EQ(follower.GetWidth(), 80);
  // Selected on purpose: the deletion has to end a selection that points at the item it removes.
  view.tool.SelectObject(&gone);

  DGOpeAssist::DeleteShape(&gone, false);
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(Item(id), nullptr);
  EXPECT_EQ(view.GetActiveObj(), nullptr) << "the deleted selection ends";
  EXPECT_TRUE(width.IsNoFormula()) << "a formula naming the item goes";
  EXPECT_FLOAT_EQ(follower.GetWidth(), 80) << "and leaves its value";

  // Two rounds, because the first redo deletes the item again and the next undo must restore the
  // item and the link a second time.
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    EXPECT_EQ(Item(id), &gone);
    EXPECT_EQ(gone.GetPrev(), &first) << "back in its place";
    EXPECT_EQ(width.GetFormulaU8(), formula);
    // A width other than the original tells a live formula from a value left behind: 45 * 2 = 90,
    // while the kept value would still read 80.
    gone.GetDGWidth().SetFloatValue(45);
    DGOpeAssist::UpdateSetValue(&gone.GetDGWidth(), true);
    EXPECT_FLOAT_EQ(follower.GetWidth(), 90) << "the formula is linked again";
    Manager().Redo(1);
    EXPECT_EQ(Item(id), nullptr);
    EXPECT_TRUE(width.IsNoFormula());
  }
}

TEST_F(OperationDeleteTest, LockedMembersOfASelectionStay) {
  DGRect& locked = Box(100, 100);
  DGRect& free = Box(200, 100);
  locked.SetLockFlag(0x2000);
  view.tool.SelectObjects({&locked, &free});
  // The active object is here the selection of both boxes. The free one goes and the locked one
  // stays, in one step; the call on the single box files the second.
  DGOpeAssist::DeleteShape(view.GetActiveObj(), true);
  EXPECT_EQ(Items(), std::vector<DGItem*>{&locked});
  DGOpeAssist::DeleteShape(&locked, false);
  EXPECT_TRUE(Items().empty()) << "a single item goes whatever its lock";
  EXPECT_EQ(Manager().GetUndoDepth(), 2);
}

TEST_F(OperationDeleteTest, ADeletionInsideAnOpenStepJoinsIt) {
  DGRect& moved = Box(100, 100);
  DGRect& gone = Box(200, 100);
  DGOpeAssist::PreUndoAction(page, L"command");
  // Recorded before the width changes, since the step has to hold the item as it was: undo takes
  // the width from 90 back to 40.
  DGOpeAssist::s_pUndoAction->AddChangedItem(&moved, DGItem::kUndoFull);
  moved.GetDGWidth().SetFloatValue(90);
  DGOpeAssist::DeleteShapes({&gone}, false);
  // The step is still open, so nothing is filed yet. A deletion that filed its own step would show
  // here as a depth of 1.
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  DGOpeAssist::AddUndoAction();
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  Manager().Undo(1);
  EXPECT_EQ(Items().size(), 2u);
  EXPECT_FLOAT_EQ(moved.GetWidth(), 40);
}

TEST_F(OperationDeleteTest, ADeletedConnectorLeavesTheHierarchyMendedUntilUndo) {
  DGRect& super = Box(100, 100);
  DGRect& topic = Box(300, 100);
  auto* connector = static_cast<DGItem*>(page->CreateObject("Line", true));
  page->GetActiveLayer()->AppendChild(connector, true);
  connector->SetMaster();
  const int superID = static_cast<int>(super.GetID());
  // The super item lists the connector and the topic under it, and both name it as their super
  // level. Deleting the connector clears both sides of the topic's tie as well, so the test keeps
  // this list to compare its content and order after undo.
  const std::vector<int> subs = {static_cast<int>(connector->GetID()), static_cast<int>(topic.GetID())};
  super.GetMiscSheet().SubLevel = subs;
  connector->GetMiscSheet().SuperLevel = superID;
  topic.GetMiscSheet().SuperLevel = superID;
  page->AddConnect({connector->GetID(), topic.GetID(), "", "", 12, 3});

  DGOpeAssist::DeleteShapes({connector}, false);
  EXPECT_TRUE(super.GetMiscSheet().SubLevel.empty());
  EXPECT_EQ(topic.GetMiscSheet().SuperLevel, 0);
  Manager().Undo(1);
  EXPECT_EQ(super.GetMiscSheet().SubLevel, subs);
  EXPECT_EQ(topic.GetMiscSheet().SuperLevel, superID);
  EXPECT_EQ(Items().size(), 3u);
}

// An empty list, a list holding just a null and a null item each have to return before a step is
// filed.
TEST_F(OperationDeleteTest, NothingToDeleteFilesNothing) {
  DGOpeAssist::DeleteShapes({}, false);
  DGOpeAssist::DeleteShapes({nullptr}, false);
  DGOpeAssist::DeleteShape(nullptr, false);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

}  // namespace
