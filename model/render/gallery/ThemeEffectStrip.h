#pragma once
// The theme-effect gallery: per effect scheme a rectangle, a block arrow
// and an elbow line in the scheme's rows, coloured by a theme.
#include "model/render/gallery/GalleryStrip.h"

class Theme;
class ThemeEffects;

namespace gallery {

inline constexpr int kThemeEffectCellWidth = 64;
inline constexpr int kThemeEffectCellHeight = 48;

// `colours` is the active document's theme or the library's default; null
// (no theme to colour with) and an empty library give null. Each scheme's
// name goes to the built-in or the custom list.
Strip CreateThemeEffectGalleryImage(const ThemeEffects& schemes, const Theme* colours, Captions& custom,
                                    Captions& builtIn);

}  // namespace gallery
