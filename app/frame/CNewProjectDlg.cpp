/*
 * Asks for a project name and folder and lets OK through only when they can make a project file.
 * The fields hold the only copy of the answers, and the getters read them afresh at each call.
 * OnOk runs AcceptAnswers, which tests the path that GetProjectFile would build.
 */
#include "app/frame/CNewProjectDlg.h"

#include <wx/filepicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"
#include "model/project/ProjectFile.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNewProjectBorder = 8;
constexpr int kNewProjectFieldWidth = 320;

}  // namespace

CNewProjectDlg::CNewProjectDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kNewProjectTitle)) {
  m_name = new wxTextCtrl(this, kNameEdit, wxEmptyString, wxDefaultPosition, wxSize(kNewProjectFieldWidth, -1));
  // The text control lets a folder be typed as well as picked, so AcceptAnswers checks that it
  // exists.
  m_folder = new wxDirPickerCtrl(this, kFolderEdit, wxEmptyString, wxDirSelectorPromptStr, wxDefaultPosition,
                                 wxSize(kNewProjectFieldWidth, -1), wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST);
  auto* fields = new wxFlexGridSizer(2, kNewProjectBorder, kNewProjectBorder);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Shell::kNewProjectNameLabel)), 0,
              wxALIGN_CENTER_VERTICAL);
  fields->Add(m_name, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Shell::kNewProjectFolderLabel)), 0,
              wxALIGN_CENTER_VERTICAL);
  fields->Add(m_folder, 1, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(fields, 1, wxEXPAND | wxALL, kNewProjectBorder);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, kNewProjectBorder);
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, &CNewProjectDlg::OnOk, this, wxID_OK);
  m_name->SetFocus();
}

std::wstring CNewProjectDlg::GetProjectName() const { return m_name->GetValue().ToStdWstring(); }

fs::path CNewProjectDlg::GetFolder() const { return Platform::PathFromWide(m_folder->GetPath().ToStdWstring()); }

fs::path CNewProjectDlg::GetProjectFile() const {
  // The ending is added to the text, not swapped for one already there: "Plan.v2" gives
  // "Plan.v2.dgm".
  return GetFolder() / Platform::PathFromWide(GetProjectName() + L".dgm");
}

// The name becomes part of a path: one that is absolute or climbs out
// would put the project file outside the folder chosen.
bool CNewProjectDlg::AcceptAnswers() const {
  const std::wstring name = GetProjectName();
  // The name is tested with its ending, in the form that is joined to the folder. The name is
  // judged before the folder, so the user gets one message at a time.
  if (name.empty() || !ProjectFile::IsInsideProject(Platform::PathFromWide(name + L".dgm"))) {
    ShowMessage(LoadResString(TextIds::Shell::kNewProjectNoName), wxOK | wxICON_INFORMATION);
    return false;
  }
  // With an error code is_directory does not throw; a path that cannot be examined counts as no
  // folder.
  std::error_code error;
  if (GetFolder().empty() || !fs::is_directory(GetFolder(), error)) {
    ShowMessage(LoadResString(TextIds::Shell::kNewProjectNoFolder), wxOK | wxICON_INFORMATION);
    return false;
  }
  return true;
}

void CNewProjectDlg::OnOk(wxCommandEvent& event) {
  // Skip passes the click on to the dialog's own OK handling, which closes it; without it the
  // dialog stays open for another try.
  if (AcceptAnswers()) event.Skip();
}
