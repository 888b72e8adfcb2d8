#pragma once
// The outlines of the line-end markers in a PDF: for each kind 1 to 49 the
// steps of its path in an upright frame (the tip at the origin, the line
// arriving from the -x side, lengths in multiples of the marker's unit)
// and how it is filled.
#include <cairo.h>

#include <string_view>

namespace MarkerOutlines {

constexpr int kFirst = 1;
constexpr int kLast = 49;

// The steps as text: "M x y" move, "L x y" line, "C x1 y1 x2 y2 x y"
// curve, "Z" close, "O x y" a full circle of radius 1 about the point,
// "N" a new sub-path, "P" a new path, "F" fill with the line's own source,
// "W" fill white. Empty for a kind outside 1 to 49.
std::string_view StepsOf(int kind);

// The length unit of a marker: its size, plus a line weight above 1 for
// every kind but the seven filled heads drawn at their size alone.
double UnitOf(int kind, double size, double weight);

struct Tip {
  double x = 0;
  double y = 0;
};

// Appends the marker to the context's path with its tip at `tip`, turned
// by `angle` (radians) from the upright frame, lengths in multiples of
// `unit`, and fills what the outline fills: with the current source, or
// white and then `stroke` (when given) as the source again. The outline
// stays the current path for the caller to stroke. Nothing for a kind
// outside 1 to 49.
void Append(cairo_t* cr, int kind, Tip tip, double angle, double unit, cairo_pattern_t* stroke);

}  // namespace MarkerOutlines
