#include "model/undo/PageChangeAction.h"

#include <utility>

#include "model/document/DGDocument.h"
#include "model/render/DGView.h"

namespace {

// What Assign carries for a page set-up: the page's own settings, not its
// layers, items or ID map.
constexpr int kPageSettings = 98;

}  // namespace

PageChangeAction::PageChangeAction(DGDocument* document, DGPage* page, std::wstring name)
    : PageAction(document, std::move(name)), m_setUp(document) {
  m_pageID = document && page ? page->GetID() : 0;
  if (!m_pageID) return;
  m_setUp.Assign(*page, kPageSettings);
  m_settings = document->GetDocConfig();
  m_printSetUp = document->GetPrintInfo();
}

bool PageChangeAction::Swap() {
  DGPage* page = FindPage();
  if (!page) return false;
  DGDocument* document = GetDocument();
  std::swap(document->GetDocConfig(), m_settings);
  // Whether the program is printing is no part of the set-up.
  PrintInfo& printSetUp = document->GetPrintInfo();
  m_printSetUp.m_printing = printSetUp.m_printing;
  std::swap(printSetUp, m_printSetUp);
  DGPage live(document);
  live.Assign(*page, kPageSettings);
  page->Assign(m_setUp, kPageSettings);
  const Gdiplus::Point scroll = page->GetScrollPoint();
  m_setUp.Assign(live, kPageSettings);
  FollowResize(*page);
  // The zoom is no part of the set-up: the one in force before stays.
  if (m_setUp.GetUserZoomFactor() != page->GetUserZoomFactor()) page->Zoom(m_setUp.GetUserZoomFactor());
  page->PlaceLayerShapes();
  page->SetScrollPoint(scroll);
  if (DGView* view = GetView()) view->RefreshPageInfo(DGView::kRefreshPageSize);
  return true;
}
