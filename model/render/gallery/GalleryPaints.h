#pragma once
// What the format galleries' items stand for, shared by the strips that
// draw them and the commands that apply them: the gradient variants of a
// paint, the background behind a hatch and the arrow pairs.
#include <optional>

#include "model/render/format/Paint.h"

class ThemeColor;

namespace gallery {

inline constexpr int kArrowPairs = 19;

// The gradient gallery's item of a paint: 0 a solid paint of its colour,
// 1 to 13 the linear and radial variants of a lighter stop list derived
// from it, 14 to 26 the same of a darker one. `scheme` is the document's
// colour scheme; without one the variants run between white stops. None
// outside 0 to 26.
std::optional<Paint> GradientGalleryPaint(const Paint& paint, const ThemeColor* scheme, int item);

// The hatch's background behind a foreground colour: black behind very
// light colours, white behind the others, with the foreground's alpha.
Gdiplus::Color HatchBackground(Gdiplus::Color foreground);

// The begin and end arrow types of the arrow gallery's item; none outside
// 0 to 18.
struct ArrowPair {
  int begin;
  int end;
};
std::optional<ArrowPair> ArrowGalleryPair(int item);

}  // namespace gallery
