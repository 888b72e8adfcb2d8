/*
 * Gives the sheet's pages their rows, colour buttons and transparency controls. Colours pass
 * through here both ways, from a picker to a DGColor and back, and the colour buttons are
 * remembered so that their palettes can be refilled together. A transparency set turns slider
 * positions and percentages into an alpha for the page's own callbacks, with the dragging mark
 * telling a drag in progress from its release.
 */
#include "app/format/FormatPageBase.h"

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "app/format/ColorPaletteButton.h"
#include "app/format/FormatPageValues.h"
#include "app/format/LinkedNumberControls.h"
#include "app/format/RibbonColorLists.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/ThemeColor.h"

namespace {

constexpr int kLabelWidth = 110;

}  // namespace

FormatPageBase::FormatPageBase(wxWindow* parent, FormatSheetState& sheet) : wxPanel(parent), m_sheet(sheet) {}

DGColor FormatPageBase::PickedColor(const wxColour& picked) const {
  // The picker's alpha is dropped for 255; without a theme colour set the colour stays a plain RGB
  // value.
  const Gdiplus::Color value(255, picked.Red(), picked.Green(), picked.Blue());
  DGColor color;
  color.SetColor(value);
  if (const ThemeColor* colors = m_sheet.GetThemeColorSet()) colors->UpdateColorTint(color, value);
  return color;
}

wxColour FormatPageBase::ShownColor(const DGColor& color) { return wxColour(color.GetR(), color.GetG(), color.GetB()); }

wxSizer* FormatPageBase::LabelRow(unsigned textId, int labelId) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, labelId, LoadResString(textId), wxDefaultPosition, wxSize(kLabelWidth, -1)), 0,
           wxALIGN_CENTER_VERTICAL);
  return row;
}

wxSizer* FormatPageBase::Labelled(unsigned textId, wxWindow* control, int labelId) {
  wxSizer* row = LabelRow(textId, labelId);
  row->Add(control, 1, wxALIGN_CENTER_VERTICAL);
  return row;
}

wxSizer* FormatPageBase::Labelled(unsigned textId, wxSizer* controls, int labelId) {
  wxSizer* row = LabelRow(textId, labelId);
  row->Add(controls, 1, wxALIGN_CENTER_VERTICAL);
  return row;
}

ColorPaletteButton* FormatPageBase::MakeColorButton(int id) {
  auto* button = new ColorPaletteButton(this, id);
  button->OfferFurtherColors(LoadResString(TextIds::Format::kMoreColors));
  // The page owns the button as its parent window; this list only points to it.
  m_colorButtons.push_back(button);
  SetUpColorButtons();
  return button;
}

void FormatPageBase::SetUpColorButtons() {
  RibbonColorLists lists;
  lists.InitColorLists();
  if (const ThemeColor* colors = m_sheet.GetThemeColorSet()) lists.FillFromTheme(*colors);
  for (ColorPaletteButton* button : m_colorButtons) button->FillThemeColorPalette(lists);
}

void FormatPageBase::EnableAllControls(bool on) {
  for (wxWindow* child : GetChildren()) child->Enable(on);
}

bool FormatPageBase::EnableForSelection() {
  EnableAllControls(!HasNoSelection());
  return !HasNoSelection();
}

std::unique_ptr<LinkedNumberControls> FormatPageBase::MakeTransparencyControls(int slider, int edit, int spin) {
  return std::make_unique<LinkedNumberControls>(this, LinkedNumberControls::Ids{slider, edit, spin}, 0, 255);
}

void FormatPageBase::WireTransparency(LinkedNumberControls& controls, std::function<void(unsigned char alpha)> setAlpha,
                                      std::function<void()> commit) {
  using namespace FormatPageValues;
  // Both callbacks are copied, since the handlers run after this method has returned. Position 255
  // gives alpha 0, fully transparent.
  const auto take = [setAlpha, commit](int position) {
    setAlpha(static_cast<unsigned char>(255 - position));
    commit();
  };
  controls.onMoved = [this, &controls, take](int position) {
    // Set before take, so that commit runs with IsHeld true during the drag; the release clears it
    // first, or the final commit would be held too.
    m_dragging = true;
    controls.Show(position, PercentText(PercentOfSlider(position)));
    take(position);
  };
  controls.onReleased = [this, commit](int) {
    m_dragging = false;
    commit();
  };
  controls.onTyped = [this, &controls, take](int percent) {
    // Text written while the page loads is not taken as the user's typing. Only the slider follows
    // here; the edit is left as typed.
    if (m_loading || !IsPercent(percent)) return;
    controls.slider->SetValue(SliderOfPercent(percent));
    take(SliderOfPercent(percent));
  };
  controls.onSpun = [&controls, take](int percent) {
    if (!IsPercent(percent)) return;
    // Shows the percentage as spun, because converting back would truncate again: 25 gives
    // position 63, which reads as 24.
    controls.Show(SliderOfPercent(percent), PercentText(percent));
    take(SliderOfPercent(percent));
  };
}

void FormatPageBase::ShowTransparency(LinkedNumberControls& controls, unsigned char alpha) {
  const int position = 255 - alpha;
  controls.Show(position, FormatPageValues::PercentText(FormatPageValues::PercentOfSlider(position)));
}
