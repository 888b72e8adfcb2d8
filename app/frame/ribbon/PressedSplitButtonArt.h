#pragma once
// The ribbon's look, with one addition: a split button whose command is
// checked shows its main part pressed, as a checked toggle button does.
// The toolkit keeps the checked state of every button but draws it only
// for toggle buttons, and the drawing tools that carry a menu of their
// kinds (Pointer, Text, Connector) are split buttons.
#include <wx/ribbon/art.h>

class PressedSplitButtonArt : public wxRibbonDefaultArtProvider {
 public:
  wxRibbonArtProvider* Clone() const override;
  void DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind, long state,
                           const wxString& label, const wxBitmap& bitmapLarge, const wxBitmap& bitmapSmall) override;
};
