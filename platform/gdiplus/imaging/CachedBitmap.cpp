/*
 * Paints a bitmap's surface once into a new surface made similar to the graphics' target; rejected
 * input leaves no surface and a 0 by 0 size.
 */
#include "platform/gdiplus/imaging/CachedBitmap.h"

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace Gdiplus {

CachedBitmap::CachedBitmap(Bitmap* bitmap, Graphics* graphics) {
  cairo_surface_t* pixels = bitmap ? bitmap->GetCairoSurface() : nullptr;
  if (pixels == nullptr || graphics == nullptr || graphics->GetCairoContext() == nullptr) {
    SetStatus(InvalidParameter);
    return;
  }
  m_width = static_cast<int>(bitmap->GetWidth());
  m_height = static_cast<int>(bitmap->GetHeight());
  m_surface.reset(cairo_surface_create_similar(cairo_get_target(graphics->GetCairoContext()), CAIRO_CONTENT_COLOR_ALPHA,
                                               m_width, m_height));
  {
    const CairoPtr cr(cairo_create(m_surface.get()));
    // SOURCE replaces the new surface's pixels, alpha included, instead of blending with them.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr.get(), pixels, 0, 0);
    cairo_paint(cr.get());
  }
  // cairo hands back an error surface rather than null, so this check also covers a failed
  // creation.
  if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) SetStatus(OutOfMemory);
}

}  // namespace Gdiplus
