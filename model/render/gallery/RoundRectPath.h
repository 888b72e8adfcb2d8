#pragma once
// The rounded rectangle of the gallery cells: corner ellipses 30 % of the
// width and of the height, corners taken in either order.
#include <memory>

#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace gallery {

std::unique_ptr<Gdiplus::GraphicsPath> CreateRoundRectPath(int left, int top, int right, int bottom);

}  // namespace gallery
