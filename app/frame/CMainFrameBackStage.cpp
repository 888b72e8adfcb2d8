// The main frame's backstage view: a panel over the whole client area, on
// top of the ribbon, the documents and the panes, and following the
// frame's size while it shows.
#include "app/frame/CMainFrame.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/view/CEditorView.h"

void CMainFrame::ShowBackStage(bool show) {
  if (!show) {
    if (!IsBackStageShown()) return;
    // The start may have left the Home tab to after the first paint.
    ShowStartTab();
    m_backStage->Hide();
    if (auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView())) view->SetFocus();
    return;
  }
  if (!m_backStage) {
    m_backStage = new CBackStageView(this);
    Bind(wxEVT_SIZE, &CMainFrame::OnSizeBackStage, this);
  }
  m_backStage->SetSize(GetClientRect());
  m_backStage->ShowPage(CBackStageView::Page::kNew);
  m_backStage->Show();
  m_backStage->Raise();
  // Return then creates the entry chosen on the New page.
  if (auto* page = dynamic_cast<CBackStagePageNew*>(m_backStage->GetPageWindow(CBackStageView::Page::kNew)))
    page->FocusGallery();
  else
    m_backStage->SetFocus();
}

bool CMainFrame::IsBackStageShown() const { return m_backStage && m_backStage->IsShown(); }

void CMainFrame::OnSizeBackStage(wxSizeEvent& event) {
  event.Skip();
  if (IsBackStageShown()) m_backStage->SetSize(GetClientRect());
}
