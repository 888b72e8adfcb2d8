/*
 * Draws a strip of single characters in the Symbol font, one per cell from left to right. The cell
 * number alone decides both the place of the box and, through SymbolCodeOfCell, the character, so
 * a caller can turn a chosen cell back into its code with the same function.
 */
#include "model/render/gallery/SymbolStrip.h"

#include "model/render/gallery/GalleryText.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace gallery {
namespace {

constexpr int kFirstLowCode = 33;
constexpr int kLastLowCode = 126;
// Codes 127 to 160 are control codes and blanks in the font.
constexpr int kFirstHighCode = 161;
constexpr int kSymbolPoints = 10;
constexpr Gdiplus::ARGB kStandOut = 0xFFFF4500;

// Takes the character code, not the cell: 180 lies in cell 113 and 214 in cell 147.
bool StandsOut(int code) { return code == 180 || code == 214; }

}  // namespace

// Jumps over the gap between the two code ranges. The low range has 126 - 33 + 1 = 94 codes, so
// cell 93 gives 126, cell 94 gives 161 and cell 187 gives 254. The cell is not range-checked.
int SymbolCodeOfCell(int cell) {
  const int lowCodes = kLastLowCode - kFirstLowCode + 1;
  return cell < lowCodes ? kFirstLowCode + cell : kFirstHighCode + cell - lowCodes;
}

Strip CreateSymbolGalleryImage() {
  Strip strip = NewStrip(kSymbolCells, kSymbolCell, kSymbolCell);
  const auto g = StripGraphics(strip);
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
  const Gdiplus::Font font(L"Symbol", UnscaledPoints(kSymbolPoints), Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush black{Gdiplus::Color(0xFF000000)};
  const Gdiplus::SolidBrush standOut{Gdiplus::Color(kStandOut)};
  const Gdiplus::StringFormat centred = CentredText();
  for (int cell = 0; cell < kSymbolCells; ++cell) {
    const int code = SymbolCodeOfCell(cell);
    const wchar_t text[] = {static_cast<wchar_t>(code), 0};
    const Gdiplus::RectF box(static_cast<float>(kSymbolCell * cell), 0, kSymbolCell, kSymbolCell);
    g->DrawString(text, 1, &font, box, &centred, StandsOut(code) ? &standOut : &black);
  }
  return strip;
}

}  // namespace gallery
