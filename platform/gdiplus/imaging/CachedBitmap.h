#pragma once
// A bitmap's pixels copied once into the form the target of a graphics
// object draws fastest, for pictures drawn again and again unscaled
// (Graphics::DrawCachedBitmap). Later changes to the bitmap do not reach it.
#include <cairo.h>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/LastStatus.h"

namespace Gdiplus {

class Bitmap;
class Graphics;

class CachedBitmap : public LastStatus {
 public:
  // InvalidParameter for a null bitmap or graphics, or a bitmap without pixels.
  CachedBitmap(Bitmap* bitmap, Graphics* graphics);
  CachedBitmap(const CachedBitmap&) = delete;
  CachedBitmap& operator=(const CachedBitmap&) = delete;

  cairo_surface_t* Surface() const { return m_surface.get(); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  CairoSurfacePtr m_surface;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace Gdiplus
