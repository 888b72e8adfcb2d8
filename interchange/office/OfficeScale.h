#pragma once
// The EMU per document pixel that an Office writer's scale gives.
#include <optional>

namespace OfficeScale {

// The scale's percentage rounded half away from zero, times 100; none for
// a scale that rounds to no EMU at all (which would draw every page as a
// point), is not a number, or whose EMU per pixel would not fit an int.
std::optional<int> EmuPerPixel(float scale);

}  // namespace OfficeScale
