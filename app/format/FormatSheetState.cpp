/*
 * Keeps the format being edited and a set of preset paints for the kinds of fill and line. Loading
 * runs in a fixed order: the view is taken and presets are rebuilt from its theme, the working
 * format is read from the item or, without one, from a row of the theme's effects, and presets
 * that suit that format are then overwritten from it. The fill and line presets are handed out by
 * reference, so what a caller writes into one is there for the next.
 */
#include "app/format/FormatSheetState.h"

#include <vector>

#include "app/format/FormatPresetSlots.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColor.h"
#include "model/render/format/ColorUtil.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"

namespace {

using FormatPresetSlots::kBlackSlot;
using FormatPresetSlots::kFillGradientAngle;
using FormatPresetSlots::kLineGradientAngle;
using FormatPresetSlots::kLineRow;
using FormatPresetSlots::kWhiteSlot;
// The effect scheme's format a selection-less sheet starts from.
constexpr int kMiddleEffectRow = 3;

void SetTwoStopGradient(Paint& paint, DGColor first, DGColor last, float angle, bool single) {
  const DGColor colors[] = {first, last};
  const float offsets[] = {0, 1};
  paint.SetGradient(Paint::eGradientLinear, colors, offsets, 2, angle, 0, single);
}

const ThemeColor* ColorSetOf(const DGView* view) {
  const DGDocument* document = view ? view->GetDocument() : nullptr;
  return document ? &document->GetTheme().GetThemeColor() : nullptr;
}

}  // namespace

FormatSheetState::FormatSheetState(DGView* view) : view_(view) {
  if (view_) InitThemePaints();
}

Paint& FormatSheetState::GetPresetFill(int kind) {
  switch (kind) {
    case Paint::ePaintSingleGradient:
      return presets_[kPresetSingleGradientFill];
    case Paint::ePaintGradient:
      return presets_[kPresetGradientFill];
    case Paint::ePaintHatch:
      return presets_[kPresetHatchFill];
    case Paint::ePaintTexture:
      return presets_[kPresetTextureFill];
    // Kinds without a preset of their own, no paint among them, share the solid one.
    default:
      return presets_[kPresetSolidFill];
  }
}

Paint& FormatSheetState::GetPresetLine(int kind) {
  return presets_[kind == Paint::ePaintSolid ? kPresetSolidLine : kPresetGradientLine];
}

const ThemeColor* FormatSheetState::GetThemeColorSet() const { return ColorSetOf(view_); }

void FormatSheetState::InitThemePaints() {
  const ThemeColor* colors = GetThemeColorSet();
  if (!colors) return;
  presets_[kPresetSolidFill].SetSolidColor(colors->GetColorByPos(kLineRow, 0));
  SetTwoStopGradient(presets_[kPresetGradientFill], colors->GetColorByPos(kLineRow, 3),
                     colors->GetColorByPos(kLineRow, 1), kFillGradientAngle, false);
  SetTwoStopGradient(presets_[kPresetSingleGradientFill], colors->GetColorByPos(kLineRow, 3),
                     colors->GetColorByPos(kLineRow, 1), kFillGradientAngle, true);
  presets_[kPresetHatchFill].SetHatch(0, DGColor(Gdiplus::Color(0xFF000000), 0, kBlackSlot),
                                      DGColor(Gdiplus::Color(0xFFFFFFFF), 0, kWhiteSlot));
  presets_[kPresetSolidLine].SetSolidColor(colors->GetColorByPos(kLineRow, 5));
  SetTwoStopGradient(presets_[kPresetGradientLine], colors->GetColorByPos(kLineRow, 6),
                     colors->GetColorByPos(kLineRow, 0), kLineGradientAngle, false);
}

void FormatSheetState::TakeView(DGView* view) {
  // A null view keeps the one in use. The presets are rebuilt even for the same view, which clears
  // what the last item left in them; the texture preset is not rebuilt and carries over.
  if (view && view != view_) view_ = view;
  InitThemePaints();
}

void FormatSheetState::LoadShapeFormat(DGItem* item, DGView* activeView) {
  item_ = item;
  if (item) {
    // The view comes first: taking it rebuilds the presets from the theme, which would wipe out
    // what is derived from the fill below.
    TakeView(item->GetDGView());
    ReadFormatOf(*item);
    DerivePresetsFromFill();
  } else {
    TakeView(activeView);
    if (const DGDocument* document = view_ ? view_->GetDocument() : nullptr)
      working_.Assign(document->GetTheme().GetThemeEffect().RowAt(kMiddleEffectRow), false, false);
    const short kind = working_.m_fill.GetType();
    // For these two kinds GetPresetFill would return the solid preset, which would then hold a
    // paint that is not solid. DerivePresetsFromFill cannot serve here, as it reads item_, null in
    // this branch.
    if (kind != Paint::ePaintNone && kind != Paint::ePaintPresetGradient) GetPresetFill(kind) = working_.m_fill;
  }
  DerivePresetsFromLine();
}

void FormatSheetState::ReadFormatOf(DGItem& item) {
  if (DGTable* table = item.ObjToTable()) {
    std::vector<DGTableCell*> cells;
    table->GetSelectedCells(cells, false);
    // With no cell selected the table's own format is read; of several cells the first one counts.
    working_.Assign(cells.empty() ? table->GetFormat() : cells.front()->GetCellFormat(), false, false);
    return;
  }
  working_.Assign(item.GetFormat(), false, false);
}

void FormatSheetState::DerivePresetsFromFill() {
  const Paint& fill = working_.m_fill;
  Paint& single = presets_[kPresetSingleGradientFill];
  switch (fill.GetType()) {
    case Paint::ePaintSolid: {
      presets_[kPresetSolidFill] = fill;
      const ThemeColor* colors = ColorSetOf(item_->GetDGView());
      if (!colors) return;
      const DGColor color = fill.GetColorAt(0);
      const int slot = color.ColorIndex();
      // Slots count from 1 and rows from 0, so slot 5 reads row 4, the Line row, at its base
      // variant. A colour without a slot brings its own reference.
      const Gdiplus::Color reference = slot > 0 ? colors->GetColorByPos(slot - 1, 0).ToColor() : color.GetRefColor();
      DGColor lighter[2];
      DGColor derived[2];
      ColorUtil::TintGrad(lighter, derived, color.ToColor(), reference, slot);
      SetTwoStopGradient(presets_[kPresetGradientFill], derived[0], derived[1], kFillGradientAngle, false);
      SetTwoStopGradient(single, derived[0], derived[1], kFillGradientAngle, true);
      return;
    }
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient: {
      single = fill;
      presets_[kPresetGradientFill] = fill;
      // Both gradient presets hold the same stops and differ in this mark alone, so changing
      // between the two kinds keeps the colours.
      single.SwithSingleGradient(true);
      presets_[kPresetGradientFill].SwithSingleGradient(false);
      presets_[kPresetSolidFill].SetSolidColorForce(single.GetColorAt(0));
      // The hatch takes the first two stops as its two colours.
      presets_[kPresetHatchFill].SetColorAt(0, single.GetColorAt(0));
      presets_[kPresetHatchFill].SetColorAt(1, single.GetColorAt(1));
      return;
    }
    case Paint::ePaintHatch:
      presets_[kPresetHatchFill] = fill;
      return;
    case Paint::ePaintTexture:
      presets_[kPresetTextureFill] = fill;
      return;
    default:
      return;
  }
}

void FormatSheetState::DerivePresetsFromLine() {
  const Paint& line = working_.m_line.m_paint;
  const short kind = line.GetType();
  // GetPresetLine gives the gradient preset for any kind but solid, so other kinds are stopped
  // here and leave the line presets as they were.
  if (kind == Paint::ePaintSolid || line.IsGradient()) GetPresetLine(kind) = line;
}

void FormatSheetState::ApplyThemeColor(const ThemeColor& colors) {
  // Works on the presets in place, without the rebuild of InitThemePaints; the working format is
  // not touched.
  for (const Preset preset : {kPresetSolidFill, kPresetGradientFill, kPresetHatchFill})
    colors.ApplyFillFmt(presets_[preset]);
}
