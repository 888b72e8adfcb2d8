#pragma once
// The mind-map theme gallery: one cell per theme of the list, a small map
// on the theme's page background: a central topic joined to four main
// topics, each topic in its level's shape format with a bar of text in its
// font style's colour, each connector in its level's line.
#include "model/render/gallery/GalleryStrip.h"

class mmThemes;

namespace gallery {

inline constexpr int kMindMapThemeCellWidth = 143;
inline constexpr int kMindMapThemeCellHeight = 72;

// Cell i shows the list's theme i; null for an empty list.
Strip CreateMindMapThemeGalleryImage(const mmThemes& themes);

}  // namespace gallery
