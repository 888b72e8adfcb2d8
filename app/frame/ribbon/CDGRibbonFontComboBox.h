#pragma once
// The ribbon's font-name box: the installed font families, enumerated
// once when the box is made and kept (the list is long to build), with
// "Arial" shown at start. Before its list opens the frame is asked to
// refresh it; a picked or typed face is sent as the box's command. The
// face under the pointer in the list is previewed (RibbonHoverList).
#include <wx/odcombo.h>

class CDGRibbonFontComboBox : public wxOwnerDrawnComboBox {
 public:
  static constexpr int kCommandId = 1251;

  explicit CDGRibbonFontComboBox(wxWindow* parent);

 private:
  void SendFace();
};
