#pragma once
// The chart-layout gallery. Charts are not built yet, so there are no
// layouts to draw and the renderer gives no strip; the galleries that show
// it already call it, and it draws the layouts once charts keep them.
#include "model/render/gallery/GalleryStrip.h"

namespace gallery {

inline constexpr int kChartLayoutCell = 48;

inline Strip CreateChartLayoutGalleryImage() { return nullptr; }

}  // namespace gallery
