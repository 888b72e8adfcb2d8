#pragma once
// The symbol gallery: the printable codes of the symbol font, 33 to 126
// and 161 to 254, one per 24 × 24 cell; two of them stand out in
// orange-red.
#include "model/render/gallery/GalleryStrip.h"

namespace gallery {

inline constexpr int kSymbolCells = 188;
inline constexpr int kSymbolCell = 24;

// The character code of cell i.
int SymbolCodeOfCell(int cell);

Strip CreateSymbolGalleryImage();

}  // namespace gallery
