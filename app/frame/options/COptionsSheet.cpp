/*
 * Puts the three option pages into a list-book dialog and applies them when OK is pressed. The
 * book control exists only after Create, so the pages are made after it, with the book as their
 * parent and owner.
 */
#include "app/frame/options/COptionsSheet.h"

#include <wx/bookctrl.h>

#include "app/frame/options/COptionsGeneral.h"
#include "app/frame/options/COptionsView.h"
#include "app/frame/options/CSnapGlueDlg.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

COptionsSheet::COptionsSheet(wxWindow* parent, DGView* activeView) : m_activeView(activeView) {
  // Create builds the book from this style, so it has to be set first.
  SetSheetStyle(wxPROPSHEET_LISTBOOK);
  Create(parent, wxID_ANY, LoadResString(TextIds::Frame::kOptionsCaption));
  m_view = new COptionsView(GetBookCtrl());
  m_general = new COptionsGeneral(GetBookCtrl());
  m_snapGlue = new CSnapGlueDlg(GetBookCtrl());
  GetBookCtrl()->AddPage(m_view, LoadResString(TextIds::Frame::kViewPageTitle), true);
  GetBookCtrl()->AddPage(m_general, LoadResString(TextIds::Frame::kGeneralPageTitle));
  GetBookCtrl()->AddPage(m_snapGlue, LoadResString(TextIds::Frame::kSnapGluePageTitle));
  CreateButtons(wxOK | wxCANCEL);
  LayoutDialog();
  Bind(wxEVT_BUTTON, &COptionsSheet::OnOK, this, wxID_OK);
}

bool COptionsSheet::Confirm() {
  m_view->Apply();
  if (!m_general->Apply(m_activeView)) return false;
  m_snapGlue->Apply();
  return true;
}

// The event is not skipped, so the dialog's own handling of OK does not run and a refusal leaves
// the sheet open.
void COptionsSheet::OnOK(wxCommandEvent&) {
  if (Confirm()) EndModal(wxID_OK);
}
