#pragma once
// Works the modal dialog a command opens through the test's function while
// it stays unshown, then answers as the function says; without a function
// every dialog is cancelled.
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>

class DialogScript : public wxModalDialogHook {
 public:
  DialogScript() { Register(); }
  ~DialogScript() override { Unregister(); }
  std::function<int(wxDialog&)> work;
  int opened = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    ++opened;
    return work ? work(*dialog) : wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// A click or choice of the control as it reaches the dialog.
inline void Press(wxWindow& window, wxEventType type, int id) {
  wxCommandEvent click(type, id);
  click.SetEventObject(window.FindWindow(id));
  window.ProcessWindowEvent(click);
}
