#include "model/undo/DGItemAction.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/engine/ProcessSwitches.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::RectF;

namespace {

// Texts, line and shadow: the whole area an item paints.
constexpr unsigned kPaintedOutline = 0xB;
// The whole view: the overlay redrawn, nothing erased.
constexpr unsigned kWholeViewLevel = 4;

}  // namespace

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
  ids.clear();
  DGView* view = GetView();
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  if (!active) return;
  if (active->ObjToMultiSel()) {
    std::vector<DGItem*> members;
    active->GetObjectVector(members);
    for (const DGItem* member : members)
      if (member) ids.push_back(member->GetID());
    m_textIndex = -1;
    return;
  }
  ids.push_back(active->GetID());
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

DGPage* DGItemAction::FindPage() const {
  const DGDocument* document = GetDocument();
  if (!document) return nullptr;
  for (DGPage* page : document->GetPages()) {
    if (!page) return nullptr;
    if (page->GetID() == m_pageID) return page;
  }
  return nullptr;
}

void DGItemAction::SwapTilesAndScroll(DGPage& page) {
  const int previous[4] = {page.GetLeftPageBreaks(), page.GetRightPageBreaks(), page.GetTopPageBreaks(),
                           page.GetBottomPageBreaks()};
  page.SetPageBreaks(m_tiles[0], m_tiles[2], m_tiles[1], m_tiles[3]);
  std::copy(std::begin(previous), std::end(previous), m_tiles);
  const Gdiplus::Point scroll = page.GetScrollPoint();
  page.SetScrollPoint(m_scroll);
  m_scroll = scroll;
}

void DGItemAction::AddDirty(DGItem* item) {
  if (!item) return;
  const RectF outline = item->GetOutline2(kPaintedOutline);
  if (outline.IsEmptyArea()) return;
  if (m_dirty.IsEmptyArea())
    m_dirty = outline;
  else
    RectF::Union(m_dirty, m_dirty, outline);
}

bool DGItemAction::inExecute(bool redo) {
  DGPage* page = FindPage();
  DGView* view = GetView();
  if (!page || !view) return false;
  DGObject* layerObject = page->GetObjectByID(m_layerID);
  DGLayer* layer = layerObject ? layerObject->ObjToLayer() : nullptr;
  if (!layer) return false;
  if (layer != page->GetActiveLayer()) page->SetActiveLayer(layer);
  DGToolSet* tools = view->GetToolSet();
  DGTool* tool = tools ? tools->GetActiveTool() : nullptr;
  if (!tool) return false;
  if (redo) SwapTilesAndScroll(*page);
  if (m_solution != page->GetSolution()) {
    const eSolution current = page->GetSolution();
    page->SetSolution(m_solution, false);
    m_solution = current;
  }
  // The tools must not take the restored selection for the user's.
  SetActionSelect(true);
  SwapActObjIDs();
  std::vector<DGItem*> selected;
  for (const unsigned long id : m_objectIDs) {
    DGObject* object = page->GetObjectByID(id);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    // Items a collapsed or drilled branch hides stay unselected.
    if (item && item->GetMiscSheet().IsNosHidden()) selected.push_back(item);
  }
  tool->SelectObjects(selected);
  SetActionSelect(false);
  if (!m_dirty.IsEmptyArea())
    view->ViewInvalidateShapes(m_dirty, true, true, false);
  else
    view->ViewInvalidate(kWholeViewLevel, true, false);
  ClearDirty();
  if (DGDocument* document = GetDocument()) document->SetModified(true);
  return true;
}
