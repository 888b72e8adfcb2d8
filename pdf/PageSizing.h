#pragma once
// Sizes and scales of exported pages: the paper in pixels becomes points at
// 96 pixels to 72 points, PDF pages above 15000 pixels shrink to fit 15000,
// and the limits past which a page or picture is refused instead of handed
// to cairo, which would fail on it or allocate without end.
#include <optional>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGPage;

namespace PageSizing {

constexpr float kPointsPerPixel = 0.75f;
constexpr float kLargestPdfPixels = 15000;
// Whole-page pictures up to this paper size; tiles beyond it.
constexpr float kLargestSinglePicture = 3495.04f;
constexpr float kPicturePixelsPerUnit = 3;
constexpr float kTileUnits = 960;
// Far above any paper a user draws on (a PostScript or SVG page of this
// many points is over 350 metres) and far below what breaks cairo.
constexpr float kLargestPagePoints = 1000000;
// A picture page of more tiles is refused: each tile is a bitmap of up to
// 2880 x 2880 pixels rendered and compressed into the output in memory.
constexpr long kMostTiles = 1024;
// The side of the largest PNG picture.
constexpr double kLargestPngSide = 30000;

// The page's paper (Pw, Ph) and size in page units (W, H), all finite and
// above 0; nothing for a page that has no usable size.
struct PageGeometry {
  Gdiplus::SizeF paper;
  Gdiplus::SizeF units;
};
std::optional<PageGeometry> GeometryOf(const DGPage& page);

// 1, or the factor that brings the larger side down to 15000 pixels.
float FitFactor(Gdiplus::SizeF paper);
// Points per page unit: 0.75 x Pw / W x fit.
float ScaleOf(const PageGeometry& page, float fit);
// A scale a page can be drawn at: finite and above 0 (a paper and page of
// usable sizes can still give one that overflows).
bool IsUsableScale(float scale);
// The size in points of a page: the fitted paper for PDF, the full paper
// otherwise; nothing above the largest page.
std::optional<Gdiplus::SizeF> PointsOf(Gdiplus::SizeF paper, float fit);

// Columns and rows of 960-unit tiles over the page.
struct TileGrid {
  long columns = 0;
  long rows = 0;
};
TileGrid TilesOf(Gdiplus::SizeF units);
// A tile's extent at offset (960 c or 960 r) within a page side.
int TileExtent(float offset, float side);

}  // namespace PageSizing
