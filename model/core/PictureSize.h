#pragma once
// The pixel size of a picture of an outline at a scale: each side the
// scaled length rounded half away from zero (after half a pixel more when
// asked), and no side longer than kMaxSide, the scales shrunk to match.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

struct PictureSize {
  static constexpr int kMaxSide = 10922;

  // False (nothing set) when the outline or the scales give no picture:
  // a scale or a side that is not positive or not finite.
  bool Compute(const Gdiplus::RectF& outline, bool halfPixel);

  float scaleX = 1;
  float scaleY = 1;
  int width = 0;
  int height = 0;
};
