// Edits made by code: moves and resizes inside a command's step, hyperlink
// lists and action rows, each undone and redone against what the page
// saves; locks, missing items and rows that do not exist.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Single bits, so both axes can be locked in one SetLockFlag value: 0x4 | 0x8 gives 0xC.
constexpr unsigned kLockMoveX = 0x4;
constexpr unsigned kLockMoveY = 0x8;

// Tests drive the DGOpeAssist calls directly, with no tool or pointer between. RoundTrip runs an
// edit and leaves it undone, so a test that wants to look at the edited page calls Redo(1) first.
class OperationCodeEditTest : public saved_state::SavedStateTest {
 protected:
  // A command's step around the edit, as the commands that move by code
  // bracket it.
  static std::function<void()> InStep(DGPage* page, std::function<void()> edit) {
    // Captured by value because the returned function outlives both parameters. What the edit
    // itself captured by reference must still be alive when the step runs.
    return [page, edit] {
      // The step has to be open before the edit runs, so that the edit joins it instead of filing
      // a step of its own; AddUndoAction then files the whole.
      DGOpeAssist::PreUndoAction(page, L"command");
      edit();
      DGOpeAssist::AddUndoAction();
    };
  }
  // Appends a row to the item's action sheet and returns it. Rows are run by position, so the
  // first call on a fresh box makes the row that ExecuteAction reaches with index 0.
  DGAction& ActionRow(DGItem& item, const std::string& formula, const std::string& menu = "Run") {
    DGAction* row = item.GetActionSheet().AutoAddAction();
    row->SetMaster(&item);
    row->Action.SetFormulaForce(formula);
    row->Menu = menu;
    return *row;
  }
};

// One edit and where it must leave a box that starts 40 by 30 with its pin at (120, 115).
struct Placement {
  const char* name;
  std::function<void(DGItem&)> edit;
  float pinX, pinY, width, height;
};

// Keeps the centre in place.
constexpr unsigned kAroundCentre = 0;

TEST_F(OperationCodeEditTest, MovesAndResizesAreUndoneInTheCommandsStep) {
  // MoveShape2 and SizeShape take differences: the pin goes from (120, 115) to (150, 135), and 40
  // by 30 becomes 60 by 40. SizeShapeTo takes the final size, so 80 and 60 are used as they are.
  // Both resizes leave the pin where it was.
  const Placement placements[] = {
      {"move", [](DGItem& item) { DGOpeAssist::MoveShape2(&item, 30, 20, false); }, 150, 135, 40, 30},
      {"resize", [](DGItem& item) { DGOpeAssist::SizeShape(&item, 20, 10, kAroundCentre); }, 120, 115, 60, 40},
      {"resize to", [](DGItem& item) { DGOpeAssist::SizeShapeTo(&item, 80, 60, kAroundCentre); }, 120, 115, 80, 60},
  };
  for (const Placement& placement : placements) {
    DGRect& box = Box(100, 100);
    DGRect& follower = Box(300, 100);
    // The follower's width is read from the box by its ID, so the edit has to carry a second item
    // along, one that the call never names.
    follower.GetDGWidth().SetFormula("Shape" + std::to_string(box.GetID()) + ".Width");
    follower.BuildDependents();
    // Brings the follower up to date before the round trip, so that its first saved page already
    // holds the linked width.
    DGOpeAssist::UpdateSetValue(&box.GetDGWidth(), true);
    EXPECT_TRUE(RoundTrip(placement.name, InStep(page, [&] { placement.edit(box); })));
    Manager().Redo(1);
    EXPECT_FLOAT_EQ(box.GetGlobalPin().X, placement.pinX) << placement.name;
    EXPECT_FLOAT_EQ(box.GetGlobalPin().Y, placement.pinY) << placement.name;
    EXPECT_FLOAT_EQ(box.GetWidth(), placement.width) << placement.name;
    EXPECT_FLOAT_EQ(box.GetHeight(), placement.height) << placement.name;
    EXPECT_FLOAT_EQ(follower.GetWidth(), placement.width) << placement.name << ": dependents follow";
  }
}

// Both calls ask for the same shift of (30, 20). The first leaves the pin at (120, 115); the
// second takes it to (150, 135) with the locks still set.
TEST_F(OperationCodeEditTest, AMoveKeepsToTheMoveLocksUnlessToldToIgnoreThem) {
  DGRect& locked = Box(100, 100);
  locked.SetLockFlag(kLockMoveX | kLockMoveY);
  DGOpeAssist::MoveShape2(&locked, 30, 20, false);
  EXPECT_FLOAT_EQ(locked.GetGlobalPin().X, 120);
  EXPECT_FLOAT_EQ(locked.GetGlobalPin().Y, 115);
  DGOpeAssist::MoveShapeIgnLock(&locked, 30, 20);
  EXPECT_FLOAT_EQ(locked.GetGlobalPin().X, 150);
  EXPECT_FLOAT_EQ(locked.GetGlobalPin().Y, 135);
}

TEST_F(OperationCodeEditTest, AMovePastTheLocksIsUndoneWithTheInsertionItFollows) {
  // Pasting adds the items as one step, then shifts them into place.
  EXPECT_TRUE(RoundTrip("paste", [&] {
    // The box is made inside the edit, so the page before the round trip is empty and undo has to
    // take it away again.
    DGRect& pasted = Box(100, 100);
    pasted.SetLockFlag(kLockMoveX);
    DGOpeAssist::AddShape(page, &pasted, L"");
    DGOpeAssist::MoveShapeIgnLock(&pasted, 30, 0);
  }));
  // One redo must give both the insertion and the shift: the pin starts at 120 and ends at 150,
  // although the X axis is locked.
  Manager().Redo(1);
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_FLOAT_EQ(Items().front()->GetGlobalPin().X, 150);
}

TEST_F(OperationCodeEditTest, NullItemsChangeNothing) {
  // The list has an entry, so it is the null item, not an empty list, that EditHyperLink meets
  // here.
  std::vector<DGHyperLink> links(1);
  const std::string before = Snapshot();
  DGOpeAssist::MoveShape2(nullptr, 1, 1, false);
  DGOpeAssist::MoveShapeIgnLock(nullptr, 1, 1);
  DGOpeAssist::SizeShape(nullptr, 1, 1, 0);
  DGOpeAssist::SizeShapeTo(nullptr, 1, 1, 0);
  DGOpeAssist::EditHyperLink(nullptr, links);
  DGOpeAssist::ExecuteAction(nullptr, 0);
  EXPECT_EQ(Snapshot(), before);
  // The snapshot would not show a step filed with nothing in it; the undo depth does.
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(OperationCodeEditTest, AHyperlinkListIsReplacedAsOneStep) {
  DGRect& box = Box(100, 100);
  // An entry that must vanish: a list that was added to instead of replaced would hold three
  // links, not two.
  DGHyperLink* old = box.GetHyperLinkSheet().AutoAddHyperLink();
  old->Address = L"https://old.example";
  std::vector<DGHyperLink> links(2);
  links[0].Address = L"https://one.example";
  links[1].Description = L"second";
  EXPECT_TRUE(RoundTrip("hyperlinks", [&] { DGOpeAssist::EditHyperLink(&box, links); }));
  Manager().Redo(1);
  ASSERT_EQ(box.GetHyperLinkSheet().GetCount(), 2);
  EXPECT_EQ(box.GetHyperLinkSheet().GetAt(0)->Address, L"https://one.example");
}

TEST_F(OperationCodeEditTest, AnActionIsUndoneAsOneEdit) {
  // The second formula changes the width and also deletes the item, so a single step has to bring
  // back both the box and its old width.
  for (const char* formula : {"SETF(\"Width\",33)", "SETF(\"Width\",33)+DELETE()"}) {
    DGRect& box = Box(100, 100);
    ActionRow(box, formula);
    EXPECT_TRUE(RoundTrip(formula, [&] { DGOpeAssist::ExecuteAction(&box, 0); }));
    // The round trip ends with the action undone, so its step is found on the redo side.
    EXPECT_EQ(Manager().GetLastRedoAction()->GetText(), L"Run") << "named by its menu text";
  }
}

TEST_F(OperationCodeEditTest, ADoActFormulaRunsTheRowAsOneEdit) {
  DGRect& box = Box(100, 100);
  DGAction& row = ActionRow(box, "SETF(\"Height\",44)+DELETE()", "");
  DGVariant* user = box.GetUserSheet().AutoAddVariant();
  user->SetMaster(&box);
  FValue& trigger = user->Value;
  // DOACT names the row by its ID, whereas ExecuteAction takes the row's position.
  trigger.SetFormula("DOACT(" + std::to_string(row.ID) + ")");
  EXPECT_TRUE(RoundTrip("DOACT", [&] { trigger.Evaluate(); }));
  EXPECT_EQ(Manager().GetLastRedoAction()->GetText(), L"Unknow") << "a row without menu text";
}

TEST_F(OperationCodeEditTest, AnActionInsideACommandJoinsItsStep) {
  DGRect& box = Box(100, 100);
  ActionRow(box, "SETF(\"Width\",33)");
  // The move and the action both run between PreUndoAction and AddUndoAction, so the action must
  // not close or replace the step that the command opened.
  EXPECT_TRUE(RoundTrip("command", InStep(page, [&] {
                          DGOpeAssist::MoveShape2(&box, 10, 0, false);
                          DGOpeAssist::ExecuteAction(&box, 0);
                        })));
}

TEST_F(OperationCodeEditTest, RowsThatDoNotExistRunNothing) {
  DGRect& box = Box(100, 100);
  ActionRow(box, "SETF(\"Width\",33)");
  ActionRow(box, "");
  const std::string before = Snapshot();
  // The sheet holds rows 0 and 1. Index -1 lies before them, 2 lies past them, and 1 is a row with
  // an empty formula. Row 0 would change the width if an index were wrongly brought into range.
  for (int index : {-1, 1, 2}) DGOpeAssist::ExecuteAction(&box, index);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(OperationCodeEditTest, AnActionDeletesWhatItsFormulasQueuedOnly) {
  DGRect& box = Box(100, 100);
  DGRect& kept = Box(200, 100);
  ActionRow(box, "DELETE()");
  // Left over from an evaluation outside any action.
  DGOpeAssist::QueueDeletion(kept.GetID());
  // The queue already holds the ID of the other box when the action starts. The box whose row
  // calls DELETE() goes, and the one queued earlier stays on the page.
  DGOpeAssist::ExecuteAction(&box, 0);
  EXPECT_EQ(Items(), std::vector<DGItem*>{&kept});
  // The queue is static and outlives the action, so an ID left in it could reach a later one.
  EXPECT_TRUE(DGOpeAssist::s_vecToDelIDs.empty());
  Manager().Undo(1);
  EXPECT_EQ(Items().size(), 2u);
}

}  // namespace
