#pragma once
// A click or choice of a dialog's control, as it reaches the dialog.
#include <wx/dialog.h>

inline void Press(wxWindow& window, wxEventType type, int id) {
  wxCommandEvent click(type, id);
  click.SetEventObject(window.FindWindow(id));
  window.ProcessWindowEvent(click);
}
