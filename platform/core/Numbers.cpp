#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <locale.h>

namespace Platform {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

size_t SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// to_chars spells non-finite values "inf" and "nan" like the C runtime's %g.
template <typename Format>
std::string ToChars(double value, Format format, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

// strtod in the C locale over the number text that from_chars found out of
// range: whether that is underflow (0 or a subnormal) or overflow (HUGE_VAL)
// follows from the value, not from the sign of the exponent:
// 0.000...2 underflows and 1000...0e-1 overflows.
double OutOfRangeValue(std::string_view number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string text(number);
  return cLocale ? strtod_l(text.c_str(), nullptr, cLocale) : std::strtod(text.c_str(), nullptr);
}

constexpr int kLastExactPower = static_cast<int>(std::size(kExactPowersOfTen)) - 1;
constexpr int kMostQuickDigits = 9;

// The magnitude scaled by 10^power with one rounding, since every power up
// to 22 is an exact double; nothing beyond.
std::optional<double> Scaled(double magnitude, int power) {
  if (power > kLastExactPower || power < -kLastExactPower) return std::nullopt;
  return power >= 0 ? magnitude * kExactPowersOfTen[power] : magnitude / kExactPowersOfTen[-power];
}

// The decimal exponent of a positive magnitude: exact from 1 up to 10^23
// and too low beyond; below 1 exact or, just under a power of ten, one too
// high, and past the exact powers one below the last.
int RoughExponent(double magnitude) {
  int exponent = 0;
  if (magnitude >= 1) {
    while (exponent < kLastExactPower && magnitude >= kExactPowersOfTen[exponent + 1]) ++exponent;
    return exponent;
  }
  while (magnitude * kExactPowersOfTen[-exponent] < 1) {
    if (exponent == -kLastExactPower) return exponent - 1;
    --exponent;
  }
  return exponent;
}

// The magnitude's first `digits` significant digits, rounded as printf
// rounds the exact binary value, and the decimal exponent of the first;
// nothing where one rounding of the scaling could have turned the result.
// An exponent one too high just under a power of ten gives the same digits
// as the exact one; one too low gives too many and is raised, as is a
// rounding up to the next power.
struct Rounded {
  unsigned long digits;
  int exponent;
};
std::optional<Rounded> RoundedDigits(double magnitude, int digits) {
  const double lowest = kExactPowersOfTen[digits - 1];
  const double highest = kExactPowersOfTen[digits];
  int exponent = RoughExponent(magnitude);
  for (int tries = 0; tries < 3; ++tries) {
    const std::optional<double> scaled = Scaled(magnitude, digits - 1 - exponent);
    if (!scaled) return std::nullopt;
    const double whole = std::floor(*scaled);
    const double fraction = *scaled - whole;
    // In range the scaled value is below 10^9 < 2^30: its one rounding
    // moved it by at most 2^-24, far inside this margin around a half.
    if (std::fabs(fraction - 0.5) < 1e-6) return std::nullopt;
    const double rounded = whole + (fraction > 0.5 ? 1 : 0);
    if (rounded < lowest) {
      --exponent;
    } else if (rounded >= highest) {
      ++exponent;
    } else {
      return Rounded{static_cast<unsigned long>(rounded), exponent};
    }
  }
  return std::nullopt;
}

// printf's %.*g from rounded digits: fixed notation for exponents from -4
// to below the precision, scientific otherwise, trailing zeros dropped.
std::string GeneralFromDigits(bool negative, Rounded rounded, int precision) {
  char digits[kMostQuickDigits + 1];
  for (int i = precision - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + rounded.digits % 10);
    rounded.digits /= 10;
  }
  int kept = precision;
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  std::string text;
  if (negative) text += '-';
  const int exponent = rounded.exponent;
  if (exponent >= -4 && exponent < precision) {
    if (exponent < 0) {
      text.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits, static_cast<size_t>(kept));
      return text;
    }
    const int whole = exponent + 1;
    text.append(digits, static_cast<size_t>(std::min(whole, kept)));
    if (kept < whole) text.append(static_cast<size_t>(whole - kept), '0');
    if (kept > whole) text.append(".").append(digits + whole, static_cast<size_t>(kept - whole));
    return text;
  }
  text += digits[0];
  if (kept > 1) text.append(".").append(digits + 1, static_cast<size_t>(kept - 1));
  const int size = std::abs(exponent);
  text.append(exponent < 0 ? "e-" : "e+");
  if (size < 10) text += '0';
  text += std::to_string(size);
  return text;
}

}  // namespace

std::string FormatGeneral(double value, int significantDigits) {
  const int precision = significantDigits < 1 ? 1 : significantDigits;
  // Most numbers of formulas and files are of a size whose digits come
  // from one scaling by an exact power of ten; to_chars finds the rest.
  if (precision <= kMostQuickDigits && std::isfinite(value) && value != 0) {
    if (const std::optional<Rounded> rounded = RoundedDigits(std::fabs(value), precision))
      return GeneralFromDigits(value < 0, *rounded, precision);
  }
  return ToChars(value, std::chars_format::general, precision);
}

std::string FormatFixed(double value, int decimals) {
  // The largest double has 309 integer digits; the buffer holds them and 60 decimals.
  return ToChars(value, std::chars_format::fixed, decimals < 0 ? 0 : decimals > 60 ? 60 : decimals);
}

std::optional<double> ParseDouble(std::string_view text, size_t* used) {
  if (used) *used = 0;
  size_t i = SkipBlanks(text);
  size_t plainUsed = 0;
  if (const std::optional<double> plain = ParsePlainDecimal(text.substr(i), &plainUsed)) {
    if (used) *used = i + plainUsed;
    return plain;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] == '+' || text[i] == '-') return std::nullopt;

  const char* begin = text.data() + i;
  const char* end = text.data() + text.size();
  double value = 0;
  const auto result = std::from_chars(begin, end, value);
  if (result.ec == std::errc::invalid_argument) return std::nullopt;
  // Out of range: from_chars leaves value alone; strtod gives HUGE_VAL or 0.
  if (result.ec == std::errc::result_out_of_range)
    value = OutOfRangeValue(std::string_view(begin, static_cast<size_t>(result.ptr - begin)));
  if (used) *used = static_cast<size_t>(result.ptr - text.data());
  return negative ? -value : value;
}

std::optional<long long> ParseInteger(std::string_view text, size_t* used) {
  if (used) *used = 0;
  size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;

  unsigned long long magnitude = 0;
  const auto result = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
  if (result.ec != std::errc()) return std::nullopt;
  constexpr unsigned long long kMax = 9223372036854775807ull;
  if (magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
  if (used) *used = static_cast<size_t>(result.ptr - text.data());
  if (negative) return magnitude == kMax + 1 ? static_cast<long long>(-kMax - 1) : -static_cast<long long>(magnitude);
  return static_cast<long long>(magnitude);
}

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = std::llabs(product);
  const long long divisor = std::llabs(static_cast<long long>(denominator));
  const long long quotient = (magnitude + divisor / 2) / divisor;
  if (quotient > 0x7FFFFFFFLL) return -1;
  return static_cast<int>(negative ? -quotient : quotient);
}

}  // namespace Platform
