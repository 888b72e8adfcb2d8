/*
 * Edits the shadow held in the sheet's working format and sends each change to the selection.
 * OnSetActive fills the controls from that shadow; their handlers write the new value back into it
 * first and then call ApplyShadow with a code telling what changed. ApplyShadow passes on just the
 * sheet and the code, so a value that is not yet in the working format would be missed.
 */
#include "app/format/CShadowPage.h"

#include <wx/clrpicker.h>
#include <wx/sizer.h>

#include "app/format/CLineStyleCombos.h"
#include "app/format/ColorPaletteButton.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageApply.h"
#include "app/format/FormatPageValues.h"
#include "app/format/LinkedNumberControls.h"
#include "app/format/NumberFieldControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/EffectFormat.h"
#include "model/render/ThemeColor.h"

namespace {

namespace Ids = FormatControlIds;
namespace Texts = TextIds::Format;

// The change codes of the style list and the colour button; the number rows hand theirs to
// ApplyShadow through the callback given to WireNumberField.
constexpr unsigned kStyleCode = 11;
constexpr unsigned kColorCode = 12;
// In the order of the list's rows: the constructor pairs row 0 with the first name, row 1 with the
// second, and takes each row's mode from ShadowModeOfEntry.
constexpr unsigned kStyleNames[] = {Texts::kNoShadow, Texts::kOuterShadow, Texts::kOuterShadow + 1,
                                    Texts::kOuterShadow + 2};

// Each field's controls and label, in the order of ShadowFields.
constexpr LinkedNumberControls::Ids kFieldIds[] = {
    {Ids::kShadowTransparencySlider, Ids::kShadowTransparencyEdit, Ids::kShadowTransparencySpin},
    {Ids::kShadowSizeSlider, Ids::kShadowSizeEdit, Ids::kShadowSizeSpin},
    {Ids::kShadowAngleSlider, Ids::kShadowAngleEdit, Ids::kShadowAngleSpin},
    {Ids::kShadowBlurSlider, Ids::kShadowBlurEdit, Ids::kShadowBlurSpin},
    {Ids::kShadowOffsetXSlider, Ids::kShadowOffsetXEdit, Ids::kShadowOffsetXSpin},
    {Ids::kShadowOffsetYSlider, Ids::kShadowOffsetYEdit, Ids::kShadowOffsetYSpin}};
constexpr unsigned kFieldNames[] = {Texts::kTransparency, Texts::kSize,    Texts::kAngle,
                                    Texts::kBlur,         Texts::kOffsetX, Texts::kOffsetY};

}  // namespace

CShadowPage::CShadowPage(wxWindow* parent, FormatSheetState& sheet)
    : FormatPageBase(parent, sheet),
      m_style(new CShadowStyleCmb(this, Ids::kShadowStyle)),
      m_color(MakeColorButton(Ids::kShadowColor)) {
  int row = 0;
  for (const unsigned name : kStyleNames)
    m_style->AddItem(FormatPageValues::ShadowModeOfEntry(row++), LoadResString(name));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(Labelled(Texts::kPresets, m_style), 0, wxEXPAND | wxALL, 4);
  column->Add(Labelled(Texts::kColor, m_color), 0, wxEXPAND | wxALL, 4);
  const auto& fields = ShadowFields::All();
  // One index picks the field's range, control ids, label and m_fields slot, so a field added to
  // ShadowFields needs an entry at the same place in both tables above.
  for (size_t i = 0; i < fields.size(); ++i) {
    const ShadowField& field = fields[i];
    m_fields[i] = std::make_unique<LinkedNumberControls>(this, kFieldIds[i], field.sliderMinimum, field.sliderMaximum);
    column->Add(Labelled(kFieldNames[i], m_fields[i]->MakeRow()), 0, wxEXPAND | wxALL, 4);
    // The shadow is fetched through the sheet at each use instead of being kept as a reference by
    // the page.
    WireNumberField<Shadow>(
        *m_fields[i], field, [this]() -> Shadow& { return WorkingShadow(); }, {m_loading, m_dragging},
        [this](unsigned code) { ApplyShadow(code); });
  }
  SetSizer(column);
  m_style->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    const int entry = m_style->GetSelection();
    // A combo box reports -1 when no row is selected, which stands for no mode.
    if (entry < 0) return;
    WorkingShadow().SetMode(FormatPageValues::ShadowModeOfEntry(entry));
    ApplyShadow(kStyleCode);
  });
  // A picked colour keeps the transparency and no longer follows the theme.
  m_color->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
    const wxColour picked = event.GetColour();
    // Starting from a new DGColor leaves the old colour's theme index behind; the alpha has to be
    // carried over by hand, as just red, green and blue are taken from the picker.
    DGColor color;
    color.SetColor(Gdiplus::Color(WorkingShadow().GetAlpha(), picked.Red(), picked.Green(), picked.Blue()));
    WorkingShadow().SetColor(color);
    ApplyShadow(kColorCode);
  });
  m_loading = false;
}

CShadowPage::~CShadowPage() = default;

// Handlers may call this while the page is held; the change then stays in the working shadow and
// nothing goes to the selection.
void CShadowPage::ApplyShadow(unsigned code) {
  if (IsHeld()) return;
  FormatPageApply::ApplyShadow(Sheet(), code);
}

void CShadowPage::OnSetActive() {
  // Set before the controls are filled and in force until the method returns, early return
  // included.
  const PageLoading loading(m_loading);
  if (!EnableForSelection()) return;
  Shadow& shadow = WorkingShadow();
  m_style->SetSelection(FormatPageValues::ShadowStyleEntry(shadow.GetMode()));
  // Without a shadow the page offers the theme's shadow colour.
  if (shadow.GetMode() == Shadow::kNone) {
    // The constant is the fallback for a sheet without a theme colour set. With a set, the colour
    // gets the theme's shadow index and ReplaceColor settles it from the set.
    DGColor color{Gdiplus::Color(ShadowFields::kNoThemeShadowColor)};
    if (const ThemeColor* colors = Sheet().GetThemeColorSet()) {
      color = DGColor(color.ToColor(), 0, ThemeColor::kShadowIndex);
      colors->ReplaceColor(color);
    }
    // Stored in the working shadow and not just shown, so that a style picked next starts from the
    // colour on the button. No ApplyShadow call is made here.
    shadow.SetColor(color);
  }
  m_color->SetColor(ShownColor(shadow.GetColor()));
  const auto& fields = ShadowFields::All();
  for (size_t i = 0; i < fields.size(); ++i) ShowNumberField(*m_fields[i], fields[i], WorkingShadow());
}
