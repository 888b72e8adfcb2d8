/*
 * Exchanges a page's zoom and scroll position with the recorded pair, bringing that page to the
 * front first if another one is active.
 */
#include "model/undo/PageZoomAction.h"

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/undo/StepNames.h"

namespace {

constexpr unsigned kZoomName = 2299;

}  // namespace

PageZoomAction::PageZoomAction(DGDocument* document, DGPage* page) : PageAction(document, StepNames::Load(kZoomName)) {
  m_pageID = document && page ? page->GetID() : 0;
  if (!m_pageID) return;
  m_zoom = page->GetUserZoomFactor();
  m_scroll = page->GetScrollPoint();
}

bool PageZoomAction::Swap() {
  DGPage* page = FindPage();
  if (!page) return false;
  DGDocument* document = GetDocument();
  if (document->GetActivePage() != page) document->SetActivePage(page);
  // Both live values are read before Zoom, which changes the scroll position as well; read later,
  // the pair kept for the opposite run would be wrong.
  const float zoom = page->GetUserZoomFactor();
  const Gdiplus::Point scroll = page->GetScrollPoint();
  page->Zoom(m_zoom);
  // Zooming centres the page; the recorded place wins.
  page->SetScrollPoint(m_scroll);
  m_zoom = zoom;
  m_scroll = scroll;
  if (DGView* view = GetView()) view->RefreshPageInfo(DGView::kRefreshZoom);
  return true;
}
