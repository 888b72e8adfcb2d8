#pragma once
// The font of chart labels, axis labels and titles and the legend: face,
// size in points, GDI+ style bits, colour and a rotation in whole degrees.
// A plain record, copied member by member.
#include <cstdint>
#include <string>

namespace Gdiplus {
class Font;
}  // namespace Gdiplus

struct SimpleFont {
  std::wstring face = L"Arial";
  float size = 8;
  int32_t style = 0;  // bold 1, italic 2, underline 4, strikeout 8
  uint32_t color = 0xFF808080;
  int32_t angle = 0;

  bool operator==(const SimpleFont&) const = default;
};

// The GDI+ font of the record, in points. Sizes no font can have (not
// positive, not a number, beyond 1000 points) take the default size, so a
// damaged record cannot ask for a font of 10^30 points.
Gdiplus::Font MakeGdiFont(const SimpleFont& font);
