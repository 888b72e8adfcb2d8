#pragma once
// Number text independent of the process locale: the GUI toolkit may switch
// the C locale to one with a decimal comma, but formulas and files always use
// the C form.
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

// strtol base 10 in the C locale; nothing when no digits start the text or
// the value does not fit.
std::optional<long long> ParseInteger(std::string_view text, size_t* used = nullptr);

// number * numerator / denominator in 64 bits, rounded half away from zero,
// as the Windows MulDiv; -1 for a zero denominator or a result beyond 32 bits.
int MulDiv(int number, int numerator, int denominator);

}  // namespace Platform
