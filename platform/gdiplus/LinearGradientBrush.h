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
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/Color.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/GradientBlend.h"
#include "platform/gdiplus/ImagingTypes.h"
#include "platform/gdiplus/Transformable.h"

namespace Gdiplus {

class LinearGradientBrush final : public Transformable<Brush> {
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

  Status SetBlend(const REAL* factors, const REAL* positions, INT count) {
    return SetStatus(m_blend.SetBlend(factors, positions, count));
  }
  INT GetBlendCount() const { return m_blend.GetBlendCount(); }
  Status GetBlend(REAL* factors, REAL* positions, INT count) const {
    return SetStatus(m_blend.GetBlend(factors, positions, count));
  }
  Status SetInterpolationColors(const Color* colors, const REAL* positions, INT count) {
    return SetStatus(m_blend.SetPresetColors(colors, positions, count));
  }
  INT GetInterpolationColorCount() const { return m_blend.GetPresetCount(); }
  Status GetInterpolationColors(Color* colors, REAL* positions, INT count) const {
    return SetStatus(m_blend.GetPresetColors(colors, positions, count));
  }
  Status SetBlendBellShape(REAL focus, REAL scale = 1) { return SetStatus(m_blend.SetBellShape(focus, scale)); }
  Status SetBlendTriangularShape(REAL focus, REAL scale = 1) {
    return SetStatus(m_blend.SetTriangularShape(focus, scale));
  }

  Status SetGammaCorrection(bool useGammaCorrection) {
    m_gamma = useGammaCorrection;
    return Ok;
  }
  bool GetGammaCorrection() const { return m_gamma; }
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
  GradientBlend m_blend;
  bool m_gamma = false;
  WrapMode m_wrapMode = WrapModeTile;
};

}  // namespace Gdiplus
