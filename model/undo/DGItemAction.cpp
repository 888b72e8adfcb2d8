/*
 * Takes a snapshot of a page's surroundings when a step is made and exchanges it with the page at
 * each execution. RecordPage fills the snapshot; inExecute finds the page and layer again by ID,
 * activates the layer, swaps solution and selection, then repaints. The swapped members end up
 * holding the state just left, which serves the next switch in the other direction. The glue table
 * is only recorded here; a derived step has to exchange it.
 */
#include "model/undo/DGItemAction.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/LineJumps.h"
#include "model/render/DGView.h"
#include "model/undo/ItemStepHelpers.h"

using Gdiplus::RectF;

DGItemAction::DGItemAction(DGPage* page, std::wstring name, RectF dirty)
    : Action(std::move(name), page ? page->GetDocument() : nullptr) {
  if (!page) return;
  m_pageID = page->GetID();
  if (page->GetDocument()) RecordPage(*page, dirty);
}

DGItemAction::DGItemAction(DGDocument* document, std::wstring name) : Action(std::move(name), document) {
  DGPage* page = document ? document->GetActivePage() : nullptr;
  if (!page) return;
  m_pageID = page->GetID();
  RecordPage(*page, RectF());
}

void DGItemAction::RecordPage(DGPage& page, RectF dirty) {
  // A step marks the document changed when it is made.
  page.GetDocument()->SetModified(true);
  const DGLayer* layer = page.GetActiveLayer();
  m_layerID = layer ? layer->GetID() : 0;
  BackupObjIDs(m_objectIDs);
  m_connects = page.GetConnects();
  m_solution = page.GetSolution();
  m_tiles[0] = page.GetLeftPageBreaks();
  m_tiles[1] = page.GetRightPageBreaks();
  m_tiles[2] = page.GetTopPageBreaks();
  m_tiles[3] = page.GetBottomPageBreaks();
  m_scroll = page.GetScrollPoint();
  m_dirty = dirty;
}

void DGItemAction::BackupObjIDs(std::vector<unsigned long>& ids) {
  if (ItemSteps::SelectionIDs(GetView(), ids)) m_textIndex = -1;
}

void DGItemAction::BackupActObjIDs(const std::vector<DGItem*>& items) {
  m_otherObjectIDs.clear();
  for (const DGItem* item : items)
    if (item) m_otherObjectIDs.push_back(item->GetID());
}

void DGItemAction::SwapActObjIDs() {
  std::swap(m_objectIDs, m_otherObjectIDs);
  std::swap(m_textIndex, m_otherTextIndex);
}

DGPage* DGItemAction::FindPage() const { return ItemSteps::FindPage(GetDocument(), m_pageID); }

// An exchange, not a restore: a second call in the same execution would put the old values back.
// inExecute calls it on redo only, so a step whose undo needs it must make the call itself.
void DGItemAction::SwapTilesAndScroll(DGPage& page) {
  ItemSteps::SwapTiles(page, m_tiles);
  const Gdiplus::Point scroll = page.GetScrollPoint();
  page.SetScrollPoint(m_scroll);
  m_scroll = scroll;
}

void DGItemAction::AddDirty(DGItem* item) { ItemSteps::UniteOutline(m_dirty, item); }

DGLayer* DGItemAction::RecordedLayer(DGPage& page) const {
  DGObject* layerObject = page.GetObjectByID(m_layerID);
  return layerObject ? layerObject->ObjToLayer() : nullptr;
}

bool DGItemAction::CanSwitch() const {
  DGPage* page = FindPage();
  return page && RecordedLayer(*page) && ItemSteps::ActiveTool(GetView());
}

bool DGItemAction::inExecute(bool redo) {
  // Checked before the first change, so that this method fails without having touched the page.
  if (!CanSwitch()) return false;
  DGPage* page = FindPage();
  DGView* view = GetView();
  DGLayer* layer = RecordedLayer(*page);
  if (layer != page->GetActiveLayer()) page->SetActiveLayer(layer);
  ViewTool* tool = ItemSteps::ActiveTool(view);
  if (redo) SwapTilesAndScroll(*page);
  if (m_solution != page->GetSolution()) {
    const eSolution current = page->GetSolution();
    page->SetSolution(m_solution, false);
    m_solution = current;
  }
  // m_objectIDs must hold the selection being left before this line; afterwards it holds the one
  // to select, and the other list keeps the one left for the next switch.
  SwapActObjIDs();
  ItemSteps::SelectByIDs(*page, *tool, m_objectIDs);
  LineJumps::RespawnAll(page, m_dirty);
  ItemSteps::Repaint(*view, m_dirty);
  if (DGDocument* document = GetDocument()) document->SetModified(true);
  return true;
}
