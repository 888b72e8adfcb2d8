#pragma once
// Colour changing along one direction: from the start colour on one line
// to the end colour on a parallel line, the lines running across the
// brush rectangle. Beyond them the run repeats (tile) or mirrors (the flip
// modes); clamping is not a mode of this brush.
//
// With an angle, the run goes in that direction (degrees clockwise from
// the x axis) from the rectangle's corner that comes first that way to the
// corner that comes last. A scalable angle is taken in the unit square and
// stretched with the rectangle, so 45 degrees then runs corner to corner.
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/drawing/GradientBrush.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

class LinearGradientBrush final : public GradientBrush {
 public:
  LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1, const Color& color2);
  LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1, const Color& color2);
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
  LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, REAL angle,
                      bool isAngleScalable = false);
  LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, REAL angle,
                      bool isAngleScalable = false);

  Brush* Clone() const override { return new LinearGradientBrush(*this); }

  Status SetLinearColors(const Color& color1, const Color& color2);
  Status GetLinearColors(Color* colors) const;
  Status GetRectangle(RectF* rect) const;
  Status GetRectangle(Rect* rect) const;

  // WrapModeClamp is refused.
  Status SetWrapMode(WrapMode wrapMode);
  WrapMode GetWrapMode() const { return m_wrapMode; }

  cairo_pattern_t* CreatePattern(const PaintContext& context) const override;

 private:
  void InitAngle(const RectF& rect, REAL angle, bool isAngleScalable);

  RectF m_rect;
  Color m_colors[2];
  // Maps the run's own space, where it goes from x = 0 to x = 1, into the
  // brush's space; singular when the brush was given no extent.
  cairo_matrix_t m_run;
  WrapMode m_wrapMode = WrapModeTile;
};

}  // namespace Gdiplus
