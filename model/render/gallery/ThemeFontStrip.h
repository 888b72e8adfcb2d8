#pragma once
// The theme-font gallery: "Aa" in each text scheme's first row, framed.
#include "model/render/gallery/GalleryStrip.h"

class ThemeColor;
class ThemeTexts;

namespace gallery {

inline constexpr int kThemeFontCellWidth = 43;
inline constexpr int kThemeFontCellHeight = 46;

// `documentColors` is the active document's colour scheme; without one
// every cell shows the default text format. Null for an empty library.
Strip CreateThemeTextGalleryImage(const ThemeTexts& schemes, const ThemeColor* documentColors, Captions& builtIn,
                                  Captions& custom);

}  // namespace gallery
