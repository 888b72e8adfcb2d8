#pragma once
// Answers every message box of a GUI test with OK and keeps its text.
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <vector>

class MessageAnswers : public wxModalDialogHook {
 public:
  MessageAnswers() { Register(); }
  ~MessageAnswers() override { Unregister(); }
  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
    messages.push_back(box ? box->GetMessage() : wxString());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};
