#pragma once
// The outlines of the line-end markers in a PDF: for each kind 1 to 49 the
// steps of its path in an upright frame (the tip at the origin, the line
// arriving from the -x side, lengths in multiples of the marker's unit)
// and how it is filled.
#include <string_view>

namespace MarkerOutlines {

constexpr int kFirst = 1;
constexpr int kLast = 49;

// The steps as text: "M x y" move, "L x y" line, "C x1 y1 x2 y2 x y"
// curve, "Z" close, "O x y" a full circle of radius 1 about the point,
// "N" a new sub-path, "P" a new path, "F" fill with the line's own source,
// "W" fill white. Empty for a kind outside 1 to 49.
std::string_view StepsOf(int kind);

// Kinds whose unit is the size alone; the others add a line weight above 1.
bool IgnoresWeight(int kind);

}  // namespace MarkerOutlines
