#include "model/undo/ItemStepHelpers.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ProcessSwitches.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::RectF;

namespace {

// The whole view: the overlay redrawn, nothing erased.
constexpr unsigned kWholeViewLevel = 4;

}  // namespace

DGPage* ItemSteps::FindPage(const DGDocument* document, unsigned long pageID) {
  if (!document) return nullptr;
  for (DGPage* page : document->GetPages()) {
    if (!page) return nullptr;
    if (page->GetID() == pageID) return page;
  }
  return nullptr;
}

DGTool* ItemSteps::ActiveTool(DGView* view) {
  DGToolSet* tools = view ? view->GetToolSet() : nullptr;
  return tools ? tools->GetActiveTool() : nullptr;
}

bool ItemSteps::SelectionIDs(DGView* view, std::vector<unsigned long>& ids) {
  ids.clear();
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  if (!active) return false;
  std::vector<DGItem*> members;
  active->GetObjectVector(members);
  for (const DGItem* member : members)
    if (member) ids.push_back(member->GetID());
  return active->ObjToMultiSel() != nullptr;
}

void ItemSteps::SelectByIDs(DGPage& page, DGTool& tool, const std::vector<unsigned long>& ids) {
  // The tools must not take the restored selection for the user's.
  SetActionSelect(true);
  std::vector<DGItem*> selected;
  for (const unsigned long id : ids) {
    DGObject* object = page.GetObjectByID(id);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    if (item && item->GetMiscSheet().IsNosHidden()) selected.push_back(item);
  }
  tool.SelectObjects(selected);
  SetActionSelect(false);
}

void ItemSteps::SwapTiles(DGPage& page, int (&tiles)[4]) {
  const int previous[4] = {page.GetLeftPageBreaks(), page.GetRightPageBreaks(), page.GetTopPageBreaks(),
                           page.GetBottomPageBreaks()};
  page.SetPageBreaks(tiles[0], tiles[2], tiles[1], tiles[3]);
  std::copy(std::begin(previous), std::end(previous), tiles);
}

void ItemSteps::UniteOutline(RectF& area, DGItem* item) {
  if (!item) return;
  const RectF outline = item->GetOutline2(DGItem::kOutlinePainted);
  if (outline.IsEmptyArea()) return;
  if (area.IsEmptyArea())
    area = outline;
  else
    RectF::Union(area, area, outline);
}

void ItemSteps::Repaint(DGView& view, RectF& area) {
  if (!area.IsEmptyArea())
    view.ViewInvalidateShapes(area, true, true, false);
  else
    view.ViewInvalidate(kWholeViewLevel, true, false);
  area = RectF();
}
