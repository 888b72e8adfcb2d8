#pragma once
// The coarse spatial index of a layer: the page is cut into a 4 by 4 grid of
// areas, numbered quadrant by quadrant (1-4 upper left, 5-8 lower left, 9-12
// upper right, 13-16 lower right; within a quadrant upper left, upper right,
// lower left, lower right). Every top-level item of a layer carries a 16-bit
// mask of the areas its enlarged outline touches (bit n-1 for area n), so a
// point query only looks at the items whose mask holds the point's area.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace LayerAreas {

constexpr unsigned kAllAreas = 0xFFFF;

// The area 1 to 16 that holds a point of a page of width w and height h. A
// point on a boundary belongs to the left or upper side; points outside the
// page fall into the nearest outer area.
int AreaOf(Gdiplus::PointF point, float w, float h);

// The mask of the areas a rectangle overlaps (a shared edge is no overlap).
// The outer areas reach `margin` beyond the page edges, so items just off the
// page are still found.
unsigned MaskOf(const Gdiplus::RectF& rect, float w, float h, float margin);

// The margin of the outer areas at a display factor (zoom times DPI scale):
// 1000 screen pixels plus 100 page units.
float OuterMargin(float displayFactor);

}  // namespace LayerAreas
