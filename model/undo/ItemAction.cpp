/*
 * Restores what surrounds the items of an insert, remove or replace step: active page and layer,
 * tiles, selection and repaint. The constructor records the present state, and the derived step
 * can name the selection of the other state through the backup setters. Switch then exchanges the
 * two selections, selects the one now current and keeps the other for the next pass.
 */
#include "model/undo/ItemAction.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/LineJumps.h"
#include "model/formula/engine/ProcessSwitches.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"
#include "model/undo/ItemStepHelpers.h"

ItemAction::ItemAction(DGPage* page, std::wstring name, Gdiplus::RectF dirty)
    : Action(std::move(name), page ? page->GetDocument() : nullptr) {
  // Without a page nothing is recorded, and with a page outside a document only its ID is.
  if (!page) return;
  m_pageID = page->GetID();
  DGDocument* document = page->GetDocument();
  if (!document) return;
  document->SetModified(true);
  const DGLayer* layer = page->GetActiveLayer();
  m_layerID = layer ? layer->GetID() : 0;
  SaveActiveObjIDsTo(m_selectionIDs);
  m_connects = page->GetConnects();
  m_tiles[0] = page->GetLeftPageBreaks();
  m_tiles[1] = page->GetRightPageBreaks();
  m_tiles[2] = page->GetTopPageBreaks();
  m_tiles[3] = page->GetBottomPageBreaks();
  m_dirty = dirty;
}

void ItemAction::AddNeedBuildItems(std::vector<DGItem*> items) {
  for (const DGItem* item : items)
    if (item) m_rebuildIDs.push_back(item->GetID());
}

void ItemAction::SaveActiveObjIDsTo(std::vector<unsigned long>& ids) {
  DGView* view = GetView();
  // SelectionIDs fills ids in either case; true means a multiple selection, which has no single
  // active text block to remember.
  if (ItemSteps::SelectionIDs(view, ids)) {
    m_textIndex = -1;
    return;
  }
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  if (DGText* text = active ? view->GetActiveText() : nullptr) m_textIndex = active->GetTextSheet().GetTextIndex(text);
}

void ItemAction::SetActiveObjIDBackup(unsigned long id) {
  if (id != 0) m_backupIDs = {id};
}

void ItemAction::SetActiveObjsBackup(const std::vector<DGItem*>& items) {
  m_backupIDs.clear();
  for (const DGItem* item : items) {
    // A null ends the list, so items after it are not recorded.
    if (!item) break;
    m_backupIDs.push_back(item->GetID());
  }
}

void ItemAction::SwapActiveObjs() {
  std::swap(m_selectionIDs, m_backupIDs);
  std::swap(m_textIndex, m_otherTextIndex);
}

DGPage* ItemAction::FindPage() const { return ItemSteps::FindPage(GetDocument(), m_pageID); }

void ItemAction::SwapTiles(DGPage& page) { ItemSteps::SwapTiles(page, m_tiles); }

bool ItemAction::Switch() {
  DGPage* page = FindPage();
  DGView* view = GetView();
  ViewTool* tool = ItemSteps::ActiveTool(view);
  // Checked before anything changes, so a failed switch leaves the page and the step as they were.
  if (!page || !tool) return false;
  DGDocument* document = GetDocument();
  if (document->GetActivePage() != page) document->SetActivePage(page);
  DGObject* layerObject = page->GetObjectByID(m_layerID);
  // If the recorded layer is gone, the page keeps the active layer it has.
  if (DGLayer* layer = layerObject ? layerObject->ObjToLayer() : nullptr; layer && layer != page->GetActiveLayer())
    page->SetActiveLayer(layer);
  if (m_tilesChanged) SwapTiles(*page);
  for (const unsigned long id : m_rebuildIDs) {
    DGObject* object = page->GetObjectByID(id);
    if (DGItem* item = object ? object->ObjToItem() : nullptr) item->BuildDependents();
  }
  // Must come before the selecting: with {5} recorded and {9} as backup, this pass selects 9 and
  // the next one 5.
  SwapActiveObjs();
  if (!SelectSavedText(*page, *tool)) ItemSteps::SelectByIDs(*page, *tool, m_selectionIDs);
  // Must run before Repaint, which empties m_dirty.
  LineJumps::RespawnAll(page, m_dirty);
  ItemSteps::Repaint(*view, m_dirty);
  document->SetModified(true);
  return true;
}

bool ItemAction::SelectSavedText(DGPage& page, ViewTool& tool) const {
  if (m_textIndex == -1 || tool.GetToolsType() != eToolTextBlock) return false;
  DGItem* first = nullptr;
  // Takes the first ID that still names an item; if that item lacks the block, later ones are not
  // tried.
  for (const unsigned long id : m_selectionIDs)
    if ((first = ItemSteps::ItemByID(page, id))) break;
  DGText* text = first ? first->GetTextSheet().GetAt(m_textIndex) : nullptr;
  if (!text) return false;
  // The text tools must not take the restored block for the user's choice.
  SetActionSelect(true);
  tool.SelectText(text);
  SetActionSelect(false);
  return true;
}
