#pragma once
// The numbers of the Shadow page: transparency, size, angle, blur and the
// two offsets of the shadow.
#include <array>

#include "app/format/NumberField.h"

struct Shadow;

using ShadowField = NumberField<Shadow>;

namespace ShadowFields {

enum Field { kTransparency, kSize, kAngle, kBlur, kOffsetX, kOffsetY, kCount };
const std::array<ShadowField, kCount>& All();

// The shadow's colour as the page starts it when there is none: the
// theme's shadow colour, or black at alpha 0x9A.
inline constexpr unsigned kNoThemeShadowColor = 0x9A000000;

}  // namespace ShadowFields
