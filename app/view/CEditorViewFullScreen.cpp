// The full-screen show as the view takes part in it: the commands that
// start it from the document's first page or from the active one (the
// main frame does the window work and keeps where the show starts), and,
// while the frame fills the screen, the view's own menu, which turns the
// pages and ends the show.
#include <wx/toplevel.h>

#include <optional>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/ContextMenu.h"
#include "app/view/events/FullScreenShowEvent.h"
#include "model/document/DGDocument.h"
#include "model/render/format/DGColor.h"

namespace {

// The language library's menu of the show.
constexpr unsigned kFullScreenMenu = 214;
// The colour button's colour while none is chosen, 0x00BBGGRR.
constexpr long kAutomaticShowColor = 0;

}  // namespace

void CEditorView::BindFullScreenCommands() {
  using namespace CommandIds;
  Bind(wxEVT_MENU, &CEditorView::OnFullScreenShow, this, kFullScreenFromFirstPage, kFullScreenFromActivePage);
  Bind(wxEVT_MENU, &CEditorView::OnFullScreenFlag, this, kFullScreenFlagOn, kFullScreenFlagOff);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateFullScreenFlag, this, kFullScreenFlagOn, kFullScreenFlagOff);
  Bind(wxEVT_MENU, &CEditorView::OnFullScreenColor, this, kFullScreenColorButton, kFullScreenColorDialog);
  Bind(wxEVT_MENU, &CEditorView::OnFullScreenPage, this, kFullScreenPreviousPage, kFullScreenNextPage);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateFullScreenPage, this, kFullScreenPreviousPage, kFullScreenNextPage);
  Bind(wxEVT_MENU, &CEditorView::OnExitFullScreen, this, kExitFullScreen);
}

void CEditorView::OnFullScreenShow(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  wxCommandEvent show(EVT_FULL_SCREEN_SHOW, GetId());
  show.SetEventObject(this);
  show.SetInt(event.GetId() == CommandIds::kFullScreenFromFirstPage ? 1 : 0);
  ProcessWindowEvent(show);
}

void CEditorView::OnFullScreenFlag(wxCommandEvent& event) {
  if (m_pEditorDoc) m_pEditorDoc->SetFullScreenShow(event.GetId() == CommandIds::kFullScreenFlagOn);
}

void CEditorView::OnUpdateFullScreenFlag(wxUpdateUIEvent& event) {
  const bool on = m_pEditorDoc && m_pEditorDoc->IsFullScreenShow();
  event.Check(m_pEditorDoc && on == (event.GetId() == CommandIds::kFullScreenFlagOn));
}

void CEditorView::OnFullScreenColor(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  std::optional<long> chosen = event.GetInt() >= 0 ? event.GetInt() : kAutomaticShowColor;
  if (event.GetId() == CommandIds::kFullScreenColorDialog) {
    chosen = AskColor(DGColor(Gdiplus::Color(m_pEditorDoc->GetFullScreenColor())));
  }
  if (chosen) m_pEditorDoc->SetFullScreenColor(PickedColor(*chosen, false).ToColor().GetValue());
}

void CEditorView::ShowFullScreenMenu(Gdiplus::Point client) {
  ContextMenu menu(kFullScreenMenu);
  menu.UpdateStates(*this);
  if (const int command = menu.Choose(*this, {client.X, client.Y})) RunCommand(command);
}

void CEditorView::OnFullScreenPage(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  const int step = event.GetId() == CommandIds::kFullScreenNextPage ? 1 : -1;
  TurnToPage(m_pEditorDoc->GetActivePageIndex() + step);
}

void CEditorView::OnUpdateFullScreenPage(wxUpdateUIEvent& event) {
  const int index = m_pEditorDoc ? m_pEditorDoc->GetActivePageIndex() : 0;
  const int last = m_pEditorDoc ? m_pEditorDoc->GetPagesCount() - 1 : 0;
  event.Enable(event.GetId() == CommandIds::kFullScreenNextPage ? index < last : index >= 1);
}

// The top-level window's own leaving undoes what its entering did.
void CEditorView::OnExitFullScreen(wxCommandEvent&) {
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this))) top->ShowFullScreen(false);
}
