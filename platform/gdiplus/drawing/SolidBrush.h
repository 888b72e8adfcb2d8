/*
 * Keeps one colour that callers read and replace and that every new pattern is made from. A
 * pattern already made keeps its old colour after SetColor, because cairo takes the components by
 * value.
 */
#pragma once
// One colour everywhere.
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Color.h"

namespace Gdiplus {

class SolidBrush final : public Brush {
 public:
  explicit SolidBrush(const Color& color) : Brush(BrushTypeSolidColor), m_color(color) {}

  Brush* Clone() const override { return new SolidBrush(*this); }
  Status GetColor(Color* color) const;
  Status SetColor(const Color& color) {
    m_color = color;
    return Ok;
  }
  const Color& GetColorValue() const { return m_color; }

  cairo_pattern_t* CreatePattern(const PaintContext& context) const override;

 private:
  Color m_color;
};

}  // namespace Gdiplus
