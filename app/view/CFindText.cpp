/*
 * Lays out the find dialog and turns each press of its default button into one step of the search.
 * The string is read afresh on each press and handed to m_cycle with the view's document; the
 * result decides between doing nothing, a message and a jump to the shape found.
 */
#include "app/view/CFindText.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"

CFindText::CFindText(CEditorView* view)
    : wxDialog(view, wxID_ANY, LoadResString(TextIds::View::kFindCaption)), m_view(view) {
  m_edit = new wxTextCtrl(this, kSearchEdit, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(260, -1)));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kFindWhatLabel)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
  row->Add(m_edit, 1, wxEXPAND);
  auto* buttons = new wxStdDialogButtonSizer;
  auto* findNext = new wxButton(this, wxID_OK, LoadResString(TextIds::View::kFindNextLabel));
  findNext->SetDefault();
  buttons->AddButton(findNext);
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(row, 0, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(buttons, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, FromDIP(10));
  SetSizerAndFit(sizer);
  // The handler does not skip the event, so wxDialog's own handling of wxID_OK, which would close
  // the dialog, does not run.
  Bind(wxEVT_BUTTON, &CFindText::OnFindNext, this, wxID_OK);
  m_edit->SetFocus();
}

void CFindText::OnFindNext(wxCommandEvent&) {
  const std::wstring text = m_edit->GetValue().ToStdWstring();
  switch (m_cycle.Next(m_view->GetEditorDoc(), text)) {
    case TextFindCycle::Result::kNothing:
      return;
    case TextFindCycle::Result::kNoMatch:
      ShowMessage(LoadResString(TextIds::View::kNotFoundText), wxOK | wxICON_INFORMATION);
      return;
    case TextFindCycle::Result::kFound:
      // GotoShape also switches the active page when the match lies on another one.
      m_view->GotoShape(m_cycle.Current().m_nItemID, m_cycle.Current().m_nPageID);
      return;
  }
}
