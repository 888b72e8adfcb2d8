// Edits made by code rather than by a drag: items inserted into a page as
// one undo step.
#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

namespace {

// The name of an insertion nobody named.
constexpr unsigned kInsertName = 8354;
// Texts, line and shadow: the whole area an item paints.
constexpr unsigned kPaintedOutline = 0xB;

}  // namespace

void DGOpeAssist::AddShape(DGPage* page, DGItem* item, std::wstring name) { AddShapes(page, {item}, std::move(name)); }

void DGOpeAssist::AddShapes(DGPage* page, std::vector<DGItem*> items, std::wstring name) {
  std::erase(items, nullptr);
  if (!page || !page->GetDocument() || items.empty()) return;
  auto* step = new DGItemChangeAction(page, name.empty() ? StepNames::Load(kInsertName) : std::move(name));
  step->AddAddedItems(items);
  FileNow(step);
  DGView* view = page->GetDocument()->GetDGView();
  if (!view) return;
  DGToolSet* tools = view->GetToolSet();
  if (DGTool* tool = tools ? tools->GetActiveTool() : nullptr) {
    std::vector<DGItem*> shown;
    std::copy_if(items.begin(), items.end(), std::back_inserter(shown),
                 [](DGItem* item) { return item->GetMiscSheet().IsNosHidden(); });
    tool->SelectObjects(shown);
  }
  Gdiplus::RectF area;
  for (DGItem* item : items) {
    const Gdiplus::RectF outline = item->GetOutline2(kPaintedOutline);
    if (area.IsEmptyArea())
      area = outline;
    else if (!outline.IsEmptyArea())
      Gdiplus::RectF::Union(area, area, outline);
  }
  view->ViewInvalidateShapes(area, true, true, false);
}
