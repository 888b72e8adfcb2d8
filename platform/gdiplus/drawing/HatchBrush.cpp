/*
 * Turns a hatch style and two colours into a repeating cairo pattern. CreatePattern paints the
 * style's bits into a small surface and sets a matrix that cancels the drawing's transform. An
 * invalid style is noted in the constructor and yields no pattern later.
 */
#include "platform/gdiplus/drawing/HatchBrush.h"

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/HatchPatterns.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {
namespace {

bool ValidStyle(HatchStyle style) { return style >= HatchStyleMin && style <= HatchStyleMax; }

}  // namespace

HatchBrush::HatchBrush(HatchStyle hatchStyle, const Color& foreColor, const Color& backColor)
    : Brush(BrushTypeHatchFill), m_style(hatchStyle), m_fore(foreColor), m_back(backColor) {
  if (!ValidStyle(hatchStyle)) SetStatus(InvalidParameter);
}

Status HatchBrush::GetForegroundColor(Color* color) const {
  if (color == nullptr) return SetStatus(InvalidParameter);
  *color = m_fore;
  return Ok;
}

Status HatchBrush::GetBackgroundColor(Color* color) const {
  if (color == nullptr) return SetStatus(InvalidParameter);
  *color = m_back;
  return Ok;
}

cairo_pattern_t* HatchBrush::CreatePattern(const PaintContext& context) const {
  if (!ValidStyle(m_style)) return nullptr;
  const CairoSurfacePtr cell(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
  // Cairo reports failure through an error surface, not a null pointer, so the status must be
  // tested before the data is touched.
  if (cairo_surface_status(cell.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  const HatchCell bits = HatchPattern(m_style);
  // ARGB32 surfaces hold colours already multiplied by their alpha.
  const uint32_t fore = PixelConverter::Premultiply(m_fore.GetValue());
  const uint32_t back = PixelConverter::Premultiply(m_back.GetValue());
  unsigned char* data = cairo_image_surface_get_data(cell.get());
  const int stride = cairo_image_surface_get_stride(cell.get());
  for (int row = 0; row < 8; ++row) {
    auto* pixels = reinterpret_cast<uint32_t*>(data + row * stride);
    // The top bit is the leftmost pixel: a row of 0x88 paints columns 0 and 4 in the fore colour.
    for (int column = 0; column < 8; ++column) pixels[column] = (bits[row] & (0x80 >> column)) ? fore : back;
  }
  // Cairo must be told about pixels written directly, or it may use stale contents.
  cairo_surface_mark_dirty(cell.get());

  // The pattern keeps its own reference, so the cell outlives the local pointer.
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell.get());
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  // User space to device pixels, then to the cell that starts at the origin.
  cairo_matrix_t shift;
  // With originX 3, device column 3 reads cell column 0.
  cairo_matrix_init_translate(&shift, -context.originX, -context.originY);
  const cairo_matrix_t toCell = Then(context.userToDevice, shift);
  cairo_pattern_set_matrix(pattern, &toCell);
  return pattern;
}

}  // namespace Gdiplus
