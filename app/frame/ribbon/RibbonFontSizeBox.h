#pragma once
// The ribbon's font-size box: an editable list of the usual sizes. A
// picked or typed size is sent as the box's command with the size in
// twentieths of a point as the event integer (-1 for blanks, -2 for a
// text that is no size), read the same under any locale. The size under
// the pointer in the list is previewed (RibbonHoverList).
#include <wx/odcombo.h>

class RibbonFontSizeBox : public wxOwnerDrawnComboBox {
 public:
  static constexpr int kCommandId = 1252;

  explicit RibbonFontSizeBox(wxWindow* parent);

 private:
  void SendSize();
};
