#include "model/render/ThemeText.h"

#include "model/render/ThemeColor.h"

namespace {

// Quick styles draw in colour columns Fill, Line and Accent1 to Accent5.
constexpr int kFirstColumnRow = 3;

}  // namespace

bool ThemeText::operator==(const ThemeText& other) const {
  return m_bPreDefine == other.m_bPreDefine && m_name == other.m_name && m_variant == other.m_variant &&
         m_textFormat == other.m_textFormat && m_fonts == other.m_fonts;
}

int ThemeText::ResolveRow(int n) const {
  int row = n > kRows - 1 ? m_variant : n;
  if (row == -1) row = kDefaultRow;
  return row >= 0 && row < kRows ? row : -1;
}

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
