/*
 * Passes a shape's hyperlinks and action rows on to DGOpeAssist, and brings the outline and the
 * layer's filing up to date after an action.
 */
#include "model/tools/ShapeLinksEdit.h"

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLink.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace ShapeLinksEdit {

void SetHyperlinks(DGItem& item, std::vector<DGHyperLink> links) { DGOpeAssist::EditHyperLink(&item, links); }

void RunAction(DGItem& item, int row, DGPage* shownPage) {
  DGOpeAssist::ExecuteAction(&item, row);
  item.UpdateOutline(true);
  // Comes after UpdateOutline, so that the item is filed with its outline already renewed.
  if (shownPage && !item.ObjToMultiSel()) shownPage->GetActiveLayer()->PlaceShapeIntoBSP(&item);
}

}  // namespace ShapeLinksEdit
