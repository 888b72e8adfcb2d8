// The paper and orientation galleries: the active page takes the chosen
// predefined paper or orientation as one undo step of the page set-up.
// The gallery's chosen item is the command's integer, -1 for none. Fitting
// the page to its drawing is a set-up step too.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/FollowPageSize.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/undo/ActionManager.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/PageFitAction.h"
#include "model/undo/PageOritationAction.h"
#include "model/undo/StepNames.h"

void CEditorView::BindPaperCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnPaperGallery, this, CommandIds::kPaperGallery);
  Bind(wxEVT_MENU, &CEditorView::OnOrientationGallery, this, CommandIds::kOrientationGallery);
  Bind(wxEVT_MENU, &CEditorView::OnFitPageToDrawing, this, CommandIds::kFitPageToDrawing);
}

void CEditorView::FileStep(Action* step) {
  ActionManager& actions = m_pEditorDoc->GetActionManager();
  actions.EmptyRedoStack();
  actions.AddUndoAction(step);
}

// Inch papers switch the page to inches, the others to millimetres.
void CEditorView::OnPaperGallery(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  const int paper = event.GetInt();
  if (!page || !m_pEditorDoc || paper < 0 || paper >= kPreDefinedPaperCount) return;
  FileStep(new PageChangeAction(m_pEditorDoc, page, StepNames::Load(TextIds::Steps::kPageSetup)));
  page->SetPreDefinedPaper(paper);
  page->SetPageUnit(GetPresetUnit(static_cast<unsigned>(paper)), true);
  page->CalGridRealPixelSpace();
  FollowPageSize(*page);
  RefreshPageInfo(kRefreshPageSize);
  CenterView();
}

void CEditorView::OnOrientationGallery(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page || !m_pEditorDoc || event.GetInt() < 0) return;
  FileStep(new PageOritationAction(m_pEditorDoc, page));
  page->SetPortrait(event.GetInt() == 0);
  FollowPageSize(*page);
  RefreshPageInfo(kRefreshOrientation);
  CenterView();
}

void CEditorView::OnFitPageToDrawing(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  if (!page || !m_pEditorDoc) return;
  FileStep(new PageFitAction(m_pEditorDoc, page, StepNames::Load(TextIds::Steps::kPageSetup)));
  page->PageFittoDrawings();
  CenterView();
  RefreshPageInfo(kRefreshPageSize);
}
