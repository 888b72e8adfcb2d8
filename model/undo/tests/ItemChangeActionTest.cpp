// The item change step: which records it keeps for which requests, and how
// each kind of record is exchanged with the page at undo and redo,
// including items, siblings and pages that went away meanwhile.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/cells/FValue.h"
#include "model/testing/EditedPage.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using namespace edited_page;

// Each test opens a step, records items in it around its changes, files it and then switches it
// through the manager. The order of record and change matters, because a record holds the state
// found at the moment of the call.
class ItemChangeActionTest : public EditedPage {
 protected:
  // A step on the page, filed by the caller with File.
  DGItemChangeAction& Open() {
    m_step = std::make_unique<DGItemChangeAction>(page, L"step");
    return *m_step;
  }
  void File() {
    // Steps undone earlier would redo onto a page that this new edit has changed since, so they go
    // before the step is filed.
    Manager().EmptyRedoStack();
    // release() hands the raw pointer over and leaves m_step empty, so the fixture does not delete
    // a step the manager holds.
    Manager().AddUndoAction(m_step.release());
  }
  // Counts from 0 among the direct children of the active layer. An item inside a group gives -1,
  // just like one that is gone.
  int IndexOf(unsigned long id) const {
    int index = 0;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext(), ++index)
      if (child->GetID() == id) return index;
    return -1;
  }

  // Owns the step between Open and File. A step that is not filed dies at the next Open or with
  // the fixture.
  std::unique_ptr<DGItemChangeAction> m_step;
};

TEST_F(ItemChangeActionTest, EachItemIsRecordedOncePerKind) {
  DGRect& box = Box(100, 100);
  DGRect& copied = Box(200, 100);
  DGItemChangeAction& step = Open();
  step.AddBackupItem(&copied, UndoBpShape::kReplaced);
  step.AddChangedItem(&copied, DGItem::kUndoLayout);
  EXPECT_TRUE(step.GetChangeRecords().empty()) << "a before-image covers the item";
  step.AddChangedItem(&box, DGItem::kUndoLayout);
  step.AddChangedItem(&box, DGItem::kUndoLayout);
  // The box has a layout record by now. A request of another kind appends a record of kind
  // kUndoFull, which then also covers the kUndoFull request that follows, so the count stops at
  // two.
  step.AddChangedItem(&box, 7);
  step.AddChangedItem(&box, DGItem::kUndoFull);
  ASSERT_EQ(step.GetChangeRecords().size(), 2u) << "a second kind adds one whole record, then nothing more";
  EXPECT_EQ(step.GetChangeRecords()[1]->kind, DGItem::kUndoFull);
  step.AddBackupItem(&copied, UndoBpShape::kReplaced);
  EXPECT_EQ(step.GetStructureRecords().size(), 1u);
  EXPECT_TRUE(step.IsShapeInBpList(&copied));
  EXPECT_FALSE(step.IsShapeInBpList(&box));
}

TEST_F(ItemChangeActionTest, AnUndoneMoveIsFoundWhereTheItemIsBack) {
  DGRect& box = Box(100, 100);
  DGLayer& layer = *page->GetActiveLayer();
  layer.PlaceShapeIntoBSP(&box);
  std::vector<DGItem*> hits;
  // The box is 40 x 30 with its corner at (100, 100), so (120, 115) is its centre. After the
  // change below the centre is (420, 315).
  ASSERT_TRUE(layer.GetObjectsAtEx({120, 115}, hits, 0));
  DGItemChangeAction& step = Open();
  step.AddChangedItem(&box, DGItem::kUndoLayout);
  box.SetRectSize(PointF(400, 300), PointF(440, 330));
  // Places the box by hand at its new position, so the hit at (420, 315) holds before the undo.
  // Nothing is placed by hand afterwards: the undo itself has to bring the lookup back in line.
  layer.PlaceShapeIntoBSP(&box);
  File();
  hits.clear();
  ASSERT_TRUE(layer.GetObjectsAtEx({420, 315}, hits, 0));
  Manager().Undo(1);
  hits.clear();
  EXPECT_FALSE(layer.GetObjectsAtEx({420, 315}, hits, 0));
  EXPECT_TRUE(layer.GetObjectsAtEx({120, 115}, hits, 0));
  EXPECT_EQ(hits, std::vector<DGItem*>{&box});
}

TEST_F(ItemChangeActionTest, RecordsOfTwoKindsRestoreTheFirstState) {
  DGRect& box = Box(100, 100);
  DGItemChangeAction& step = Open();
  step.AddChangedItem(&box, DGItem::kUndoHierarchy);
  box.GetMiscSheet().SuperLevel = 7;
  // This record already sees SuperLevel 7, while the hierarchy record above saw 0. Undo has to end
  // with 0, so the older record must win where both cover a value. Redo has to end with 7 and
  // width 90.
  step.AddChangedItem(&box, DGItem::kUndoFull);
  box.GetDGWidth().SetFloatValue(90);
  File();
  Manager().Undo(1);
  EXPECT_EQ(box.GetMiscSheet().SuperLevel, 0);
  EXPECT_FLOAT_EQ(box.GetWidth(), 40);
  Manager().Redo(1);
  EXPECT_EQ(box.GetMiscSheet().SuperLevel, 7);
  EXPECT_FLOAT_EQ(box.GetWidth(), 90);
}

TEST_F(ItemChangeActionTest, AnItemChangedThenDeletedComesBackAsItWasBefore) {
  DGRect& box = Box(100, 100);
  const unsigned long id = box.GetID();
  DGItemChangeAction& step = Open();
  step.AddChangedItem(&box, DGItem::kUndoFull);
  box.GetDGWidth().SetFloatValue(90);
  // The box is deleted at width 90, but the earlier change record holds 40. Undo has to apply both
  // records, putting the item back and then showing the width from before the step.
  step.AddDeleteItem(&box);
  File();
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    // The address is compared as well as the ID: the deleted object itself comes back, not a copy.
    // The second round shows that the redo left the step ready for another undo.
    ASSERT_EQ(Item(id), &box);
    EXPECT_FLOAT_EQ(box.GetWidth(), 40) << "round " << round;
    Manager().Redo(1);
    EXPECT_EQ(Item(id), nullptr);
  }
}

TEST_F(ItemChangeActionTest, ACopiedRecordKeepsItsItemAfterTheStepIsGone) {
  DGRect& box = Box(100, 100);
  const unsigned long id = box.GetID();
  Open().AddDeleteItem(&box);
  const std::vector<UndoBpShape> copies = m_step->GetStructureRecords();
  // Destroys the step with its own references, so from here on the item lives through the copied
  // record alone.
  m_step.reset();
  ASSERT_EQ(copies.size(), 1u);
  ASSERT_TRUE(copies[0].item);
  EXPECT_EQ(copies[0].item->GetID(), id);
  // Exactly one reference is left, the one of the copy. The layer and the step have both let go of
  // theirs.
  EXPECT_EQ(copies[0].item->GetRefCount(), 1);
}

TEST_F(ItemChangeActionTest, ABeforeImageTakesOverEarlierChangeRecords) {
  DGRect& box = Box(100, 100);
  const unsigned long id = box.GetID();
  const PointF pin = box.GetGlobalPin();
  DGItemChangeAction& step = Open();
  step.AddChangedItem(&box, DGItem::kUndoLayout);
  box.Move(50, 0, false);
  // The box has moved by 50 at this point, so an image of its present state alone would be wrong.
  // The image has to take in the earlier layout record, which is why undo shows the original pin.
  step.AddBackupItem(&box, UndoBpShape::kReplaced);
  EXPECT_TRUE(step.GetChangeRecords().empty());
  box.GetDGWidth().SetFloatValue(90);
  File();
  Manager().Undo(1);
  // Undo puts another object with the same ID into the tree, so the item is looked up again. The
  // width of 90 was set on the box only and does not reach the image.
  DGItem* before = Item(id);
  ASSERT_NE(before, &box) << "the before-image stands in the tree";
  EXPECT_FLOAT_EQ(before->GetGlobalPin().X, pin.X) << "with the state of the first record";
  EXPECT_FLOAT_EQ(before->GetWidth(), 40);
  EXPECT_EQ(IndexOf(id), 0);
  Manager().Redo(1);
  EXPECT_EQ(Item(id), &box);
  EXPECT_FLOAT_EQ(box.GetWidth(), 90);
}

TEST_F(ItemChangeActionTest, FormulasAreExchangedCellByCell) {
  DGRect& box = Box(100, 100);
  FValue& width = box.GetDGWidth();
  width.SetFormula("Height*2");
  DGItemChangeAction& step = Open();
  // Has to come before the second SetFormula: the record keeps the formula the cell holds now,
  // "Height*2".
  step.AddRebValue(&width);
  width.SetFormula("Height*3");
  File();
  Manager().Undo(1);
  EXPECT_EQ(width.GetFormulaU8(), "Height*2");
  Manager().Redo(1);
  EXPECT_EQ(width.GetFormulaU8(), "Height*3");
}

TEST_F(ItemChangeActionTest, AddedItemsGoBackAfterTheirSibling) {
  DGRect& first = Box(100, 100);
  DGRect& added = Box(200, 100);
  DGRect& last = Box(300, 100);
  const unsigned long id = added.GetID();
  Open().AddAddedItem(&added);
  File();
  Manager().Undo(1);
  EXPECT_EQ(Item(id), nullptr);
  EXPECT_EQ(Items().size(), 2u);
  Manager().Redo(1);
  EXPECT_EQ(Item(id), &added);
  EXPECT_EQ(IndexOf(id), 1) << "after the sibling it followed";

  Manager().Undo(1);
  // Takes away the sibling while the added item is out of the page. The redo then finds no item to
  // follow and puts it at index 0, which moves the last box to 1.
  page->GetActiveLayer()->RemoveChild(&first);
  Manager().Redo(1);
  EXPECT_EQ(IndexOf(id), 0) << "at the front when that sibling is gone";
  EXPECT_EQ(IndexOf(last.GetID()), 1);
}

TEST_F(ItemChangeActionTest, AStepWithoutRecordsRestoresTheSelectionAndRepaintsAll) {
  DGRect& box = Box(100, 100);
  view.tool.SelectObject(&box);
  // Opened while the box is selected and given no records. The selection is cleared only after
  // filing, so the undo can get the box back from nowhere but the step.
  Open();
  File();
  view.tool.SelectObject(nullptr);
  view.host.invalidated.clear();
  Manager().Undo(1);
  EXPECT_EQ(view.GetActiveObj(), &box);
  ASSERT_FALSE(view.host.invalidated.empty());
  EXPECT_EQ(view.host.invalidated.back(), view.host.client);
  Manager().Redo(1);
  EXPECT_EQ(view.GetActiveObj(), nullptr) << "redo selects what undo found";
}

TEST_F(ItemChangeActionTest, ThePagesOwnValuesAreRecordedOnce) {
  page->SetNumbLevel(2);
  page->SetHpPrecision("0.00");
  DGItemChangeAction& step = Open();
  step.BackPageDist();
  page->SetNumbLevel(5);
  // The level is 5 now, but the first call has recorded 2. A second record, or an overwritten
  // first one, would make undo stop at 5.
  step.BackPageDist();
  EXPECT_EQ(step.GetChangeRecords().size(), 1u);
  page->SetHpPrecision("0.0");
  File();
  Manager().Undo(1);
  EXPECT_EQ(page->GetNumbLevel(), 2);
  EXPECT_EQ(page->GetHpPrecision(), "0.00");
  Manager().Redo(1);
  EXPECT_EQ(page->GetNumbLevel(), 5);
  EXPECT_EQ(page->GetHpPrecision(), "0.0");
}

TEST_F(ItemChangeActionTest, AReplacedItemAlternatesWithItsReplacement) {
  DGRect& old = Box(100, 100);
  Box(200, 100);
  const unsigned long id = old.GetID();
  Open().AddNoCloneBpItems({&old});
  // The caller hands its reference to the step and puts a replacement with
  // the same ID in the item's place.
  DGLayer* layer = page->GetActiveLayer();
  // Taken before RemoveChild, so the item still has a reference when the layer gives up its own.
  old.AddRef();
  layer->RemoveChild(&old, false);
  auto* replacement = static_cast<DGItem*>(old.Clone(0x243));
  layer->AddChild(replacement, nullptr, true);
  File();
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    EXPECT_EQ(Item(id), &old);
    EXPECT_EQ(IndexOf(id), 0);
    Manager().Redo(1);
    EXPECT_EQ(Item(id), replacement);
  }
}

TEST_F(ItemChangeActionTest, AnItemMovedIntoAGroupComesBackFromItsCopy) {
  DGRect& member = Box(100, 100);
  const unsigned long id = member.GetID();
  DGItemChangeAction& step = Open();
  // Recorded while the member is still a child of the layer. Once it has moved into the group, the
  // old parent could no longer be read from it.
  step.AddGroupDelItem(&member, false);
  DGRect& group = Box(50, 50, 200, 200);
  page->GetActiveLayer()->MoveChildTo(&member, &group);
  step.AddAddedItem(&group);
  File();
  Manager().Undo(1);
  EXPECT_EQ(Items().size(), 1u) << "the group is gone";
  ASSERT_NE(Item(id), nullptr);
  EXPECT_EQ(Item(id)->GetParent(), page->GetActiveLayer());
  Manager().Redo(1);
  EXPECT_EQ(Items(), std::vector<DGItem*>{&group});
  // After the redo the ID leads to the original object inside the group again, no longer to the
  // one that stood on the layer during the undo.
  EXPECT_EQ(Item(id), &member);
  EXPECT_EQ(member.GetParent(), &group);
}

TEST_F(ItemChangeActionTest, PreparedFormulaEntriesAreKeptPerCell) {
  DGRect& box = Box(100, 100);
  FValue& width = box.GetDGWidth();
  UndoRebVal entry;
  entry.valueID = box.GetValueID(&width);
  entry.formula = "Height*4";
  UndoRebVal later = entry;
  later.formula = "Height*5";
  // Two entries for the same cell and one with no ID set: only "Height*4" is kept, and undo writes
  // it although the cell was never given that formula here.
  std::vector<UndoRebVal> entries{entry, later, UndoRebVal()};
  DGItemChangeAction& step = Open();
  step.AddRebValues(&box, entries);
  ASSERT_EQ(step.GetCellRecords().size(), 1u);
  EXPECT_EQ(step.GetCellRecords()[0]->entries.size(), 1u) << "the first entry of a cell wins; unset IDs are skipped";
  width.SetFormula("Height*6");
  File();
  Manager().Undo(1);
  EXPECT_EQ(width.GetFormulaU8(), "Height*4");
}

TEST_F(ItemChangeActionTest, StepsThatCannotSwitchAreDropped) {
  DGRect& box = Box(100, 100);
  Open().AddChangedItem(&box, DGItem::kUndoFull);
  File();
  document.SetDGView(nullptr);
  Manager().Undo(1);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "no view: dropped";
  document.SetDGView(&view);

  Open().AddBackupItem(&box, UndoBpShape::kReplaced);
  File();
  // Keeps the page object alive through RemovePage, so that the pointer stays valid until the
  // Release below.
  page->AddRef();
  document.RemovePage(0);
  Manager().Undo(1);
  EXPECT_EQ(Manager().GetRedoDepth(), 0) << "its page is gone: dropped with the before-image it held";
  page->Release();
  // The test has given up its reference, so the fixture's pointer must not be used any more.
  page = nullptr;
}

}  // namespace
