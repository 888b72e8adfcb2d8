#pragma once
// Two pictures of one drawing compared pixel by pixel, where one went
// through metafile records and the other was drawn directly.
//
// Records store coordinates in whole or sixteenth units and the player
// outlines pen-less polygons by half a pixel so that neighbours leave no
// seam; so edges may move by up to a pixel, which blends an edge pixel
// between the colours on either side. A pixel therefore matches when each
// of its channels lies within the range of that channel over the other
// picture's pixels within one of its place, widened by
// `kChannelTolerance`. A wrong colour, a missing or misplaced or resized
// shape, a lost clip or transform, dashes drawn solid or text in another
// font or place change whole runs of pixels.
#include <cairo.h>

#include <algorithm>
#include <string>

#include "model/render/emf/tests/EmfTestSupport.h"

namespace EmfTest {

constexpr int kChannelTolerance = 24;

// Whether each channel of `a`'s pixel at (x, y) lies within the range of
// that channel over `other`'s pixels within one of the place, inside the
// width by height area both pictures are compared over.
inline bool MatchesAround(Canvas& a, Canvas& other, int x, int y, int width, int height) {
  const ARGB pixel = a.At(x, y);
  for (int shift = 0; shift < 32; shift += 8) {
    int low = 255, high = 0;
    for (int oy = std::max(0, y - 1); oy <= std::min(height - 1, y + 1); ++oy)
      for (int ox = std::max(0, x - 1); ox <= std::min(width - 1, x + 1); ++ox) {
        const int value = int((other.At(ox, oy) >> shift) & 0xFF);
        low = std::min(low, value);
        high = std::max(high, value);
      }
    const int value = int((pixel >> shift) & 0xFF);
    if (value < low - kChannelTolerance || value > high + kChannelTolerance) return false;
  }
  return true;
}

// Pixels of the width by height area of either picture that nothing near
// them in the other matches; when there are more than `allowed`, both
// pictures and the stray pixels (red) are written into the working folder
// under the name.
inline int StrayPixels(Canvas& direct, Canvas& played, int width, int height, int allowed, const std::string& name) {
  int stray = 0;
  Gdiplus::Bitmap strays(width, height, Gdiplus::PixelFormat32bppARGB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool bad =
          !MatchesAround(direct, played, x, y, width, height) || !MatchesAround(played, direct, x, y, width, height);
      stray += bad;
      strays.SetPixel(x, y, Gdiplus::Color(bad ? kRed : (direct.At(x, y) & 0x40FFFFFF)));
    }
  if (stray > allowed) {
    cairo_surface_write_to_png(direct.Pixels().GetCairoSurface(), (name + "-direct.png").c_str());
    cairo_surface_write_to_png(played.Pixels().GetCairoSurface(), (name + "-played.png").c_str());
    cairo_surface_write_to_png(strays.GetCairoSurface(), (name + "-strays.png").c_str());
  }
  return stray;
}

}  // namespace EmfTest
