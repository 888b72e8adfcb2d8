/*
 * Gives out the brush's one colour, either copied to the caller or as a new cairo pattern whose
 * channels are scaled from 0..255 to 0..1.
 */
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace Gdiplus {

Status SolidBrush::GetColor(Color* color) const {
  if (color == nullptr) return SetStatus(InvalidParameter);
  *color = m_color;
  return Ok;
}

cairo_pattern_t* SolidBrush::CreatePattern(const PaintContext&) const {
  return cairo_pattern_create_rgba(m_color.GetR() / 255.0, m_color.GetG() / 255.0, m_color.GetB() / 255.0,
                                   m_color.GetA() / 255.0);
}

}  // namespace Gdiplus
