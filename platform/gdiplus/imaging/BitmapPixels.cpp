/*
 * Reads and writes single pixels, converting between the caller's colour and the surface's stored
 * form through the bitmap's format and palette. Points outside the picture and calls made during a
 * lock are refused, with bad arguments reported first.
 */
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImageSurface.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
  if (!color || !m_surface || x < 0 || y < 0 || x >= INT(m_width) || y >= INT(m_height))
    return SetStatus(InvalidParameter);
  if (m_lock) return SetStatus(WrongState);
  cairo_surface_flush(m_surface.get());
  color->SetValue(PixelConverter(m_pixelFormat, m_palette).Reported(SurfaceRow(m_surface.get(), y)[x]));
  return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
  if (!m_surface || x < 0 || y < 0 || x >= INT(m_width) || y >= INT(m_height)) return SetStatus(InvalidParameter);
  if (m_lock) return SetStatus(WrongState);
  cairo_surface_flush(m_surface.get());
  SurfaceRow(m_surface.get(), y)[x] = PixelConverter(m_pixelFormat, m_palette).Stored(color.GetValue());
  // Only the one changed pixel is marked, so cairo can leave the rest alone.
  cairo_surface_mark_dirty_rectangle(m_surface.get(), x, y, 1, 1);
  return Ok;
}

}  // namespace Gdiplus
