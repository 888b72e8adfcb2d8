/*
 * Draws a metafile into a new ARGB bitmap, shrinking it first if its longer side exceeds the
 * limit.
 */
#include "model/render/imaging/MetafilePicture.h"

#include <algorithm>

#include "platform/gdiplus/drawing/Graphics.h"

namespace MetafilePicture {

std::unique_ptr<Gdiplus::Bitmap> Render(Gdiplus::Metafile& metafile) {
  float width = static_cast<float>(metafile.GetWidth()), height = static_cast<float>(metafile.GetHeight());
  const float larger = std::max(width, height);
  if (larger > kLargestSide) {
    width *= kLargestSide / larger;
    height *= kLargestSide / larger;
  }
  // Tested after scaling: 40960 x 5 shrinks to 4096 x 0.5 and gives null. The negated form also
  // rejects NaN.
  if (!(width >= 1 && height >= 1)) return nullptr;
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(static_cast<int>(width), static_cast<int>(height),
                                                  Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(bitmap.get());
  // The sides are cut to whole pixels as for the bitmap, so the drawing fills it exactly.
  g.DrawImage(&metafile, Gdiplus::RectF(0, 0, static_cast<float>(static_cast<int>(width)),
                                        static_cast<float>(static_cast<int>(height))));
  return bitmap;
}

}  // namespace MetafilePicture
