#pragma once
// Channel arithmetic shared by the colour functions: rounding half away from
// zero, truncation toward zero, and limiting to a channel's 0..255. Values
// far out of range or not numbers end at the nearest limit (0 for NaN) rather
// than overflow the conversion.
#include <cmath>

namespace ColorChannel {

inline double RoundHalfAway(double value) { return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5); }

inline unsigned char Limit(double value) {
  if (!(value > 0)) return 0;
  return value >= 255 ? 255 : static_cast<unsigned char>(value);
}

inline unsigned char Rounded(double value) { return Limit(RoundHalfAway(value)); }
inline unsigned char Truncated(double value) { return Limit(std::trunc(value)); }

}  // namespace ColorChannel
