#pragma once
// Small number rules shared by the page's members.
#include <cmath>

#include "model/document/support/DGUnits.h"

namespace PageMath {

// Positive and finite: a size or factor that may divide and scale.
inline bool IsUsable(float value) { return value > 0 && std::isfinite(value); }

// Pixel rounding of the view: half away from zero.
inline int RoundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

// Yards, feet and inches: 1:48 floor-plan scales and 8-tick grid tiles.
inline bool IsImperial(int unit) { return unit == DGUnit_YD || unit == DGUnit_FT || unit == DGUnit_IN; }

}  // namespace PageMath
