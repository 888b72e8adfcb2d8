// The status bar's readouts of the drawing view: the active page among the
// pages and the mouse position over the page. The status bar belongs to
// the top-level window, which hears of them through events and words them
// in the user's language.
#include <wx/toplevel.h>

#include "app/view/CEditorView.h"
#include "app/view/events/StatusInfoEvents.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"

void CEditorView::TellTopLevelWindow(wxEvent& event) {
  wxWindow* main = wxGetTopLevelParent(this);
  if (!main) return;
  event.SetEventObject(this);
  main->GetEventHandler()->ProcessEvent(event);
}

void CEditorView::RefreshStatusBar() {
  UpdatePageInfo();
  UpdateZoomControls();
}

void CEditorView::UpdatePageInfo() {
  if (!m_pEditorDoc || !GetActivePage()) return;
  wxCommandEvent event(EVT_PAGE_INFO, GetId());
  event.SetInt(m_pEditorDoc->GetActivePageIndex() + 1);
  event.SetExtraLong(m_pEditorDoc->GetPagesCount());
  TellTopLevelWindow(event);
}

void CEditorView::UpdateStatusBarInfo(wxPoint client) {
  const DGPage* page = GetActivePage();
  if (!page) return;
  const Gdiplus::PointF point = ClientToPage(Gdiplus::Point(client.x, client.y));
  const int unit = page->GetPageUnit();
  MousePositionEvent event(PixelToUnit(point.X, unit), PixelToUnit(point.Y, unit));
  TellTopLevelWindow(event);
}
