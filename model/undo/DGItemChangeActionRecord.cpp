// Recording into an open item change step: each operation captures the
// state before the caller changes it, and skips items already covered.
#include <algorithm>
#include <functional>
#include <utility>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/cells/FValue.h"
#include "model/render/DGView.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/RecordedCellIds.h"

namespace {

// Temporary selection marks of the recording operations, removed before
// each returns: an item already covered by a structure record, and an
// item whose cells are not collected as dependents of the recorded ones.
constexpr unsigned kCovered = 0x4000000;
constexpr unsigned kExcluded = DGItem::kSelHandled;

// Copies that keep the ID, children and transform; with or without the
// pictures.
constexpr int kCloneNoPictures = 0x243;
constexpr int kCloneWithPictures = 0x63;
// A copy of the item for a record; empty when the item makes no copy.
RefPtr<DGItem> HeldClone(DGItem& item, int flags) {
  const RefPtr<DGObject> copy(item.Clone(flags));
  return RefPtr<DGItem>(copy ? copy->ObjToItem() : nullptr);
}

// Kinds 2 to 6 capture a part of the state; every other kind all of it.
int EffectiveKind(int kind) { return kind >= 2 && kind <= 6 ? kind : DGItem::kUndoFull; }

// The diagram kinds that the view hears were added (event 14).
constexpr int kEventItemsAdded = 14;
unsigned SolutionMask(DGItem& item) {
  const int kind = item.GetMiscSheet().GetShapeType();
  unsigned mask = 0;
  if (kind == 20 || kind == 21) mask |= 0x2;
  if (kind >= 15 && kind <= 17) mask |= 0x1;
  if (kind >= 35 && kind <= 38) mask |= 0x4;
  if (item.ObjToGantt()) mask |= 0x8;
  return mask;
}

}  // namespace

DGItemChangeAction::DGItemChangeAction(DGPage* page, std::wstring name)
    : DGItemAction(page, std::move(name), Gdiplus::RectF()) {
  // An execution before any change of selection restores the selection of
  // the moment the step was opened.
  KeepSelectionForSwitch();
}

DGItemChangeAction::~DGItemChangeAction() = default;

void DGItemChangeAction::GetBackupItems(std::vector<DGItem*>& items) const {
  DGPage* page = FindPage();
  for (const UndoBpShape& record : m_backups) {
    if (record.kind == UndoBpShape::kDeleted && record.item) {
      items.push_back(record.item.get());
      continue;
    }
    DGObject* object = page ? page->GetObjectByID(record.itemID) : nullptr;
    if (DGItem* item = object ? object->ObjToItem() : nullptr) items.push_back(item);
  }
}

UndoRebValData* DGItemChangeAction::GetRebValData(unsigned long itemID) const {
  for (const auto& record : m_cells)
    if (record->itemID == itemID) return record.get();
  return nullptr;
}

UndoItemData* DGItemChangeAction::GetItemData(unsigned long itemID) const {
  for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
    if ((*it)->itemID == itemID) return it->get();
  return nullptr;
}

bool DGItemChangeAction::IsShapeInBpList(const DGItem* item) const {
  if (!item) return false;
  return std::any_of(m_backups.begin(), m_backups.end(),
                     [item](const UndoBpShape& record) { return record.itemID == item->GetID(); });
}

void DGItemChangeAction::MarkCovered(unsigned bits, bool on, const std::vector<DGItem*>& extra) {
  std::vector<DGItem*> items;
  GetBackupItems(items);
  items.insert(items.end(), extra.begin(), extra.end());
  for (DGItem* item : items) {
    if (!item) continue;
    if (on)
      item->AddSelFlag(bits, true);
    else
      item->RemoveSelFlag(bits, true);
  }
}

void DGItemChangeAction::AddChangedItem(DGItem* item, int kind) {
  if (!item) return;
  std::vector<DGItem*> items;
  if (item->ObjToMultiSel())
    item->GetObjectVector(items);
  else
    items.push_back(item);
  AddChangedItems(std::move(items), kind);
}

void DGItemChangeAction::AddChangedItems(std::vector<DGItem*> items, int kind) {
  MarkCovered(kCovered, true, {});
  for (DGItem* item : items)
    if (item && !item->IsSelFlag(kCovered)) RecordChange(*item, kind);
  MarkCovered(kCovered, false, {});
}

void DGItemChangeAction::RecordChange(DGItem& item, int kind) {
  if (const UndoItemData* newest = GetItemData(item.GetID())) {
    const int recorded = EffectiveKind(newest->kind);
    if (recorded == EffectiveKind(kind) || recorded == DGItem::kUndoFull) return;
    // Parts recorded at different moments: the whole state of now as well.
    kind = DGItem::kUndoFull;
  }
  auto record = std::make_unique<UndoItemData>();
  record->kind = kind;
  item.GetUndoVals(record.get());
  m_changes.push_back(std::move(record));
}

void DGItemChangeAction::AddAddedItem(DGItem* item) { AddAddedItems({item}); }

void DGItemChangeAction::AddAddedItems(std::vector<DGItem*> items) {
  DGPage* page = FindPage();
  if (!page) return;
  for (DGItem* item : items) {
    if (!item || IsShapeInBpList(item)) continue;
    if (!item->GetParent()) page->AddObject(item, false);
    const DGObject* parent = item->GetParent();
    const DGObject* prev = item->GetPrev();
    m_backups.push_back(
        {UndoBpShape::kAdded, parent ? parent->GetID() : 0ul, prev ? prev->GetID() : 0ul, item->GetID(), {}});
  }
  if (DGLayer* layer = page->GetActiveLayer()) layer->PlaceShapeIntoBSP(items);
  DGView* view = GetView();
  if (!view) return;
  unsigned mask = 0;
  for (DGItem* item : items)
    if (item) mask |= SolutionMask(*item);
  view->ViewEventsProc(kEventItemsAdded, static_cast<int>(mask));
}

void DGItemChangeAction::AddDeleteItem(DGItem* item) { AddDeleteItems({item}); }

void DGItemChangeAction::AddDeleteItems(std::vector<DGItem*> items) {
  constexpr unsigned kBoth = kCovered | kExcluded;
  MarkCovered(kCovered, true, {});
  const size_t first = m_backups.size();
  std::vector<DGItem*> deleted;
  for (DGItem* item : items) {
    // An item out of the tree has nothing to be deleted from.
    if (!item || item->IsSelFlag(kCovered) || !item->GetParent()) continue;
    item->AddSelFlag(kBoth, true);
    m_backups.push_back({UndoBpShape::kDeleted, item->GetParent()->GetID(), 0ul, item->GetID(), {}});
    deleted.push_back(item);
  }
  if (DGPage* page = FindPage())
    for (DGItem* item : deleted) UnlinkDeleted(*page, *item);
  // Formulas that name a deleted item would fail: they go, the values stay.
  for (FValue* cell : RecordDependentFormulas(deleted))
    if (cell->GetMaster()) cell->ClearFormulaForce();
  std::vector<DGObject*> parents;
  for (size_t i = m_backups.size(); i > first; --i) {
    UndoBpShape& record = m_backups[i - 1];
    DGItem* item = deleted[i - 1 - first];
    const DGObject* prev = item->GetPrev();
    record.prevSiblingID = prev ? prev->GetID() : 0;
    DGObject* parent = item->GetParent();
    if (std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
    item->ClearDependents();
    record.item = RefPtr<DGItem>(item);
    parent->RemoveChild(item, false);
    item->ProcessEvents(eMsgDeleting, 0);
  }
  MarkCovered(kBoth, false, items);
  for (DGObject* parent : parents) {
    DGItem* group = parent->ObjToItem();
    if (group && !parent->ObjToLayer() && !parent->ObjToPage()) group->ProcessEvents(eMsgPartRemoved, 0);
  }
  constexpr int kEventItemsRemoved = 15;
  if (DGView* view = GetView()) view->ViewEventsProc(kEventItemsRemoved, -1);
}

void DGItemChangeAction::UnlinkDeleted(DGPage& page, DGItem& deleted) {
  const int superID = deleted.GetMiscSheet().SuperLevel;
  if (superID == 0) return;
  const auto alive = [](DGItem* item) { return item && !item->IsSelFlag(kCovered | kExcluded); };
  DGItem* super = nullptr;
  if (superID > 0) {
    DGObject* object = page.GetObjectByID(static_cast<unsigned long>(superID));
    super = object ? object->ObjToItem() : nullptr;
    if (alive(super)) {
      RecordChange(*super, DGItem::kUndoHierarchy);
      super->RemoveSubShape(static_cast<int>(deleted.GetID()));
    } else {
      super = nullptr;
    }
  }
  if (!deleted.IsConnector()) return;
  DGItem* glued = deleted.GetShapeConToSuperViaMe();
  if (!alive(glued)) return;
  RecordChange(*glued, DGItem::kUndoHierarchy);
  glued->GetMiscSheet().SuperLevel = 0;
  if (super) super->RemoveSubShape(static_cast<int>(glued->GetID()));
}

void DGItemChangeAction::AddBackupItem(DGItem* item, int kind) { AddBackupItems({item}, kind); }

void DGItemChangeAction::AddBackupItems(std::vector<DGItem*> items, int kind) {
  BackUpEach(items, [this, kind](DGItem& item) {
    const DGObject* parent = item.GetParent();
    if (!parent) return false;
    // Pictures go only with a before-image of a replaced picture; otherwise
    // they pass between the two objects at every exchange.
    RefPtr<DGItem> clone =
        HeldClone(item, kind == UndoBpShape::kReplacedPictures ? kCloneWithPictures : kCloneNoPictures);
    if (!clone) return false;
    const DGObject* prev = kind == UndoBpShape::kMoved ? item.GetPrev() : nullptr;
    // The clone takes the formulas and states recorded before the edit
    // changed them, and the change records are no longer needed.
    // Exchanged again at every pass, a cell record would hand the
    // before-formula to the item brought back by a redo.
    if (const UndoRebValData* cells = GetRebValData(item.GetID())) {
      for (UndoRebVal entry : cells->entries)
        if (FValue* cell = RecordedCellIds::Cell(*clone, entry.valueID)) cell->SetUndoReVal(&entry);
      std::erase_if(m_cells, [cells](const auto& record) { return record.get() == cells; });
    }
    for (UndoItemData* change = GetItemData(item.GetID()); change; change = GetItemData(item.GetID())) {
      clone->SetUndoVals(change, false);
      std::erase_if(m_changes, [change](const auto& record) { return record.get() == change; });
    }
    m_backups.push_back({kind, parent->GetID(), prev ? prev->GetID() : 0ul, item.GetID(), std::move(clone)});
    return true;
  });
}

void DGItemChangeAction::BackUpEach(const std::vector<DGItem*>& items, const std::function<bool(DGItem&)>& record) {
  if (items.empty()) return;
  constexpr unsigned kBoth = kCovered | kExcluded;
  MarkCovered(kBoth, true, {});
  std::vector<DGItem*> recorded;
  for (DGItem* item : items) {
    if (!item || item->IsSelFlag(kCovered)) continue;
    item->AddSelFlag(kBoth, true);
    if (record(*item)) recorded.push_back(item);
  }
  RecordDependentFormulas(recorded);
  MarkCovered(kBoth, false, items);
}

std::vector<FValue*> DGItemChangeAction::RecordDependentFormulas(const std::vector<DGItem*>& items) {
  std::vector<FValue*> dependents;
  for (DGItem* item : items) item->GetDepsToMe(dependents, true);
  // Each cell once, the first occurrence kept.
  constexpr int kSeen = FValue::kUndoMark;
  std::vector<FValue*> distinct;
  for (FValue* cell : dependents) {
    if (!cell || cell->IsValFlag(kSeen)) continue;
    cell->AddValFlag(kSeen);
    distinct.push_back(cell);
  }
  for (FValue* cell : distinct) {
    cell->RemoveValFlag(kSeen);
    RecordFormula(*cell);
  }
  return distinct;
}

UndoRebValData& DGItemChangeAction::CellRecordOf(unsigned long itemID) {
  if (UndoRebValData* record = GetRebValData(itemID)) return *record;
  m_cells.push_back(std::make_unique<UndoRebValData>());
  m_cells.back()->itemID = itemID;
  return *m_cells.back();
}

void DGItemChangeAction::RecordFormula(FValue& cell) {
  DGItem* owner = cell.GetMaster();
  if (!owner) return;
  UndoRebValData& record = CellRecordOf(owner->GetID());
  UndoRebVal entry;
  entry.valueID = RecordedCellIds::Of(*owner, &cell);
  if (entry.valueID == -1) return;
  entry = cell;
  record.AddRebVal(entry);
}

void DGItemChangeAction::AddRebValues(DGItem* item, std::vector<UndoRebVal>& entries) {
  if (!item) return;
  MarkCovered(kCovered, true, {});
  if (!item->IsSelFlag(kCovered)) {
    UndoRebValData& record = CellRecordOf(item->GetID());
    for (const UndoRebVal& entry : entries)
      if (entry.valueID != -1) record.AddRebVal(entry);
  }
  MarkCovered(kCovered, false, {});
}

void DGItemChangeAction::BackPageDist() {
  DGPage* page = FindPage();
  if (!page) return;
  const bool recorded = std::any_of(m_changes.begin(), m_changes.end(), [page](const auto& record) {
    return record->kind == DGItemChangeAction::kPageValues && record->itemID == page->GetID();
  });
  if (recorded) return;
  auto record = std::make_unique<UndoItemData>();
  record->kind = DGItemChangeAction::kPageValues;
  page->GetUndoVals(record.get());
  m_changes.push_back(std::move(record));
}

void DGItemChangeAction::AddNoCloneBpItems(std::vector<DGItem*> items) {
  BackUpEach(items, [this](DGItem& item) {
    const DGObject* parent = item.GetParent();
    m_backups.push_back(
        {UndoBpShape::kReplaced, parent ? parent->GetID() : 0ul, 0ul, item.GetID(), RefPtr<DGItem>::Adopt(&item)});
    return true;
  });
}

void DGItemChangeAction::AddGroupDelItem(DGItem* item, bool withSuper) {
  RefPtr<DGItem> clone = item ? HeldClone(*item, kCloneWithPictures) : RefPtr<DGItem>();
  if (!clone) return;
  const DGObject* parent = item->GetParent();
  const DGObject* prev = item->GetPrev();
  m_backups.push_back({UndoBpShape::kDeleted, parent ? parent->GetID() : 0ul, prev ? prev->GetID() : 0ul, item->GetID(),
                       std::move(clone)});
  DGItem* super = withSuper ? item->GetSuperShape() : nullptr;
  if (super) RecordChange(*super, DGItem::kUndoHierarchy);
  item->AddSelFlag(kExcluded, true);
  RecordDependentFormulas({item});
  std::vector<FValue*> dependents;
  // Ungrouped, formulas of others naming the item's own cells would no
  // longer find them where they were.
  if (withSuper) item->GetDepsToMe(dependents, false);
  item->RemoveSelFlag(kExcluded, true);
  std::sort(dependents.begin(), dependents.end());
  dependents.erase(std::unique(dependents.begin(), dependents.end()), dependents.end());
  for (FValue* cell : dependents)
    if (cell->GetMaster()) cell->ClearFormulaForce();
}

void DGItemChangeAction::AddRebValue(FValue* cell) {
  if (!cell || !cell->GetMaster()) return;
  std::vector<FValue*> cells{cell};
  AddRebValues(cells);
}

void DGItemChangeAction::AddRebValues(std::vector<FValue*>& cells) {
  MarkCovered(kCovered, true, {});
  for (FValue* cell : cells) {
    DGItem* owner = cell ? cell->GetMaster() : nullptr;
    // A structure record restores the cells of the items it covers.
    if (owner && !owner->IsSelFlag(kCovered)) RecordFormula(*cell);
  }
  MarkCovered(kCovered, false, {});
}
