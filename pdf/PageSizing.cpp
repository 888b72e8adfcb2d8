/*
 * Turns a page's paper and unit sizes into the numbers an export needs. GeometryOf screens out
 * unusable sizes first, so the divisions in the other functions rest on its result. FitFactor's
 * value then feeds ScaleOf and PointsOf, while TilesOf and TileExtent split the page's units.
 */
#include "pdf/PageSizing.h"

#include <algorithm>
#include <cmath>

#include "model/document/page/DGPage.h"

namespace PageSizing {

namespace {

bool IsUsable(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

std::optional<PageGeometry> GeometryOf(const DGPage& page) {
  const PageGeometry geometry{page.GetRealPagePaperSize(), {page.GetWidth(), page.GetHeight()}};
  if (!IsUsable(geometry.paper.Width) || !IsUsable(geometry.paper.Height) || !IsUsable(geometry.units.Width) ||
      !IsUsable(geometry.units.Height))
    return std::nullopt;
  return geometry;
}

// Paper of 30000 x 10000 gives min(0.5, 1.5) = 0.5; the early return keeps small paper from being
// enlarged.
float FitFactor(Gdiplus::SizeF paper) {
  if (paper.Width <= kLargestPdfPixels && paper.Height <= kLargestPdfPixels) return 1.0f;
  return std::min(kLargestPdfPixels / paper.Width, kLargestPdfPixels / paper.Height);
}

float ScaleOf(const PageGeometry& page, float fit) {
  return kPointsPerPixel * page.paper.Width / page.units.Width * fit;
}

bool IsUsableScale(float scale) { return IsUsable(scale); }

std::optional<Gdiplus::SizeF> PointsOf(Gdiplus::SizeF paper, float fit) {
  const Gdiplus::SizeF points(paper.Width * fit * kPointsPerPixel, paper.Height * fit * kPointsPerPixel);
  // Negated so that a NaN size is refused too.
  if (!(points.Width <= kLargestPagePoints && points.Height <= kLargestPagePoints)) return std::nullopt;
  return points;
}

TileGrid TilesOf(Gdiplus::SizeF units) {
  // Held within the bound first, so that no size overflows the count.
  const auto count = [](float side) {
    // A side of 2000 gives 2 + 1 = 3. A capped side counts 1025, still above kMostTiles.
    return static_cast<long>(std::min(std::floor(side / kTileUnits), static_cast<float>(kMostTiles))) + 1;
  };
  return {count(units.Width), count(units.Height)};
}

int TileExtent(float offset, float side) {
  if (offset + kTileUnits <= side) return static_cast<int>(kTileUnits);
  // The remainder is the last tile's extent: for side 2000 at offset 1920, 2000 % 960 = 80.
  return static_cast<int>(std::lround(side)) % static_cast<int>(kTileUnits);
}

}  // namespace PageSizing
