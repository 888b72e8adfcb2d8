#pragma once
// Number text independent of the process locale: the GUI toolkit may switch
// the C locale to one with a decimal comma, but formulas and files always use
// the C form.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// printf("%.*g") in the C locale: shortest of fixed and scientific form with
// the given significant digits, trailing zeros removed ("0.8", "0.333333", "1e+06").
std::string FormatGeneral(double value, int significantDigits = 6);

// printf("%.*f") in the C locale.
std::string FormatFixed(double value, int decimals);

// strtod in the C locale: skips leading white space, takes an optional sign
// and the longest number that follows. Exponents of any digit count are read,
// so the older "1e+006" form reads as 1e6. `used` receives the characters
// consumed; nothing is returned (and used is 0) when no number starts there.
std::optional<double> ParseDouble(std::string_view text, size_t* used = nullptr);

// The powers of ten that are exact doubles (10^22 is the last).
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exact reading of the short plain decimals that files are full of
// ("20", "-1.5", "0.25"): an optional sign, digits with an optional point
// and no exponent, whose digits make an integer of at most 2^53 and whose
// fraction has at most 22 digits. Both the integer and the power of ten are
// then exact doubles, so their one quotient is rounded exactly as strtod
// rounds the text. Nothing for any other form (leading blanks, no digit, an
// exponent, more digits): ParseDouble reads those. Inline, since number
// readers call it for nearly every value of a file.
inline std::optional<double> ParsePlainDecimal(std::string_view text, size_t* used = nullptr) {
  constexpr size_t kPowers = sizeof kExactPowersOfTen / sizeof kExactPowersOfTen[0];
  constexpr unsigned long long kExactLimit = 1ull << 53;
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  unsigned long long digits = 0;
  size_t fractionDigits = 0;
  bool anyDigit = false;
  bool inFraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      if (digits > kExactLimit) return std::nullopt;
      anyDigit = true;
      if (inFraction) ++fractionDigits;
    } else if (c == '.' && !inFraction) {
      inFraction = true;
    } else {
      break;
    }
  }
  if (!anyDigit || fractionDigits >= kPowers) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return std::nullopt;
  if (used) *used = i;
  const double value = static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
  return negative ? -value : value;
}

// The value of a text that is only an optional '-' and one to MaxDigits
// decimal digits; nothing for any other text (a '+', white space, a point,
// more digits or anything after them). Nine digits always fit an int and
// seven are exact in single precision, so readers whose general path is
// atoi-like, or goes through a float, read these texts at once with the
// same result. Inline, as ParsePlainDecimal.
template <size_t MaxDigits = 9>
constexpr std::optional<int> ParseShortPlainInt(std::string_view text) {
  static_assert(MaxDigits >= 1 && MaxDigits <= 9);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > MaxDigits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return std::nullopt;
    value = value * 10 + static_cast<int>(digit);
  }
  return negative ? -value : value;
}

// strtol base 10 in the C locale; nothing when no digits start the text or
// the value does not fit.
std::optional<long long> ParseInteger(std::string_view text, size_t* used = nullptr);

// number * numerator / denominator in 64 bits, rounded half away from zero,
// as the Windows MulDiv; -1 for a zero denominator or a result beyond 32 bits.
int MulDiv(int number, int numerator, int denominator);

}  // namespace Platform
