#pragma once
// The theme-colour gallery: per colour scheme a row of eight swatches, its
// background, fill, line and five accent colours.
#include "model/render/gallery/GalleryStrip.h"

class ThemeColors;

namespace gallery {

inline constexpr int kThemeColorCellWidth = 111;
inline constexpr int kThemeColorCellHeight = 13;

// Empties both caption lists, then appends each scheme's name to the
// built-in or the custom list. Null for an empty library.
Strip CreateThemeColorGalleryImage(const ThemeColors& schemes, Captions& custom, Captions& builtIn);

}  // namespace gallery
