#pragma once
// The watermark gallery: ten texts, each twice, first straight and then
// turned by -45 degrees, in half-transparent grey.
#include <array>
#include <string>

#include "model/render/gallery/GalleryStrip.h"

namespace gallery {

inline constexpr int kWatermarkTexts = 10;
inline constexpr int kWatermarkCellWidth = 120;
inline constexpr int kWatermarkCellHeight = 150;

Strip CreateWatermarkGalleryImage(const std::array<std::wstring, kWatermarkTexts>& texts);

}  // namespace gallery
