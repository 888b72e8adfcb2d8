#include "model/core/PictureSize.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any side a picture may have, and still exact as an integer,
// so that the limit below keeps the picture's proportions.
constexpr double kLongestSide = 1e15;

}  // namespace

bool PictureSize::Compute(const Gdiplus::RectF& outline, bool halfPixel) {
  if (!(scaleX > 0) || !(scaleY > 0)) return false;
  const double extra = halfPixel ? 0.5 : 0;
  const double w = std::round(double(outline.Width) * scaleX + extra);
  const double h = std::round(double(outline.Height) * scaleY + extra);
  if (!(w >= 1 && h >= 1) || !std::isfinite(w) || !std::isfinite(h)) return false;
  const auto W = static_cast<long long>(std::fmin(w, kLongestSide));
  const auto H = static_cast<long long>(std::fmin(h, kLongestSide));
  if (W > H && W > kMaxSide) {
    height = std::max(1, static_cast<int>(H * kMaxSide / W));
    width = kMaxSide;
    scaleX = kMaxSide / outline.Width;
    scaleY = height / outline.Height;
  } else if (H >= W && H > kMaxSide) {
    width = std::max(1, static_cast<int>(W * kMaxSide / H));
    height = kMaxSide;
    scaleX = width / outline.Width;
    scaleY = kMaxSide / outline.Height;
  } else {
    width = static_cast<int>(W);
    height = static_cast<int>(H);
  }
  return true;
}
