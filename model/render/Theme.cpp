/*
 * Builds quick styles by joining a row of the effect or text scheme with a column of the colour
 * scheme, and applies a theme to existing formats. A shape or text style number n splits into row
 * n / 7 and column n % 7. The row is copied into the format first and its theme colours are then
 * moved to the column, so the order of the two calls matters.
 */
#include "model/render/Theme.h"

namespace {

// Colour column c draws in palette row c + 3, whose theme index is c + 4.
constexpr int kFirstThemeColumnRow = 3;
constexpr int kColumns = ThemeColor::kColumns;

// The colour column of a style number; negative numbers count from the
// end of the row instead of indexing before it.
int ColumnOf(int n) { return (n % kColumns + kColumns) % kColumns; }

}  // namespace

bool Theme::operator==(const Theme& other) const {
  return m_bPreDefine == other.m_bPreDefine && m_name == other.m_name && m_colors == other.m_colors &&
         m_effect == other.m_effect && m_text == other.m_text;
}

void Theme::GetQuickShapeFormat(ShapeFormat& format, int n) const {
  const bool inGrid = n >= 0 && n < kQuickShapeStyles;
  // Any row number above 6 stands for the scheme's variant row.
  m_effect.GetShapeFmt(format, inGrid ? n / kColumns : ThemeScheme::kRows);
  // Style 10 takes effect row 1 and column 3, is coloured from palette row 6 and is recorded as
  // 11.
  m_colors.ShapeFmtColorCol(format, (inGrid ? n % kColumns : 0) + kFirstThemeColumnRow);
  format.SetQuickIndex(inGrid ? n + 1 : 0);
}

void Theme::SetQuickShapeFormat(const ShapeFormat& format, int n) {
  const bool inGrid = n >= 0 && n < kQuickShapeStyles;
  // Seven styles share a row: storing through style 10 changes styles 7 to 13.
  m_effect.SetShapeFmt(format, inGrid ? n / kColumns : ThemeScheme::kRows);
}

void Theme::GetQuickConnectorFormat(ShapeFormat& format, int n) const {
  format = m_effect.RowAt(ThemeEffect::kConnectorRow);
  // Style -1 wraps to column 6 and so to palette row 9, the last one.
  m_colors.ShapeFmtColorCol(format, ColumnOf(n) + kFirstThemeColumnRow);
  format.SetQuickMaskForce(ColumnOf(n) + kFirstConnectorMask);
}

// Column c gives 42 + c, and as 42 is a multiple of 7, GetQuickConnectorFormat finds column c
// again from the result.
int Theme::ToConnectorQM(int n) { return ColumnOf(n) + kFirstConnectorMask - 1; }

void Theme::RebaseTextColor(TextFormat& format, int column) const {
  // Index 0 marks a colour that follows no theme colour; it stays as it is.
  if (format.m_color.ColorIndex() == 0) return;
  const int row = column + kFirstThemeColumnRow;
  format.m_color.SetRefColor(m_colors.GetColorByPos(row, 0).ToColor(), row + 1);
}

void Theme::GetQuickTextFormat(TextFormat& format, int n) const {
  if (n < 0 || n > kMaxQuickText) n = 0;
  m_text.GetTextFmt(format, n / kColumns);
  RebaseTextColor(format, n % kColumns);
}

void Theme::GetQuickConnectorTextFormat(TextFormat& format, int n) const {
  m_text.GetTextFmt(format, ThemeEffect::kConnectorRow);
  RebaseTextColor(format, ColumnOf(n));
}

bool Theme::ApplyShapeFmt(ShapeFormat& format) const {
  // Both calls run before the results are joined; a direct || would skip the colours whenever the
  // effect succeeded.
  const bool effect = m_effect.ApplyShapeFmt(format, m_colors);
  const bool colors = m_colors.ApplyShapeFmt(format);
  return effect || colors;
}

bool Theme::ApplyTextFmt(TextFormat& format, int n) const {
  // Words 0 and 1 both select style 0. Below 0 the text scheme is not called, yet the colour is
  // still re-derived.
  const bool applied = n < 0 || m_text.ApplyTextFmt(format, m_colors, n == 0 ? 0 : n - 1);
  m_colors.ReplaceColor(format.m_color);
  return applied;
}

void Theme::GetDefaultTextFormat(TextFormat& format) const {
  constexpr int kDefaultTextStyle = 3;
  m_text.ApplyTextFmt(format, m_colors, kDefaultTextStyle);
  m_colors.ReplaceColor(format.m_color);
}

void Theme::SetTextColor(Gdiplus::Color color) {
  m_colors.SetTextColor(color);
  const DGColor plain(color);
  m_text.SetBaseTextColor(plain);
  m_text.FontSchemeAt(0).m_color = plain;
}
