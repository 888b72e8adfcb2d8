// The full-screen show as the view takes part in it: the commands that
// start it from the document's first page or from the active one; the
// main frame does the window work and keeps where the show starts.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/FullScreenShowEvent.h"
#include "model/document/DGDocument.h"

void CEditorView::BindFullScreenCommands() {
  using namespace CommandIds;
  Bind(wxEVT_MENU, &CEditorView::OnFullScreenShow, this, kFullScreenFromFirstPage, kFullScreenFromActivePage);
}

void CEditorView::OnFullScreenShow(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  wxCommandEvent show(EVT_FULL_SCREEN_SHOW, GetId());
  show.SetEventObject(this);
  show.SetInt(event.GetId() == CommandIds::kFullScreenFromFirstPage ? 1 : 0);
  ProcessWindowEvent(show);
}
