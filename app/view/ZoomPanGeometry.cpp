/*
 * Fits a page into the overview, takes overview rectangles back to page units and decides what a
 * mouse point grabs. ToPageArea undoes the scale and offsets that PlacePage yields, so a rectangle
 * has to be converted with the placement it was drawn with. The functions keep no state, and sizes
 * of nothing are answered before any division by them.
 */
#include "app/view/ZoomPanGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "model/document/support/DGUnits.h"

namespace ZoomPanGeometry {

namespace {

// Half the width of the band about each edge that grabs the edge.
constexpr int kZoomPanBand = 4;

// Strictly less than, so an edge at 100 is grabbed from 97 to 103; the span between the bands
// starts at 104 and leaves no gap.
bool ZoomPanInBand(int value, int edge) { return std::abs(value - edge) < kZoomPanBand; }
bool ZoomPanBetween(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

Placement PlacePage(int clientWidth, int clientHeight, float pageWidth, float pageHeight) {
  // The negated comparisons turn away NaN page sizes as well.
  if (clientWidth <= 0 || clientHeight <= 0 || !(pageWidth > 0) || !(pageHeight > 0)) return {};
  const float scale =
      std::min(static_cast<float>(clientWidth) / pageWidth, static_cast<float>(clientHeight) / pageHeight);
  return {scale, RoundHalfAway((clientWidth - pageWidth * scale) / 2.0),
          RoundHalfAway((clientHeight - pageHeight * scale) / 2.0)};
}

// The result is not clipped to the page: at scale 0.5 and offset 10, x 60 becomes 100 and x 0
// becomes -20.
PageArea ToPageArea(const Rect& rect, const Placement& placement) {
  if (!(placement.scale > 0)) return {};
  const float s = placement.scale;
  return {static_cast<float>(rect.x - placement.offsetX) / s, static_cast<float>(rect.y - placement.offsetY) / s,
          static_cast<float>(rect.width) / s, static_cast<float>(rect.height) / s};
}

Hit HitTest(const Rect& rect, Point p) {
  if (!rect.HasArea()) return kHitNone;
  const int l = rect.x, t = rect.y, r = rect.Right(), b = rect.Bottom();
  const bool left = ZoomPanInBand(p.x, l), right = ZoomPanInBand(p.x, r), top = ZoomPanInBand(p.y, t),
             bottom = ZoomPanInBand(p.y, b);
  const bool acrossX = ZoomPanBetween(p.x, l + kZoomPanBand, r - kZoomPanBand),
             acrossY = ZoomPanBetween(p.y, t + kZoomPanBand, b - kZoomPanBand);
  // Left is tested before right and top before bottom, which decides the hit where the bands of a
  // small rectangle overlap.
  if (left && top) return kHitTopLeft;
  if (left && bottom) return kHitBottomLeft;
  if (left && acrossY) return kHitLeft;
  if (right && top) return kHitTopRight;
  if (right && bottom) return kHitBottomRight;
  if (right && acrossY) return kHitRight;
  if (acrossX && top) return kHitTop;
  if (acrossX && bottom) return kHitBottom;
  if (acrossX && acrossY) return kHitInside;
  return kHitNone;
}

int CursorOf(Hit hit) {
  switch (hit) {
    case kHitTopLeft:
    case kHitBottomRight:
      return 7;
    case kHitBottomLeft:
    case kHitTopRight:
      return 9;
    case kHitLeft:
    case kHitRight:
      return 10;
    case kHitTop:
    case kHitBottom:
      return 8;
    case kHitInside:
      return 11;
    case kHitNone:
      break;
  }
  return 1;
}

Point PlacePopup(const Rect& area, Point requested, int width, int height) {
  if (requested.x == -1 && requested.y == -1) return {area.Right() - width, area.Bottom() - height};
  Point placed{std::max(requested.x, area.x), std::max(requested.y, area.y)};
  // Runs last, so a popup wider than the area keeps its right edge inside and overhangs on the
  // left.
  if (placed.x + width > area.Right()) placed.x = area.Right() - width;
  if (placed.y + height > area.Bottom()) placed.y = area.Bottom() - height;
  return placed;
}

Size OverviewSize(float pageWidth, float pageHeight) {
  if (!(pageWidth > 0) || !(pageHeight > 0)) return {kOverviewShortSide, kOverviewShortSide};
  const double longer = std::max(pageWidth, pageHeight);
  const double shorter = std::min(pageWidth, pageHeight);
  // A page of 297 by 210 gives 297 * 110 / 210 = 155.57, so 156 by 110.
  const int longSide = RoundHalfAway(longer * kOverviewShortSide / shorter);
  return pageWidth >= pageHeight ? Size{longSide, kOverviewShortSide} : Size{kOverviewShortSide, longSide};
}

}  // namespace ZoomPanGeometry
