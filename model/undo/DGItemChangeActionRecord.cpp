// Recording into an open item change step: each operation captures the
// state before the caller changes it, and skips items already covered.
#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/cells/FValue.h"
#include "model/render/DGView.h"
#include "model/undo/DGItemChangeAction.h"

namespace {

// Temporary selection marks of the recording operations, removed before
// each returns: an item already covered by a structure record, and an
// item whose cells are not collected as dependents of the recorded ones.
constexpr unsigned kCovered = 0x4000000;
constexpr unsigned kExcluded = DGItem::kSelHandled;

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

DGItemChangeAction::~DGItemChangeAction() {
  for (UndoBpShape& record : m_backups)
    if (record.item) record.item->Release();
}

void DGItemChangeAction::GetBackupItems(std::vector<DGItem*>& items) const {
  DGPage* page = FindPage();
  for (const UndoBpShape& record : m_backups) {
    if (record.kind == UndoBpShape::kDeleted && record.item) {
      items.push_back(record.item);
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
        {UndoBpShape::kAdded, parent ? parent->GetID() : 0ul, prev ? prev->GetID() : 0ul, item->GetID(), nullptr});
  }
  if (DGLayer* layer = page->GetActiveLayer()) layer->PlaceShapeIntoBSP(items);
  DGView* view = GetView();
  if (!view) return;
  unsigned mask = 0;
  for (DGItem* item : items)
    if (item) mask |= SolutionMask(*item);
  view->ViewEventsProc(kEventItemsAdded, static_cast<int>(mask));
}

void DGItemChangeAction::AddBackupItem(DGItem* item, int kind) { AddBackupItems({item}, kind); }

void DGItemChangeAction::AddBackupItems(std::vector<DGItem*> items, int kind) {
  if (items.empty()) return;
  constexpr unsigned kBoth = kCovered | kExcluded;
  MarkCovered(kBoth, true, {});
  std::vector<DGItem*> recorded;
  for (DGItem* item : items) {
    if (!item || item->IsSelFlag(kCovered)) continue;
    item->AddSelFlag(kBoth, true);
    const DGObject* parent = item->GetParent();
    if (!parent) continue;
    // Pictures go only with a before-image of a replaced picture; otherwise
    // they pass between the two objects at every exchange.
    constexpr int kCloneNoPictures = 0x243;
    constexpr int kCloneWithPictures = 0x63;
    DGObject* copy = item->Clone(kind == UndoBpShape::kReplacedPictures ? kCloneWithPictures : kCloneNoPictures);
    DGItem* clone = copy ? copy->ObjToItem() : nullptr;
    if (!clone) {
      if (copy) copy->Release();
      continue;
    }
    clone->AddRef();
    const DGObject* prev = kind == UndoBpShape::kMoved ? item->GetPrev() : nullptr;
    // The clone takes the formulas and states recorded before the edit
    // changed them, and the change records are no longer needed.
    if (const UndoRebValData* cells = GetRebValData(item->GetID()))
      for (UndoRebVal entry : cells->entries)
        if (FValue* cell = clone->GetValueByID(entry.valueID)) cell->SetUndoReVal(&entry);
    for (UndoItemData* change = GetItemData(item->GetID()); change; change = GetItemData(item->GetID())) {
      clone->SetUndoVals(change, false);
      std::erase_if(m_changes, [change](const auto& record) { return record.get() == change; });
    }
    m_backups.push_back({kind, parent->GetID(), prev ? prev->GetID() : 0ul, item->GetID(), clone});
    recorded.push_back(item);
  }
  RecordDependentFormulas(recorded);
  MarkCovered(kBoth, false, items);
}

void DGItemChangeAction::RecordDependentFormulas(const std::vector<DGItem*>& items) {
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
}

void DGItemChangeAction::RecordFormula(FValue& cell) {
  DGItem* owner = cell.GetMaster();
  if (!owner) return;
  UndoRebValData* record = GetRebValData(owner->GetID());
  if (!record) {
    m_cells.push_back(std::make_unique<UndoRebValData>());
    record = m_cells.back().get();
    record->itemID = owner->GetID();
  }
  UndoRebVal entry;
  entry.valueID = owner->GetValueID(&cell);
  if (entry.valueID == -1) return;
  entry = cell;
  record->AddRebVal(entry);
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
