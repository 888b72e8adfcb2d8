#pragma once
// The items of a layer that may lie under a point, asked of the layer's
// spatial index instead of a walk over its children: the pointer's hover
// asks this on every move, so its cost follows the items near the pointer,
// not the number on the page.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGLayer;

// The layer's children filed in the point's area under a rectangle that
// reaches the point, back to front.
std::vector<DGItem*> LayerItemsFiledAt(DGLayer& layer, Gdiplus::PointF point);
