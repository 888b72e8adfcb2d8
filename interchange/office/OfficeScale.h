#pragma once
// The EMU per document pixel that an Office writer's scale gives.
#include <optional>

namespace OfficeScale {

// The scale's percentage rounded half away from zero, times 100; none for
// a scale that rounds to no EMU at all (which would draw every page as a
// point), is not a number, or whose EMU per pixel would not fit an int.
std::optional<int> EmuPerPixel(float scale);

// A text margin of so many EMU at the drawing's full size, at the scale:
// the words shrink with the drawing, and a fixed margin would take a
// shrunk box's room from them and cut their last characters.
long long ScaledInset(long long emu, float scale);

}  // namespace OfficeScale
