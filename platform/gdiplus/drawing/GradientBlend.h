#pragma once
// How a gradient runs from its start colour (position 0) to its end colour
// (position 1): either blend factors (the share of the end colour at each
// position) or preset colours that replace both ends. Setting one clears
// the other. Gamma correction mixes colours in linear light (gamma 2.2)
// rather than in their stored values; cairo interpolates stored values
// only, so corrected gradients carry extra stops between the given ones.
#include <vector>

#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/drawing/Color.h"

namespace Gdiplus {

class GradientBlend {
 public:
  // Positions ascend from exactly 0 to exactly 1; factors and positions
  // are finite. At least two entries.
  Status SetBlend(const REAL* factors, const REAL* positions, INT count);
  // 0 while preset colours are in effect.
  INT GetBlendCount() const { return HasPresets() ? 0 : static_cast<INT>(m_positions.size()); }
  Status GetBlend(REAL* factors, REAL* positions, INT count) const;
  Status SetPresetColors(const Color* colors, const REAL* positions, INT count);
  INT GetPresetCount() const { return static_cast<INT>(m_presets.size()); }
  Status GetPresetColors(Color* colors, REAL* positions, INT count) const;
  // A bell (a smooth rise and fall) or a triangle whose peak `scale` lies
  // at `focus`.
  Status SetBellShape(REAL focus, REAL scale);
  Status SetTriangularShape(REAL focus, REAL scale);

  // The colour stops of the whole run (a colour between two stops is the
  // straight mix of theirs); a position given twice is a sharp step.
  struct Stop {
    REAL position;
    Color color;
  };
  std::vector<Stop> Stops(const Color& start, const Color& end, bool gamma) const;
  // The share of the end colour at a position (blend factors only).
  REAL FactorAt(REAL position) const;
  bool HasPresets() const { return !m_presets.empty(); }

 private:
  std::vector<REAL> m_positions{0, 1};
  std::vector<REAL> m_factors{0, 1};
  std::vector<Color> m_presets;  // with m_positions when not empty
};

// The straight mix a + (b - a) * share of each channel, in linear light
// with gamma.
Color MixColors(const Color& a, const Color& b, double share, bool gamma);

}  // namespace Gdiplus
