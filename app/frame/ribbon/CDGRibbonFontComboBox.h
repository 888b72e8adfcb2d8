#pragma once
// The ribbon's font-name box: the installed font families, enumerated
// once when the box is made and kept (the list is long to build), with
// "Arial" shown at start. Before its list opens the frame is asked to
// refresh it; a picked or typed face is sent as the box's command.
#include <wx/combobox.h>

class CDGRibbonFontComboBox : public wxComboBox {
 public:
  static constexpr int kCommandId = 1251;

  explicit CDGRibbonFontComboBox(wxWindow* parent);

 private:
  void SendFace();
};
