/*
 * Sets the recorded orientation on the page and flips the record, so one Swap serves undo and
 * redo.
 */
#include "model/undo/PageOritationAction.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/undo/StepNames.h"

PageOritationAction::PageOritationAction(DGDocument* document, DGPage* page)
    : PageAction(document, StepNames::Load(TextIds::Steps::kPageSetup)) {
  // Replaces the active page's ID, which the base constructor stored, with that of the given page.
  m_pageID = document && page ? page->GetID() : 0;
  if (m_pageID) m_portrait = page->IsPortrait();
}

bool PageOritationAction::Swap() {
  DGPage* page = FindPage();
  DGView* view = GetView();
  if (!page || !view) return false;
  page->SetPortrait(m_portrait);
  if (!page->ExtendPageBreaks()) FollowResize(*page);
  // With portrait recorded and the page turned to landscape, undo sets portrait and leaves false
  // here, so redo sets landscape.
  m_portrait = !m_portrait;
  page->PlaceLayerShapes();
  view->CenterView();
  view->RefreshPageInfo(DGView::kRefreshOrientation);
  return true;
}
