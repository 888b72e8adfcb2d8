/*
 * Shows a resizable dialog around a multi-line edit and turns its text into a list of trimmed
 * lines. SetText fills the edit, and GetTopicTexts reads it afresh on each call, so the edit is
 * the only place the text is kept.
 */
#include "app/view/CAddMulTopicsDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

constexpr const wchar_t* kBlanks = L" \t";

}  // namespace

CAddMulTopicsDlg::CAddMulTopicsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  m_edit =
      new wxTextCtrl(this, kTopicsEdit, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(320, 200)), wxTE_MULTILINE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The proportion of 1 gives the edit the height gained by resizing.
  sizer->Add(m_edit, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(10));
  SetSizerAndFit(sizer);
  m_edit->SetFocus();
}

void CAddMulTopicsDlg::SetText(const std::wstring& text) { m_edit->SetValue(text); }

std::vector<std::wstring> CAddMulTopicsDlg::GetTopicTexts() const {
  std::vector<std::wstring> texts;
  for (int line = 0; line < m_edit->GetNumberOfLines(); ++line) {
    std::wstring text = m_edit->GetLineText(line).ToStdWstring();
    const size_t first = text.find_first_not_of(kBlanks);
    // A line of blanks alone has no first character to cut from.
    if (first == std::wstring::npos) continue;
    // For "  a b " first is 2 and the last is 4, so three characters remain: "a b".
    texts.push_back(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
  }
  return texts;
}
