// The paper and orientation galleries: the active page takes the chosen
// predefined paper or orientation as one undo step of the page set-up,
// made by PageSetupEdit. The gallery's chosen item is the command's
// integer, -1 for none. Fitting the page to its drawing is a set-up step
// too.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/tools/PageSetupEdit.h"
#include "model/undo/ActionManager.h"

void CEditorView::BindPaperCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnPaperGallery, this, CommandIds::kPaperGallery);
  Bind(wxEVT_MENU, &CEditorView::OnOrientationGallery, this, CommandIds::kOrientationGallery);
  Bind(wxEVT_MENU, &CEditorView::OnFitPageToDrawing, this, CommandIds::kFitPageToDrawing);
}

void CEditorView::FileStep(Action* step) { m_pEditorDoc->GetActionManager().FileNewStep(step); }

// Inch papers switch the page to inches, the others to millimetres.
void CEditorView::OnPaperGallery(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page || !m_pEditorDoc || !PageSetupEdit::SetPaper(*m_pEditorDoc, *page, event.GetInt())) return;
  RefreshPageInfo(kRefreshPageSize);
  CenterView();
}

void CEditorView::OnOrientationGallery(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page || !m_pEditorDoc || event.GetInt() < 0) return;
  PageSetupEdit::SetOrientation(*m_pEditorDoc, *page, event.GetInt() == 0);
  RefreshPageInfo(kRefreshOrientation);
  CenterView();
}

void CEditorView::OnFitPageToDrawing(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  if (!page || !m_pEditorDoc) return;
  PageSetupEdit::FitToDrawing(*m_pEditorDoc, *page);
  CenterView();
  RefreshPageInfo(kRefreshPageSize);
}
