#pragma once
// A ribbon colour button: a colour palette button of the theme colours,
// their tints and shades and the standard colours. Picking a colour makes
// it the button's and sends the button's command with the colour as the
// event integer, 0x00BBGGRR; the colour under the pointer is sent as the
// highlighted item (EVT_RIBBON_HIGHLIGHT_ITEM), -1 once the pointer leaves
// the colours or the palette closes; before the palette opens the frame is
// asked to bring its colours up to date (EVT_RIBBON_BEFORE_SHOW_ITEM_MENU).
#include "app/frame/ribbon/ColorPaletteButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"

class CRibbonColorButton : public ColorPaletteButton, public RibbonCommandElement {
 public:
  CRibbonColorButton(wxWindow* parent, int commandId, const wxString& label);

 protected:
  void BeforeOpen() override;
  void TellPicked(const wxColour& colour) override;
  void TellHighlighted(const wxColour* colour) override;

 private:
  bool m_highlighted = false;
};

// The COLORREF form of a colour: red in the low byte, blue in the third.
long ColorRefOf(const wxColour& colour);
