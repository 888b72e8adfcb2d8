#pragma once
// The gradient gallery of the fill and line paints: the paint's first
// colour as a solid cell, then thirteen gradients of a lighter and
// thirteen of a darker stop list derived from it.
#include "model/render/gallery/GalleryStrip.h"

class Paint;
class ThemeColor;

namespace gallery {

inline constexpr int kGradientCells = 27;
inline constexpr int kGradientCell = 40;

// `scheme` is the colour scheme of the active document; without one the
// variants are drawn from white stops.
Strip CreateGradientGalleryImage(const Paint& paint, const ThemeColor* scheme);

}  // namespace gallery
