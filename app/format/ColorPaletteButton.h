#pragma once
// A button that shows its colour and opens, under itself, a palette of
// colour groups (the theme colours, their tints and shades, the standard
// colours), with an entry for further colours that opens the colour dialog
// where the caller offers it. A picked colour becomes the button's and is
// told as a colour picker tells it (wxEVT_COLOURPICKER_CHANGED with the
// button's id); a derived button may tell the pick, the colour under the
// pointer and the opening its own way.
#include <wx/button.h>

#include <string>
#include <utility>
#include <vector>

#include "app/format/ColorPaletteGrid.h"

class wxPopupTransientWindow;
class wxSizer;

class ColorPaletteButton : public wxButton {
 public:
  ColorPaletteButton(wxWindow* parent, int id, const wxString& label = wxEmptyString, long style = 0);
  ~ColorPaletteButton() override;

  void SetColor(const wxColour& colour);
  const wxColour& GetColor() const { return m_colour; }

  // The palette's groups: the theme colours, the untitled contiguous tints
  // and shades, the standard colours; other groups where the caller
  // chooses them.
  void SetPalette(std::vector<PaletteGroup> groups);
  // One more group after those set.
  void AppendPaletteGroup(PaletteGroup group);
  void FillThemeColorPalette(const RibbonColorLists& lists);
  // The palette's colour boxes per row; ten unless set.
  void SetColumns(int columns) { m_columns = columns; }
  // The palette ends with an entry of the caption for further colours.
  void OfferFurtherColors(std::wstring caption) {
    m_furtherCaption = std::move(caption);
    m_offersFurther = true;
  }

  // Shows the palette under the button, or under another window (a
  // palette offered in another drop-down opens where that one was).
  void OpenPalette() { OpenPaletteUnder(*this); }
  void OpenPaletteUnder(wxWindow& anchor);
  // The palette while it is open, else null.
  ColorPaletteGrid* GetPalette() const { return m_grid; }
  void ClosePalette();

 protected:
  // Before each opening, when the groups can still be set.
  virtual void BeforeOpen() {}
  // Adds what the palette shows under its colours to the popup's sizer.
  virtual void AddPaletteEntries(wxWindow& /*popup*/, wxSizer& /*sizer*/) {}
  virtual void TellPicked(const wxColour& colour);
  // The colour under the pointer; null once it leaves the colours or the
  // palette closes.
  virtual void TellHighlighted(const wxColour* /*colour*/) {}

 private:
  void Pick(const wxColour& colour);
  void ChooseFurtherColor();

  wxColour m_colour = *wxBLACK;
  std::vector<PaletteGroup> m_groups;
  std::wstring m_furtherCaption;
  bool m_offersFurther = false;
  int m_columns = RibbonColorLists::kColumns;
  wxPopupTransientWindow* m_popup = nullptr;
  ColorPaletteGrid* m_grid = nullptr;
};
