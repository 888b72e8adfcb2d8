/*
 * Builds a text format from the base format and one row's font style. GetTextFmt takes a row
 * number and copies the result out, while ApplyTextFmt takes a style number, splits it into row
 * and colour column, and recolours the result before applying it. Changing the base through
 * SetTextFormat also refreshes the default row.
 */
#include "model/render/ThemeText.h"

#include "model/render/ThemeColor.h"

namespace {

// Quick styles draw in colour columns Fill, Line and Accent1 to Accent5.
constexpr int kFirstColumnRow = 3;

}  // namespace

bool ThemeText::operator==(const ThemeText& other) const {
  return SameHeader(other) && m_textFormat == other.m_textFormat && m_fonts == other.m_fonts;
}

// The base goes in first so that the font style is applied on top of it. The row is not checked,
// so callers resolve it beforehand.
TextFormat ThemeText::RowFormat(int row) const {
  TextFormat format;
  format.Assign(m_textFormat);
  m_fonts[static_cast<size_t>(row)].ApplyTo(format);
  return format;
}

void ThemeText::GetTextFmt(TextFormat& format, int n) const {
  if (n < 0) return;
  const int row = ResolveRow(n);
  if (row >= 0) format.Assign(RowFormat(row));
}

// Here n counts from 0, unlike a shape's quick index: 16 gives row 2 and column 2, hence palette
// row 5 and theme index 6.
bool ThemeText::ApplyTextFmt(TextFormat& format, const ThemeColor& colors, int n) const {
  if (n < 0) return false;
  const int row = ResolveRow(n / kRows);
  if (row < 0) return false;
  TextFormat style = RowFormat(row);
  const int column = n % kRows;
  if (style.m_color.ColorIndex() != 0)
    style.m_color.SetRefColor(colors.GetColorByPos(column + kFirstColumnRow, 0).ToColor(),
                              column + kFirstColumnRow + 1);
  format.AssignQuickText(style);
  return true;
}

void ThemeText::SetTextFormat(const TextFormat& format) {
  m_textFormat.Assign(format);
  UpdateDefaultScheme();
}

void ThemeText::UpdateDefaultScheme() { m_fonts[kDefaultRow].TakeFrom(m_textFormat); }
