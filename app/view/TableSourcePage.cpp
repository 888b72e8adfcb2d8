/*
 * A wizard page that asks for the path of a table file, typed or chosen in a file dialog. Both
 * ways end in m_pathBox, which is read when the user leaves the page. Going on requires an
 * existing file that TakeSource accepts; otherwise the reason is shown and the page stays.
 */
#include "app/view/TableSourcePage.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "platform/core/Paths.h"

namespace {

constexpr const wchar_t* kTableFileFilter = L"All Files (*.csv, *.txt, *.xls, *.xlsx)|*.csv;*.txt;*.xls;*.xlsx";

}  // namespace

TableSourcePage::TableSourcePage(wxWizard* wizard, unsigned title) : wxWizardPageSimple(wizard) {
  m_pathBox = new wxTextCtrl(this, wxID_ANY);
  auto* browse = new wxButton(this, wxID_ANY, LoadResString(TextIds::View::kTableSourcePageBrowseText));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_pathBox, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
  row->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(title)), 0, wxBOTTOM, FromDIP(10));
  sizer->Add(row, 0, wxEXPAND);
  SetSizerAndFit(sizer);
  browse->Bind(wxEVT_BUTTON, &TableSourcePage::OnBrowse, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &TableSourcePage::OnPageChanging, this);
}

void TableSourcePage::OnBrowse(wxCommandEvent&) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, kTableFileFilter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) m_pathBox->SetValue(dialog.GetPath());
}

void TableSourcePage::OnPageChanging(wxWizardEvent& event) {
  // The direction is false on the way back, which needs no valid path.
  if (!event.GetDirection()) return;
  const std::wstring path = m_pathBox->GetValue().ToStdWstring();
  std::error_code error;
  // The error_code overload does not throw: a path that cannot be examined counts as no such file.
  unsigned refusal = path.empty() ? TextIds::View::kEmptyPath
                     : !std::filesystem::is_regular_file(Platform::PathFromWide(path), error)
                         ? TextIds::View::kNoSuchFile
                         : 0;
  // TakeSource runs once the path has passed both tests. It returns 0 to accept, else the text ID
  // of the refusal to show.
  if (!refusal) refusal = TakeSource(path);
  if (!refusal) return;
  Refuse(LoadResString(refusal));
  event.Veto();
}
