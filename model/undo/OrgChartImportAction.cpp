/*
 * Finds what an import added by comparing one layer's children and the document's page count
 * before and after it, then moves that difference between the document and the step's own lists.
 * The constructor takes the earlier state and Complete the later one, so the import has to run
 * between them. Switch then serves undo and redo by turns.
 */
#include "model/undo/OrgChartImportAction.h"

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"

OrgChartImportAction::OrgChartImportAction(DGDocument* document, std::wstring name)
    : PageAction(document, std::move(name)) {
  DGPage* page = FindPage();
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  // Without an active layer m_layerID stays 0, so FindLayer gives null and both Complete and
  // Switch return false.
  if (!layer) return;
  m_layerID = layer->GetID();
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) m_before.insert(child->GetID());
  m_pageCount = PageCount();
  m_activeBefore = document->GetActivePageIndex();
  m_connects = page->GetConnects();
  m_fields.Assign(document->GetOrgFieldDisplay());
}

OrgChartImportAction::~OrgChartImportAction() = default;

DGLayer* OrgChartImportAction::FindLayer() const {
  DGPage* page = FindPage();
  DGObject* layer = page && m_layerID ? page->GetObjectByID(m_layerID) : nullptr;
  return layer ? layer->ObjToLayer() : nullptr;
}

bool OrgChartImportAction::Complete() {
  DGLayer* layer = FindLayer();
  if (!layer) return false;
  // Call this once: a second call would append the same IDs to m_addedIDs again.
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
    if (!m_before.contains(child->GetID())) m_addedIDs.push_back(child->GetID());
  m_activeAfter = GetDocument()->GetActivePageIndex();
  return !m_addedIDs.empty() || PageCount() > m_pageCount;
}

bool OrgChartImportAction::Switch(bool redo) {
  DGPage* page = FindPage();
  DGLayer* layer = FindLayer();
  // Held objects mean the step is undone. Redo needs them and undo needs their absence, so two
  // undos in a row, or a redo before any undo, fail without a change.
  const bool holding = !m_heldItems.empty() || !m_heldPages.empty();
  if (!page || !layer || redo != holding) return false;
  if (redo) {
    PutBack(*page);
  } else if (!TakeOut(*layer)) {
    return false;
  }
  // This comes after the pages have moved, because on redo the active index may name a page that
  // PutBack has just inserted.
  ExchangeSettings(*page, redo ? m_activeAfter : m_activeBefore);
  if (DGView* view = GetView()) view->ViewInvalidateClient(DGView::kRepaintPage, false, true);
  return true;
}

// Every added shape is found before any is taken out, so a step that cannot
// be undone leaves the page as it is.
bool OrgChartImportAction::TakeOut(DGLayer& layer) {
  std::vector<DGItem*> items;
  for (const unsigned long id : m_addedIDs) {
    DGObject* child = layer.GetFirstChild();
    while (child && child->GetID() != id) child = child->GetNext();
    DGItem* item = child ? child->ObjToItem() : nullptr;
    if (!item) return false;
    items.push_back(item);
  }
  for (DGItem* item : items) {
    // The reference is taken before the removal, so the item stays alive once the layer lets go of
    // it.
    m_heldItems.emplace_back(item);
    layer.RemoveChild(item, false);
  }
  // Going from the last page down keeps the lower indexes valid, and inserting at the front keeps
  // page order: with 2 pages before and 4 now, index 3 goes first, then 2, and the list holds them
  // as 2, 3.
  for (int index = PageCount() - 1; index >= m_pageCount; --index) {
    m_heldPages.emplace(m_heldPages.begin(), GetDocument()->GetPageByIndex(index));
    GetDocument()->RemovePage(index);
  }
  return true;
}

void OrgChartImportAction::PutBack(DGPage& page) {
  for (const RefPtr<DGItem>& item : m_heldItems) page.AddObject(item.get(), false);
  if (DGLayer* layer = page.GetActiveLayer()) layer->PlaceShapeIntoBSP(RawPointers(m_heldItems));
  m_heldItems.clear();
  // PageCount is read again for each page, so each one lands at the end, in its old order.
  for (const RefPtr<DGPage>& added : m_heldPages) GetDocument()->InsertPage(added.get(), PageCount());
  m_heldPages.clear();
}

void OrgChartImportAction::ExchangeSettings(DGPage& page, int activePage) {
  std::swap(m_connects, page.GetConnects());
  sOrgFieldDisplay live;
  live.Assign(GetDocument()->GetOrgFieldDisplay());
  GetDocument()->GetOrgFieldDisplay().Assign(m_fields);
  m_fields.Assign(live);
  GetDocument()->SetActivePageIndex(activePage);
}
