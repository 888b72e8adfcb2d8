/*
 * Sends the box's text as a menu command on Enter, or on losing focus while m_changed is set.
 */
#include "app/frame/ribbon/RibbonEditBox.h"

RibbonEditBox::RibbonEditBox(wxWindow* parent, int commandId, int width)
    : wxTextCtrl(parent, commandId, wxString(), wxDefaultPosition, wxSize(width, -1), wxTE_PROCESS_ENTER) {
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_changed = true; });
  Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { SendText(); });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    if (m_changed) SendText();
    event.Skip();
  });
}

void RibbonEditBox::SendText() {
  // Cleared before the command goes out, so that a focus loss while it is being handled does not
  // send the same text again.
  m_changed = false;
  wxCommandEvent command(wxEVT_MENU, GetId());
  command.SetEventObject(this);
  command.SetString(GetValue());
  ProcessWindowEvent(command);
}
