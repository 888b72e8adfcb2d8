/*
 * Turns a picture into a cairo pattern that repeats, mirrors or ends at its edges, as the wrap
 * mode asks. A flip along one axis goes through a doubled tile that is then repeated; the other
 * modes set the extend on the picture itself. The caller owns the pattern and must expect null
 * when the tile could not be made.
 */
#include "platform/gdiplus/WrapPattern.h"

namespace Gdiplus {
namespace {

// cairo mirrors in both directions at once only, so a picture mirrored in
// one direction is made into a tile of itself and its mirror image.
cairo_surface_t* MirroredTile(cairo_surface_t* picture, bool acrossX) {
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  cairo_surface_t* tile =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, acrossX ? 2 * width : width, acrossX ? height : 2 * height);
  cairo_t* cr = cairo_create(tile);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  if (acrossX) {
    // Maps x to 2 * width - x. With width 10, column edge 0 lands on 20 and edge 10 stays on 10,
    // so the mirror image fills the right half.
    cairo_matrix_t mirror = {-1, 0, 0, 1, 2.0 * width, 0};
    cairo_transform(cr, &mirror);
  } else {
    cairo_matrix_t mirror = {1, 0, 0, -1, 0, 2.0 * height};
    cairo_transform(cr, &mirror);
  }
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // A failed creation yields a surface in an error state, not null, and drawing on it does
  // nothing, so the check can wait until here.
  if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(tile);
    return nullptr;
  }
  return tile;
}

}  // namespace

cairo_pattern_t* CreateWrapPattern(cairo_surface_t* picture, WrapMode mode) {
  if (mode == WrapModeTileFlipX || mode == WrapModeTileFlipY) {
    cairo_surface_t* tile = MirroredTile(picture, mode == WrapModeTileFlipX);
    if (tile == nullptr) return nullptr;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference, which keeps the tile alive.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
  switch (mode) {
    case WrapModeTile: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT); break;
    case WrapModeTileFlipXY: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT); break;
    default: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE); break;
  }
  return pattern;
}

}  // namespace Gdiplus
