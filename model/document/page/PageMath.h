#pragma once
// Small number rules shared by the page's members.
#include <cmath>

namespace PageMath {

// Positive and finite: a size or factor that may divide and scale.
inline bool IsUsable(float value) { return value > 0 && std::isfinite(value); }

}  // namespace PageMath
