/*
 * Builds fonts from a family, a name or a logical font, and converts their size between units. The
 * constructors all pass through Init, which settles the family, clamps the size, filters style and
 * unit, and stores line spacing and ascent as fractions of the em. Heights are later computed from
 * those fractions, so they need no further look at the font's metrics.
 */
#include "platform/gdiplus/text/Font.h"

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/Graphics.h"

namespace Gdiplus {

namespace {

constexpr REAL kDefaultLogFontPixels = 12;

REAL ClampSize(REAL size) {
  if (!(size >= kMinFontSize)) return kMinFontSize;  // also not a number
  return std::min(size, kMaxFontSize);
}

// A value outside the range counts as points, which is also the constructors' default.
Unit UnitOf(Unit unit) { return unit < UnitWorld || unit > UnitMillimeter ? UnitPoint : unit; }

}  // namespace

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) {
  // A null family becomes the nameless one, which is not available, so Init replaces it by the
  // generic sans-serif.
  Init(family ? *family : FontFamily(), emSize, style, unit);
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const FontCollection* fontCollection) {
  Init(FontFamily(familyName ? familyName : L"", fontCollection), emSize, style, unit);
}

Font::Font(const LOGFONTW* logfont) {
  if (logfont == nullptr) {
    // The font is fully set up before the failure is recorded, so it can still be measured and
    // drawn.
    Init(FontFamily(), kDefaultLogFontPixels, FontStyleRegular, UnitPixel);
    SetStatus(InvalidParameter);
    return;
  }
  // A face name may fill the whole array without a terminator; the search then stops at
  // LF_FACESIZE.
  const std::wstring face(logfont->lfFaceName, std::find(logfont->lfFaceName, logfont->lfFaceName + LF_FACESIZE, 0));
  const FontFamily family(face.c_str());
  const INT style = (logfont->lfWeight >= FW_BOLD ? FontStyleBold : 0) | (logfont->lfItalic ? FontStyleItalic : 0) |
                    (logfont->lfUnderline ? FontStyleUnderline : 0) | (logfont->lfStrikeOut ? FontStyleStrikeout : 0);
  REAL pixels = kDefaultLogFontPixels;
  // Negated as a double, since the lowest 32-bit height has no positive counterpart as an integer.
  if (logfont->lfHeight < 0) pixels = static_cast<REAL>(-static_cast<double>(logfont->lfHeight));
  Init(family, pixels, style, UnitPixel);
  // This has to follow Init, as it needs the metrics of the family finally chosen. A cell height
  // of 20 with ascent 1900, descent 600 and em 2000 gives 20 * 2000 / 2500 = 16 pixels; with no
  // cell metrics the height is taken as the em.
  if (logfont->lfHeight > 0) {
    const FontFamily::Metrics metrics = m_family.GetMetrics(style);
    const double cell = metrics.ascent + metrics.descent;
    m_size = ClampSize(static_cast<REAL>(logfont->lfHeight * (cell > 0 ? metrics.em / cell : 1)));
  }
}

void Font::Init(const FontFamily& family, REAL emSize, INT style, Unit unit) {
  m_requestedAvailable = family.IsAvailable();
  m_family = m_requestedAvailable ? family : *FontFamily::GenericSansSerif();
  const FontFamily::Metrics metrics = m_family.GetMetrics(style);
  // The cast comes before the division, which would otherwise drop the fraction: 2355 / 2048 is
  // about 1.15, not 1.
  m_lineSpacingPerEm = static_cast<REAL>(metrics.lineSpacing) / metrics.em;
  m_ascentPerEm = static_cast<REAL>(metrics.ascent) / metrics.em;
  // Judged by the name asked for, even when m_family is already the fallback.
  m_encoding = EncodingOfFace(family.Name());
  m_size = ClampSize(emSize);
  m_style = style & (FontStyleBoldItalic | FontStyleUnderline | FontStyleStrikeout);
  m_unit = UnitOf(unit);
}

Status Font::GetFamily(FontFamily* family) const {
  if (family == nullptr) return SetStatus(InvalidParameter);
  *family = m_family;
  return Ok;
}

REAL Font::GetHeight(REAL dpi) const {
  const double pixels = m_unit == UnitWorld ? m_size : m_size * PixelsPerUnit(m_unit, dpi);
  return static_cast<REAL>(pixels * m_lineSpacingPerEm);
}

REAL Font::GetHeight(const Graphics* graphics) const { return EmSizeIn(graphics) * m_lineSpacingPerEm; }

REAL Font::EmSizeIn(const Graphics* graphics) const {
  if (m_unit == UnitWorld) return m_size;
  const double dpi = graphics ? graphics->GetDpiY() : 96;
  const double pixels = m_size * PixelsPerUnit(m_unit, dpi);
  if (graphics == nullptr) return static_cast<REAL>(pixels);
  // Dividing by the pixels in one page unit, times the page scale, undoes the page transform: 40
  // pixels with 4 pixels to the unit and a scale of 2 give 5.
  return static_cast<REAL>(pixels / (PixelsPerUnit(graphics->GetPageUnit(), dpi) * graphics->GetPageScale()));
}

Status Font::GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const {
  if (logfont == nullptr) return SetStatus(InvalidParameter);
  *logfont = LOGFONTW{};
  const double dpi = graphics ? graphics->GetDpiY() : 96;
  const double pixels = m_unit == UnitWorld ? m_size : m_size * PixelsPerUnit(m_unit, dpi);
  // Negative marks an em height, which the LOGFONTW constructor reads back the same way; 13.6
  // pixels become -14.
  logfont->lfHeight = -static_cast<int32_t>(std::lround(pixels));
  logfont->lfWeight = (m_style & FontStyleBold) ? FW_BOLD : FW_NORMAL;
  logfont->lfItalic = (m_style & FontStyleItalic) ? 1 : 0;
  logfont->lfUnderline = (m_style & FontStyleUnderline) ? 1 : 0;
  logfont->lfStrikeOut = (m_style & FontStyleStrikeout) ? 1 : 0;
  logfont->lfCharSet = m_encoding == SymbolEncodingNone ? DEFAULT_CHARSET : SYMBOL_CHARSET;
  // This is the family in use, so a font whose family was missing reports the substitute's name.
  m_family.GetFamilyName(logfont->lfFaceName);
  return Ok;
}

}  // namespace Gdiplus
