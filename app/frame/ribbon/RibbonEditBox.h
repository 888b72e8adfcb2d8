#pragma once
// An edit box in a ribbon panel (cell width and height, scale, wall
// thickness): Enter, or leaving the box after a change, sends the box's
// command with its text, as the handlers of ribbon commands expect menu
// commands.
#include <wx/textctrl.h>

class RibbonEditBox : public wxTextCtrl {
 public:
  RibbonEditBox(wxWindow* parent, int commandId, int width);

 private:
  void SendText();

  bool m_changed = false;
};
