#pragma once
// The quick-style gallery of a theme: 42 shape styles as rounded shapes
// with a sample text, then 7 connector styles as lines.
#include <string>

#include "model/render/gallery/GalleryStrip.h"

class Paint;
class Theme;

namespace gallery {

inline constexpr int kQuickStyleCells = 49;
inline constexpr int kQuickStyleCell = 40;
inline constexpr int kQuickShapeStyles = 42;

// `sample` is the text drawn into each shape style. A document that took
// the line from its quick styles gives its own `line` paint, which every
// style then draws with; null keeps each style's own line.
Strip CreateQuickStyleGalleryImage(const Theme& theme, const std::wstring& sample, const Paint* line = nullptr);

}  // namespace gallery
