#pragma once
// A font: a family, an em size in a unit, and style bits. A family that is
// not available falls back to the generic sans-serif family, and sizes
// outside [kMinFontSize, kMaxFontSize] (zero, negative, not a number,
// absurdly large) are clamped, so every font draws.
#include <string>

#include "platform/core/LogFont.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/text/FontFamily.h"
#include "platform/gdiplus/text/SymbolFonts.h"

namespace Gdiplus {

class FontCollection;
class Graphics;

constexpr REAL kMinFontSize = 0.01F;
constexpr REAL kMaxFontSize = 16384;

class Font : public LastStatus {
 public:
  Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
  Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
       const FontCollection* fontCollection = nullptr);
  // From a logical font: a negative height is the em in pixels, a positive
  // one the cell (em and internal leading), zero the default of 12 pixels.
  explicit Font(const LOGFONTW* logfont);
  Font* Clone() const { return new Font(*this); }

  Status GetFamily(FontFamily* family) const;
  REAL GetSize() const { return m_size; }
  INT GetStyle() const { return m_style; }
  Unit GetUnit() const { return m_unit; }
  // Whether the family asked for exists (the font draws in any case).
  bool IsAvailable() const { return m_requestedAvailable; }
  // The distance between baselines in pixels at the resolution, or in the
  // page units of the graphics.
  REAL GetHeight(REAL dpi) const;
  REAL GetHeight(const Graphics* graphics) const;
  // The font as a logical font for the graphics' resolution (96 DPI without
  // one): the em height in negative pixels, weight, flags, face name.
  Status GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const;

  // The em size in the world units of the graphics (96 DPI pixels without one).
  REAL EmSizeIn(const Graphics* graphics) const;
  // The family name pango is asked for.
  const std::wstring& FaceName() const { return m_family.Name(); }
  SymbolEncoding Encoding() const { return m_encoding; }
  // The line spacing and the ascent as fractions of the em.
  REAL LineSpacingPerEm() const { return m_lineSpacingPerEm; }
  REAL AscentPerEm() const { return m_ascentPerEm; }

 private:
  void Init(const FontFamily& family, REAL emSize, INT style, Unit unit);

  FontFamily m_family;
  REAL m_size = 12;
  INT m_style = FontStyleRegular;
  Unit m_unit = UnitPoint;
  SymbolEncoding m_encoding = SymbolEncodingNone;
  bool m_requestedAvailable = false;
  REAL m_lineSpacingPerEm = 1;
  REAL m_ascentPerEm = 1;
};

}  // namespace Gdiplus
