#pragma once
// The search box of the backstage New page: Enter, or its search button
// while it holds text, asks the page to search the templates.
#include <wx/srchctrl.h>

class CDGSearchEdit : public wxSearchCtrl {
 public:
  CDGSearchEdit(wxWindow* parent, wxWindowID id, const wxString& prompt);

 private:
  void OnSearch(wxCommandEvent& event);
};
