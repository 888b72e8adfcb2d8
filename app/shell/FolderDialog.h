#pragma once
// The desktop's folder chooser, with the folder it was answered with. The
// toolkit's chooser reports a folder only after it was shown and accepted;
// a dialog hook that answers the dialog without showing it (a script, a
// test) gives the folder with Choose instead.
#include <wx/dirdlg.h>

class FolderDialog : public wxDirDialog {
 public:
  FolderDialog(wxWindow* parent, const wxString& title)
      : wxDirDialog(parent, title, wxEmptyString, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST) {}

  void Choose(const wxString& folder) { m_chosen = folder; }
  // The folder chosen; empty when none was.
  wxString GetChosenFolder() const { return m_chosen.empty() ? GetPath() : m_chosen; }

 private:
  wxString m_chosen;
};
