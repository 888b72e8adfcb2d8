#pragma once
// Asks for a new name of one page. The dialog only asks: the caller renames
// the page and its tab and files the step that undoes it. The name is taken
// as typed.
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

class CRenamePageDlg : public wxDialog {
 public:
  // The name edit's id.
  static constexpr int kNameEdit = 2319;

  // The edit starts with the page's present name.
  CRenamePageDlg(wxWindow* parent, const std::wstring& name);

  // The name in the edit.
  std::wstring GetPageName() const;

 private:
  wxTextCtrl* m_nameEdit = nullptr;
};
