#pragma once
// Creates a theme colour set from a copy of another, or edits a set in
// place: twelve colour buttons and a name. After OK the opener applies
// the choice (ThemeColorSetEdit::Apply) and writes the user's sets.
#include <string>

#include <wx/dialog.h>

#include "app/frame/ThemeColorSetEdit.h"

class ThemeColor;
class wxColourPickerCtrl;
class wxTextCtrl;

class CCreateThemeClrDlg : public wxDialog {
 public:
  // The colour buttons in the order of the set's colours.
  static constexpr int kColorButtons[12] = {1147, 1182, 1164, 1184, 1186, 1153, 1155, 1157, 1159, 1161, 1149, 1151};
  static constexpr int kNameEdit = 1237;

  CCreateThemeClrDlg(wxWindow* parent, const ThemeColor& set, ThemeColorSetEdit::Mode mode);

  const ThemeColorSetEdit::Colors& GetColors() const { return m_colors; }
  std::wstring GetSetName() const;

 private:
  ThemeColorSetEdit::Colors m_colors;
  wxTextCtrl* m_name;
};
