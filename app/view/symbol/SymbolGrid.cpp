/*
 * Lays out the grid, finds cells and draws characters, all without state: the caller passes face,
 * selection and colour on each call. CellAt and CellRect are inverse views of the same layout and
 * must change together, or clicks would select other cells than those painted. DrawCharacter
 * serves both the grid and the strip's pictures, which therefore look alike.
 */
#include "app/view/symbol/SymbolGrid.h"

#include <string>

#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace SymbolGrid {
namespace {

constexpr float kCharacterHeight = 24;
// Characters sit this far below their cell's top.
constexpr int kCharacterDrop = 5;
const Gdiplus::Color kSelectedFill(255, 49, 106, 197);
const Gdiplus::Color kSelectedFrame(255, 0xC0, 0xC0, 0xC0);
const Gdiplus::Color kBlack(255, 0, 0, 0);
const Gdiplus::Color kWhite(255, 255, 255, 255);

}  // namespace

std::optional<int> CellAt(Gdiplus::Point point) {
  const int x = point.X - kOrigin;
  const int y = point.Y - kOrigin;
  // Negative distances must go before the division, which rounds towards zero and would put -1
  // into column 0. Without the right-hand check, a point past the last column would count as the
  // first cell of the next row.
  if (x < 0 || y < 0 || x >= kColumns * kCellSize) return std::nullopt;
  // The point (40, 70) lies 38 and 68 from the origin, so column 1 of row 2: cell 1 + 2 * 14 = 29.
  const int cell = x / kCellSize + (y / kCellSize) * kColumns;
  // The 223 cells fill 15 rows and 13 places of the 16th, whose last place would be cell 223.
  if (cell >= kCellCount) return std::nullopt;
  return cell;
}

Gdiplus::Rect CellRect(int cell) {
  return Gdiplus::Rect(kOrigin + (cell % kColumns) * kCellSize, kOrigin + (cell / kColumns) * kCellSize, kCellSize,
                       kCellSize);
}

void DrawCharacter(Gdiplus::Graphics& graphics, const std::wstring& face, int code, const Gdiplus::RectF& box,
                   Gdiplus::Color color) {
  const Gdiplus::Font font(face.c_str(), kCharacterHeight, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  const Gdiplus::SolidBrush brush(color);
  const std::wstring character(1, static_cast<wchar_t>(code));
  graphics.DrawString(character.c_str(), 1, &font, box, &format, &brush);
}

void PaintGrid(Gdiplus::Graphics& graphics, const std::wstring& face, int selected, Gdiplus::Color color) {
  // The selection is painted first, so that lines and characters stay visible on top of its fill.
  // The frame is one pixel larger than the cell on each side, which keeps it outside the cell's
  // own grid lines.
  if (selected >= 0 && selected < kCellCount) {
    const Gdiplus::Rect cell = CellRect(selected);
    const Gdiplus::SolidBrush fill(kSelectedFill);
    graphics.FillRectangle(&fill, cell);
    const Gdiplus::Pen frame(kSelectedFrame);
    graphics.DrawRectangle(&frame, Gdiplus::Rect(cell.X - 1, cell.Y - 1, cell.Width + 2, cell.Height + 2));
  }
  const Gdiplus::Pen lines(kBlack);
  const int right = kOrigin + kColumns * kCellSize;
  const int bottom = kOrigin + kRows * kCellSize;
  for (int x = kOrigin; x <= right + kCellSize; x += kCellSize) graphics.DrawLine(&lines, x, kOrigin, x, bottom);
  for (int y = kOrigin; y <= bottom; y += kCellSize) graphics.DrawLine(&lines, kOrigin, y, right, y);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Gdiplus::Rect box = CellRect(cell);
    DrawCharacter(graphics, face, CodeOf(cell),
                  Gdiplus::RectF(static_cast<float>(box.X), static_cast<float>(box.Y + kCharacterDrop),
                                 static_cast<float>(box.Width), static_cast<float>(box.Height)),
                  color);
  }
}

std::unique_ptr<Gdiplus::Bitmap> StripPicture(const std::wstring& face, int code) {
  auto picture = std::make_unique<Gdiplus::Bitmap>(kCellSize, kCellSize, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics graphics(picture.get());
  const Gdiplus::SolidBrush white(kWhite);
  graphics.FillRectangle(&white, Gdiplus::Rect(0, 0, kCellSize, kCellSize));
  const Gdiplus::Pen frame(kBlack);
  // A rectangle's outline includes its far edges, so a width of 31 puts them on the picture's last
  // pixels.
  graphics.DrawRectangle(&frame, Gdiplus::Rect(0, 0, kCellSize - 1, kCellSize - 1));
  // The character is black whatever colour is chosen, so strip pictures need no redrawing when the
  // colour changes.
  DrawCharacter(graphics, face, code,
                Gdiplus::RectF(0, kCharacterDrop, static_cast<float>(kCellSize), static_cast<float>(kCellSize)),
                kBlack);
  return picture;
}

}  // namespace SymbolGrid
