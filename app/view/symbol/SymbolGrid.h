#pragma once
// The insert-symbol dialog's character grid and the pictures of its recent
// symbols, apart from any window: cells of 32 x 32 pixels, fourteen to a
// row from (2, 2), cell n showing character code 33 + n up to code 255,
// each character drawn 24 pixels high in the grid's face.
#include <memory>
#include <optional>
#include <string>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace SymbolGrid {

inline constexpr int kCellSize = 32;
inline constexpr int kColumns = 14;
inline constexpr int kOrigin = 2;
inline constexpr int kFirstCode = 33;
inline constexpr int kLastCode = 255;
inline constexpr int kCellCount = kLastCode - kFirstCode + 1;
inline constexpr int kRows = (kCellCount + kColumns - 1) / kColumns;
// The scrolled height, a page and a line of it.
inline constexpr int kTotalHeight = 517;
inline constexpr int kPageHeight = 128;
inline constexpr int kLineHeight = 32;

// The cell under a point of the grid (scroll position already added);
// none outside the cells, in the empty end of the last row included.
std::optional<int> CellAt(Gdiplus::Point point);
inline int CodeOf(int cell) { return kFirstCode + cell; }
Gdiplus::Rect CellRect(int cell);

// The whole grid: the selected cell filled blue in a silver frame, black
// grid lines, every character in the colour.
void PaintGrid(Gdiplus::Graphics& graphics, const std::wstring& face, int selected, Gdiplus::Color color);
// The character centred in the box, 24 pixels high.
void DrawCharacter(Gdiplus::Graphics& graphics, const std::wstring& face, int code, const Gdiplus::RectF& box,
                   Gdiplus::Color color);
// A recent symbol's 32 x 32 picture: black on white in a black frame.
std::unique_ptr<Gdiplus::Bitmap> StripPicture(const std::wstring& face, int code);

}  // namespace SymbolGrid
