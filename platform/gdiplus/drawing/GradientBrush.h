/*
 * Forwards the shaping calls to one GradientBlend and passes each result through SetStatus, so the
 * checks and the rule that factors and presets exclude each other live there. The gamma flag is
 * kept apart from the blend.
 */
#pragma once
// What the two gradient brushes share: a transform, the blend factors or
// preset colours that shape the run, and gamma-corrected mixing.
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/GradientBlend.h"
#include "platform/gdiplus/geometry/Transformable.h"

namespace Gdiplus {

class GradientBrush : public Transformable<Brush> {
 public:
  Status SetBlend(const REAL* factors, const REAL* positions, INT count) {
    return SetStatus(m_blend.SetBlend(factors, positions, count));
  }
  // At most one of this and GetInterpolationColorCount is above 0, which tells a caller which
  // getter will answer.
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
  // Cannot fail, and does not go through SetStatus.
  Status SetGammaCorrection(bool useGammaCorrection) {
    m_gamma = useGammaCorrection;
    return Ok;
  }
  bool GetGammaCorrection() const { return m_gamma; }

 protected:
  using Transformable::Transformable;

  // Starts as a straight run, factor 0 at position 0 to factor 1 at position 1.
  GradientBlend m_blend;
  // Changing the blend or the preset colours leaves this as it was.
  bool m_gamma = false;
};

}  // namespace Gdiplus
