#pragma once
// Asks for two lines of text under a caption, each beside its label. The
// caller fills the caption, the labels and, if it wants, the lines before
// running it, and reads the two lines after OK; the dialog only asks.
#include <string>

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class CInputTwoLineDlg : public wxDialog {
 public:
  // The ids of the two edits and of their labels.
  static constexpr int kFirstEdit = 3002;
  static constexpr int kSecondEdit = 3003;
  static constexpr int kFirstLabel = 3004;
  static constexpr int kSecondLabel = 3005;

  explicit CInputTwoLineDlg(wxWindow* parent);

  void SetTexts(const std::wstring& caption, const std::wstring& firstLabel, const std::wstring& secondLabel);
  std::wstring GetFirstLine() const;
  std::wstring GetSecondLine() const;
  void SetLines(const std::wstring& first, const std::wstring& second);

 private:
  wxStaticText* m_firstLabel = nullptr;
  wxStaticText* m_secondLabel = nullptr;
  wxTextCtrl* m_firstEdit = nullptr;
  wxTextCtrl* m_secondEdit = nullptr;
};
