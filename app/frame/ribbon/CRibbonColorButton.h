#pragma once
// A ribbon colour button: a colour palette button of the theme colours,
// their tints and shades and the standard colours. Picking a colour makes
// it the button's and sends the button's command with the colour as the
// event integer, 0x00BBGGRR; the colour under the pointer is sent as the
// highlighted item (EVT_RIBBON_HIGHLIGHT_ITEM), -1 once the pointer leaves
// the colours or the palette closes; before the palette opens the frame is
// asked to bring its colours up to date (EVT_RIBBON_BEFORE_SHOW_ITEM_MENU).
// Its sub-items stand under the colours; the one under the pointer is told
// as highlighted under its own command, 0 while the pointer is on it and
// -1 once it leaves or the palette closes.
#include <utility>
#include <vector>

#include "app/format/ColorPaletteButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonSubItems.h"

class CRibbonColorButton : public ColorPaletteButton, public RibbonCommandElement {
 public:
  CRibbonColorButton(wxWindow* parent, int commandId, const wxString& label);

  void SetSubItems(std::vector<RibbonSubItem> subItems) { m_subItems = std::move(subItems); }
  const std::vector<RibbonSubItem>& GetSubItems() const { return m_subItems; }

 protected:
  void BeforeOpen() override;
  void AddPaletteEntries(wxWindow& popup, wxSizer& sizer) override;
  void TellPicked(const wxColour& colour) override;
  void TellHighlighted(const wxColour* colour) override;
  void TellSubItemHighlighted(int command, bool highlighted);

 private:
  bool m_highlighted = false;
  std::vector<RibbonSubItem> m_subItems;
  // The sub-item under the pointer; 0 for none.
  int m_highlightedSubItem = 0;
};

// The COLORREF form of a colour: red in the low byte, blue in the third.
long ColorRefOf(const wxColour& colour);
