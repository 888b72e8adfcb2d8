/*
 * Copies an image, or an area of it, into a tile of the brush's own and makes patterns from that
 * tile. All constructors end in Init, which sets m_tile only once the pixels are copied and
 * adjusted; on failure it stays empty, and GetImage and CreatePattern return null. Clones share
 * the tile, so its pixels must not change afterwards.
 */
#include "platform/gdiplus/drawing/TextureBrush.h"

#include <cmath>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/WrapPattern.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"
#include "platform/gdiplus/imaging/ImageSurface.h"

namespace Gdiplus {

TextureBrush::TextureBrush(Image* image, WrapMode wrapMode) : Transformable(BrushTypeTextureFill) {
  Init(image, nullptr, nullptr);
  SetWrapMode(wrapMode);
}

TextureBrush::TextureBrush(Image* image, WrapMode wrapMode, const RectF& dstRect)
    : Transformable(BrushTypeTextureFill) {
  Init(image, &dstRect, nullptr);
  SetWrapMode(wrapMode);
}

TextureBrush::TextureBrush(Image* image, WrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth, REAL dstHeight)
    : TextureBrush(image, wrapMode, RectF(dstX, dstY, dstWidth, dstHeight)) {}

TextureBrush::TextureBrush(Image* image, const RectF& dstRect, const ImageAttributes* imageAttributes)
    : Transformable(BrushTypeTextureFill) {
  Init(image, &dstRect, imageAttributes);
  if (imageAttributes != nullptr) SetWrapMode(imageAttributes->GetWrapMode());
}

TextureBrush::TextureBrush(Image* image, const Rect& dstRect, const ImageAttributes* imageAttributes)
    : TextureBrush(image,
                   RectF(static_cast<REAL>(dstRect.X), static_cast<REAL>(dstRect.Y), static_cast<REAL>(dstRect.Width),
                         static_cast<REAL>(dstRect.Height)),
                   imageAttributes) {}

// The area is taken in whole pixels and must lie within the picture.
void TextureBrush::Init(Image* image, const RectF* area, const ImageAttributes* attributes) {
  cairo_surface_t* pixels = image ? image->GetCairoSurface() : nullptr;
  if (pixels == nullptr) {
    SetStatus(InvalidParameter);
    return;
  }
  const int width = static_cast<int>(image->GetWidth()), height = static_cast<int>(image->GetHeight());
  int left = 0, top = 0, right = width, bottom = height;
  if (area != nullptr) {
    // Checked before rounding, since lround has no defined result for NaN or infinity.
    if (!std::isfinite(area->X) || !std::isfinite(area->Y) || !std::isfinite(area->Width) ||
        !std::isfinite(area->Height)) {
      SetStatus(InvalidParameter);
      return;
    }
    // The edges are rounded, not the size, so areas that share an edge still meet: X 0.6 with
    // width 1.8 gives left 1 and right 2, one pixel wide.
    left = static_cast<int>(std::lround(area->X));
    top = static_cast<int>(std::lround(area->Y));
    right = static_cast<int>(std::lround(area->GetRight()));
    bottom = static_cast<int>(std::lround(area->GetBottom()));
  }
  // Also refuses an area that rounds to nothing, such as X 0 with width 0.4.
  if (left < 0 || top < 0 || right > width || bottom > height || right <= left || bottom <= top) {
    SetStatus(OutOfMemory);
    return;
  }
  CairoSurfacePtr tile = NewImageSurface(right - left, bottom - top);
  if (!tile) {
    SetStatus(OutOfMemory);
    return;
  }
  {
    const CairoPtr cr(cairo_create(tile.get()));
    // The source operator copies colour and alpha as they are instead of blending them over the
    // tile.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    // The negative offset brings the area's corner to the tile's origin: with left 5, picture
    // column 5 lands in tile column 0.
    cairo_set_source_surface(cr.get(), pixels, -left, -top);
    cairo_paint(cr.get());
  }
  // Adjusts the copy, so the caller's image keeps its colours.
  if (attributes != nullptr) attributes->Apply(tile.get(), ColorAdjustTypeBrush);
  m_tile = std::move(tile);
}

Status TextureBrush::SetWrapMode(WrapMode wrapMode) {
  // A refused mode leaves the previous one in force, which is WrapModeTile in a new brush.
  if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp) return SetStatus(InvalidParameter);
  m_wrapMode = wrapMode;
  return Ok;
}

Image* TextureBrush::GetImage() const {
  if (!m_tile) return nullptr;
  cairo_surface_t* tile = m_tile.get();
  return new Bitmap(cairo_image_surface_get_width(tile), cairo_image_surface_get_height(tile),
                    cairo_image_surface_get_stride(tile), PixelFormat32bppPARGB, cairo_image_surface_get_data(tile));
}

cairo_pattern_t* TextureBrush::CreatePattern(const PaintContext&) const {
  if (!m_tile) return nullptr;
  // The smart pointer frees the pattern if placing it fails; release() passes ownership to the
  // caller on success.
  CairoPatternPtr pattern(CreateWrapPattern(m_tile.get(), m_wrapMode));
  if (pattern && !PlacePattern(pattern.get(), ToCairo(m_transform))) return nullptr;
  return pattern.release();
}

}  // namespace Gdiplus
