#pragma once
// A dialog hook for tests of the commands that ask for two counts: the
// count dialog is answered with the counts given (or cancelled), every
// message box with OK, its text kept.
#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>

#include "app/view/CInsertTabDlg.h"

class CountAnswers : public wxModalDialogHook {
 public:
  CountAnswers(int first, int second, bool accept) : m_first(first), m_second(second), m_accept(accept) { Register(); }
  ~CountAnswers() override { Unregister(); }
  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dynamic_cast<CInsertTabDlg*>(dialog)) {
      if (m_first > 0) static_cast<wxSpinCtrl*>(dialog->FindWindow(CInsertTabDlg::kFirstCount))->SetValue(m_first);
      if (m_second > 0) static_cast<wxSpinCtrl*>(dialog->FindWindow(CInsertTabDlg::kSecondCount))->SetValue(m_second);
      return m_accept ? wxID_OK : wxID_CANCEL;
    }
    const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
    messages.push_back(box ? box->GetMessage() : wxString());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}

 private:
  int m_first;
  int m_second;
  bool m_accept;
};
