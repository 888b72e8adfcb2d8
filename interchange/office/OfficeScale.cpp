#include "interchange/office/OfficeScale.h"

#include <cmath>
#include <limits>

#include "interchange/office/DrawingMLNodes.h"

namespace OfficeScale {

std::optional<int> EmuPerPixel(float scale) {
  constexpr float kMostPercent = static_cast<float>(std::numeric_limits<int>::max() / 100 - 1);
  // The percentage is taken in single precision, as the scale is.
  const float percent = scale * 100;
  const long long rounded = DrawingMLNodes::Whole(percent, DrawingMLNodes::kIntLimit);
  if (rounded < 1 || !(percent < kMostPercent)) return std::nullopt;
  return static_cast<int>(rounded) * 100;
}

long long ScaledInset(long long emu, float scale) { return std::llround(static_cast<double>(emu) * scale); }

}  // namespace OfficeScale
