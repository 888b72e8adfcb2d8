/*
 * Drives a SpellingWalk from the buttons and shows where it stands. Each step of the walk returns
 * an Arrival, and Follow turns that into the next state of the dialog: a new error shown, nothing
 * changed, or the dialog closed. The walk asks through AskGoOn whether to continue, so a message
 * box can appear in the middle of a step.
 */
#include "app/view/CSpellingDlg.h"

#include <utility>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"

CSpellingDlg::CSpellingDlg(wxWindow* parent, SpellingWalk walk)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Steps::kSpelling)), m_walk(std::move(walk)) {
  m_word = new wxStaticText(this, kWordText, wxEmptyString);
  m_replacement = new wxTextCtrl(this, kReplacementEdit, wxEmptyString);
  m_suggestions = new wxListBox(this, kSuggestionList, wxDefaultPosition, FromDIP(wxSize(220, 140)));
  auto* fields = new wxFlexGridSizer(2, FromDIP(6), FromDIP(8));
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kSpellingWordLabel)));
  fields->Add(m_word, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kSpellingReplacementLabel)), 0,
              wxALIGN_CENTER_VERTICAL);
  fields->Add(m_replacement, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kSpellingSuggestionsLabel)));
  fields->Add(m_suggestions, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  for (const auto& [id, label] : {std::pair{kChangeButton, TextIds::View::kSpellingChangeLabel},
                                  std::pair{kIgnoreButton, TextIds::View::kSpellingIgnoreLabel},
                                  std::pair{kAddButton, TextIds::View::kSpellingAddLabel}})
    buttons->Add(new wxButton(this, id, LoadResString(label)), 0, wxEXPAND | wxBOTTOM, FromDIP(6));
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(fields, 1, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(buttons, 0, wxALL, FromDIP(10));
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, &CSpellingDlg::OnButton, this, kIgnoreButton);
  // This binds the id range 8755 to 8756, which holds Add and Change. Ignore has an id outside it
  // and needs the line above.
  Bind(wxEVT_BUTTON, &CSpellingDlg::OnButton, this, kAddButton, kChangeButton);
  Bind(wxEVT_LISTBOX, &CSpellingDlg::OnSuggestion, this, kSuggestionList);
  // The walk starts once the modal loop runs, so that a walk that is done
  // at once can close the dialog.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();
    // CallAfter puts the first step off until the event loop is running; EndModal called straight
    // from the initialisation would come too early.
    CallAfter([this] { Follow(m_walk.GoToCurrent([this] { return AskGoOn(); })); });
  });
}

bool CSpellingDlg::AskGoOn() {
  return ShowMessage(LoadResString(TextIds::View::kSpellingGoOnText), wxYES_NO | wxICON_INFORMATION) == wxYES;
}

void CSpellingDlg::OnButton(wxCommandEvent& event) {
  // Once the walk is past its end there is no word left to act on, so whichever of the three
  // buttons is pressed closes the dialog.
  if (m_walk.IsPastEnd()) {
    EndModal(wxID_OK);
    return;
  }
  const auto goOn = [this] { return AskGoOn(); };
  const std::wstring word = m_shownWord;
  switch (event.GetId()) {
    case kAddButton:
      Follow(m_walk.Add(word, goOn));
      break;
    case kIgnoreButton:
      Follow(m_walk.Ignore(word, goOn));
      break;
    // Only Change is left here. It takes the text of the edit, whether that was typed, proposed or
    // picked from the list.
    default:
      Follow(m_walk.Change(m_replacement->GetValue().ToStdWstring(), goOn));
      break;
  }
}

// A picked suggestion goes into the edit, so that Change has one place to read from.
void CSpellingDlg::OnSuggestion(wxCommandEvent& event) { m_replacement->SetValue(event.GetString()); }

void CSpellingDlg::Follow(SpellingWalk::Arrival arrival) {
  switch (arrival) {
    case SpellingWalk::Arrival::kFinished:
      // The message comes before EndModal, while the dialog is still open behind it.
      ShowMessage(LoadResString(TextIds::View::kCompleteText), wxOK | wxICON_INFORMATION);
      EndModal(wxID_OK);
      return;
    case SpellingWalk::Arrival::kDeclined:
      EndModal(wxID_OK);
      return;
    case SpellingWalk::Arrival::kWaiting:
      // The dialog stays open with its present contents.
      return;
    case SpellingWalk::Arrival::kEditing:
      ShowError();
      return;
  }
}

// A text without an error left shows no word and waits for the user.
void CSpellingDlg::ShowError() {
  // Cleared before the error is known, so that no suggestions of the previous word remain when
  // there is no error.
  m_suggestions->Clear();
  const std::optional<SpellingWalk::Error> error = m_walk.ShowCurrentError();
  m_shownWord = error ? error->word : std::wstring();
  m_word->SetLabel(m_shownWord);
  // Repaints the label at once instead of at the next idle moment.
  m_word->Update();
  m_replacement->SetValue(error ? error->replacement : std::wstring());
  if (!error || error->suggestions.empty()) return;
  for (const std::wstring& suggestion : error->suggestions) m_suggestions->Append(suggestion);
  // Selecting from code sends no event, so OnSuggestion does not run and the edit keeps the
  // replacement that came with the error.
  m_suggestions->SetSelection(0);
}
