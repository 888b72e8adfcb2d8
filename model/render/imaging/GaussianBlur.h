#pragma once
// Soft edges for shadows and previews: a picture grows a transparent margin
// as wide as the radius and is blurred into it with the integer Stack Blur
// (an approximation of a Gaussian blur whose cost per pixel does not depend
// on the radius). Each line is walked once with a running, triangle-weighted
// sum over a stack of 2r + 1 pixels; dividing by the total weight (r + 1)²
// is a multiplication and a shift from the published tables.
#include <array>
#include <cstdint>

#include "platform/gdiplus/imaging/Bitmap.h"

class GaussianBlur {
 public:
  static constexpr unsigned MaxRadius = 254;

  // A new 32-bit ARGB bitmap of the source's size plus twice the radius on
  // each axis, holding the source at (radius, radius) over transparent
  // white, blurred with the radius (limited to MaxRadius). A null source
  // leaves the result as it was.
  static void BlurBitmap(Gdiplus::Bitmap* source, unsigned radius, Gdiplus::Bitmap** result);

  // Blurs rows, then columns, of 32-bit pixels in place, each of the four
  // byte channels alike; rows are stride bytes apart.
  static void StackBlur(uint8_t* pixels, int width, int height, int stride, unsigned radius);

  // For radius r, (sum × mul[r]) >> shr[r] approximates sum / (r + 1)².
  static const std::array<uint16_t, MaxRadius + 1> g_gus_blur_mul;
  static const std::array<uint8_t, MaxRadius + 1> g_gus_blur_shr;
};
