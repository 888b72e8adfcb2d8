// The operation bracket: the pending undo step, the propagation of an
// operation's changes through the static lists and the areas to repaint.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

// Runs one operation at a time over shared static lists. PreChangeValue and its bulk form gather
// the seed cells. UpdateOperateData then catches them and their dependents, re-evaluates them,
// sends the change message to the recorded items and measures the area to repaint. FinishOperator
// puts the items back into the layer and empties the lists. The undo step has a separate life:
// PreUndoAction opens it, recorders add to it while UndoActReady holds, and AddUndoAction files
// it.
int DGOpeAssist::s_uMessage = 0;
DGMessage_Type DGOpeAssist::s_eMsgType = static_cast<DGMessage_Type>(0);
DGItem* DGOpeAssist::s_pCurItem = nullptr;
DGPage* DGOpeAssist::s_pPage = nullptr;
DGItemChangeAction* DGOpeAssist::s_pUndoAction = nullptr;
RectF DGOpeAssist::s_rcfPreDirty;
RectF DGOpeAssist::s_rcfDirty;
// Seed cells of the operation. Entries can be null, because ClearValues blanks them instead of
// erasing them.
std::vector<FValue*> DGOpeAssist::s_vecPreChangeValues;
std::vector<FValue*> DGOpeAssist::s_vecChangeValues;
std::vector<DGItem*> DGOpeAssist::s_vecChangeShapes;

namespace {

// The display name of each kind of operation, a text of the language
// library. Every kind a user can start has one, so that the undo list
// never shows a step without a name.
unsigned NameID(DGMessage_Type type) {
  // Kinds may share a name, as 4, 6 and 7 all give 329. A kind not listed gives 0, which
  // PreUndoAction turns into an empty name for StepNames::OrUnknown to handle.
  switch (static_cast<int>(type)) {
    case 1:
      return 297;
    case 2:
    case 12:
      return 342;
    case 3:
      return 331;
    case 4:
    case 6:
    case 7:
      return 329;
    case 5:
      return 332;
    case 8:
      return 333;
    case 13:
      return 8780;
    case 16:
      return 335;
    case 26:
      return 8397;
    case 27:
      return 8506;
    case 28:
      return 8505;
    case 21:
      return 4115;
    case 50:
      return 8362;
    case 51:
      return 8363;
    case 52:
      return 2286;
    case 53:
      return 2305;
    case 54:
      return 8358;
    case 55:
      return 8354;
    case 56:
      return 2189;
    default:
      return 0;
  }
}

// Change kinds of the records AnalysisUndoShapes makes.
int ChangeKindFor(DGItem& owner, int changedCells) {
  const auto caught = [](FValue& cell) { return !cell.NotCaught(); };
  // Text rows are taken off the count first: 7 changed cells on an item with 4 text rows give n =
  // 3, which is a layout change if both parent pins or both local pins are caught. Any other mix
  // falls back to the full record.
  const int n = changedCells - owner.GetTextSheet().GetCount();
  if (!caught(owner.GetDGTrans())) return DGItem::kUndoFull;
  if (n == 1) return DGItem::kUndoOutline;
  const bool pins = caught(owner.GetDGParentPin().X) && caught(owner.GetDGParentPin().Y);
  const bool localPins = caught(owner.GetDGLocalPin().X) && caught(owner.GetDGLocalPin().Y);
  if (n == 3 && (pins || localPins)) return DGItem::kUndoLayout;
  return DGItem::kUndoFull;
}

// The kinds of AddAction: each one's name, kCallerName for those the
// caller names, 0 for kinds that make no step. The lock change records
// only the lock words.
constexpr unsigned kCallerName = ~0u;
constexpr int kLockChange = 72;
unsigned ActionNameID(int type) {
  switch (type) {
    case 28:
      return 8505;
    case 48:
      return 8905;
    case 49:
      return 8906;
    case 66:
    case kLockChange:
      return 2285;
    case 73:
      return 8430;
    case 74:
    case 78:
      return kCallerName;
    default:
      return 0;
  }
}

// Vertex edits of the drawing-mode tools: they change the size, the place
// and the geometry of the shape.
constexpr int kVertexReduce = 62;
constexpr int kVertexEdit = 63;
void ListGeometryCells(DGItem& item) {
  // Called from UpdateOperateData just before AllChangeValues, so these cells still count as seeds
  // of the same run.
  DGOpeAssist::PreChangeValues(
      {&item.GetDGWidth(), &item.GetDGHeight(), &item.GetDGParentPin().X, &item.GetDGParentPin().Y});
  if (DGShape* shape = item.ObjToShape()) {
    std::vector<FValue*> cells;
    shape->GetGeomsCells(cells);
    DGOpeAssist::PreChangeValues(cells);
  }
}

}  // namespace

// A step still pending is deleted, not filed. Code that wants to join a caller's step must test
// s_pUndoAction before calling this.
void DGOpeAssist::PreUndoAction(DGPage* page, const std::wstring& name) {
  if (!page) return;
  ClearUndoAction();
  s_pUndoAction = new DGItemChangeAction(page, StepNames::OrUnknown(name));
}

void DGOpeAssist::PreUndoAction(DGPage* page, DGMessage_Type type) {
  const unsigned id = NameID(type);
  PreUndoAction(page, id ? StepNames::Load(id) : std::wstring());
}

void DGOpeAssist::PreUndoAction2(DGPage* page, unsigned resourceID) {
  PreUndoAction(page, StepNames::Load(resourceID));
}

void DGOpeAssist::AddUndoAction() {
  DGDocument* document = s_pUndoAction ? s_pUndoAction->GetDocument() : nullptr;
  if (!document) return;
  FileNow(s_pUndoAction);
  // The manager has the step now. The pointer is dropped without a delete, so that a later
  // ClearUndoAction cannot free a filed step.
  s_pUndoAction = nullptr;
}

void DGOpeAssist::FileNow(DGItemChangeAction* step) {
  ActionManager& manager = step->GetDocument()->GetActionManager();
  // A new edit makes the undone steps impossible to replay, so they go before the step is added.
  manager.EmptyRedoStack();
  manager.AddUndoAction(step);
}

void DGOpeAssist::ClearUndoAction() {
  delete s_pUndoAction;
  s_pUndoAction = nullptr;
}

// s_bIgnUndo stops recording into the step but leaves the step itself pending.
bool DGOpeAssist::UndoActReady() { return s_pUndoAction && !s_bIgnUndo; }

void DGOpeAssist::PreChangeValue(FValue* cell) {
  if (cell && std::find(s_vecPreChangeValues.begin(), s_vecPreChangeValues.end(), cell) == s_vecPreChangeValues.end())
    s_vecPreChangeValues.push_back(cell);
}

void DGOpeAssist::PreChangeValues(std::vector<FValue*> cells) {
  // The set keeps a long list, such as a shape's geometry cells, from costing a full search per
  // cell. It also drops repeats within the argument itself.
  std::unordered_set<const FValue*> listed(s_vecPreChangeValues.begin(), s_vecPreChangeValues.end());
  for (FValue* cell : cells)
    if (cell && listed.insert(cell).second) s_vecPreChangeValues.push_back(cell);
}

void DGOpeAssist::RecordItem(DGItem* item) {
  // The mark stands in for a search of the list, so an item with several changed cells is entered
  // once.
  if (!item || item->IsSelFlag(DGItem::kSelCaught)) return;
  item->Caught();
  s_vecChangeShapes.push_back(item);
}

void DGOpeAssist::AllChangeValues() {
  // The previous run's cells are reset before the refill, since the NotCaught test below decides
  // which seeds get in.
  for (FValue* cell : s_vecChangeValues)
    if (cell) cell->ClearEMask();
  s_vecChangeValues.clear();
  for (FValue* cell : s_vecPreChangeValues) {
    if (!cell || !cell->NotCaught()) continue;
    cell->Caught();
    s_vecChangeValues.push_back(cell);
  }
  AllChangeValues(s_vecChangeValues);
  // Caught only, until TriggerAllChanges re-evaluates them.
  for (FValue* cell : s_vecChangeValues) cell->RemoveValFlag(FValue::kDirty);
}

void DGOpeAssist::TriggerAllChanges() {
  // All cells are marked dirty before the first one is triggered, so evaluation does not depend on
  // their order in the list.
  for (FValue* cell : s_vecChangeValues)
    if (cell) cell->AddValFlag(FValue::kDirty);
  TriggerAllChanges(s_vecChangeValues);
}

void DGOpeAssist::AllChangeShapes() {
  // Index walk: recording an item may not touch the cell list, but a
  // trigger run meanwhile may null entries.
  for (size_t i = 0; i < s_vecChangeValues.size(); ++i)
    if (FValue* cell = s_vecChangeValues[i]) RecordItem(cell->GetMaster());
}

void DGOpeAssist::CalcDirtyRect() { s_rcfDirty = CalcDirtyRect(s_vecChangeShapes); }

RectF DGOpeAssist::GetUnionDirtyRect() {
  // An empty rectangle must not enter the union, as Union takes the outer edges of both. An empty
  // one at 0,0 joined with one at 100,100 of size 50 by 50 would give 0,0 to 150,150.
  if (s_rcfPreDirty.IsEmptyArea()) return s_rcfDirty;
  if (s_rcfDirty.IsEmptyArea()) return s_rcfPreDirty;
  RectF both;
  RectF::Union(both, s_rcfPreDirty, s_rcfDirty);
  return both;
}

void DGOpeAssist::UpdateOperateData() {
  if (s_eMsgType == 0) return;
  switch (static_cast<int>(s_eMsgType)) {
    // Items hear these three kinds as a plain move, so their handlers need no cases for them.
    case eMsgMoveStart:
    case eMsgAlign:
    case eMsgDistribute:
      s_eMsgType = eMsgMove;
      break;
    case eMsgTextEdit:
      // A text edit that listed no cells goes on as kind 0.
      if (s_vecPreChangeValues.empty()) s_eMsgType = static_cast<DGMessage_Type>(0);
      break;
    case kVertexReduce:
    case kVertexEdit:
      if (s_pCurItem) ListGeometryCells(*s_pCurItem);
      break;
    default:
      break;
  }
  // Copied because a trigger or a message may start or end another operation and reset s_eMsgType;
  // both passes must send the same kind.
  const DGMessage_Type kind = s_eMsgType;
  // Set only while cells are caught and evaluated, and back to 0 before the items get their
  // messages.
  s_uMessage = kind;
  AllChangeValues();
  TriggerAllChanges();
  s_uMessage = 0;
  // Index walks: an item hearing the message may record further items.
  for (int pass : {kMsgShapesPass, kMsgConnectorsPass})
    for (size_t i = 0; i < s_vecChangeShapes.size(); ++i)
      if (DGItem* item = s_vecChangeShapes[i]) item->ProcessEvents(kind, pass);
  // Measured last, when the items have handled the message in both passes.
  CalcDirtyRect();
}

void DGOpeAssist::FinishOperator() {
  for (DGItem* item : s_vecChangeShapes)
    if (item) item->RemoveSelFlag(DGItem::kSelOperated, true);
  DGDocument* document = s_pPage ? s_pPage->GetDocument() : nullptr;
  DGView* view = document ? document->GetDGView() : nullptr;
  if (DGItem* active = view ? view->GetActiveObj() : nullptr; active && active->ObjToMultiSel()) {
    // The selection's own frame follows its members, which may just have changed.
    active->UpdateOutline(false);
    active->CalcAlginment(false);
  }
  if (DGLayer* layer = s_pPage ? s_pPage->GetActiveLayer() : nullptr) {
    // A page at the head of the list means the change may concern every shape, so all are placed
    // again. A null head, left by ClearValues, takes the other branch.
    const DGItem* first = s_vecChangeShapes.empty() ? nullptr : s_vecChangeShapes.front();
    if (first && first->ObjToPage()) {
      layer->PlaceAllShapes();
    } else {
      std::vector<DGItem*> items;
      std::copy_if(s_vecChangeShapes.begin(), s_vecChangeShapes.end(), std::back_inserter(items),
                   [](const DGItem* item) { return item != nullptr; });
      layer->PlaceShapeIntoBSP(items);
    }
  }
  // Must come last: it empties the item list and resets s_pPage, both used above.
  ClearOpeData(false);
}

void DGOpeAssist::HideChangeShapes() {
  for (DGItem* item : s_vecChangeShapes)
    if (item) item->AddSelFlag(DGItem::kSelHiddenWhileChanged, false);
}

// Leaves the pending undo step and both dirty rectangles alone, so a caller can still file the one
// and repaint the others. With keepPreChange the seed cells survive as well.
void DGOpeAssist::ClearOpeData(bool keepPreChange) {
  for (DGItem* item : s_vecChangeShapes) {
    if (!item) continue;
    item->RemoveSelFlag(DGItem::kSelHiddenWhileChanged, false);
    item->UnCaught();
  }
  s_vecChangeShapes.clear();
  for (FValue* cell : s_vecChangeValues)
    if (cell) cell->ClearEMask();
  s_vecChangeValues.clear();
  // The records belong to the calls that pushed them, which may still run
  // (an operation started from a trigger): they are emptied, and their
  // callers pop them.
  for (const std::unique_ptr<DGOpeData>& record : s_vOpeDatas) record->Clear();
  if (!keepPreChange) s_vecPreChangeValues.clear();
  s_uMessage = 0;
  s_eMsgType = static_cast<DGMessage_Type>(0);
  s_pCurItem = nullptr;
  s_pPage = nullptr;
  s_nSpecialOpe = 0;
}

// Makes the lists forget an item. Entries are set to null, not erased, so that index walks in
// progress keep their positions; this is why the loops here test for null.
void DGOpeAssist::ClearValues(DGItem* item) {
  if (!item) return;
  const auto forget = [item](std::vector<FValue*>& cells) {
    for (FValue*& cell : cells) {
      if (!cell || cell->GetMaster() != item) continue;
      cell->ClearEMask();
      cell = nullptr;
    }
  };
  forget(s_vecChangeValues);
  forget(s_vecPreChangeValues);
  for (DGItem*& entry : s_vecChangeShapes) {
    if (entry != item) continue;
    entry->UnCaught();
    entry = nullptr;
  }
  if (s_pCurItem == item) s_pCurItem = nullptr;
  // Propagations still running hold their own lists, which must forget the item too.
  for (const std::unique_ptr<DGOpeData>& record : s_vOpeDatas) {
    forget(record->values);
    std::replace(record->items.begin(), record->items.end(), item, static_cast<DGItem*>(nullptr));
  }
}

void DGOpeAssist::AnalysisUndoShapes(std::vector<FValue*>& cells, int /*type*/) {
  if (!UndoActReady()) return;
  std::vector<DGItem*> owners;
  std::unordered_map<DGItem*, int> counts;
  for (FValue* cell : cells) {
    DGItem* owner = cell ? cell->GetMaster() : nullptr;
    if (!owner) continue;
    // The map has no fixed order, so owners are kept in the order first met. Cells of A, B, A give
    // owners A, B with counts 2 and 1.
    if (counts[owner]++ == 0) owners.push_back(owner);
  }
  for (DGItem* owner : owners) {
    // A line's, a table's or a Gantt chart's parts depend on each other
    // too closely for a partial record: they are kept whole.
    if (owner->IsConnector() || owner->ObjToTable() || owner->ObjToGantt())
      s_pUndoAction->AddBackupItem(owner, UndoBpShape::kReplaced);
    else
      s_pUndoAction->AddChangedItem(owner, ChangeKindFor(*owner, counts[owner]));
  }
}

// Records the item's objects as they stand and files the step at once, without waiting for
// AddUndoAction. A step pending from elsewhere is discarded by PreUndoAction.
void DGOpeAssist::AddAction(DGItem* item, int type, const std::wstring& name) {
  DGPage* page = item ? item->GetPage() : nullptr;
  if (!page || !page->GetDocument()) return;
  s_vecChangeShapes.clear();
  item->GetObjectVector(s_vecChangeShapes);
  const unsigned id = ActionNameID(type);
  // Kinds without a name make no step, and neither does kind 28 with no objects.
  if (id != 0 && !(type == 28 && s_vecChangeShapes.empty())) {
    PreUndoAction(page, id == kCallerName ? StepNames::OrUnknown(name) : StepNames::Load(id));
    if (s_pUndoAction) {
      if (type == kLockChange)
        s_pUndoAction->AddChangedItems(s_vecChangeShapes, DGItem::kUndoLock);
      else
        s_pUndoAction->AddBackupItems(s_vecChangeShapes, UndoBpShape::kReplaced);
      FileNow(s_pUndoAction);
      s_pUndoAction = nullptr;
    }
  }
  // Runs even when no step was made, so the list filled above is not left for the next operation.
  FinishOperator();
}
