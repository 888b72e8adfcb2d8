#pragma once
// What the page and item pictures share: the drawing flags they are
// rendered with, and whether cairo can take the image surface a rendered
// or stored bitmap holds.
#include <cairo.h>

#include "model/render/DrawFlags.h"

namespace PictureSurfaces {

// No grid, guides, surround, page breaks or culling, page units at the
// bitmap's own scale.
constexpr unsigned kRenderFlags = DrawFlags::kNoGrid | 0x4 | DrawFlags::kNoSurround | DrawFlags::kNoGuides |
                                  DrawFlags::kNoZoom | DrawFlags::kNoCulling | 0x20000 | DrawFlags::kNoPageBreaks;

// An image surface without an error and with pixels.
inline bool IsUsable(cairo_surface_t* surface) {
  return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE && cairo_image_surface_get_width(surface) > 0 &&
         cairo_image_surface_get_height(surface) > 0;
}

}  // namespace PictureSurfaces
