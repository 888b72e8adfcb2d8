#pragma once
// The program's standard colours, as colour lists offer them: the X11
// colour table's base colours from snow to thistle (one spelling of each
// name), the four numbered shades of 78 of them, nine greys and six more,
// in that table's order; some values occur more than once. Values are
// rich-edit colours, red in the low byte.
#include <array>
#include <cstdint>

inline constexpr int kStandardColorCount = 457;

const std::array<uint32_t, kStandardColorCount>& StandardColors();
