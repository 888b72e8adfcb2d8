// The drawing view's calls into the pan-and-zoom overview, which the main
// frame holds: the view reaches it through its top-level window.
#include "app/view/CEditorView.h"
#include "app/view/ZoomPanGeometry.h"
#include "app/view/events/ZoomPanEvents.h"
#include "model/document/page/DGPage.h"

void CEditorView::SynchronizeZoomPan() {
  wxCommandEvent repaint(EVT_ZOOM_PAN_REPAINT, GetId());
  TellTopLevelWindow(repaint);
}

void CEditorView::ResizeZoomPanWindow() {
  const DGPage* page = GetActivePage();
  if (!page) return;
  const ZoomPanGeometry::Size size = ZoomPanGeometry::OverviewSize(page->GetWidth(), page->GetHeight());
  wxCommandEvent resize(EVT_ZOOM_PAN_RESIZE, GetId());
  resize.SetInt(size.width);
  resize.SetExtraLong(size.height);
  TellTopLevelWindow(resize);
}

void CEditorView::OnActivateView() {
  RefreshStatusBar();
  wxCommandEvent activated(EVT_ZOOM_PAN_VIEW_ACTIVATED, GetId());
  TellTopLevelWindow(activated);
}
