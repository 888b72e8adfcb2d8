#pragma once
// A repeating 8 by 8 pattern of a fore and a back colour. The pattern
// stays fixed to device pixels (it neither turns nor scales with the
// drawing) and starts at the graphics object's rendering origin.
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Color.h"

namespace Gdiplus {

class HatchBrush final : public Brush {
 public:
  // A style outside HatchStyleMin..HatchStyleMax reports InvalidParameter
  // and paints nothing.
  HatchBrush(HatchStyle hatchStyle, const Color& foreColor, const Color& backColor = Color());

  Brush* Clone() const override { return new HatchBrush(*this); }
  HatchStyle GetHatchStyle() const { return m_style; }
  Status GetForegroundColor(Color* color) const;
  Status GetBackgroundColor(Color* color) const;

  cairo_pattern_t* CreatePattern(const PaintContext& context) const override;

 private:
  HatchStyle m_style;
  Color m_fore;
  Color m_back;
};

}  // namespace Gdiplus
