#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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

}  // namespace

std::string FormatGeneral(double value, int significantDigits) {
  return ToChars(value, std::chars_format::general, significantDigits < 1 ? 1 : significantDigits);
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
