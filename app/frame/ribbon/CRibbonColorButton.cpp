#include "app/frame/ribbon/CRibbonColorButton.h"

#include "app/frame/ribbon/RibbonEvents.h"

long ColorRefOf(const wxColour& colour) {
  return static_cast<long>(colour.Red()) | static_cast<long>(colour.Green()) << 8 |
         static_cast<long>(colour.Blue()) << 16;
}

CRibbonColorButton::CRibbonColorButton(wxWindow* parent, int commandId, const wxString& label)
    : ColorPaletteButton(parent, wxID_ANY, label, wxBU_EXACTFIT), RibbonCommandElement(commandId) {}

void CRibbonColorButton::BeforeOpen() {
  wxCommandEvent beforeShow(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, GetCommandId());
  beforeShow.SetEventObject(this);
  ProcessWindowEvent(beforeShow);
}

void CRibbonColorButton::TellPicked(const wxColour& colour) {
  wxCommandEvent command(wxEVT_MENU, GetCommandId());
  command.SetEventObject(this);
  command.SetInt(static_cast<int>(ColorRefOf(colour)));
  ProcessWindowEvent(command);
}

// Leaving is told once, not for every move outside the colours.
void CRibbonColorButton::TellHighlighted(const wxColour* colour) {
  if (!colour && !m_highlighted) return;
  m_highlighted = colour != nullptr;
  wxCommandEvent highlight(EVT_RIBBON_HIGHLIGHT_ITEM, GetCommandId());
  highlight.SetEventObject(this);
  highlight.SetInt(colour ? static_cast<int>(ColorRefOf(*colour)) : -1);
  ProcessWindowEvent(highlight);
}
