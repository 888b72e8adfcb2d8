/*
 * Produces turned, mirrored or scaled pictures from an image's surface. RotateFlip copies each
 * pixel to the place Turn gives it in a new surface, which the image then adopts.
 * GetThumbnailImage leaves the image's pixels alone and draws them into a new Bitmap that the
 * caller owns.
 */
#include <cairo.h>

#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImageSurface.h"

namespace Gdiplus {

namespace {

// Where a pixel goes when the picture turns clockwise by quarter turns and
// then, with flipX, mirrors left to right; (width, height) is the source's size.
struct Turn {
  int quarters;
  bool flipX;
  int width, height;

  int TargetWidth() const { return quarters % 2 ? height : width; }
  int TargetHeight() const { return quarters % 2 ? width : height; }
  // The mirror comes after the turn and so uses the target's width. In a source 3 wide and 2 high,
  // one quarter turn takes (2, 0) to (1, 2) in a target 2 wide; flipX then makes it (0, 2).
  void Map(int x, int y, int* tx, int* ty) const {
    switch (quarters) {
      case 1:
        *tx = height - 1 - y, *ty = x;
        break;
      case 2:
        *tx = width - 1 - x, *ty = height - 1 - y;
        break;
      case 3:
        *tx = y, *ty = width - 1 - x;
        break;
      default:
        *tx = x, *ty = y;
    }
    if (flipX) *tx = TargetWidth() - 1 - *tx;
  }
};

}  // namespace

Status Image::RotateFlip(RotateFlipType type) {
  if (type < RotateNoneFlipNone || type > Rotate270FlipX) return SetStatus(InvalidParameter);
  if (!m_surface) return SetStatus(NotImplemented);
  if (IsLocked()) return SetStatus(WrongState);
  // The low two bits count quarter turns and the third asks for the mirror: Rotate90FlipX is 5,
  // giving one turn and a flip. Vertical flips are aliases of these eight values and need no case.
  const Turn turn{type & 3, (type & 4) != 0, int(m_width), int(m_height)};
  CairoSurfacePtr turned = NewImageSurface(turn.TargetWidth(), turn.TargetHeight());
  if (!turned) return SetStatus(OutOfMemory);
  cairo_surface_flush(m_surface.get());
  for (int y = 0; y < turn.height; ++y) {
    const uint32_t* row = SurfaceRow(m_surface.get(), y);
    for (int x = 0; x < turn.width; ++x) {
      int tx, ty;
      turn.Map(x, y, &tx, &ty);
      SurfaceRow(turned.get(), ty)[tx] = row[x];
    }
  }
  cairo_surface_mark_dirty(turned.get());
  // An odd number of quarter turns exchanges the axes, so 96 by 72 dpi becomes 72 by 96.
  if (turn.quarters % 2) std::swap(m_dpiX, m_dpiY);
  return AdoptSurface(std::move(turned));
}

// The picture drawn scaled into the new size with cairo's best filter.
Image* Image::GetThumbnailImage(UINT width, UINT height) const {
  if (!m_surface) {
    SetStatus(NotImplemented);
    return nullptr;
  }
  // Only two zeros together ask for the picture's own size; a single zero is passed on as it is.
  if (width == 0 && height == 0) {
    width = m_width;
    height = m_height;
  }
  auto thumbnail = std::make_unique<Bitmap>(INT(width), INT(height), PixelFormat32bppPARGB);
  cairo_surface_t* target = thumbnail->GetCairoSurface();
  if (!target) {
    SetStatus(thumbnail->GetLastStatus());
    return nullptr;
  }
  const CairoPtr cr(cairo_create(target));
  // The scale must precede the source, since cairo ties a source to the transformation in force
  // when it is set.
  cairo_scale(cr.get(), double(width) / m_width, double(height) / m_height);
  cairo_set_source_surface(cr.get(), m_surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BEST);
  // Repeating the border pixels keeps the filter from blending transparency into the thumbnail's
  // edges.
  cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr.get());
  return thumbnail.release();
}

}  // namespace Gdiplus
