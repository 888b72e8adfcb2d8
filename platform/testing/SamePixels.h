#pragma once
// Whether two bitmaps have the same size and every pixel the same colour,
// exactly; a failure names the first pixel that differs.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/gdiplus/imaging/Bitmap.h"

inline ::testing::AssertionResult SamePixels(Gdiplus::Bitmap& expected, Gdiplus::Bitmap& actual) {
  if (actual.GetWidth() != expected.GetWidth() || actual.GetHeight() != expected.GetHeight())
    return ::testing::AssertionFailure() << actual.GetWidth() << " x " << actual.GetHeight() << " pixels for "
                                         << expected.GetWidth() << " x " << expected.GetHeight();
  for (int y = 0; y < int(expected.GetHeight()); ++y)
    for (int x = 0; x < int(expected.GetWidth()); ++x) {
      Gdiplus::Color want, got;
      expected.GetPixel(x, y, &want);
      actual.GetPixel(x, y, &got);
      if (want.GetValue() != got.GetValue()) {
        std::ostringstream colours;
        colours << std::hex << got.GetValue() << " for " << want.GetValue();
        return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " is " << colours.str();
      }
    }
  return ::testing::AssertionSuccess();
}
