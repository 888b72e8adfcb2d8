#include "app/view/COrgImportPath.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/COrgImportData.h"

namespace {

constexpr const wchar_t* kTableFileFilter = L"All Files (*.csv, *.txt, *.xls, *.xlsx)|*.csv;*.txt;*.xls;*.xlsx";

}  // namespace

COrgImportPath::COrgImportPath(COrgImportData& sheet) : wxWizardPageSimple(&sheet), m_sheet(sheet) {
  m_pathBox = new wxTextCtrl(this, wxID_ANY);
  auto* browse = new wxButton(this, wxID_ANY, LoadResString(kBrowseText));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_pathBox, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
  row->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(kTitle)), 0, wxBOTTOM, FromDIP(10));
  sizer->Add(row, 0, wxEXPAND);
  SetSizerAndFit(sizer);
  browse->Bind(wxEVT_BUTTON, &COrgImportPath::OnBrowse, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &COrgImportPath::OnPageChanging, this);
}

void COrgImportPath::OnBrowse(wxCommandEvent&) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, kTableFileFilter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) m_pathBox->SetValue(dialog.GetPath());
}

void COrgImportPath::OnPageChanging(wxWizardEvent& event) {
  if (!event.GetDirection()) return;
  const std::wstring path = m_pathBox->GetValue().ToStdWstring();
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    m_sheet.Refuse(LoadResString(path.empty() ? kEmptyPath : kNoSuchFile));
    event.Veto();
    return;
  }
  m_sheet.path = path;
}
