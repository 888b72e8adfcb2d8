#pragma once
// Drives a wizard or dialog of the given class inside its modal loop: the
// script runs once it is shown, message boxes are answered with OK and
// kept, and a dialog the script leaves open is cancelled.
#include <wx/button.h>
#include <wx/wizard.h>

#include <functional>

#include <gtest/gtest.h>

#include "app/testing/ScriptedDialogs.h"

template <class Wizard>
class WizardScript : public QuilloGuiTest::ScriptedDialogs {
 public:
  explicit WizardScript(std::function<void(Wizard&)> script) {
    AnswerMessages();
    WhileShown<Wizard>([this, script = std::move(script)](Wizard& wizard) {
      script(wizard);
      ran = true;
    });
  }
  bool ran = false;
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
