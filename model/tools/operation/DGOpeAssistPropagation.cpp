// Carrying a change of an item's cells to everything that depends on them,
// with the change messages that let the owners refresh their outlines, and
// the page area that the change touched.
#include <algorithm>

#include "model/core/DGItem.h"
#include "model/formula/cells/FValue.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ItemStepHelpers.h"

using Gdiplus::RectF;

// Carries a change of given cells through their dependents without using the bracket's own lists.
// PropagateCells works on a record of its own: it gathers the affected cells and their owners,
// measures the owners, triggers the cells, sends the messages and measures again. The result
// covers the area before and after. Records are stacked, so a propagation may start inside another
// one.
int DGOpeAssist::s_nSpecialOpe = 0;
bool DGOpeAssist::s_bIgnUndo = false;

namespace {

// Marks an owner already listed by AllChangeShapes.
constexpr unsigned kListedOwner = 0x20000000;

}  // namespace

RectF DGOpeAssist::UpdateFormulaValue(DGItem* item, FValue& cell, DGMessage_Type kind, bool /*noUndo*/) {
  FValue* const cells[] = {&cell};
  return PropagateCells(item, cells, kind);
}

RectF DGOpeAssist::UpdateFormulaValue(DGItem* item, std::vector<FValue*>& cells, DGMessage_Type kind, bool /*noUndo*/) {
  return PropagateCells(item, cells, kind);
}

RectF DGOpeAssist::PropagateCells(DGItem* item, std::span<FValue* const> cells, DGMessage_Type kind) {
  if (!item || cells.empty() || !item->GetPage()) return RectF();
  // The record is reachable through s_vOpeDatas, so ClearValues can blank its entries while
  // triggers run. It is held by pointer, so a nested push does not move it.
  DGOpeData& record = PushOpeData();
  record.values.assign(cells.begin(), cells.end());
  AllChangeValues(record.values);
  AllChangeShapes(record.values, record.items);
  // Must be measured before the trigger, while the outlines are still the old ones.
  const RectF before = CalcDirtyRect(record.items);
  const RectF after = UpdateOperateData(record.values, record.items, kind);
  PopOpeData();
  if (before.IsEmptyArea()) return after;
  if (after.IsEmptyArea()) return before;
  RectF both;
  RectF::Union(both, before, after);
  return both;
}

void DGOpeAssist::AllChangeShapes(std::vector<FValue*>& cells, std::vector<DGItem*>& items) {
  // Items already in the list keep their place; only owners added from here on are unmarked at the
  // end. The mark is temporary and must not outlast the call, or the next one would skip the
  // owner.
  const size_t first = items.size();
  for (FValue* cell : cells) {
    DGItem* owner = cell ? cell->GetMaster() : nullptr;
    if (!owner || owner->IsSelFlag(kListedOwner)) continue;
    owner->AddSelFlag(kListedOwner, false);
    items.push_back(owner);
  }
  for (size_t i = first; i < items.size(); ++i) items[i]->RemoveSelFlag(kListedOwner, false);
}

RectF DGOpeAssist::UpdateOperateData(std::vector<FValue*>& cells, std::vector<DGItem*>& items, DGMessage_Type kind) {
  TriggerAllChanges(cells);
  for (int pass : {kMsgShapesPass, kMsgConnectorsPass})
    for (size_t i = 0; i < items.size(); ++i)
      if (DGItem* item = items[i]) item->ProcessEvents(kind, pass);
  return CalcDirtyRect(items);
}

RectF DGOpeAssist::CalcDirtyRect(std::vector<DGItem*>& items) {
  RectF dirty;
  for (DGItem* item : items) ItemSteps::UniteOutline(dirty, item);
  return dirty;
}

// For cells about to go away while their item stays; it does not touch the cells themselves.
void DGOpeAssist::ClearValues(const std::vector<FValue*>& cells) {
  const auto forget = [&cells](std::vector<FValue*>& list) {
    for (FValue*& value : list)
      if (value && std::find(cells.begin(), cells.end(), value) != cells.end()) value = nullptr;
  };
  forget(s_vecChangeValues);
  forget(s_vecPreChangeValues);
  for (const std::unique_ptr<DGOpeData>& record : s_vOpeDatas) forget(record->values);
}
