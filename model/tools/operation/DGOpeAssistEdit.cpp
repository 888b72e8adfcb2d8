// Edits made by code rather than by a drag: items inserted into a page as
// one undo step.
#include <algorithm>
#include <memory>
#include <string>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/LineJumps.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

namespace {

// Shape-data changes have a message of their own (as the pane's edits).
constexpr auto kShapeDataChange = static_cast<DGMessage_Type>(42);
// Members of a multiple selection with this lock stay when it is deleted.
constexpr unsigned kLockDelete = 0x2000;
// Marks the items collected for one deletion.
constexpr unsigned kSelDeleting = 0x8000;

// Selected by its mark or as the view's selection (or one of its members).
bool IsSelected(DGView& view, DGItem& item) {
  if (item.IsSelFlag(DGItem::kSelSelected)) return true;
  DGItem* active = view.GetActiveObj();
  if (!active) return false;
  std::vector<DGItem*> members;
  active->GetObjectVector(members);
  return std::find(members.begin(), members.end(), &item) != members.end();
}

// The items with what hangs on them: a topic's whole branch, otherwise
// the connectors among the sub-shapes; each once, all marked.
std::vector<DGItem*> CollectDeleted(const std::vector<DGItem*>& items) {
  std::vector<DGItem*> collected;
  const auto add = [&collected](DGItem* item) {
    if (!item || item->IsSelFlag(kSelDeleting)) return;
    item->AddSelFlag(kSelDeleting, false);
    collected.push_back(item);
  };
  for (DGItem* item : items) add(item);
  for (DGItem* item : items) {
    if (!item) continue;
    std::vector<DGItem*> subs;
    item->GetSubShapes(subs, ShapeKinds::IsMindMapTopic(*item), true);
    for (DGItem* sub : subs)
      if (ShapeKinds::IsMindMapTopic(*item) || sub->IsConnector()) add(sub);
  }
  return collected;
}

// The page outlines of the connectors among the deleted items, those
// directly inside a deleted group included (as the layer lists them for
// the line jumps): where the remaining connectors may lose jumps.
std::vector<Gdiplus::RectF> ConnectorOutlines(const std::vector<DGItem*>& items) {
  std::vector<Gdiplus::RectF> outlines;
  const auto add = [&outlines](DGObject& object) {
    if (!object.ObjToConnectLine()) return;
    if (const DGItem* connector = object.ObjToItem()) outlines.push_back(connector->GetOutline());
  };
  for (DGItem* item : items) {
    add(*item);
    if (!item->ObjToGroup()) continue;
    for (DGObject* member = item->GetFirstChild(); member; member = member->GetNext()) add(*member);
  }
  return outlines;
}

// The value of a defined row as its type keeps it: text, yes or no, or a
// number (days for dates and durations).
void TakeValue(DGProperty& field, const DGProperty& row) {
  switch (static_cast<Data_Value_Type>(row.Type)) {
    case Data_Value_Type::String:
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList:
    case Data_Value_Type::Color:
    case Data_Value_Type::Image:
      field.Value.SetResultString(row.Value.ResultString());
      return;
    case Data_Value_Type::Boolean:
      field.Value.SetResultBool(row.Value.ResultBool());
      return;
    default:
      field.Value.SetResultDouble(row.Value.ResultDouble());
  }
}

bool NamesRow(const std::vector<DGProperty>& rows, const std::string& name) {
  return std::any_of(rows.begin(), rows.end(), [&name](const DGProperty& row) { return row.Name == name; });
}

}  // namespace

void DGOpeAssist::AddShape(DGPage* page, DGItem* item, std::wstring name) { AddShapes(page, {item}, std::move(name)); }

void DGOpeAssist::AddShapes(DGPage* page, std::vector<DGItem*> items, std::wstring name) {
  std::erase(items, nullptr);
  if (!page || !page->GetDocument() || items.empty()) return;
  auto* step =
      new DGItemChangeAction(page, name.empty() ? StepNames::Load(TextIds::Steps::kAddShape) : std::move(name));
  step->AddAddedItems(items);
  FileNow(step);
  DGView* view = page->GetDocument()->GetDGView();
  if (!view) return;
  if (ViewTool* tool = view->GetActiveTool()) {
    std::vector<DGItem*> shown;
    std::copy_if(items.begin(), items.end(), std::back_inserter(shown),
                 [](DGItem* item) { return item->GetMiscSheet().IsNosHidden(); });
    tool->SelectObjects(shown);
  }
  view->ViewInvalidateShapes(CalcDirtyRect(items), true, true, false);
}

void DGOpeAssist::DeleteShape(DGItem* item, bool cut) {
  if (!item) return;
  std::vector<DGItem*> items;
  if (item->ObjToMultiSel()) {
    item->GetObjectVector(items);
    std::erase_if(items, [](const DGItem* member) { return !member || member->IsLockFlag(kLockDelete); });
  } else {
    items.push_back(item);
  }
  DeleteShapes(std::move(items), cut);
}

void DGOpeAssist::DeleteShapes(std::vector<DGItem*> items, bool cut) {
  DGPage* page = items.empty() || !items.front() ? nullptr : items.front()->GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGView* view = document ? document->GetDGView() : nullptr;
  if (!view) return;
  std::vector<DGItem*> collected = CollectDeleted(items);
  Gdiplus::RectF area = CalcDirtyRect(collected);
  const bool selected =
      std::any_of(collected.begin(), collected.end(), [view](DGItem* item) { return IsSelected(*view, *item); });
  for (DGItem* item : collected) item->RemoveSelFlag(kSelDeleting, false);
  // Items out of the tree are not deleted again, and nothing deleted files
  // no step.
  std::erase_if(collected, [](const DGItem* item) { return !item->GetParent(); });
  if (collected.empty()) return;
  const std::vector<Gdiplus::RectF> goneRoutes = ConnectorOutlines(collected);
  const bool ownStep = !s_pUndoAction;
  if (ownStep) PreUndoAction(page, StepNames::Load(cut ? TextIds::Steps::kCut : TextIds::Steps::kDelete));
  s_pUndoAction->AddDeleteItems(collected);
  if (ownStep) AddUndoAction();
  LineJumps::RespawnOver(page, goneRoutes, area);
  if (selected)
    if (ViewTool* tool = view->GetActiveTool()) tool->SelectObject(nullptr);
  view->ViewInvalidateShapes(area, true, true, false);
  s_nSpecialOpe = 0;
}

void DGOpeAssist::EditHyperLink(DGItem* item, std::vector<DGHyperLink>& links) {
  DGPage* page = item ? item->GetPage() : nullptr;
  if (!page) return;
  // Filed before the change, the step holds the links as they were.
  PreUndoAction2(page, TextIds::Steps::kEditHyperlinks);
  if (UndoActReady()) s_pUndoAction->AddBackupItem(item, UndoBpShape::kReplaced);
  AddUndoAction();
  item->GetHyperLinkSheet().AssignFrom(links);
}

Gdiplus::RectF DGOpeAssist::EditProperty(DGItem* item, const std::vector<DGProperty>& rows, bool noUndo) {
  DGPage* page = item ? item->GetPage() : nullptr;
  if (!page || !page->GetDocument()) return {};
  if (!noUndo) {
    if (!UndoActReady()) PreUndoAction2(page, TextIds::Steps::kDefineShapeData);
    // Filed before the change, the step holds the fields as they were.
    if (UndoActReady()) s_pUndoAction->AddBackupItem(item, UndoBpShape::kReplaced);
    AddUndoAction();
  }
  std::vector<DGItem*> owner{item};
  const Gdiplus::RectF before = CalcDirtyRect(owner);
  DGPropertySheet& sheet = item->GetPropertySheet();
  for (int index = sheet.GetCount() - 1; index >= 0; --index)
    if (!NamesRow(rows, sheet.GetAt(index)->Name)) sheet.DeleteProperty(index);
  std::vector<FValue*> changed;
  for (const DGProperty& row : rows) {
    DGProperty* field = sheet.GetByName(row.Name, true);
    if (!field) {
      const int count = sheet.GetCount();
      sheet.AppendProperty(std::make_unique<DGProperty>(row));
      if (sheet.GetCount() == count) continue;
      field = sheet.GetAt(count);
      field->SetMaster(item);
      field->BuildDeps();
    } else {
      field->Label = row.Label;
      field->Type = row.Type;
      field->Prompt = row.Prompt;
      field->Format.SetResultString(row.Format.ResultString());
      TakeValue(*field, row);
    }
    changed.push_back(&field->Format);
    changed.push_back(&field->Value);
  }
  const Gdiplus::RectF after = UpdateFormulaValue(item, changed, kShapeDataChange, true);
  const Gdiplus::RectF now = after.IsEmptyArea() ? CalcDirtyRect(owner) : after;
  if (before.IsEmptyArea()) return now;
  if (now.IsEmptyArea()) return before;
  Gdiplus::RectF both;
  Gdiplus::RectF::Union(both, before, now);
  return both;
}
