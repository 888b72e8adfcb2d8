#pragma once
// A text-only toolbar element that never looks disabled: it shows a text
// beside the toolbar's buttons, and enabling or disabling its command
// leaves it as it is.
#include <wx/stattext.h>

class CToolbarLabel : public wxStaticText {
 public:
  CToolbarLabel(wxWindow* parent, int commandId, const wxString& text = wxString());

  // Keeps the label enabled; false, as nothing changed.
  bool Enable(bool enable = true) override;
};
