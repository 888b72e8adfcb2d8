#pragma once
// The four forms in which the SVG writer prints numbers, independent of
// the process locale: two decimals, the stream's default (six significant
// digits, no trailing zeros), whole numbers and six decimals. Geometry the
// writer rounds goes to the nearest whole number, halves away from zero.
#include <cmath>
#include <string>

namespace SvgNumbers {

// Offsets and angles this close to zero are not written.
constexpr double kNegligible = 0.00001;

std::string Fixed2(double value);
std::string General(double value);
std::string Integer(long long value);
std::string SixDecimals(double value);

inline double RoundAway(double value) { return std::round(value); }
// Rounded and held within int, so that no value of a damaged item is
// undefined to convert.
int RoundToInt(double value);
// Toward zero, held within int.
int Truncated(double value);

}  // namespace SvgNumbers
