/*
 * Makes a drawing font from a logical font and scales its design-unit metrics to the font's size,
 * with the decorations kept as flags.
 */
#include "model/render/emf/emfFont.h"

#include <algorithm>

namespace Emf {

emfFont::emfFont(const LOGFONTW& logFont) {
  LOGFONTW plain = logFont;
  if (plain.lfUnderline) m_flags |= Underline;
  if (plain.lfStrikeOut) m_flags |= StrikeOut;
  plain.lfUnderline = plain.lfStrikeOut = 0;
  m_font = std::make_unique<Gdiplus::Font>(&plain);
  Gdiplus::FontFamily family;
  m_font->GetFamily(&family);
  const int style = m_font->GetStyle();
  const float em = m_font->GetSize();
  // At least 1, since the metrics are divided by it.
  const float units = std::max<float>(1, family.GetEmHeight(style));
  m_ascent = em * family.GetCellAscent(style) / units;
  m_descent = em * family.GetCellDescent(style) / units;
  // Ascent 18, descent 5, em 20 and line spacing 24 give a leading of 3 + 1 = 4.
  const float lineSpacing = em * family.GetLineSpacing(style) / units;
  // Internal leading (the cell above the em) plus external leading.
  m_leading = std::max(0.0F, m_ascent + m_descent - em) + std::max(0.0F, lineSpacing - m_ascent - m_descent);
}

float emfFont::LineSize() const { return std::max(1.0F, EmSize() / 14); }

}  // namespace Emf
