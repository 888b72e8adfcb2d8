/*
 * Gives the undo steps shared ways to find pages and items by ID, to read and restore the
 * selection, to collect formula cells that refer to items, and to gather and repaint a changed
 * area. The functions keep no state of their own; results go into the caller's vectors, tiles or
 * rectangle. SelectionIDs and SelectByIDs form a pair: the first turns the selection into IDs, the
 * second turns them back into items.
 */
#include "model/undo/ItemStepHelpers.h"

#include <algorithm>
#include <unordered_set>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/engine/ProcessSwitches.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"
#include "model/tools/operation/DGMulSel.h"

using Gdiplus::RectF;

namespace {

// The whole view: the overlay redrawn, nothing erased.
constexpr unsigned kWholeViewLevel = 4;

}  // namespace

DGPage* ItemSteps::FindPage(const DGDocument* document, unsigned long pageID) {
  if (!document) return nullptr;
  for (DGPage* page : document->GetPages()) {
    // A null entry ends the search, so pages after it are not found.
    if (!page) return nullptr;
    if (page->GetID() == pageID) return page;
  }
  return nullptr;
}

DGItem* ItemSteps::ItemByID(DGPage& page, unsigned long id) {
  DGObject* object = page.GetObjectByID(id);
  return object ? object->ObjToItem() : nullptr;
}

DGObject* ItemSteps::ChildByID(DGObject& parent, unsigned long id) {
  if (id == 0) return nullptr;
  // The page's map finds a bound child at once; a child added unbound is
  // looked for along the list.
  DGPage* page = parent.GetPage();
  // The parent is compared because the map covers the whole page, and the ID may belong to an
  // object elsewhere in it.
  if (DGObject* bound = page ? page->GetObjectByID(id) : nullptr; bound && bound->GetParent() == &parent) return bound;
  for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext())
    if (child->GetID() == id) return child;
  return nullptr;
}

DGPage* ItemSteps::PageOf(const std::vector<DGItem*>& items) {
  return items.empty() || !items.front() ? nullptr : items.front()->GetPage();
}

DGDocument* ItemSteps::DocumentOf(const DGItem* item) { return DocumentOf(item ? item->GetPage() : nullptr); }

DGDocument* ItemSteps::DocumentOf(const DGPage* page) { return page ? page->GetDocument() : nullptr; }

ViewTool* ItemSteps::ActiveTool(DGView* view) { return view ? view->GetActiveTool() : nullptr; }

void ItemSteps::RefreshSelection(DGView* view) {
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  ViewTool* tool = ActiveTool(view);
  if (!active || !tool) return;
  if (DGMulSel* selection = active->ObjToMultiSel()) selection->ResetOperateRect();
  tool->UpdateOperatingCpts(false);
}

std::vector<DGItem*> ItemSteps::SelectedItems(DGView* view) {
  std::vector<DGItem*> members;
  if (DGItem* active = view ? view->GetActiveObj() : nullptr) active->GetObjectVector(members);
  return members;
}

bool ItemSteps::SelectionIDs(DGView* view, std::vector<unsigned long>& ids) {
  ids.clear();
  for (const DGItem* member : SelectedItems(view))
    if (member) ids.push_back(member->GetID());
  const DGItem* active = view ? view->GetActiveObj() : nullptr;
  // The result tells a multiple selection from a single one; ids is filled for both and left empty
  // when nothing is active.
  return active && active->ObjToMultiSel() != nullptr;
}

void ItemSteps::SelectByIDs(DGPage& page, ViewTool& tool, const std::vector<unsigned long>& ids) {
  // The tools must not take the restored selection for the user's.
  SetActionSelect(true);
  std::vector<DGItem*> selected;
  for (const unsigned long id : ids) {
    DGObject* object = page.GetObjectByID(id);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    if (item && item->GetMiscSheet().IsNosHidden()) selected.push_back(item);
  }
  // IDs that no longer name an item are dropped, and the tool is called even if the list ends up
  // empty.
  tool.SelectObjects(selected);
  SetActionSelect(false);
}

std::vector<FValue*> ItemSteps::ReferringCells(const std::vector<DGItem*>& items, unsigned insideMarks) {
  std::vector<FValue*> cells;
  // The items must not be null. Cells are gathered from all of them first, so one that refers to
  // two items appears twice and is reduced to one below.
  for (DGItem* item : items) item->GetDepsToMe(cells, true);
  std::vector<FValue*> referring;
  std::unordered_set<const FValue*> seen;
  // Cells without an owner are left out, which OwnersOf relies on, and so are those whose owner
  // carries insideMarks. The order of first appearance is kept.
  for (FValue* cell : cells)
    if (cell && cell->GetMaster() && !cell->GetMaster()->IsSelFlag(insideMarks) && seen.insert(cell).second)
      referring.push_back(cell);
  return referring;
}

std::vector<DGItem*> ItemSteps::OwnersOf(const std::vector<FValue*>& cells) {
  std::vector<DGItem*> owners;
  // Owners keep the order of their first cell: cells of A, B, A give A, B.
  for (const FValue* cell : cells)
    if (DGItem* owner = cell->GetMaster(); std::find(owners.begin(), owners.end(), owner) == owners.end())
      owners.push_back(owner);
  return owners;
}

void ItemSteps::SwapTiles(DGPage& page, int (&tiles)[4]) {
  const int previous[4] = {page.GetLeftPageBreaks(), page.GetRightPageBreaks(), page.GetTopPageBreaks(),
                           page.GetBottomPageBreaks()};
  // The array runs left, right, top, bottom, but the setter takes left, top, right, bottom, so
  // tiles {1, 2, 3, 4} are passed as 1, 3, 2, 4.
  page.SetPageBreaks(tiles[0], tiles[2], tiles[1], tiles[3]);
  std::copy(std::begin(previous), std::end(previous), tiles);
}

void ItemSteps::UniteOutline(RectF& area, DGItem* item) {
  if (!item) return;
  const RectF outline = item->GetOutline2(DGItem::kOutlinePainted);
  if (outline.IsEmptyArea()) return;
  // An empty area means nothing gathered yet; it is replaced, not united, so that its default
  // corner at the origin does not stretch the result.
  if (area.IsEmptyArea())
    area = outline;
  else
    RectF::Union(area, area, outline);
}

void ItemSteps::Repaint(DGView& view, RectF& area) {
  if (!area.IsEmptyArea())
    view.ViewInvalidateShapes(area, true, true, false);
  else
    RepaintWholeView(&view);
  // Emptied for the caller's next pass, which would otherwise start with the old area; a pass that
  // adds nothing then repaints the whole view.
  area = RectF();
}

void ItemSteps::RepaintWholeView(DGView* view) {
  if (view) view->ViewInvalidate(kWholeViewLevel, true, false);
}
