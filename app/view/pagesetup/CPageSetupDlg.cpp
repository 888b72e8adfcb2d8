/*
 * Runs the two-page property sheet and decides when each page reads the model and when it writes
 * back. Selecting a page makes it fill its controls, and a page that changes calls PageModified,
 * which enables Apply. OK tries the paper page and then the ruler and grid page, while Apply tries
 * the selected one.
 */
#include "app/view/pagesetup/CPageSetupDlg.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/listbook.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "app/view/pagesetup/CPageSize.h"
#include "app/view/pagesetup/CRulerGridPage.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kPaperPage = 0;
constexpr int kRulerGridPage = 1;

}  // namespace

CPageSetupDlg::CPageSetupDlg(const wxString& caption, CEditorView* view, DGDocument* document, int startPage)
    : m_view(view), m_document(document) {
  // The style must be set before Create, which builds the book control from it; the pages need
  // that control as their parent.
  SetSheetStyle(wxPROPSHEET_LISTBOOK);
  Create(view, wxID_ANY, caption);
  m_paperPage = new CPageSize(GetBookCtrl(), *this);
  m_rulerGridPage = new CRulerGridPage(GetBookCtrl(), *this);
  // Start pages beyond the two show the first.
  const int shown = startPage == kRulerGridPage ? kRulerGridPage : kPaperPage;
  GetBookCtrl()->AddPage(m_paperPage, LoadResString(TextIds::PageSetup::kPaperPageTitle), shown == kPaperPage);
  GetBookCtrl()->AddPage(m_rulerGridPage, LoadResString(TextIds::PageSetup::kRulerGridPageTitle),
                         shown == kRulerGridPage);
  CreateButtons(wxOK | wxCANCEL | wxAPPLY);
  // The button gets an id of its own, so later lookups must use kApplyButton, not wxID_APPLY.
  if (wxWindow* apply = FindWindow(wxID_APPLY)) {
    apply->SetId(kApplyButton);
    apply->Disable();
  }
  LayoutDialog();
  Bind(wxEVT_BUTTON, &CPageSetupDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CPageSetupDlg::OnApply, this, kApplyButton);
  GetBookCtrl()->Bind(wxEVT_LISTBOOK_PAGE_CHANGED, &CPageSetupDlg::OnPageChanged, this);
  // The page handler was bound after the pages were added, so the first page has to be filled here
  // by hand.
  ShowPage(shown);
}

void CPageSetupDlg::ShowPage(int index) {
  if (index == kPaperPage)
    m_paperPage->ShowActivePage();
  else
    m_rulerGridPage->ShowActivePage();
}

// Skipping lets the toolkit's own handlers see the page change too.
void CPageSetupDlg::OnPageChanged(wxBookCtrlEvent& event) {
  event.Skip();
  ShowPage(event.GetSelection());
}

void CPageSetupDlg::PageModified() {
  if (wxWindow* apply = FindWindow(kApplyButton)) apply->Enable();
}

// The flag is raised before the pages are tried, so it is set after a refusal too. A refusal by
// the paper page leaves the ruler and grid page untried.
bool CPageSetupDlg::Confirm() {
  m_bApplied = true;
  if (!m_paperPage->ApplyStep()) return false;
  m_rulerGridPage->ApplyStep();
  return true;
}

void CPageSetupDlg::ApplyActivePage() {
  m_bApplied = true;
  if (GetBookCtrl()->GetSelection() == kPaperPage) {
    if (!m_paperPage->ApplyStep()) return;
  } else {
    m_rulerGridPage->ApplyStep();
  }
  // Apply stays enabled while the other page still holds changes.
  if (wxWindow* apply = FindWindow(kApplyButton))
    apply->Enable(m_paperPage->IsModified() || m_rulerGridPage->IsModified());
}

void CPageSetupDlg::OnOK(wxCommandEvent&) {
  if (Confirm()) EndModal(wxID_OK);
}

void CPageSetupDlg::OnApply(wxCommandEvent&) { ApplyActivePage(); }
