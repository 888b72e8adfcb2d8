#include "app/panes/backstage/CDGSearchEdit.h"

#include "app/panes/backstage/CBackStagePageNew.h"

CDGSearchEdit::CDGSearchEdit(wxWindow* parent, wxWindowID id, const wxString& prompt)
    : wxSearchCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER) {
  SetDescriptiveText(prompt);
  ShowSearchButton(true);
  Bind(wxEVT_SEARCH, &CDGSearchEdit::OnSearch, this);
  Bind(wxEVT_TEXT_ENTER, &CDGSearchEdit::OnSearch, this);
}

void CDGSearchEdit::OnSearch(wxCommandEvent&) {
  // After the event, so that the page never runs inside the control's own
  // handling of the key.
  if (auto* page = dynamic_cast<CBackStagePageNew*>(GetParent())) page->CallAfter([page] { page->OnSearch(); });
}
