#pragma once
// A picture repeated beyond its edges as a wrap mode asks: tiled, mirrored
// across x, y or both on every other tile, or not at all (clamped, leaving
// the outside unpainted). Internal to the drawing layer.
#include <cairo.h>

#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

// A pattern whose own space is the picture's pixels; null when memory for
// a mirrored tile runs out.
cairo_pattern_t* CreateWrapPattern(cairo_surface_t* picture, WrapMode mode);

}  // namespace Gdiplus
