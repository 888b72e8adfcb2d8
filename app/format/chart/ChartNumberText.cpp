/*
 * Scans typed text by hand to find where its leading number ends, then converts just that part.
 * LeadingNumber may return an infinity; TypedValue builds on it and narrows the result to what a
 * chart value may be. Shown goes the other way, from value to text.
 */
#include "app/format/chart/ChartNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

#include "platform/core/Numbers.h"

namespace ChartNumberText {

namespace {

size_t SkipDigits(const std::wstring& text, size_t at) {
  while (at < text.size() && std::iswdigit(text[at])) ++at;
  return at;
}

}  // namespace

std::optional<double> LeadingNumber(const std::wstring& text) {
  size_t start = 0;
  while (start < text.size() && std::iswspace(text[start])) ++start;
  size_t at = start;
  if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) ++at;
  const size_t integer = at;
  at = SkipDigits(text, at);
  // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while "-"
  // and "." are not.
  size_t digits = at - integer;
  if (at < text.size() && text[at] == L'.') {
    const size_t fraction = at + 1;
    at = SkipDigits(text, fraction);
    digits += at - fraction;
  }
  if (digits == 0) return std::nullopt;
  // An exponent counts only with its digits ("2e" is 2).
  if (at < text.size() && (text[at] == L'e' || text[at] == L'E')) {
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == L'+' || text[exponent] == L'-')) ++exponent;
    const size_t end = SkipDigits(text, exponent);
    if (end > exponent) at = end;
  }
  const std::string number(text.begin() + static_cast<std::ptrdiff_t>(start),
                           text.begin() + static_cast<std::ptrdiff_t>(at));
  // Free of the locale's decimal point; a sign "+" is not read by it.
  const char* first = number.data() + (number[0] == '+' ? 1 : 0);
  double value = 0;
  if (std::from_chars(first, number.data() + number.size(), value).ec != std::errc::result_out_of_range) return value;
  // Out of range: too small a magnitude is 0, too large an infinity.
  const bool tiny = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
  // from_chars leaves the value unset here, so the result is picked from the text: "1e-400" gives
  // 0 and "-1e400" gives -HUGE_VAL.
  if (tiny) return 0.0;
  return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
}

std::optional<double> TypedValue(const std::wstring& text) {
  const std::optional<double> value = LeadingNumber(text);
  // An overflow is refused, not clamped: "1e400" gives none, while "1e305" is finite and becomes
  // 1e300.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return std::clamp(*value, -kLargest, kLargest);
}

// Rounding loses digits: 1234567 shows as 1.23457e+06, which reads back as 1234570. Text that was
// only shown should therefore not be written back.
std::wstring Shown(double value) {
  const std::string text = Platform::FormatGeneral(value, 6);
  return std::wstring(text.begin(), text.end());
}

}  // namespace ChartNumberText
