#pragma once
// The constants of angle conversions that reproduce a rounding. Angles,
// arc ends and rotated sizes were first computed with pi held in single
// precision, and the results callers compare depend on the very constant,
// so each constant is named for the rounding it keeps. Code without such a
// history uses std::numbers::pi.
#include <numbers>

namespace Angles {

// Pi cut toward zero to single precision: 3.1415925f, the float just below
// pi (the nearest float is 3.14159274f). The page-plane angles, elliptical
// arcs and rotated sizes use it; where they compute in double precision it
// widens exactly.
inline constexpr float kPiCutToFloat = 3.1415925f;

// Degrees per radian with that pi, formed once in double precision: the
// direction of an arc's chord.
inline constexpr double kDegreesPerRadianCutToFloat = 180.0 / kPiCutToFloat;

// One degree in radians rounded to the nearest float: the rotations of
// endpoint-form arcs and shadows.
inline constexpr float kRadiansPerDegreeRoundedToFloat = float(std::numbers::pi / 180);

}  // namespace Angles
