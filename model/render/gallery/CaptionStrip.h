#pragma once
// Galleries of choices that have no picture of their own (a chart's type,
// legend place, gridlines): each cell shows its caption, centred in a grey
// frame, so that the ribbon's gallery tells its entries apart.
#include "model/render/gallery/GalleryStrip.h"

namespace gallery {

inline constexpr int kCaptionCellWidth = 96;
inline constexpr int kCaptionCellHeight = 32;

// Cell i shows caption i; null for no captions.
Strip CreateCaptionGalleryImage(const Captions& captions);

}  // namespace gallery
