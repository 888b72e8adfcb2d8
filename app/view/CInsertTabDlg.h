#pragma once
// Asks for two counts of 1 to 500 under a caption: columns, then rows. The
// caller sets the caption and reads the counts after OK; the dialog only
// asks.
#include <string>

#include <wx/dialog.h>

class wxSpinCtrl;

class CInsertTabDlg : public wxDialog {
 public:
  // The ids of the two counts.
  static constexpr int kFirstCount = 1228;
  static constexpr int kSecondCount = 1229;

  CInsertTabDlg(wxWindow* parent, const std::wstring& caption);

  int GetFirstCount() const;
  int GetSecondCount() const;

 private:
  wxSpinCtrl* m_first = nullptr;
  wxSpinCtrl* m_second = nullptr;
};
