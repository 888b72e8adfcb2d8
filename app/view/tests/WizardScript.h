#pragma once
// Drives a wizard or dialog of the given class inside its modal loop: the
// script runs once it is shown, message boxes are answered with OK and
// kept, and a dialog the script leaves open is cancelled.
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/wizard.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

template <class Wizard>
class WizardScript : public wxModalDialogHook {
 public:
  explicit WizardScript(std::function<void(Wizard&)> script) : m_script(std::move(script)) { Register(); }
  ~WizardScript() override { Unregister(); }
  std::vector<wxString> messages;
  bool ran = false;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
      messages.push_back(box->GetMessage());
      return wxID_OK;
    }
    auto* wizard = dynamic_cast<Wizard*>(dialog);
    if (!wizard) return wxID_CANCEL;
    wizard->CallAfter([this, wizard] {
      m_script(*wizard);
      ran = true;
      if (wizard->IsModal()) wizard->EndModal(wxID_CANCEL);
    });
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  std::function<void(Wizard&)> m_script;
};

// A button of the dialog, as a click gives it: a wizard's Next (Finish on
// the last page) or Back among them.
inline void ClickWizardButton(wxDialog& wizard, int id) {
  auto* button = wxDynamicCast(wizard.FindWindow(id), wxButton);
  ASSERT_TRUE(button);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}
