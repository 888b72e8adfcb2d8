#pragma once
// A ribbon colour button: it shows its colour and opens a palette of the
// theme colours, their tints and shades and the standard colours. Picking
// a colour makes it the button's and sends the button's command with the
// colour as the event integer, 0x00BBGGRR; the colour under the pointer is
// sent as the highlighted item (EVT_RIBBON_HIGHLIGHT_ITEM), -1 once the
// pointer leaves the colours or the palette closes.
#include <wx/button.h>

#include <vector>

#include "app/frame/ribbon/ColorPaletteGrid.h"
#include "app/frame/ribbon/RibbonCommandElement.h"

class wxPopupTransientWindow;

class CRibbonColorButton : public wxButton, public RibbonCommandElement {
 public:
  CRibbonColorButton(wxWindow* parent, int commandId, const wxString& label);
  ~CRibbonColorButton() override;

  void SetColor(const wxColour& colour);
  const wxColour& GetColor() const { return m_colour; }

  // The palette's groups: the theme colours, the untitled contiguous tints
  // and shades, the standard colours; other groups where the caller
  // chooses them.
  void SetPalette(std::vector<PaletteGroup> groups);
  // One more group after those set.
  void AppendPaletteGroup(PaletteGroup group);
  void FillThemeColorPalette(const RibbonColorLists& lists);

  // Shows the palette under the button, once the frame was asked to bring
  // its colours up to date (EVT_RIBBON_BEFORE_SHOW_ITEM_MENU).
  void OpenPalette();
  // The palette while it is open, else null.
  ColorPaletteGrid* GetPalette() const { return m_grid; }

 private:
  void Pick(const wxColour& colour);
  void Highlight(const wxColour* colour);
  void ClosePalette();

  wxColour m_colour = *wxBLACK;
  std::vector<PaletteGroup> m_groups;
  wxPopupTransientWindow* m_popup = nullptr;
  ColorPaletteGrid* m_grid = nullptr;
  bool m_highlighted = false;
};

// The COLORREF form of a colour: red in the low byte, blue in the third.
long ColorRefOf(const wxColour& colour);
