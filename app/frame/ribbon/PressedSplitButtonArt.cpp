/*
 * Adds the pressed bit to a checked split button's state, then leaves the drawing to the toolkit's
 * default art.
 */
#include "app/frame/ribbon/PressedSplitButtonArt.h"

wxRibbonArtProvider* PressedSplitButtonArt::Clone() const {
  // The inherited Clone would make a plain default provider, and the copy would lose the pressed
  // look.
  auto* copy = new PressedSplitButtonArt;
  CloneTo(copy);
  return copy;
}

void PressedSplitButtonArt::DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind,
                                                long state, const wxString& label, const wxBitmap& bitmapLarge,
                                                const wxBitmap& bitmapSmall) {
  if (kind == wxRIBBON_BUTTON_HYBRID && (state & wxRIBBON_BUTTONBAR_BUTTON_TOGGLED))
    state |= wxRIBBON_BUTTONBAR_BUTTON_NORMAL_ACTIVE;
  wxRibbonDefaultArtProvider::DrawButtonBarButton(dc, wnd, rect, kind, state, label, bitmapLarge, bitmapSmall);
}
