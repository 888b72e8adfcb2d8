#pragma once
// How the pan-and-zoom overview lays the whole page into its client area:
// the page scaled to fit and centred, rectangles in overview pixels taken
// back to page units, and what a point hits of the rectangle shown.

namespace ZoomPanGeometry {

// A rectangle in the overview's client pixels.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool HasArea() const { return width > 0 && height > 0; }
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
};

// The page's place in the overview: scaled by `scale`, moved by the offset.
struct Placement {
  float scale = 0;
  int offsetX = 0;
  int offsetY = 0;
};

// The page of that size in page units fitted whole and centred into a
// client area of that size; a scale of 0 for a page or area of no size.
Placement PlacePage(int clientWidth, int clientHeight, float pageWidth, float pageHeight);

// The page area under an overview rectangle: x, y, width, height in page
// units. Nothing usable (all 0) for a placement of scale 0.
struct PageArea {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};
PageArea ToPageArea(const Rect& rect, const Placement& placement);

// What a point hits of the rectangle: a corner, an edge, the inside or
// nothing. The numbers are the ones the overview keeps as its hit code.
enum Hit {
  kHitNone = 0,
  kHitTopLeft = 10,
  kHitTop = 11,
  kHitTopRight = 12,
  kHitRight = 13,
  kHitBottomRight = 14,
  kHitBottom = 15,
  kHitBottomLeft = 16,
  kHitLeft = 17,
  kHitInside = 20,
};
Hit HitTest(const Rect& rect, Point point);

// The view cursor id shown over what was hit.
int CursorOf(Hit hit);

// Where a popup of that outer size goes in the work area: its bottom-right
// corner for a requested position of (-1, -1), else the requested position
// moved inside the area (left and top edges first, then right and bottom).
Point PlacePopup(const Rect& workArea, Point requested, int width, int height);

// The overview's size for a page: its shorter side 110 pixels, its longer
// side in the page's proportion (rounded half away from zero); 110 × 110
// for a page of no size.
struct Size {
  int width = 0;
  int height = 0;
};
constexpr int kOverviewShortSide = 110;
Size OverviewSize(float pageWidth, float pageHeight);

}  // namespace ZoomPanGeometry
