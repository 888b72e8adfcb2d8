#pragma once
// The themes gallery: one 64 × 48 cell per theme with a rounded shape in
// its effect and colours, its five accents and a connector.
#include <string>

#include "model/render/gallery/GalleryStrip.h"

class Theme;
class Themes;

namespace gallery {

inline constexpr int kThemeCellWidth = 64;
inline constexpr int kThemeCellHeight = 48;

// Which themes a strip shows: the current one, the user's own or the
// built-in ones.
enum class ThemeGalleryKind { kCurrent = 0, kCustom = 1, kBuiltIn = 2 };

// Draws the theme into cell `cell` of the graphics.
void DrawThemeEffectPreview(const Theme& theme, int cell, Gdiplus::Graphics& g);

// kCustom and kBuiltIn: one cell per theme of the library with that
// predefined flag, its name appended; null when there is none.
// kCurrent: one cell for `current` (the caller passes the given theme or
// the active document's) or, without one, for the library's first theme,
// with `currentCaption` appended; an empty library leaves the cell white
// and appends nothing.
Strip CreateThemeGalleryImage(const Themes& library, ThemeGalleryKind kind, const Theme* current,
                              const std::wstring& currentCaption, Captions& names);

}  // namespace gallery
