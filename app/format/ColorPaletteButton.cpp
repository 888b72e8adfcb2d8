/*
 * Shows a colour as a swatch on a button and runs the popup from which another is picked. Opening
 * builds a new popup and grid from the stored groups; the grid reports hovers at once, but picks
 * and the further colours by CallAfter. Both ways of choosing end in Pick, which stores the
 * colour, closes the palette and then tells the owner. m_popup and m_grid are set and cleared
 * together.
 */
#include "app/format/ColorPaletteButton.h"

#include <wx/bitmap.h>
#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kSwatchWidth = 16;
constexpr int kSwatchHeight = 16;

wxBitmap SwatchOf(const wxColour& colour) {
  wxBitmap swatch(kSwatchWidth, kSwatchHeight);
  wxMemoryDC dc(swatch);
  dc.SetBrush(wxBrush(colour));
  dc.SetPen(wxPen(wxColour(128, 128, 128)));
  dc.DrawRectangle(0, 0, kSwatchWidth, kSwatchHeight);
  // The bitmap has to be let go by the dc before it is used elsewhere, such as on the button.
  dc.SelectObject(wxNullBitmap);
  return swatch;
}

}  // namespace

ColorPaletteButton::ColorPaletteButton(wxWindow* parent, int id, const wxString& label, long style)
    : wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, style) {
  SetBitmap(SwatchOf(m_colour));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPalette(); });
}

// A button going with its window tells nothing more: the derived telling
// is gone by now.
ColorPaletteButton::~ColorPaletteButton() { ClosePalette(); }

// Setting the colour from code sends no event; Pick does that for the user's choice.
void ColorPaletteButton::SetColor(const wxColour& colour) {
  m_colour = colour;
  SetBitmap(SwatchOf(colour));
}

void ColorPaletteButton::SetPalette(std::vector<PaletteGroup> groups) {
  // An open grid holds its own copy of the old groups, so it is closed rather than left showing
  // them.
  ClosePalette();
  m_groups = std::move(groups);
}

void ColorPaletteButton::AppendPaletteGroup(PaletteGroup group) {
  ClosePalette();
  m_groups.push_back(std::move(group));
}

void ColorPaletteButton::FillThemeColorPalette(const RibbonColorLists& lists) {
  SetPalette({{LoadResString(TextIds::Format::kThemeColorsTitle), lists.GetThemeColors(), false},
              {L"", lists.GetTintsAndShades(), true},
              {LoadResString(TextIds::Format::kStandardColorsTitle), lists.GetStandardColors(), false}});
}

// The popup is made anew for each opening, so that it always shows the
// groups last set. A pick or the further colours close the palette, so
// they wait until the click that made them has left the palette's event
// handling.
void ColorPaletteButton::OpenPaletteUnder(wxWindow& anchor) {
  ClosePalette();
  // Runs before the popup is made: an override may call SetPalette, which closes the palette and
  // would destroy a popup made earlier.
  BeforeOpen();
  m_popup = new wxPopupTransientWindow(this, wxBORDER_SIMPLE);
  ColorPaletteGrid::FurtherColors further;
  if (m_offersFurther) further = {m_furtherCaption, [this] { CallAfter([this] { ChooseFurtherColor(); }); }};
  m_grid = new ColorPaletteGrid(
      m_popup, m_groups, [this](const wxColour& colour) { CallAfter([this, colour] { Pick(colour); }); },
      [this](const wxColour* colour) { TellHighlighted(colour); }, std::move(further), m_columns);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid);
  AddPaletteEntries(*m_popup, *sizer);
  m_popup->SetSizerAndFit(sizer);
  // The zero width and the anchor's height put the popup directly below the anchor, at its left
  // edge.
  m_popup->Position(anchor.ClientToScreen(wxPoint(0, 0)), wxSize(0, anchor.GetSize().y));
  m_popup->Popup();
}

void ColorPaletteButton::ClosePalette() {
  // Told even when no popup is open, so an override must accept a null that follows no highlight.
  TellHighlighted(nullptr);
  if (!m_popup) return;
  m_popup->Dismiss();
  // Destroying the popup takes the grid, its child, with it, hence both pointers are cleared.
  m_popup->Destroy();
  m_popup = nullptr;
  m_grid = nullptr;
}

void ColorPaletteButton::Pick(const wxColour& colour) {
  SetColor(colour);
  // Closed before the pick is told, so a listener finds the new colour set, the highlight ended
  // and no palette open.
  ClosePalette();
  TellPicked(colour);
}

void ColorPaletteButton::TellPicked(const wxColour& colour) {
  wxColourPickerEvent picked(this, GetId(), colour);
  ProcessWindowEvent(picked);
}

void ColorPaletteButton::ChooseFurtherColor() {
  ClosePalette();
  wxColourData data;
  data.SetColour(m_colour);
  data.SetChooseFull(true);
  wxColourDialog dialog(this, &data);
  // Cancel leaves the colour as it was and tells nothing.
  if (dialog.ShowModal() == wxID_OK) Pick(dialog.GetColourData().GetColour());
}
