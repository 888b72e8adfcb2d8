#pragma once
// The hatch gallery: the thirty hatch styles in one foreground colour, on
// black behind very light colours and on white behind the others.
#include "model/render/gallery/GalleryStrip.h"
#include "platform/gdiplus/drawing/Color.h"

namespace gallery {

inline constexpr int kHatchCells = 30;
inline constexpr int kHatchCell = 40;

Strip CreateHatchGalleryImage(Gdiplus::ARGB foreground);

}  // namespace gallery
