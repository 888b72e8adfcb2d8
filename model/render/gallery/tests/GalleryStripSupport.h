#pragma once
// What the gallery strip tests share: the shipped theme libraries beside
// the test program, and pixels of a strip read as ARGB values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/render/ThemeColors.h"
#include "model/render/gallery/GalleryStrip.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"

namespace gallery_test {

// Reads a shipped library from the Config folder beside the test program;
// the colour pool the first colour file fills is emptied again so that
// other tests start without one.
template <typename Library>
void LoadShipped(Library& library, const char* file) {
  const std::filesystem::path path = Platform::ProgramFolder() / "Config" / file;
  ASSERT_TRUE(library.Parse(Platform::WideFromPath(path))) << path;
  ThemeColors::vecColorPool.clear();
}

inline Gdiplus::ARGB PixelAt(const gallery::Strip& strip, int x, int y) {
  Gdiplus::Color color;
  strip->GetPixel(x, y, &color);
  return color.GetValue();
}

// True when every pixel of the rectangle is opaque white.
inline bool AllWhite(const gallery::Strip& strip, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if (PixelAt(strip, x, y) != 0xFFFFFFFF) return false;
  return true;
}

// True when both strips have the same size and pixels.
inline bool SamePixels(const gallery::Strip& a, const gallery::Strip& b) {
  if (a->GetWidth() != b->GetWidth() || a->GetHeight() != b->GetHeight()) return false;
  for (unsigned y = 0; y < a->GetHeight(); ++y)
    for (unsigned x = 0; x < a->GetWidth(); ++x)
      if (PixelAt(a, static_cast<int>(x), static_cast<int>(y)) != PixelAt(b, static_cast<int>(x), static_cast<int>(y)))
        return false;
  return true;
}

}  // namespace gallery_test
