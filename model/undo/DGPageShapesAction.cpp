/*
 * Keeps clones of the chart shapes, and on request the lines, found directly in the layers, and
 * trades them with the live ones on each pass. The constructor stores the clones per layer, named
 * by ID. Exchange lets FindLiveShapes match the records to live shapes, swaps them one by one,
 * then swaps the field settings and leaves the rest to inExecute. Each record ends up holding the
 * shape it took out, so the same code serves undo and redo.
 */
#include "model/undo/DGPageShapesAction.h"

#include <unordered_set>
#include <utility>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/undo/ItemStepHelpers.h"

namespace {

// Copies that keep the ID, children and transform but not the pictures,
// which pass to whichever object stands in the page.
constexpr int kCopyWithoutPictures = 0x243;
constexpr unsigned kOneDimensional = 0x100000;

// The layer's children that the step copies; groups are not looked into.
std::vector<DGItem*> CopiedChildren(DGLayer& layer, bool withLines) {
  std::vector<DGItem*> items;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (item && (ShapeKinds::IsOrgChartShape(*item) || (withLines && (item->GetObjectType() & kOneDimensional) != 0)))
      items.push_back(item);
  }
  return items;
}

// Searches direct children only, and the first one with the ID decides: if it is not an item, the
// result is null.
DGItem* ItemChild(DGObject& parent, unsigned long id) {
  for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext())
    if (child->GetID() == id) return child->ObjToItem();
  return nullptr;
}

}  // namespace

DGPageShapesAction::DGPageShapesAction(DGDocument* document, std::wstring name, bool allPages, bool withLines)
    : DGItemAction(document, std::move(name)) {
  KeepSelectionForSwitch();
  DGPage* active = document ? document->GetActivePage() : nullptr;
  if (!active) return;
  std::vector<DGPage*> pages{active};
  if (allPages) pages = document->GetPages();
  for (DGPage* page : pages) {
    if (!page) continue;
    for (DGObject* child = page->GetFirstChild(); child; child = child->GetNext()) {
      DGLayer* layer = child->ObjToLayer();
      std::vector<DGItem*> items = layer ? CopiedChildren(*layer, withLines) : std::vector<DGItem*>();
      // Children that are not layers end here too, as they give an empty list, so layer is not
      // null below.
      if (items.empty()) continue;
      auto record = std::make_unique<LayerRecord>();
      record->pageID = page->GetID();
      record->layerID = layer->GetID();
      AddBackupItems(std::move(items), record->shapes);
      m_layers.push_back(std::move(record));
    }
  }
}

DGPageShapesAction::~DGPageShapesAction() = default;

void DGPageShapesAction::AddBackupItems(std::vector<DGItem*> items, std::vector<UndoBpShape>& records) {
  for (DGItem* item : items) {
    const DGObject* parent = item ? item->GetParent() : nullptr;
    if (!parent) continue;
    const RefPtr<DGObject> copy(item->Clone(kCopyWithoutPictures));
    // A clone that is not an item leaves held null and makes no record; otherwise the record's
    // reference keeps the clone alive once copy goes.
    RefPtr<DGItem> held(copy ? copy->ObjToItem() : nullptr);
    if (held) records.push_back({UndoBpShape::kReplaced, parent->GetID(), 0ul, item->GetID(), std::move(held)});
  }
}

bool DGPageShapesAction::FindLiveShapes(std::vector<std::vector<Placed>>& layers) const {
  const unsigned long stepPageID = GetPageID();
  // Two records of one shape would take it out twice.
  std::unordered_set<const DGItem*> taken;
  for (const auto& layer : m_layers) {
    DGPage* page = ItemSteps::FindPage(GetDocument(), layer->pageID);
    if (!page) return false;
    // One entry per layer record, even if it stays empty, which is why Exchange tests for an empty
    // layer before it looks at the front.
    std::vector<Placed>& placed = layers.emplace_back();
    for (UndoBpShape& record : layer->shapes) {
      if (record.kind < UndoBpShape::kReplaced) continue;
      DGObject* parent = page->GetObjectByID(record.parentID);
      DGItem* live = parent ? ItemChild(*parent, record.itemID) : nullptr;
      // The held shape must have no parent, because Exchange is about to add it to one.
      if (!live || !record.item || record.item->GetParent() || !taken.insert(live).second) return false;
      placed.push_back({&record, parent, live, page->GetID() == stepPageID});
    }
  }
  return true;
}

bool DGPageShapesAction::Exchange(bool redo) {
  DGPage* page = FindPage();
  std::vector<std::vector<Placed>> layers;
  if (!page || !CanSwitch() || !FindLiveShapes(layers)) return false;
  DGDocument* document = GetDocument();
  if (document->GetActivePage() != page) document->SetActivePage(page);
  // Redo leaves the tiles to the base's part, after the selection.
  if (!redo) SwapTilesAndScroll(*page);
  CaptureSelection();
  ClearDirty();
  std::vector<DGItem*> restored;
  for (const std::vector<Placed>& layer : layers) {
    // The area to repaint is the last exchanged layer of the step's page.
    if (!layer.empty() && layer.front().onStepPage) ClearDirty();
    for (const Placed& placed : layer) {
      DGItem* held = placed.record->item.get();
      DGItem* live = placed.live;
      // Read just before the removal, so it names the present neighbour: if A and then B are
      // exchanged, B's previous is the A just put in, not the one taken out.
      DGObject* previous = live->GetPrev();
      if (placed.onStepPage) AddDirty(live);
      // Keeps the live shape alive through RemoveChild until the record takes the reference over.
      RefPtr<DGItem> taken(live);
      live->ClearDependents();
      placed.parent->RemoveChild(live, false);
      placed.parent->AddChild(held, previous, true);
      held->GetUndoImage(live);
      restored.push_back(held);
      if (placed.onStepPage) AddDirty(held);
      placed.record->item = std::move(taken);
    }
    // Waits for the layer's last shape, so that no links are built while some of its shapes are
    // still to be exchanged.
    for (DGItem* item : restored) item->BuildDependents();
  }
  sOrgFieldDisplay previous;
  previous.Assign(document->GetOrgFieldDisplay());
  document->GetOrgFieldDisplay().Assign(m_fields);
  m_fields.Assign(previous);
  return inExecute(redo);
}
