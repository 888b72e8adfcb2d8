/*
 * Fills one square per hatch style, all with the same foreground and the background
 * HatchBackground chooses for it. The loop index serves as both the cell and the style number.
 */
#include "model/render/gallery/HatchStrip.h"

#include "model/render/format/Paint.h"
#include "model/render/gallery/GalleryPaints.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace gallery {

Strip CreateHatchGalleryImage(Gdiplus::ARGB foreground) {
  Strip strip = NewStrip(kHatchCells, kHatchCell, kHatchCell);
  const auto g = StripGraphics(strip);
  const Gdiplus::Color fore(foreground);
  const Gdiplus::Color back = HatchBackground(fore);
  for (int style = 0; style < kHatchCells; ++style) {
    Paint hatch;
    hatch.SetHatch(style, DGColor(fore), DGColor(back));
    const float x = static_cast<float>(kHatchCell * style);
    // Moves the brush to the cell's left edge: style 3 is laid from x 120.
    const Gdiplus::Matrix shift(1, 0, 0, 1, x, 0);
    if (const auto brush = hatch.GetBrush(kHatchCell, kHatchCell, &shift))
      g->FillRectangle(brush.get(), x, 0.0f, static_cast<float>(kHatchCell), static_cast<float>(kHatchCell));
  }
  return strip;
}

}  // namespace gallery
