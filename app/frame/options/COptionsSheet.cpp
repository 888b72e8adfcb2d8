#include "app/frame/options/COptionsSheet.h"

#include <wx/bookctrl.h>

#include "app/frame/options/COptionsGeneral.h"
#include "app/frame/options/COptionsView.h"
#include "app/frame/options/CSnapGlueDlg.h"
#include "app/shell/CLanguageLibrary.h"

namespace {

// Language-library caption of the sheet and titles of its pages.
constexpr unsigned kOptionsCaption = 2276;
constexpr unsigned kViewPageTitle = 65552;
constexpr unsigned kGeneralPageTitle = 65553;
constexpr unsigned kSnapGluePageTitle = 65554;

}  // namespace

COptionsSheet::COptionsSheet(wxWindow* parent, DGView* activeView) : m_activeView(activeView) {
  SetSheetStyle(wxPROPSHEET_LISTBOOK);
  Create(parent, wxID_ANY, LoadResString(kOptionsCaption));
  m_view = new COptionsView(GetBookCtrl());
  m_general = new COptionsGeneral(GetBookCtrl());
  m_snapGlue = new CSnapGlueDlg(GetBookCtrl());
  GetBookCtrl()->AddPage(m_view, LoadResString(kViewPageTitle), true);
  GetBookCtrl()->AddPage(m_general, LoadResString(kGeneralPageTitle));
  GetBookCtrl()->AddPage(m_snapGlue, LoadResString(kSnapGluePageTitle));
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

void COptionsSheet::OnOK(wxCommandEvent&) {
  if (Confirm()) EndModal(wxID_OK);
}
