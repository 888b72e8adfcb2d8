/*
 * Turns a picture into a cairo pattern by choosing how it extends past its edges. Tiling, flipping
 * both ways and clamping map directly to cairo's modes, while a flip along one axis first builds a
 * doubled tile and then repeats that.
 */
#include "platform/gdiplus/drawing/WrapPattern.h"

#include "platform/gdiplus/CHandles.h"

namespace Gdiplus {
namespace {

// cairo mirrors in both directions at once only, so a picture mirrored in
// one direction is made into a tile of itself and its mirror image.
CairoSurfacePtr MirroredTile(cairo_surface_t* picture, bool acrossX) {
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  CairoSurfacePtr tile(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, acrossX ? 2 * width : width, acrossX ? height : 2 * height));
  const CairoPtr cr(cairo_create(tile.get()));
  cairo_set_source_surface(cr.get(), picture, 0, 0);
  cairo_paint(cr.get());
  if (acrossX) {
    // Maps x to 2 * width - x: with width 4, column 0 lands in column 7 and column 3 in column 4,
    // beside its original at the seam.
    cairo_matrix_t mirror = {-1, 0, 0, 1, 2.0 * width, 0};
    cairo_transform(cr.get(), &mirror);
  } else {
    cairo_matrix_t mirror = {1, 0, 0, -1, 0, 2.0 * height};
    cairo_transform(cr.get(), &mirror);
  }
  // Set again because cairo fixes a source to the matrix in force when it is set; the earlier one
  // would paint unmirrored.
  cairo_set_source_surface(cr.get(), picture, 0, 0);
  cairo_paint(cr.get());
  // cairo reports a failed allocation through the surface's status, not a null pointer.
  if (cairo_surface_status(tile.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return tile;
}

}  // namespace

cairo_pattern_t* CreateWrapPattern(cairo_surface_t* picture, WrapMode mode) {
  if (mode == WrapModeTileFlipX || mode == WrapModeTileFlipY) {
    const CairoSurfacePtr tile = MirroredTile(picture, mode == WrapModeTileFlipX);
    if (!tile) return nullptr;
    // The pattern holds its own reference to the tile, which therefore outlives the local pointer.
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile.get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
  switch (mode) {
    case WrapModeTile:
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
      break;
    case WrapModeTileFlipXY:
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT);
      break;
    default:
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
      break;
  }
  return pattern;
}

}  // namespace Gdiplus
