/*
 * Formats doubles with std::to_chars, which ignores the locale, and narrows rounded or truncated
 * ones to int, holding values out of range at the limits.
 */
#include "interchange/svg/SvgNumbers.h"

#include <array>
#include <charconv>
#include <limits>

namespace SvgNumbers {

namespace {

std::string Print(double value, std::chars_format format, int precision) {
  // Enough for the longest output: a sign, 309 digits, the point and six decimals make 317
  // characters.
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  std::string text(buffer.data(), result.ptr);
  // C prints a negative zero with its sign; nobody wants "-0.00".
  if (value == 0) text.erase(0, text.find_first_not_of('-'));
  return text;
}

int HeldInInt(double value) {
  // The negated test also catches NaN, which fails both comparisons here and becomes the smallest
  // int; 3e9 passes on and becomes the largest.
  if (!(value > std::numeric_limits<int>::min()))
    return value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace

std::string Fixed2(double value) { return Print(value, std::chars_format::fixed, 2); }

std::string General(double value) { return Print(value, std::chars_format::general, 6); }

std::string Integer(long long value) { return std::to_string(value); }

std::string SixDecimals(double value) { return Print(value, std::chars_format::fixed, 6); }

int RoundToInt(double value) { return HeldInInt(RoundAway(value)); }

int Truncated(double value) { return HeldInInt(std::trunc(value)); }

}  // namespace SvgNumbers
