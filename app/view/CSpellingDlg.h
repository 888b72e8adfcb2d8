#pragma once
// The spelling dialog: shows the misspelt word of the text the walk is
// at, the dictionary's suggestions and the replacement, and hands the
// buttons (add to the user dictionary, ignore, change) to the walk. It
// closes by OK when the walk is done or the user declines to go on, or by
// Cancel.
#include <string>

#include <wx/dialog.h>

#include "app/view/SpellingWalk.h"

class wxListBox;
class wxStaticText;
class wxTextCtrl;

class CSpellingDlg : public wxDialog {
 public:
  // The ids of the controls.
  static constexpr int kSuggestionList = 8753;
  static constexpr int kReplacementEdit = 8754;
  static constexpr int kAddButton = 8755;
  static constexpr int kChangeButton = 8756;
  static constexpr int kWordText = 8757;
  static constexpr int kIgnoreButton = 8698;

  CSpellingDlg(wxWindow* parent, SpellingWalk walk);

 private:
  void OnButton(wxCommandEvent& event);
  void OnSuggestion(wxCommandEvent& event);
  // Shows where the walk arrived, closing the dialog when it is done.
  void Follow(SpellingWalk::Arrival arrival);
  void ShowError();
  bool AskGoOn();

  SpellingWalk m_walk;
  // The misspelt word shown; empty while none is.
  std::wstring m_shownWord;
  wxListBox* m_suggestions = nullptr;
  wxStaticText* m_word = nullptr;
  wxTextCtrl* m_replacement = nullptr;
};
