#pragma once
// A format's font size, in points, as the control's size in twips: the
// sign only says em or cell, and a damaged file's size is cut to the
// largest font the control shows rather than overflow.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace TextSize {

inline constexpr int64_t kMostFontPoints = 1638;

inline int32_t FontTwips(int64_t points) {
  return static_cast<int32_t>(std::min(std::abs(points), kMostFontPoints) * 20);
}

}  // namespace TextSize
