/*
 * Draws one rounded swatch per gradient item, taking each paint from GradientGalleryPaint so that
 * cell and item numbers agree. An item without a paint would leave its cell white.
 */
#include "model/render/gallery/GradientStrip.h"

#include "model/render/ShapeFormat.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/GalleryPaints.h"
#include "model/render/gallery/RoundRectPath.h"

namespace gallery {
namespace {

void FillCell(Gdiplus::Graphics& g, int cell, const Paint& paint) {
  const float x = static_cast<float>(kGradientCell * cell);
  const auto path = CreateRoundRectPath(kGradientCell * cell, 0, kGradientCell * cell + 39, 39);
  ShapeFormat format;
  format.m_fill = paint;
  format.m_line.m_paint.SetNone();
  // The brush box moves with the cell, so cell 2 starts its gradient at x 80. The pen box can stay
  // at the origin because the line has no paint.
  DrawFormattedPath(g, *path, format, {kGradientCell, kGradientCell, x, 0}, {kGradientCell, kGradientCell});
}

}  // namespace

Strip CreateGradientGalleryImage(const Paint& paint, const ThemeColor* scheme) {
  Strip strip = NewStrip(kGradientCells, kGradientCell, kGradientCell);
  const auto g = StripGraphics(strip);
  for (int cell = 0; cell < kGradientCells; ++cell)
    if (const auto item = GradientGalleryPaint(paint, scheme, cell)) FillCell(*g, cell, *item);
  return strip;
}

}  // namespace gallery
