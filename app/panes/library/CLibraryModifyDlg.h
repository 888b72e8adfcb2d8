#pragma once
// The dialog that changes a library symbol's name and prompt, showing its
// icon beside them.
#include <wx/dialog.h>

#include <string>

class CSymbolListCtrl;
class wxTextCtrl;

class CLibraryModifyDlg : public wxDialog {
 public:
  // Starts with the name and prompt of the symbol at `position`.
  CLibraryModifyDlg(wxWindow* parent, const CSymbolListCtrl& list, int position);

  std::string SymbolName() const;
  std::string SymbolPrompt() const;

 private:
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_prompt = nullptr;
};
