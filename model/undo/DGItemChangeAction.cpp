// Executing an item change step: every pass exchanges its records with the
// page, so the same sequence undoes and redoes.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/ItemStepHelpers.h"
#include "model/undo/RecordedCellIds.h"

namespace {

// An item the step holds out of the tree, taken out by one of its records.
DGItem* HeldItem(const std::vector<UndoBpShape>& records, unsigned long id) {
  for (const UndoBpShape& record : records)
    if (record.item && record.itemID == id) return record.item.get();
  return nullptr;
}

void Remember(std::vector<DGObject*>& list, DGObject* object) {
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// Groups hear that they lost or got back a member; layers and pages do not.
void Notify(const std::vector<DGObject*>& parents, DGMessage_Type message) {
  for (DGObject* parent : parents) {
    DGItem* item = parent->ObjToItem();
    if (item && !parent->ObjToLayer() && !parent->ObjToPage()) item->ProcessEvents(message, 0);
  }
}

}  // namespace

// The outline is united while the item is still in the tree, and the reference is taken before
// RemoveChild, since the parent may hold the last other one.
RefPtr<DGItem> DGItemChangeAction::TakeOut(DGItem& item) {
  AddDirty(&item);
  RefPtr<DGItem> held(&item);
  item.ClearDependents();
  if (DGObject* parent = item.GetParent()) parent->RemoveChild(&item, false);
  return held;
}

DGItem* DGItemChangeAction::PutIn(DGObject& parent, RefPtr<DGItem> item, unsigned long prevSiblingID) {
  parent.AddChild(item.get(), ItemSteps::ChildByID(parent, prevSiblingID), true);
  AddDirty(item.get());
  return item.get();
}

bool DGItemChangeAction::Exchange(bool redo) {
  DGPage* page = FindPage();
  if (!page) return false;
  DGDocument* document = GetDocument();
  if (document->GetActivePage() != page) document->SetActivePage(page);
  // Redo leaves the tiles to the base's part, after the selection.
  if (!redo) SwapTilesAndScroll(*page);
  // Must precede the passes, which may take selected items out of the tree; inExecute then swaps
  // this selection with the recorded one, so that the next execution brings it back.
  CaptureSelection();
  ClearDirty();
  std::vector<DGObject*> takenOut;
  std::vector<DGObject*> putBack;
  std::vector<DGItem*> restored;
  RemovalPass(*page, redo ? UndoBpShape::kDeleted : UndoBpShape::kAdded, takenOut);
  InsertionPass(*page, redo ? UndoBpShape::kAdded : UndoBpShape::kDeleted, putBack, restored);
  ExchangePass(*page, restored);
  CellPass(*page);
  ChangePass(*page, redo);
  // Left until structure, formulas and values are all exchanged, so that dependents are built from
  // the final cells; TakeOut clears those of the items it removes.
  for (DGItem* item : restored) item->BuildDependents();
  std::swap(Connects(), page->GetConnects());
  // Either way the parents of the kDeleted records hear first and those of the kAdded records
  // second.
  if (redo) {
    Notify(takenOut, eMsgPartRemoved);
    Notify(putBack, eMsgPartRestored);
  } else {
    Notify(putBack, eMsgPartRestored);
    Notify(takenOut, eMsgPartRemoved);
  }
  return inExecute(redo);
}

// Runs backwards because InsertionPass runs forwards and prevSiblingID stays as recorded. With
// siblings A, B, C and records for B (after A) and C (after B), C leaves before B; on the way back
// B goes in after A, and then C finds B in place.
void DGItemChangeAction::RemovalPass(DGPage& page, int kind, std::vector<DGObject*>& takenOut) {
  for (auto it = m_backups.rbegin(); it != m_backups.rend(); ++it) {
    UndoBpShape& record = *it;
    if (record.kind != kind || record.item) continue;
    DGObject* parent = page.GetObjectByID(record.parentID);
    if (!parent) continue;
    DGItem* item = ItemSteps::ItemByID(page, record.itemID);
    if (!item) continue;
    Remember(takenOut, parent);
    record.item = TakeOut(*item);
  }
}

void DGItemChangeAction::InsertionPass(DGPage& page, int kind, std::vector<DGObject*>& putBack,
                                       std::vector<DGItem*>& restored) {
  for (UndoBpShape& record : m_backups) {
    if (record.kind != kind || !record.item) continue;
    DGObject* parent = page.GetObjectByID(record.parentID);
    if (!parent) continue;
    Remember(putBack, parent);
    // The move empties record.item, which is what lets a later RemovalPass take the item out
    // again; a record skipped for want of its parent keeps its item.
    restored.push_back(PutIn(*parent, std::move(record.item), record.prevSiblingID));
  }
}

void DGItemChangeAction::ExchangePass(DGPage& page, std::vector<DGItem*>& restored) {
  for (UndoBpShape& record : m_backups) {
    if (record.kind < UndoBpShape::kReplaced || !record.item) continue;
    DGItem* live = nullptr;
    DGObject* target = page.GetObjectByID(record.parentID);
    unsigned long prevID = 0;
    if (record.kind == UndoBpShape::kMoved) {
      live = ItemSteps::ItemByID(page, record.itemID);
      // Without the recorded parent the live item stays where it is.
      if (!live || !live->GetParent() || !target) continue;
      const DGObject* prev = live->GetPrev();
      // target was looked up from the old parentID above, so the record can now take over the live
      // item's position. Recorded under parent 3 after 5 and live at the front of parent 9, the
      // held item goes to 3 after 5 and the record becomes 9 and 0.
      record.parentID = live->GetParent()->GetID();
      prevID = record.prevSiblingID;
      record.prevSiblingID = prev ? prev->GetID() : 0;
    } else {
      DGObject* found = target ? ItemSteps::ChildByID(*target, record.itemID) : nullptr;
      live = found ? found->ObjToItem() : nullptr;
      if (!live) continue;
      const DGObject* prev = live->GetPrev();
      prevID = prev ? prev->GetID() : 0;
    }
    // Out before in: both objects answer to the same ID, and a lookup by ID must not meet two.
    RefPtr<DGItem> taken = TakeOut(*live);
    DGItem* held = PutIn(*target, std::move(record.item), prevID);
    if (record.kind != UndoBpShape::kReplacedPictures) held->GetUndoImage(live);
    restored.push_back(held);
    record.item = std::move(taken);
  }
}

void DGItemChangeAction::CellPass(DGPage& page) {
  for (const auto& record : m_cells) {
    DGItem* owner = ItemSteps::ItemByID(page, record->itemID);
    if (!owner) continue;
    for (UndoRebVal& entry : record->entries) {
      FValue* cell = RecordedCellIds::Cell(*owner, entry.valueID);
      if (!cell) continue;
      // The cell's present state is copied before SetUndoReVal overwrites it, then takes the
      // entry's place for the opposite pass.
      UndoRebVal now;
      now.valueID = entry.valueID;
      now = *cell;
      cell->SetUndoReVal(&entry);
      cell->RebuildDependents();
      entry = now;
    }
  }
}

void DGItemChangeAction::ChangePass(DGPage& page, bool redo) {
  std::vector<DGItem*> changed;
  const auto apply = [this, &page, &changed](UndoItemData& record) {
    DGItem* item = record.kind == kPageValues ? &page : ItemSteps::ItemByID(page, record.itemID);
    // An item the step changed and then deleted is out of the tree on redo:
    // its values still change, or the next undo would restore them wrong.
    if (!item) item = HeldItem(m_backups, record.itemID);
    if (!item) return;
    AddDirty(item);
    UndoItemData now;
    now.kind = record.kind;
    item->GetUndoVals(&now);
    item->SetUndoVals(&record, true);
    record = now;
    AddDirty(item);
    if (item != &page) changed.push_back(item);
  };
  // One item can have two records, a partial one and a later full one. Say a value went 1, 2, 3
  // and the records hold 1 and 2: undo goes back through 2 to 1, leaving 2 and 3 in the records,
  // and redo goes forward through 2 to 3. Undoing forwards would end at 2.
  if (redo)
    for (const auto& record : m_changes) apply(*record);
  else
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it) apply(**it);
  // The restored values put the items where the layer's index does not
  // have them.
  if (DGLayer* layer = page.GetActiveLayer()) layer->PlaceShapeIntoBSP(changed);
}
