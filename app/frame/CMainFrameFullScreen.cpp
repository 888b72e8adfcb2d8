// The full-screen show: the frame fills the screen without its ribbon,
// panes and status bar, and the active document's page fills the frame,
// fitted to it, without rulers, colour bar and grid. Leaving gives the page
// back its zoom and the document its rulers and grid as its settings say;
// outside the show the colour bar always shows.
#include <wx/display.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMultipageManager.h"
#include "app/shell/CChildFrame.h"
#include "app/view/CEditorView.h"
#include "app/view/DGColorPane.h"
#include "app/view/ZoomScale.h"
#include "app/view/ruler/DGRuler.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"

namespace {

// The document window's content of the frame's active tab; null without one.
CMultipageManager* ActiveContent(const wxAuiMDIParentFrame& frame) {
  const auto* child = dynamic_cast<const CChildFrame*>(frame.GetActiveChild());
  return child ? child->GetDocumentContent() : nullptr;
}

// The page of the show: the document's first, or the active page.
DGPage* ShowPage(const DGDocument& document, bool fromFirstPage) {
  return fromFirstPage ? document.GetPageByIndex(0) : document.GetActivePage();
}

// The page shows centred at its new zoom, with scroll sizes to match, and
// the view takes the keys.
void ShowZoomedPage(CEditorView& view) {
  view.CenterView();
  view.RefreshPageInfo(CEditorView::kRefreshFirstDisplay);
  view.Refresh();
  view.SetFocus();
}

}  // namespace

void CMainFrame::OnFullScreenShowCommand(wxCommandEvent& event) {
  m_bShowFromFirstPage = event.GetInt() != 0;
  ShowFullScreen(!IsFullScreen());
}

bool CMainFrame::ShowFullScreen(bool show, long style) {
  if (show == IsFullScreen()) return false;
  if (show) HidePanesForShow();
  wxDocParentFrameAny::ShowFullScreen(show, style);
  if (show) {
    OnShowFullScreen();
  } else {
    RestorePanesAfterShow();
    OnExitFullScreen();
  }
  return true;
}

void CMainFrame::HidePanesForShow() {
  m_panesHiddenForShow.clear();
  wxAuiPaneInfoArray& panes = m_paneManager.GetAllPanes();
  for (size_t i = 0; i < panes.GetCount(); ++i) {
    wxAuiPaneInfo& pane = panes.Item(i);
    if (pane.IsShown() && pane.dock_direction != wxAUI_DOCK_CENTER) {
      m_panesHiddenForShow.push_back(pane.name);
      pane.Hide();
    }
  }
  m_paneManager.Update();
}

void CMainFrame::RestorePanesAfterShow() {
  for (const wxString& name : m_panesHiddenForShow) m_paneManager.GetPane(name).Show();
  m_panesHiddenForShow.clear();
  m_paneManager.Update();
}

// The window manager gives the frame the screen's size only later; the
// frame's client area in the show is the whole screen, so the fit is taken
// on the screen the frame is on.
void CMainFrame::OnShowFullScreen() {
  CMultipageManager* content = ActiveContent(*this);
  CEditorView* view = content ? content->GetEditorView() : nullptr;
  DGDocument* document = view ? view->GetEditorDoc() : nullptr;
  DGPage* page = document ? ShowPage(*document, m_bShowFromFirstPage) : nullptr;
  if (!page) return;
  if (m_bShowFromFirstPage) document->SetActivePageIndex(0);
  // The show's zoom holds while the window changes its size.
  view->EndSettling();
  m_fSavedZoom = page->GetUserZoomFactor();
  const wxSize screen = wxDisplay(this).GetGeometry().GetSize();
  page->Zoom(ZoomScale::FitPage(screen.x, screen.y, page->GetWidth(), page->GetHeight(), ::GetDPI().GetDevScale()));
  content->GetRulers()->ShowRulers(false);
  bool& grid = document->GetDocConfig().ShowGrid;
  m_bSavedGrid = grid;
  grid = false;
  content->GetDrawingArea()->ShowColorBar(false);
  ShowZoomedPage(*view);
}

// The page that gets its zoom back is the show's first one, which need not
// be the page shown last.
void CMainFrame::OnExitFullScreen() {
  CMultipageManager* content = ActiveContent(*this);
  CEditorView* view = content ? content->GetEditorView() : nullptr;
  DGDocument* document = view ? view->GetEditorDoc() : nullptr;
  DGPage* page = document ? ShowPage(*document, m_bShowFromFirstPage) : nullptr;
  if (!page) return;
  page->Zoom(m_fSavedZoom);
  content->GetRulers()->ShowRulers(document->GetDocConfig().ShowRuler);
  document->GetDocConfig().ShowGrid = m_bSavedGrid;
  content->GetDrawingArea()->ShowColorBar(true);
  ShowZoomedPage(*view);
}
