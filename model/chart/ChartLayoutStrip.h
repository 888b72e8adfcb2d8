#pragma once
// The chart-layout gallery: one 48 × 48 cell per layout of the list, each
// the layout's own picture (ChartLayout::DrawLayout).
#include "model/render/gallery/GalleryStrip.h"

class ChartLayoutCollection;

namespace gallery {

inline constexpr int kChartLayoutCell = 48;

// Cell i shows layout i; null for an empty list.
Strip CreateChartLayoutGalleryImage(const ChartLayoutCollection& layouts);

}  // namespace gallery
