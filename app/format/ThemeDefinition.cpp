/*
 * Runs the editing of a theme's formats through two format sheets, one for shapes and one for
 * connectors. In effects mode the sheets are hosted on rows of effects_, a copy of the theme's
 * effects, and the theme itself is left alone. Otherwise they edit working copies of the default
 * quick style and the connector row, which Apply writes back to the document's theme. Loading a
 * style also fills the sheets' preset paints, so that each kind of fill or line has something to
 * start from.
 */
#include "app/format/ThemeDefinition.h"

#include "app/format/FormatPresetSlots.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColor.h"

namespace {

using FormatPresetSlots::kBlackSlot;
using FormatPresetSlots::kFillGradientAngle;
using FormatPresetSlots::kLineGradientAngle;
using FormatPresetSlots::kLineRow;
using FormatPresetSlots::kWhiteSlot;
// The quick styles' colour columns start at palette row 3.
constexpr int kFirstColumnRow = 3;
constexpr int kColumns = ThemeColor::kColumns;
// Every part of a defined format counts as set by hand.
constexpr int kAllPartsByHand = -1;

// Null when there is no view or the view has no document; the constructor and the other methods
// test for that before using the theme.
Theme* ThemeOf(const DGView* view) {
  DGDocument* document = view ? view->GetDocument() : nullptr;
  return document ? &document->GetTheme() : nullptr;
}

// Three stops at 0, 0.5 and 1 in the Line row's variants.
void SetLineRowGradient(Paint& paint, const ThemeColor& colors, const int (&variants)[3], float angle) {
  const DGColor stops[] = {colors.GetColorByPos(kLineRow, variants[0]), colors.GetColorByPos(kLineRow, variants[1]),
                           colors.GetColorByPos(kLineRow, variants[2])};
  const float offsets[] = {0, 0.5F, 1};
  paint.SetGradient(Paint::eGradientLinear, stops, offsets, 3, angle, 0, false);
}

// A kind's preset takes the format's own paint when the format uses that
// kind, so switching kinds and back finds it again.
void KeepOwnFill(FormatSheetState& sheet, const Paint& fill) {
  switch (fill.GetType()) {
    case Paint::ePaintSolid:
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient:
    case Paint::ePaintHatch:
    case Paint::ePaintTexture:
      sheet.GetPresetFill(fill.GetType()) = fill;
      return;
    // Other kinds have no preset to fill, so the theme's starting paints stay.
    default:
      return;
  }
}

// The line's counterpart of KeepOwnFill, limited to solid and gradient paints.
void KeepOwnLine(FormatSheetState& sheet, const Paint& line) {
  const short kind = line.GetType();
  if (kind == Paint::ePaintSolid || line.IsGradient()) sheet.GetPresetLine(kind) = line;
}

// Shared by both sheets, so shape lines and connector lines start from the same theme colours.
void SetLinePresets(FormatSheetState& sheet, const ThemeColor& colors) {
  constexpr int kSolidVariant = 5;
  sheet.GetPreset(FormatSheetState::kPresetSolidLine).SetSolidColor(colors.GetColorByPos(kLineRow, kSolidVariant));
  SetLineRowGradient(sheet.GetPreset(FormatSheetState::kPresetGradientLine), colors, {6, 5, 0}, kLineGradientAngle);
}

}  // namespace

ThemeDefinition::ThemeDefinition(DGView* view, Mode mode)
    : mode_(mode), theme_(ThemeOf(view)), shape_(view), connector_(view) {
  shape_.HostTheme(nullptr);
  connector_.HostTheme(nullptr);
  // Without a theme both sheets stay unhosted and no style or preset is loaded.
  if (!theme_) return;
  effects_ = theme_->GetThemeEffect();
  effects_.SetPreDefine(false);
  // The sheets get the addresses of rows inside effects_, so those rows must stay in place while
  // the sheets use them.
  if (mode_ == kEffects) {
    shape_.HostTheme(&effects_.RowAt(slot_));
    connector_.HostTheme(&effects_.RowAt(ThemeEffect::kConnectorRow));
  }
  // The view needs no test here, since a theme was found only through its document.
  defaultStyle_ = view->GetDocument()->GetDocConfig().DefaultQuickFmt;
  LoadWorkingFormats(defaultStyle_);
}

void ThemeDefinition::SelectEffect(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  // The slot is remembered in either mode, but only effects mode has a row to switch to.
  slot_ = slot;
  if (mode_ != kEffects || !theme_) return;
  shape_.HostTheme(&effects_.RowAt(slot_));
  // The style number packs the effect row and the colour column together. Slot 2 gives 2 *
  // kColumns + 1, which LoadWorkingFormats splits back into effect row 2 and column 1, and so
  // palette row 1 + 3 = 4.
  LoadWorkingFormats(slot * kColumns + 1);
}

void ThemeDefinition::LoadWorkingFormats(int style) {
  // In effects mode these two locals only supply the paints for the presets; in the other mode
  // they are also copied into the sheets' working formats.
  ShapeFormat shape;
  ShapeFormat connector;
  if (mode_ == kEffects) {
    effects_.GetShapeFmt(shape, style / kColumns);
    theme_->GetThemeColor().ShapeFmtColorCol(shape, style % kColumns + kFirstColumnRow);
    // The quick index counts from 1, while the style counts from 0.
    shape.SetQuickIndex(style + 1);
    connector = effects_.RowAt(ThemeEffect::kConnectorRow);
  } else {
    theme_->GetQuickShapeFormat(shape, style);
    connector = theme_->GetThemeEffect().RowAt(ThemeEffect::kConnectorRow);
    shape_.GetWorkingFormat() = shape;
    connector_.GetWorkingFormat() = connector;
  }
  LoadPresets(shape, connector);
}

// The order matters: the presets are first set from the theme's colours, then the format's own
// paints replace those of their kinds. The other way round, the defaults would overwrite the
// format's own paints.
void ThemeDefinition::LoadPresets(const ShapeFormat& shape, const ShapeFormat& connector) {
  const ThemeColor& colors = theme_->GetThemeColor();
  shape_.GetPreset(FormatSheetState::kPresetSolidFill).SetSolidColor(colors.GetColorByPos(kLineRow, 0));
  SetLineRowGradient(shape_.GetPreset(FormatSheetState::kPresetGradientFill), colors, {3, 2, 1}, kFillGradientAngle);
  shape_.GetPreset(FormatSheetState::kPresetHatchFill)
      .SetHatch(0, DGColor(Gdiplus::Color(0xFF000000), 0, kBlackSlot),
                DGColor(Gdiplus::Color(0xFFFFFFFF), 0, kWhiteSlot));
  // Emptying these two drops a paint kept from a previously loaded style, as the theme supplies no
  // starting paint for them.
  shape_.GetPreset(FormatSheetState::kPresetSingleGradientFill) = Paint();
  shape_.GetPreset(FormatSheetState::kPresetTextureFill) = Paint();
  SetLinePresets(shape_, colors);
  SetLinePresets(connector_, colors);
  KeepOwnFill(shape_, shape.m_fill);
  KeepOwnLine(shape_, shape.m_line.m_paint);
  KeepOwnLine(connector_, connector.m_line.m_paint);
}

void ThemeDefinition::Apply(const std::wstring& name) {
  accepted_ = true;
  // Tested before the theme, because this branch works on effects_ alone; an empty name keeps the
  // name the effects already have.
  if (mode_ == kEffects) {
    if (!name.empty()) effects_.SetName(name);
    for (int row = 0; row < kSlots; ++row) effects_.RowAt(row).SetQuickMaskForce(kAllPartsByHand);
    return;
  }
  if (!theme_) return;
  ShapeFormat& shape = shape_.GetWorkingFormat();
  shape.SetQuickMaskForce(kAllPartsByHand);
  // Goes back under the same style number the constructor loaded it from.
  theme_->SetQuickShapeFormat(shape, defaultStyle_);
  theme_->GetThemeEffect().RowAt(ThemeEffect::kConnectorRow) = connector_.GetWorkingFormat();
  if (!saveAsTheme_) return;
  // The document's own theme object takes the flags and the name; no separate copy is made here.
  theme_->SetDefault(true);
  theme_->SetPreDefine(false);
  theme_->SetName(name);
}
