/*
 * Translates what happens in the colour palette into events for the frame, sent from the button
 * itself. Picks become menu commands, while pointer moves become highlight events. Two members
 * remember what is highlighted, so that each highlight is ended once.
 */
#include "app/frame/ribbon/CRibbonColorButton.h"

#include "app/frame/ribbon/RibbonEvents.h"

// Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023, or 0x0080FF.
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

// The sub-item goes out once the click has left the palette, which
// closing it destroys.
void CRibbonColorButton::AddPaletteEntries(wxWindow& popup, wxSizer& sizer) {
  AddRibbonSubItemButtons(
      popup, sizer, *this, m_subItems,
      [this](size_t item) {
        CallAfter([this, item] {
          ClosePalette();
          RunRibbonSubItem(*this, m_subItems[item]);
        });
      },
      [this](int command, bool entered) { TellSubItemHighlighted(command, entered); });
}

void CRibbonColorButton::TellSubItemHighlighted(int command, bool highlighted) {
  // When the pointer moves between neighbours, the leave of the old sub-item may come after the
  // enter of the new one. Such a late leave is dropped, as it would end the new highlight.
  if (!highlighted && command != m_highlightedSubItem) return;
  m_highlightedSubItem = highlighted ? command : 0;
  wxCommandEvent highlight(EVT_RIBBON_HIGHLIGHT_ITEM, command);
  highlight.SetEventObject(this);
  highlight.SetInt(highlighted ? 0 : -1);
  ProcessWindowEvent(highlight);
}

void CRibbonColorButton::TellPicked(const wxColour& colour) {
  wxCommandEvent command(wxEVT_MENU, GetCommandId());
  command.SetEventObject(this);
  command.SetInt(static_cast<int>(ColorRefOf(colour)));
  ProcessWindowEvent(command);
}

// Leaving is told once, not for every move outside the colours. A closing
// palette ends a sub-item's highlight too.
void CRibbonColorButton::TellHighlighted(const wxColour* colour) {
  // Runs before the early return below, because a sub-item can be highlighted while no colour is.
  if (!colour && m_highlightedSubItem) TellSubItemHighlighted(m_highlightedSubItem, false);
  if (!colour && !m_highlighted) return;
  m_highlighted = colour != nullptr;
  wxCommandEvent highlight(EVT_RIBBON_HIGHLIGHT_ITEM, GetCommandId());
  highlight.SetEventObject(this);
  // Black is 0 in this form, so only a negative number can stand for no colour.
  highlight.SetInt(colour ? static_cast<int>(ColorRefOf(*colour)) : -1);
  ProcessWindowEvent(highlight);
}
