#include "app/view/CGanttImportPath.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CGanttImportData.h"
#include "app/view/CGanttImportWz.h"

namespace {

constexpr const wchar_t* kGanttTableFilter = L"All Files (*.csv, *.txt, *.xls, *.xlsx)|*.csv;*.txt;*.xls;*.xlsx";

}  // namespace

CGanttImportPath::CGanttImportPath(CGanttImportWz& sheet) : wxWizardPageSimple(&sheet), m_sheet(sheet) {
  m_pathBox = new wxTextCtrl(this, wxID_ANY);
  auto* browse = new wxButton(this, wxID_ANY, LoadResString(kBrowseText));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_pathBox, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
  row->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(kTitle)), 0, wxBOTTOM, FromDIP(10));
  sizer->Add(row, 0, wxEXPAND);
  SetSizerAndFit(sizer);
  browse->Bind(wxEVT_BUTTON, &CGanttImportPath::OnBrowse, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &CGanttImportPath::OnPageChanging, this);
}

void CGanttImportPath::OnBrowse(wxCommandEvent&) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, kGanttTableFilter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) m_pathBox->SetValue(dialog.GetPath());
}

void CGanttImportPath::OnPageChanging(wxWizardEvent& event) {
  if (!event.GetDirection()) return;
  const std::wstring path = m_pathBox->GetValue().ToStdWstring();
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    m_sheet.Refuse(LoadResString(path.empty() ? kEmptyPath : kNoSuchFile));
    event.Veto();
    return;
  }
  // Read here, so that a source that cannot be imported keeps the user on
  // the page where another one is chosen.
  if (const unsigned refusal = m_sheet.GetDataPage()->ReadImportSource(path)) {
    m_sheet.Refuse(LoadResString(refusal));
    event.Veto();
  }
}
