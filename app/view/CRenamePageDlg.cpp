/*
 * Shows one edit holding the page's present name and returns its text unchanged, without trimming
 * or checking it.
 */
#include "app/view/CRenamePageDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

CRenamePageDlg::CRenamePageDlg(wxWindow* parent, const std::wstring& name)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kRenamePageDlgTitle)) {
  m_nameEdit = new wxTextCtrl(this, kNameEdit, name);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_nameEdit, 0, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, FromDIP(10));
  SetSizerAndFit(sizer);
  // With the whole name selected and the focus in the edit, typing replaces the old name at once.
  m_nameEdit->SelectAll();
  m_nameEdit->SetFocus();
}

std::wstring CRenamePageDlg::GetPageName() const { return m_nameEdit->GetValue().ToStdWstring(); }
