#pragma once
// A picture (or an area of it) repeated over the plane from the origin of
// the brush's space, one picture pixel to a unit, as its wrap mode says:
// tiled, mirrored on every other tile, or once only (clamp). The brush
// keeps its own copy of the pixels, with any image attributes applied.
#include <cairo.h>

#include <memory>

#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/geometry/Transformable.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

class Image;
class ImageAttributes;

class TextureBrush final : public Transformable<Brush> {
 public:
  explicit TextureBrush(Image* image, WrapMode wrapMode = WrapModeTile);
  // `dstRect` is the area of the picture the brush takes, in its pixels.
  TextureBrush(Image* image, WrapMode wrapMode, const RectF& dstRect);
  TextureBrush(Image* image, WrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth, REAL dstHeight);
  TextureBrush(Image* image, const RectF& dstRect, const ImageAttributes* imageAttributes = nullptr);
  TextureBrush(Image* image, const Rect& dstRect, const ImageAttributes* imageAttributes = nullptr);

  Brush* Clone() const override { return new TextureBrush(*this); }
  Status SetWrapMode(WrapMode wrapMode);
  WrapMode GetWrapMode() const { return m_wrapMode; }
  // A new bitmap of the brush's pixels, owned by the caller; null when the
  // brush has none.
  Image* GetImage() const;

  cairo_pattern_t* CreatePattern(const PaintContext& context) const override;

 private:
  void Init(Image* image, const RectF* area, const ImageAttributes* attributes);

  std::shared_ptr<cairo_surface_t> m_tile;  // never written once made
  WrapMode m_wrapMode = WrapModeTile;
};

}  // namespace Gdiplus
