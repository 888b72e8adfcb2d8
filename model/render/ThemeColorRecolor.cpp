// Re-colouring of formats with a colour scheme: colours that carry a theme
// colour index are re-derived from this scheme's base colours with their
// own tints.
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/ThemeColor.h"

// Passes -1 where the colour-column methods below pass row + 1, so no new row index is named.
// False does not mean untouched: an index above kRows for which BaseOfIndex finds a base is
// recoloured too.
bool ThemeColor::ReplaceColor(DGColor& color) const {
  Gdiplus::Color base;
  if (!BaseOfIndex(color.ColorIndex(), base)) return false;
  color.SetRefColor(base, -1);
  return color.ColorIndex() <= kRows;
}

bool ThemeColor::ApplyTextFmt(TextFormat& format) const {
  ReplaceColor(format.m_color);
  return true;
}

// Covers every slot up to kMaxStops. Each stop is changed in a local copy, so the paint sees the
// new colour only through SetColorAt.
void ThemeColor::ReplaceStops(Paint& paint) const {
  for (int i = 0; i < Paint::kMaxStops; ++i) {
    DGColor stop = paint.GetColorAt(i);
    if (stop.ColorIndex() < 1 || stop.ColorIndex() > kRows) continue;
    ReplaceColor(stop);
    paint.SetColorAt(i, stop);
  }
}

bool ThemeColor::ApplyFillFmt(Paint& paint) const {
  ReplaceStops(paint);
  return true;
}

bool ThemeColor::ApplyShapeFmt(ShapeFormat& format) const {
  DGColor shadow = format.m_effect.GetColor();
  // Unlike the stops, the shadow reaches ReplaceColor without a range check, so an index above
  // kRows is tried as well.
  ReplaceColor(shadow);
  format.m_effect.SetColor(shadow);
  ReplaceStops(format.m_fill);
  ReplaceStops(format.m_line.m_paint);
  return true;
}

namespace {

// Every stop that `take` chooses is re-derived from the row's base colour
// and given the row's index.
template <typename Take>
void ColorStops(Paint& paint, Gdiplus::Color base, int index, Take take) {
  for (int i = 0; i < Paint::kMaxStops; ++i) {
    DGColor stop = paint.GetColorAt(i);
    if (!take(stop)) continue;
    stop.SetRefColor(base, index);
    paint.SetColorAt(i, stop);
  }
}

bool IsPlaceholder(const DGColor& color) { return color.ColorIndex() == ThemeColor::kPlaceholderIndex; }

}  // namespace

// Rows count from 0 and theme indexes from 1: row 5 reads m_colors[5 * kColumns] and marks the
// colours with index 6. Unless the new index is the placeholder's own, recoloured stops are no
// longer placeholders, so a second call with another row passes them over.
void ThemeColor::ShapeFmtColorCol(ShapeFormat& format, int row) const {
  if (row < 0 || row >= kRows) return;
  const Gdiplus::Color base(m_colors[row * kColumns]);
  ColorStops(format.m_fill, base, row + 1, IsPlaceholder);
  ColorStops(format.m_line.m_paint, base, row + 1, IsPlaceholder);
  DGColor shadow = format.m_effect.GetColor();
  if (!IsPlaceholder(shadow)) return;
  shadow.SetRefColor(base, row + 1);
  format.m_effect.SetColor(shadow);
}

void ThemeColor::TextFmtColorCol(TextFormat& format, int row) const {
  // Any theme index but 0 is replaced, not just the placeholder; a colour with index 0 stays as it
  // is.
  if (row < 0 || row >= kRows || format.m_color.ColorIndex() == 0) return;
  format.m_color.SetRefColor(Gdiplus::Color(m_colors[row * kColumns]), row + 1);
}

void ThemeColor::FillFmtColorCol(Paint& paint, int row) const {
  if (row < 0 || row >= kRows) return;
  ColorStops(paint, Gdiplus::Color(m_colors[row * kColumns]), row + 1, [](const DGColor&) { return true; });
}

// The old colour is overwritten either way: by the matching palette cell, or on a miss by a plain
// colour made from the value.
void ThemeColor::UpdateColorTint(DGColor& color, Gdiplus::Color value) const {
  const int cell = GetColorIndex(value);
  if (cell < 0)
    color = DGColor(value);
  else
    color = GetColorByIdx(cell);
}

void ThemeColor::UpdateColorTint(ShapeFormat& format) const {
  for (Paint* paint : {&format.m_fill, &format.m_line.m_paint})
    for (int i = 0; i < Paint::kMaxStops; ++i) {
      // On a miss the stop is left alone, where the single-colour overload would overwrite it.
      const int cell = GetColorIndex(paint->GetColorAt(i).ToColor());
      if (cell >= 0) paint->SetColorAt(i, GetColorByIdx(cell));
    }
}
