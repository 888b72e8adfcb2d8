/*
 * Turns typed text into a font size in twentieths of a point. The text is scanned by hand first,
 * so that just a plain decimal number between blanks reaches the parser.
 */
#include "app/frame/ribbon/FontSizeText.h"

#include <cmath>
#include <limits>

#include "platform/core/Numbers.h"

namespace {

constexpr wchar_t kBlanks[] = L" \t";
constexpr double kTwentiethsPerPoint = 20;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

size_t SkipDigits(const std::wstring& text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// The end of the decimal number that starts at `start`; `start` itself
// when none does. An exponent counts only with a digit after it.
size_t DecimalNumberEnd(const std::wstring& text, size_t start) {
  size_t i = start;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ++i;
  const size_t integerEnd = SkipDigits(text, i);
  bool anyDigit = integerEnd > i;
  i = integerEnd;
  if (i < text.size() && text[i] == L'.') {
    const size_t fractionEnd = SkipDigits(text, i + 1);
    anyDigit = anyDigit || fractionEnd > i + 1;
    i = fractionEnd;
  }
  // A sign or a point alone is no number, while ".5" and "5." are.
  if (!anyDigit) return start;
  if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
    size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == L'+' || text[exponent] == L'-')) ++exponent;
    const size_t exponentEnd = SkipDigits(text, exponent);
    // In "12e" the end stays before the e, which the caller then rejects as trailing text.
    if (exponentEnd > exponent) i = exponentEnd;
  }
  return i;
}

}  // namespace

int ParseFontSizeText(std::wstring text) {
  const size_t start = text.find_first_not_of(kBlanks);
  if (start == std::wstring::npos) return kFontSizeBlank;
  const size_t end = DecimalNumberEnd(text, start);
  if (end == start || text.find_first_not_of(kBlanks, end) != std::wstring::npos) return kFontSizeNotANumber;
  // The scanned characters are ASCII, so they narrow one to one.
  const std::string number(text.begin() + static_cast<std::ptrdiff_t>(start),
                           text.begin() + static_cast<std::ptrdiff_t>(end));
  const std::optional<double> value = Platform::ParseDouble(number);
  if (!value || !std::isfinite(*value)) return kFontSizeNotANumber;
  // Negative sizes become 0, so only the upper bound is left to check.
  if (*value < 0) return 0;
  // Cut off, not rounded: 10.53 points are 210.6 twentieths and give 210.
  const double twentieths = std::trunc(*value * kTwentiethsPerPoint);
  // Checked before the cast, which is undefined for a value outside int.
  if (twentieths > std::numeric_limits<int>::max()) return kFontSizeNotANumber;
  return static_cast<int>(twentieths);
}
