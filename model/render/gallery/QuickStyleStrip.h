#pragma once
// The quick-style gallery of a theme: 42 shape styles as rounded shapes
// with a sample text, then 7 connector styles as lines.
#include <string>

#include "model/render/gallery/GalleryStrip.h"

class Theme;

namespace gallery {

inline constexpr int kQuickStyleCells = 49;
inline constexpr int kQuickStyleCell = 40;
inline constexpr int kQuickShapeStyles = 42;

// `sample` is the text drawn into each shape style.
Strip CreateQuickStyleGalleryImage(const Theme& theme, const std::wstring& sample);

}  // namespace gallery
