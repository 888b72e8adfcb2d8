// The operation bracket: the cells each kind lists, the step it files, undo
// and redo of what it recorded, the repaint areas, and brackets that nest,
// are dropped or meet items that went away.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/settings/Config.h"
#include "model/formula/cells/FValue.h"
#include "model/testing/EditedPage.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using namespace edited_page;

class OperationBracketTest : public EditedPage {
 protected:
  ~OperationBracketTest() override {
    // The name source and the undo level are global and outlive the fixture, so both are put back
    // here, or a later test would run with this one's settings.
    StepNames::SetSource(nullptr);
    GetGlobalConfig().UndoLevel = m_oldLevel;
  }

  // One complete bracket around the change.
  template <class Change>
  void Operate(DGItem& item, DGMessage_Type type, Change change) {
    // The order matters. The step is opened first because StartOperator records the item's state
    // into it, which must happen before the change. UpdateOperateData then works on the changed
    // item while the cell lists still exist; FinishOperator empties them, and AddUndoAction files
    // the pending step.
    DGOpeAssist::PreUndoAction(page, type);
    DGOpeAssist::StartOperator(&item, type);
    change();
    DGOpeAssist::UpdateOperateData();
    DGOpeAssist::FinishOperator();
    DGOpeAssist::AddUndoAction();
  }
  void Move(DGItem& item, float dx, float dy) {
    Operate(item, eMsgMove, [&] { item.Move(dx, dy, false); });
  }

  // Read while the fixture is being constructed, before a test body can change the level, so the
  // destructor has the original value.
  int m_oldLevel = GetGlobalConfig().UndoLevel;
};

TEST_F(OperationBracketTest, AMoveIsUndoneAndRedoneOnTheSameItem) {
  DGRect& box = Box(100, 100);
  view.tool.SelectObject(&box);
  const PointF before = box.GetGlobalPin();
  Move(box, 30, 20);
  const RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  // The box is 40 by 30 at (100, 100) and moves by (30, 20), so old and new areas together span
  // 100 to 170 across and 100 to 150 down.
  EXPECT_TRUE(dirty.Contains(RectF(100, 100, 70, 50))) << "the area before and after the move";
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_FALSE(box.IsSelFlag(0x2000000 | 0x10000000)) << "no operation mark survives";

  // Two rounds show that undoing and redoing does not use the record up. The comparisons are exact
  // because the recorded placement is expected back, with no rounding drift from moving there and
  // back.
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    // The checks below read through the reference to the box, which is right only while Undo
    // leaves the same object on the page, so the test stops here if it does not.
    ASSERT_EQ(Item(box.GetID()), &box) << "a plain move records the placement, not a copy";
    EXPECT_EQ(box.GetGlobalPin().X, before.X);
    EXPECT_EQ(box.GetGlobalPin().Y, before.Y);
    Manager().Redo(1);
    EXPECT_EQ(box.GetGlobalPin().X, before.X + 30);
    EXPECT_EQ(box.GetGlobalPin().Y, before.Y + 20);
  }
  EXPECT_EQ(view.GetActiveObj(), &box) << "the selection of the step comes back";
}

TEST_F(OperationBracketTest, AResizeTakesItsDependentsAlongThroughUndoAndRedo) {
  DGRect& source = Box(100, 100, 40, 30);
  DGRect& follower = Box(300, 100, 40, 30);
  follower.GetDGWidth().SetFormula("Shape" + std::to_string(source.GetID()) + ".Width*2");
  // The formula needs its link to the source before a change can reach it. UpdateSetValue then
  // pushes the source's width through: 40 * 2 = 80.
  follower.BuildDependents();
  DGOpeAssist::UpdateSetValue(&source.GetDGWidth(), true);
  ASSERT_FLOAT_EQ(follower.GetWidth(), 80);
  const unsigned long sourceID = source.GetID();
  const unsigned long followerID = follower.GetID();

  // Only the source is operated on. Its width goes from 40 to 60, and the follower has to reach
  // 120 within the same bracket, so that one step covers both.
  Operate(source, eMsgSize, [&] { source.ScaleOffset(20, 0, 15); });
  EXPECT_FLOAT_EQ(follower.GetWidth(), 120) << "the dependent was re-evaluated";

  Manager().Undo(1);
  // From here on the items are looked up by ID, because undoing a step that recorded an item whole
  // may put another object in its place.
  ASSERT_TRUE(Item(sourceID) && Item(followerID));
  EXPECT_FLOAT_EQ(Item(sourceID)->GetWidth(), 40);
  EXPECT_FLOAT_EQ(Item(followerID)->GetWidth(), 80);
  EXPECT_EQ(Item(followerID)->GetDGWidth().GetFormulaU8(), follower.GetDGWidth().GetFormulaU8());

  // The restored items are linked again: a change still reaches the follower.
  DGItem& restored = *Item(sourceID);
  restored.GetDGWidth().SetFloatValue(50);
  DGOpeAssist::UpdateSetValue(&restored.GetDGWidth(), true);
  EXPECT_FLOAT_EQ(Item(followerID)->GetWidth(), 100);
  // Sets the width back to 40, and with it the follower to 80, so that Redo starts from the state
  // Undo left behind.
  restored.GetDGWidth().SetFloatValue(40);
  DGOpeAssist::UpdateSetValue(&restored.GetDGWidth(), true);

  Manager().Redo(1);
  EXPECT_FLOAT_EQ(Item(sourceID)->GetWidth(), 60);
  EXPECT_FLOAT_EQ(Item(followerID)->GetWidth(), 120);
  EXPECT_EQ(Items().size(), 2u) << "exchanges never add or lose items";
}

// The cells StartOperator lists for a kind, given the item's locks.
struct Listing {
  DGMessage_Type type;
  unsigned lock;
  std::vector<std::string> cells;
};

TEST_F(OperationBracketTest, EachKindListsTheCellsItsLocksLeaveFree) {
  // The lists are compared in order. For a move, lock 0x4 takes out GPinX; for eMsgMoveStart, 0x1
  // takes out Width and 0x8 GPinY. A resize lists both sides in spite of 0x3. The unknown kind 99
  // lists nothing and so brings in no shape.
  const std::vector<Listing> cases = {
      {eMsgMove, 0, {"GPinX", "GPinY"}},
      {eMsgMove, 0x4, {"GPinY"}},
      {eMsgRotate, 0x10, {"Angle"}},  // a single item turns whatever its lock
      {eMsgSize, 0x3, {"GPinX", "GPinY", "Width", "Height"}},
      {eMsgMoveStart, 0x1 | 0x8, {"GPinX", "Angle", "Height"}},
      {eMsgHandleResize, 0, {"GPinX", "GPinY", "LocPinX", "LocPinY"}},
      {eMsgFlipX, 0, {"FlipX", "Angle"}},
      {static_cast<DGMessage_Type>(99), 0, {}},
  };
  DGRect& box = Box(100, 100);
  // Cells are told apart by address, not by value. A cell outside the known eight comes out as
  // "other", so an unexpected entry fails the comparison instead of passing unnoticed.
  const auto name = [&box](FValue* cell) -> std::string {
    if (cell == &box.GetDGParentPin().X) return "GPinX";
    if (cell == &box.GetDGParentPin().Y) return "GPinY";
    if (cell == &box.GetDGLocalPin().X) return "LocPinX";
    if (cell == &box.GetDGLocalPin().Y) return "LocPinY";
    if (cell == &box.GetDGWidth()) return "Width";
    if (cell == &box.GetDGHeight()) return "Height";
    if (cell == &box.GetDGAngle()) return "Angle";
    if (cell == &box.GetDGFlipX()) return "FlipX";
    return "other";
  };
  for (const Listing& listing : cases) {
    box.SetLockFlag(listing.lock);
    DGOpeAssist::StartOperator(&box, listing.type, true);
    std::vector<std::string> listed;
    for (FValue* cell : DGOpeAssist::s_vecPreChangeValues) listed.push_back(name(cell));
    EXPECT_EQ(listed, listing.cells) << "kind " << listing.type;
    EXPECT_EQ(DGOpeAssist::s_vecChangeShapes.size(), listing.cells.empty() ? 0u : 1u);
    // Each case has to be closed before the next one starts, since a start on top of an open
    // operation adds to the cells already listed.
    DGOpeAssist::FinishOperator();
  }
}

// A selection's cells are listed together: each once, in the members'
// order, after the cells listed before the operation started.
TEST_F(OperationBracketTest, ASelectionListsEachCellOnceInTheMembersOrder) {
  DGRect& a = Box(100, 100);
  DGRect& b = Box(300, 100);
  DGMulSel selection(page, true);
  selection.AddSubObjs({&a, &b});
  // This cell is listed ahead of the operation. It must keep its first place and not come up again
  // among b's cells, which leaves b's X as the last of four entries.
  DGOpeAssist::PreChangeValue(&b.GetDGParentPin().Y);
  DGOpeAssist::StartOperator(&selection, eMsgMove, true);
  EXPECT_EQ(DGOpeAssist::s_vecPreChangeValues, (std::vector<FValue*>{&b.GetDGParentPin().Y, &a.GetDGParentPin().X,
                                                                     &a.GetDGParentPin().Y, &b.GetDGParentPin().X}));
  DGOpeAssist::FinishOperator();
  // Checks that finishing the selection's operation leaves nothing behind: the next list holds
  // just the two pin cells of a.
  DGOpeAssist::StartOperator(&a, eMsgMove, true);
  EXPECT_EQ(DGOpeAssist::s_vecPreChangeValues, (std::vector<FValue*>{&a.GetDGParentPin().X, &a.GetDGParentPin().Y}))
      << "a single item's cells go straight into the list again";
  DGOpeAssist::FinishOperator();
}

TEST_F(OperationBracketTest, AVertexEditTakesInTheGeometryWhenItUpdates) {
  DGRect& box = Box(100, 100);
  DGOpeAssist::StartOperator(&box, static_cast<DGMessage_Type>(63), true);
  EXPECT_TRUE(DGOpeAssist::s_vecPreChangeValues.empty());
  // Starting this kind lists no cells; they arrive with the update, four cells of the box
  // beginning with its width and then the whole geometry.
  DGOpeAssist::UpdateOperateData();
  std::vector<FValue*> geometry;
  box.GetGeomsCells(geometry);
  ASSERT_FALSE(geometry.empty());
  // A reference to the live list, so it has to be read before FinishOperator, which empties the
  // list.
  const std::vector<FValue*>& listed = DGOpeAssist::s_vecPreChangeValues;
  EXPECT_EQ(listed.size(), 4 + geometry.size());
  EXPECT_EQ(listed.front(), &box.GetDGWidth());
  EXPECT_EQ(listed.back(), geometry.back());
  DGOpeAssist::FinishOperator();
}

TEST_F(OperationBracketTest, AGuardedPinIsNotMovedAsAWhole) {
  DGRect& box = Box(100, 100);
  // The guarded value equals the pin's present x, 100 + 20, so the box stays where it is and the
  // formula alone decides that the mark 0x2000000 is not set.
  box.GetDGParentPin().X.SetFormulaForce("GUARD(120)");
  DGOpeAssist::StartOperator(&box, eMsgMove, true);
  EXPECT_FALSE(box.IsSelFlag(0x2000000));
  DGOpeAssist::FinishOperator();
  DGOpeAssist::StartOperator(&box, static_cast<DGMessage_Type>(6), true);
  EXPECT_TRUE(DGOpeAssist::GetPreDirtyRect().IsEmptyArea()) << "a box has no line end to drag";
  EXPECT_TRUE(DGOpeAssist::s_vecChangeShapes.empty());
  DGOpeAssist::FinishOperator();
}

TEST_F(OperationBracketTest, APlainMoveRecordsThePlacementAndALineWhole) {
  DGRect& box = Box(100, 100);
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  DGOpeAssist::StartOperator(&box, eMsgMove);
  // The records are inspected before any change is made, which shows that StartOperator itself
  // takes them. The reference is good for this step alone, since the next PreUndoAction opens
  // another; the line below gets its own.
  const DGItemChangeAction& step = *DGOpeAssist::s_pUndoAction;
  ASSERT_EQ(step.GetChangeRecords().size(), 1u);
  EXPECT_EQ(step.GetChangeRecords()[0]->kind, DGItem::kUndoLayout);
  EXPECT_TRUE(step.GetStructureRecords().empty());
  DGOpeAssist::FinishOperator();

  DGItem* line = static_cast<DGItem*>(page->CreateObject("Line", true));
  ASSERT_TRUE(line && line->IsConnector());
  page->GetActiveLayer()->AppendChild(line, true);
  line->SetMaster();
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  DGOpeAssist::StartOperator(line, eMsgMove);
  const DGItemChangeAction& lineStep = *DGOpeAssist::s_pUndoAction;
  EXPECT_TRUE(lineStep.GetChangeRecords().empty());
  // A line is kept as a replaced item among the structure records, not as a placement among the
  // change records, so undoing its move exchanges the object.
  ASSERT_EQ(lineStep.GetStructureRecords().size(), 1u);
  EXPECT_EQ(lineStep.GetStructureRecords()[0].kind, UndoBpShape::kReplaced);
  DGOpeAssist::FinishOperator();
}

TEST_F(OperationBracketTest, StepsAreNamedByTheirKind) {
  // The source knows a single text, number 329, which is the one kind 7 asks for. An empty text
  // counts as missing, so a move falls back to the same "Unknow" as a kind without a name or an
  // empty name given directly.
  StepNames::SetSource([](unsigned id) { return id == 329 ? std::wstring(L"Resize") : std::wstring(); });
  DGOpeAssist::PreUndoAction(page, static_cast<DGMessage_Type>(7));
  EXPECT_EQ(DGOpeAssist::s_pUndoAction->GetText(), L"Resize");
  DGOpeAssist::PreUndoAction(page, static_cast<DGMessage_Type>(99));
  EXPECT_EQ(DGOpeAssist::s_pUndoAction->GetText(), L"Unknow");
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  EXPECT_EQ(DGOpeAssist::s_pUndoAction->GetText(), L"Unknow") << "a text the library lacks";
  DGOpeAssist::PreUndoAction(page, L"");
  EXPECT_EQ(DGOpeAssist::s_pUndoAction->GetText(), L"Unknow");
}

TEST_F(OperationBracketTest, OnlyTheLastOpenedStepIsFiled) {
  DGRect& box = Box(100, 100);
  DGOpeAssist::PreUndoAction(page, L"first");
  DGOpeAssist::PreUndoAction(page, L"second");
  DGOpeAssist::PreUndoAction(nullptr, L"none");
  EXPECT_EQ(DGOpeAssist::s_pUndoAction->GetText(), L"second") << "a null page leaves the pending step";
  DGOpeAssist::AddUndoAction();
  // The first call hands the pending step over to the manager, so the second finds none and the
  // depth stays at 1.
  DGOpeAssist::AddUndoAction();
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(Manager().GetLastUndoAction()->GetText(), L"second");

  // A dropped bracket files nothing and leaves the item as changed.
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  DGOpeAssist::StartOperator(&box, eMsgMove);
  box.Move(10, 0, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  // The bracket is complete at this point; dropping the pending step instead of calling
  // AddUndoAction is what keeps it out of the history.
  DGOpeAssist::ClearUndoAction();
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_FALSE(DGOpeAssist::UndoActReady());
}

TEST_F(OperationBracketTest, AnOperationStartedAgainKeepsTheEarlierCells) {
  DGRect& a = Box(100, 100);
  DGRect& b = Box(300, 100);
  DGOpeAssist::StartOperator(&a, eMsgMove, true);
  // Started with no FinishOperator in between. Both boxes contribute their two pin cells, making
  // four, and the single finish below has to clear the lists and the marks of both.
  DGOpeAssist::StartOperator(&b, eMsgMove, true);
  EXPECT_EQ(DGOpeAssist::s_vecPreChangeValues.size(), 4u);
  EXPECT_EQ(DGOpeAssist::s_vecChangeShapes.size(), 2u) << "the earlier item comes in through its cells";
  DGOpeAssist::FinishOperator();
  EXPECT_TRUE(DGOpeAssist::s_vecPreChangeValues.empty());
  EXPECT_FALSE(a.IsSelFlag(0x10000000) || b.IsSelFlag(0x10000000));
}

TEST_F(OperationBracketTest, TheUndoLevelBoundsTheFiledMoves) {
  GetGlobalConfig().UndoLevel = 3;
  DGRect& box = Box(100, 100);
  const float x = box.GetGlobalPin().X;
  for (int n = 0; n < 5; ++n) Move(box, 10, 0);
  EXPECT_EQ(Manager().GetUndoDepth(), 3);
  // Five moves of 10 bring the box to x + 50. Three steps are still kept, so asking for five
  // undoes three and stops at x + 20 without failing.
  Manager().Undo(5);
  EXPECT_FLOAT_EQ(box.GetGlobalPin().X, x + 20) << "the two oldest moves are no longer undoable";
}

TEST_F(OperationBracketTest, AStepWhoseItemWentAwaySkipsIt) {
  DGRect& moved = Box(100, 100);
  DGRect& sized = Box(300, 100);
  const unsigned long movedID = moved.GetID();
  const unsigned long sizedID = sized.GetID();
  Move(moved, 10, 10);
  Operate(sized, eMsgSize, [&] { sized.ScaleOffset(20, 20, 15); });
  DGLayer* layer = page->GetActiveLayer();
  // The items are fetched by ID, saved before the operations, because the resize and the removals
  // may leave the earlier references out of date.
  layer->RemoveChild(Item(movedID));
  layer->RemoveChild(Item(sizedID));
  // Undo and redo must pass over the missing items without bringing them back, yet both steps
  // still change over to the redo side, so the history keeps its count.
  Manager().Undo(2);
  EXPECT_EQ(Manager().GetRedoDepth(), 2) << "the steps still switched the page";
  EXPECT_TRUE(Items().empty());
  Manager().Redo(2);
  EXPECT_TRUE(Items().empty());
}

TEST_F(OperationBracketTest, EmptyRequestsFileNoStep) {
  DGOpeAssist::StartOperator(static_cast<DGItem*>(nullptr), eMsgMove);
  DGOpeAssist::AddShapes(page, {}, L"nothing");
  DGOpeAssist::AddShape(page, nullptr, L"nothing");
  DGMulSel empty(page, true);
  DGOpeAssist::AddAction(&empty, 28, L"");
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  // A start without an item must not leave an operation kind set, or later calls would take an
  // operation to be open.
  EXPECT_EQ(DGOpeAssist::s_eMsgType, 0);
}

TEST_F(OperationBracketTest, AnItemAboutToBeDestroyedLeavesTheLists) {
  DGRect& box = Box(100, 100);
  DGOpeAssist::StartOperator(&box, eMsgMove, true);
  // Has to run while the box still exists, before RemoveChild takes it away. The check below also
  // accepts null entries, so a slot may be blanked instead of erased; the update and finish that
  // follow must cope with either.
  DGOpeAssist::ClearValues(&box);
  for (FValue* cell : DGOpeAssist::s_vecChangeValues) EXPECT_TRUE(!cell || cell->GetMaster() != &box);
  for (DGItem* item : DGOpeAssist::s_vecChangeShapes) EXPECT_NE(item, &box);
  page->GetActiveLayer()->RemoveChild(&box);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  EXPECT_TRUE(DGOpeAssist::GetDirtyRect().IsEmptyArea());
}

#ifdef QUILLO_ASSERTIONS
using OperationBracketDeathTest = OperationBracketTest;

TEST_F(OperationBracketDeathTest, ANullWrittenCellIsCaught) {
  // In this style googletest runs the test again in a fresh child process for the death check
  // instead of going on in a plain fork, which is more dependable when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DGRect& box = Box(100, 100);
  std::vector<FValue*> cells{&box.GetDGWidth(), nullptr};
  // The null entry has to be stopped by the assertion itself: the expected text is matched against
  // the child's error output, so a crash for another reason does not pass.
  EXPECT_DEATH(DGOpeAssist::UpdateFormulaValueHS(&box, cells, true, true), "assertion failed: std::find");
}
#endif

}  // namespace
