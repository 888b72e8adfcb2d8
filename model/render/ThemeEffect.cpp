/*
 * Turns a format's quick style number into fill, line and effect settings. ApplyShapeFmt picks an
 * effect row and a colour column, recolours a copy of the row through ThemeColor and hands it to
 * the format under the format's own mask. UpdateColorTint prepares the rows for this by replacing
 * reference colours with palette placeholders. Row numbers from callers go through ResolveRow,
 * whose -1 has to be handled before m_rows is indexed.
 */
#include "model/render/ThemeEffect.h"

#include <algorithm>

#include "model/render/ThemeColor.h"

const std::array<Gdiplus::ARGB, ThemeEffect::kRows> ThemeEffect::oriClrs = {
    0xFF4F81BD, 0xFFDCE6F2, 0xFFB9CDE5, 0xFF95B3D7, 0xFF729ACA, 0xFF366092, 0xFF244061};

namespace {

// Quick styles draw in colour columns Fill, Line and Accent1 to Accent5.
constexpr int kFirstEffectColumnRow = 3;
// The palette row whose cells the reference colours stand for.
constexpr int kPlaceholderRow = ThemeColor::kPlaceholderIndex - 1;
constexpr unsigned kProtectEffect = 0x100000;

}  // namespace

bool ThemeEffect::operator==(const ThemeEffect& other) const { return SameHeader(other) && m_rows == other.m_rows; }

bool ThemeEffect::GetShapeFmt(ShapeFormat& format, int n) const {
  const int row = ResolveRow(n);
  if (row < 0) return false;
  format = m_rows[static_cast<size_t>(row)];
  return true;
}

bool ThemeEffect::SetShapeFmt(const ShapeFormat& format, int n) {
  const int row = ResolveRow(n);
  if (row < 0) return false;
  m_rows[static_cast<size_t>(row)] = format;
  return true;
}

// Quick style 17 gives row 16 / 7 = 2 and column 16 % 7 = 2, which is palette row 5. Numbers above
// 49 give a row of 7 or more, for which ResolveRow takes the variant.
bool ThemeEffect::ApplyShapeFmt(ShapeFormat& format, const ThemeColor& colors) const {
  const int quick = format.GetQuickIndex();
  if (quick < 1) return false;
  const int row = ResolveRow((quick - 1) / kRows);
  if (row < 0) return false;
  // This is a copy because ShapeFmtColorCol recolours in place, and the stored row must keep its
  // placeholders for the next call.
  ShapeFormat style = m_rows[static_cast<size_t>(row)];
  colors.ShapeFmtColorCol(style, (quick - 1) % kRows + kFirstEffectColumnRow);
  const unsigned mask = static_cast<unsigned>(format.GetQuickMask());
  format.m_fill.AssignQuickFill(style.m_fill, mask);
  format.m_line.m_paint.AssignQuickLineFill(style.m_line.m_paint, mask);
  format.m_line.AssignQuickLine(style.m_line, mask);
  if (!(mask & kProtectEffect)) format.m_effect = style.m_effect;
  return true;
}

// Negative numbers are clamped first, so -1 means row 0 here but the default row in GetShapeFmt.
const ShapeFormat& ThemeEffect::RowByIdx(int n) const {
  const int row = ResolveRow(std::max(n, 0));
  return m_rows[static_cast<size_t>(row < 0 ? kDefaultRow : row)];
}

// Alpha is masked out, so 0x80DCE6F2 matches position 1. UpdateColorTint uses the position as a
// palette column, so the order of oriClrs matters.
int ThemeEffect::GetColorIdx(Gdiplus::Color color) {
  for (size_t i = 0; i < oriClrs.size(); ++i)
    if ((oriClrs[i] & 0xFFFFFF) == (color.GetValue() & 0xFFFFFF)) return static_cast<int>(i);
  return -1;
}

void ThemeEffect::UpdateColorTint(const ThemeColor& colors) {
  for (ShapeFormat& row : m_rows)
    for (Paint* paint : {&row.m_fill, &row.m_line.m_paint})
      for (int i = 0; i < Paint::kMaxStops; ++i) {
        const int column = GetColorIdx(paint->GetColorAt(i).ToColor());
        if (column >= 0) paint->SetColorAt(i, colors.GetColorByPos(kPlaceholderRow, column));
      }
}
