/*
 * Stacks two labels and two edits above the OK and Cancel buttons, and moves wide strings in and
 * out of them. The constructor leaves labels and edits empty; SetTexts fills the labels and sizes
 * the window, so it belongs before the dialog is shown. SetLines can prefill the edits, and the
 * getters read whatever they hold at the time of the call.
 */
#include "app/view/CInputTwoLineDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CInputTwoLineDlg::CInputTwoLineDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxEmptyString) {
  m_firstLabel = new wxStaticText(this, kFirstLabel, wxEmptyString);
  m_firstEdit = new wxTextCtrl(this, kFirstEdit, wxEmptyString);
  m_secondLabel = new wxStaticText(this, kSecondLabel, wxEmptyString);
  m_secondEdit = new wxTextCtrl(this, kSecondEdit, wxEmptyString);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  for (wxWindow* part : {static_cast<wxWindow*>(m_firstLabel), static_cast<wxWindow*>(m_firstEdit),
                         static_cast<wxWindow*>(m_secondLabel), static_cast<wxWindow*>(m_secondEdit)})
    sizer->Add(part, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(10));
  SetSizer(sizer);
  m_firstEdit->SetFocus();
}

void CInputTwoLineDlg::SetTexts(const std::wstring& caption, const std::wstring& firstLabel,
                                const std::wstring& secondLabel) {
  SetTitle(caption);
  m_firstLabel->SetLabel(firstLabel);
  m_secondLabel->SetLabel(secondLabel);
  // The constructor does not fit the window, because its labels are still empty then; fitting here
  // lets a longer label widen the dialog.
  GetSizer()->SetSizeHints(this);
}

std::wstring CInputTwoLineDlg::GetFirstLine() const { return m_firstEdit->GetValue().ToStdWstring(); }

std::wstring CInputTwoLineDlg::GetSecondLine() const { return m_secondEdit->GetValue().ToStdWstring(); }

void CInputTwoLineDlg::SetLines(const std::wstring& first, const std::wstring& second) {
  m_firstEdit->SetValue(first);
  m_secondEdit->SetValue(second);
}
