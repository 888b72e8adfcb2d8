// A device context's flood fill over the pixels of the target drawn on.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdiplus/drawing/FloodFill.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/ImageSurface.h"

namespace Gdiplus {

// Finds the pixels that a fill from a seed point reaches in the image surface being drawn on, then
// paints the brush through a mask of them. The seed goes from world units to surface pixels,
// FloodMask searches those pixels, and its bytes become an A8 surface that serves as cairo's mask.
// The search is not given the clip, but cairo's clip still limits what is painted.
Status Graphics::FloodFill(const Brush* brush, const PointF& seed, const Color& color, FloodFillKind kind) {
  if (brush == nullptr) return SetStatus(InvalidParameter);
  if (!Prepare()) return WrongState;
  cairo_t* cr = m_cr.get();
  // Groups pushed on the context draw into their own surface.
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (IsRecording() || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return SetStatus(WrongState);
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return SetStatus(WrongState);
  if (!IsVisible(seed)) return Ok;

  double x = seed.X, y = seed.Y;
  cairo_user_to_device(cr, &x, &y);
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(target);
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  const PixelRows pixels{cairo_image_surface_get_data(target), width, height, cairo_image_surface_get_stride(target),
                         format == CAIRO_FORMAT_ARGB32};
  // The 0xFFFFFF mask drops the color's alpha, and floor picks the pixel that holds the seed.
  const std::vector<uint8_t> reached =
      FloodMask(pixels, static_cast<int>(std::floor(x + offsetX)), static_cast<int>(std::floor(y + offsetY)),
                color.GetValue() & 0xFFFFFF, kind);
  if (std::none_of(reached.begin(), reached.end(), [](uint8_t covered) { return covered != 0; })) return Ok;

  const CairoSurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) return SetStatus(OutOfMemory);
  cairo_surface_flush(mask.get());
  unsigned char* rows = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  // Copied row by row because cairo may pad its rows: a width of 5 has a stride of 8.
  for (int row = 0; row < height; ++row)
    std::memcpy(rows + static_cast<size_t>(row) * static_cast<size_t>(stride),
                reached.data() + static_cast<size_t>(row) * static_cast<size_t>(width), static_cast<size_t>(width));
  cairo_surface_mark_dirty(mask.get());
  // The brush takes the world space; the mask lies on the target's pixels.
  if (!UseBrush(*brush)) return Ok;
  cairo_identity_matrix(cr);
  // The device offset is taken back off, so mask pixel 0 lands on target pixel 0.
  cairo_mask_surface(cr, mask.get(), -offsetX, -offsetY);
  return Ok;
}

}  // namespace Gdiplus
