/*
 * Cuts a rendered gallery strip into separate bitmaps. The cairo surface is converted to one
 * wxImage first, and the cells are then taken from that image from left to right at the strip's
 * full height.
 */
#include "app/frame/ribbon/StripCells.h"

#include <cairo.h>
#include <wx/image.h>

namespace {

// The strip's pixels as an image; the strips are opaque, so alpha is
// dropped.
wxImage ImageOf(Gdiplus::Bitmap& strip) {
  cairo_surface_t* surface = strip.GetCairoSurface();
  // Pending drawing must reach the surface's memory before its pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  wxImage image(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width * 4, so rows are stepped in bytes. Reading
    // whole 32-bit words makes the shifts for red, green and blue independent of byte order.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x)
      image.SetRGB(x, y, static_cast<unsigned char>(row[x] >> 16), static_cast<unsigned char>(row[x] >> 8),
                   static_cast<unsigned char>(row[x]));
  }
  return image;
}

}  // namespace

std::vector<wxBitmap> StripCells(const gallery::Strip& strip, int cellWidth) {
  std::vector<wxBitmap> cells;
  if (!strip || cellWidth < 1) return cells;
  const wxImage image = ImageOf(*strip);
  // With a width of 100 and cells of 30, x takes 0, 30 and 60; at 90 the cell would end at 120, so
  // the loop stops.
  for (int x = 0; x + cellWidth <= image.GetWidth(); x += cellWidth)
    cells.emplace_back(image.GetSubImage(wxRect(x, 0, cellWidth, image.GetHeight())));
  return cells;
}
