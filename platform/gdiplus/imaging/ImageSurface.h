#pragma once
// Small helpers over the cairo image surfaces that hold pictures' pixels
// (premultiplied ARGB32, one native-order 32-bit word a pixel). Internal to
// the drawing layer.
#include <cairo.h>

#include <cstdint>

#include "platform/gdiplus/CHandles.h"

namespace Gdiplus {

// A transparent surface of that size; null when a side is not positive or
// above Image::MaxSide, or the pixels cannot be allocated.
CairoSurfacePtr NewImageSurface(int width, int height);

inline uint32_t* SurfaceRow(cairo_surface_t* surface, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                     std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
}

}  // namespace Gdiplus
