// The GDI+ font of a chart font record.
#include "model/chart/SimpleFont.h"

#include "platform/gdiplus/text/Font.h"

Gdiplus::Font MakeGdiFont(const SimpleFont& font) {
  constexpr float kMaxPoints = 1000;
  const float size = font.size > 0 && font.size <= kMaxPoints ? font.size : SimpleFont().size;
  constexpr int kStyleBits = 0xF;  // bold, italic, underline, strikeout
  return Gdiplus::Font(font.face.c_str(), size, font.style & kStyleBits, Gdiplus::UnitPoint);
}
