#include "app/frame/ribbon/CRibbonColorButton.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>

#include "app/frame/ribbon/RibbonEvents.h"
#include "app/shell/CLanguageLibrary.h"

namespace {

constexpr unsigned kThemeColorsTitle = 2041;
constexpr unsigned kStandardColorsTitle = 2042;
constexpr int kSwatchWidth = 16;
constexpr int kSwatchHeight = 16;

wxBitmap SwatchOf(const wxColour& colour) {
  wxBitmap swatch(kSwatchWidth, kSwatchHeight);
  wxMemoryDC dc(swatch);
  dc.SetBrush(wxBrush(colour));
  dc.SetPen(wxPen(wxColour(128, 128, 128)));
  dc.DrawRectangle(0, 0, kSwatchWidth, kSwatchHeight);
  dc.SelectObject(wxNullBitmap);
  return swatch;
}

}  // namespace

long ColorRefOf(const wxColour& colour) {
  return static_cast<long>(colour.Red()) | static_cast<long>(colour.Green()) << 8 |
         static_cast<long>(colour.Blue()) << 16;
}

CRibbonColorButton::CRibbonColorButton(wxWindow* parent, int commandId, const wxString& label)
    : wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
      RibbonCommandElement(commandId) {
  SetBitmap(SwatchOf(m_colour));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPalette(); });
}

// A button going with its window tells nothing more.
CRibbonColorButton::~CRibbonColorButton() {
  m_highlighted = false;
  ClosePalette();
}

void CRibbonColorButton::SetColor(const wxColour& colour) {
  m_colour = colour;
  SetBitmap(SwatchOf(colour));
}

void CRibbonColorButton::SetPalette(std::vector<PaletteGroup> groups) {
  ClosePalette();
  m_groups = std::move(groups);
}

void CRibbonColorButton::AppendPaletteGroup(PaletteGroup group) {
  ClosePalette();
  m_groups.push_back(std::move(group));
}

void CRibbonColorButton::FillThemeColorPalette(const RibbonColorLists& lists) {
  SetPalette({{LoadResString(kThemeColorsTitle), lists.GetThemeColors(), false},
              {L"", lists.GetTintsAndShades(), true},
              {LoadResString(kStandardColorsTitle), lists.GetStandardColors(), false}});
}

// The popup is made anew for each opening, so that it always shows the
// groups last set.
void CRibbonColorButton::OpenPalette() {
  ClosePalette();
  wxCommandEvent beforeShow(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, GetCommandId());
  beforeShow.SetEventObject(this);
  ProcessWindowEvent(beforeShow);
  m_popup = new wxPopupTransientWindow(this, wxBORDER_SIMPLE);
  // The pick closes the palette, so it waits until the click that made it
  // has left the palette's event handling.
  m_grid = new ColorPaletteGrid(
      m_popup, m_groups, [this](const wxColour& colour) { CallAfter([this, colour] { Pick(colour); }); },
      [this](const wxColour* colour) { Highlight(colour); });
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid);
  m_popup->SetSizerAndFit(sizer);
  m_popup->Position(ClientToScreen(wxPoint(0, 0)), wxSize(0, GetSize().y));
  m_popup->Popup();
}

void CRibbonColorButton::ClosePalette() {
  Highlight(nullptr);
  if (!m_popup) return;
  m_popup->Dismiss();
  m_popup->Destroy();
  m_popup = nullptr;
  m_grid = nullptr;
}

void CRibbonColorButton::Pick(const wxColour& colour) {
  SetColor(colour);
  ClosePalette();
  wxCommandEvent command(wxEVT_MENU, GetCommandId());
  command.SetEventObject(this);
  command.SetInt(static_cast<int>(ColorRefOf(colour)));
  ProcessWindowEvent(command);
}

// Leaving is told once, not for every move outside the colours.
void CRibbonColorButton::Highlight(const wxColour* colour) {
  if (!colour && !m_highlighted) return;
  m_highlighted = colour != nullptr;
  wxCommandEvent highlight(EVT_RIBBON_HIGHLIGHT_ITEM, GetCommandId());
  highlight.SetEventObject(this);
  highlight.SetInt(colour ? static_cast<int>(ColorRefOf(*colour)) : -1);
  ProcessWindowEvent(highlight);
}
