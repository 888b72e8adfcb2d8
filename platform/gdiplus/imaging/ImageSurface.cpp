/*
 * Creates cairo surfaces within the side limit; cairo reports failure through an error surface,
 * not null, so the status is checked before returning.
 */
#include "platform/gdiplus/imaging/ImageSurface.h"

#include "platform/gdiplus/imaging/Image.h"

namespace Gdiplus {

CairoSurfacePtr NewImageSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > Image::MaxSide || height > Image::MaxSide) return nullptr;
  CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

}  // namespace Gdiplus
