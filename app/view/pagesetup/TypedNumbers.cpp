/*
 * Turns edit text into numbers and back. The two leading readers cut a text at its first foreign
 * character and fall back to 0, while WholeDecimal rejects the whole text instead, so callers can
 * tell a bad entry from a zero.
 */
#include "app/view/pagesetup/TypedNumbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Numbers.h"
#include "platform/core/Utf.h"

namespace {

constexpr double kLargestFloat = std::numeric_limits<float>::max();

}  // namespace

namespace TypedNumbers {

float LeadingDecimal(std::wstring_view text) {
  // "12.5mm" leaves "12.5"; with no foreign character the search gives npos and substr keeps the
  // whole text.
  const std::string run = Platform::WideToUtf8(text.substr(0, text.find_first_not_of(L"0123456789.")));
  const std::optional<double> value = Platform::ParseDouble(run);
  // A run of digits too long for a double reads as no number at all.
  if (!value) return run.find_first_of("0123456789") == std::string::npos ? 0 : static_cast<float>(kLargestFloat);
  return static_cast<float>(std::min(*value, kLargestFloat));
}

int LeadingWhole(std::wstring_view text) {
  long long value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') break;
    // Limiting after each digit keeps the next product far inside a long long, however long the
    // run is.
    value = std::min<long long>(value * 10 + (c - L'0'), INT_MAX);
  }
  return static_cast<int>(value);
}

std::optional<float> WholeDecimal(std::wstring_view text) {
  const std::string utf8 = Platform::WideToUtf8(text);
  size_t used = 0;
  const std::optional<double> value = Platform::ParseDouble(utf8, &used);
  if (!value || !std::isfinite(*value) || std::abs(*value) > kLargestFloat) return std::nullopt;
  // Only blanks may follow the number: "12 " passes, "12 mm" does not.
  if (utf8.find_first_not_of(" \t", used) != std::string::npos) return std::nullopt;
  return static_cast<float>(*value);
}

std::wstring FloatText(float value) {
  const std::string text = Platform::FormatGeneral(value, 6);
  return std::wstring(text.begin(), text.end());
}

}  // namespace TypedNumbers
