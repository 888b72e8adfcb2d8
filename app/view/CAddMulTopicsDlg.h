#pragma once
// Asks for the texts of several mind-map topics at once, one per line of a
// multi-line edit. The dialog only asks; the view's command adds the
// topics.
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxTextCtrl;

class CAddMulTopicsDlg : public wxDialog {
 public:
  // The id of the multi-line edit.
  static constexpr int kTopicsEdit = 777;

  explicit CAddMulTopicsDlg(wxWindow* parent);

  void SetText(const std::wstring& text);
  // The edit's lines in order, blanks at both ends trimmed; empty lines
  // left out.
  std::vector<std::wstring> GetTopicTexts() const;

 private:
  wxTextCtrl* m_edit = nullptr;
};
