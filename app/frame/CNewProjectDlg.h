#pragma once
// The new-project dialog of the project pane: the project's name and the
// folder its file goes to. OK is refused, with the reason told, while the
// name is empty or would lead out of the folder, or the folder does not
// exist.
#include <wx/dialog.h>

#include <filesystem>
#include <string>

class wxTextCtrl;
class wxDirPickerCtrl;

class CNewProjectDlg : public wxDialog {
 public:
  // The window ids of the name and the folder.
  static constexpr int kNameEdit = 1233;
  static constexpr int kFolderEdit = 1176;

  explicit CNewProjectDlg(wxWindow* parent);

  std::wstring GetProjectName() const;
  std::filesystem::path GetFolder() const;
  // The project file the answers name: the name with ".dgm" in the folder.
  std::filesystem::path GetProjectFile() const;
  // Whether the answers make a project; when not, the user is told why.
  bool AcceptAnswers() const;

 private:
  void OnOk(wxCommandEvent& event);

  wxTextCtrl* m_name = nullptr;
  wxDirPickerCtrl* m_folder = nullptr;
};
