/*
 * Builds a paragraph's label by choosing the number's form from wNumbering and, for digits and
 * letters, its punctuation from wNumberingStyle.
 */
#include "pdf/NumberingLabels.h"

#include <array>
#include <cwctype>

namespace {

// Paragraph numbering styles.
constexpr uint16_t kParentheses = 0x100;
// Styles are compared as whole values; one that matches neither constant gets a closing
// parenthesis, as in "3)".
constexpr uint16_t kPeriod = 0x200;

constexpr std::array<const wchar_t*, 30> kUpperRoman = {
    L"I",   L"II",   L"III",   L"IV",   L"V",   L"VI",   L"VII",   L"VIII",   L"IX",   L"X",
    L"XI",  L"XII",  L"XIII",  L"XIV",  L"XV",  L"XVI",  L"XVII",  L"XVIII",  L"XIX",  L"XX",
    L"XXI", L"XXII", L"XXIII", L"XXIV", L"XXV", L"XXVI", L"XXVII", L"XXVIII", L"XXIX", L"XXX"};

// Works on its own copy, so the shared table keeps its capitals.
std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

}  // namespace

std::wstring NumberingLabel(const PARAFORMAT2& format, int index) {
  const auto styled = [&](const std::wstring& number) {
    if (format.wNumberingStyle == kPeriod) return number + L".";
    if (format.wNumberingStyle == kParentheses) return L"(" + number + L")";
    return number + L")";
  };
  switch (format.wNumbering) {
    case 1:
      return L"\u2022";
    case 2:
      return styled(std::to_wstring(index + 1));
    case 3:
      // Index 25 gives z, index 26 gives 27.
      return styled(index < 26 ? std::wstring(1, static_cast<wchar_t>(L'a' + index)) : std::to_wstring(index + 1));
    case 4:
      return styled(index < 26 ? std::wstring(1, static_cast<wchar_t>(L'A' + index)) : std::to_wstring(index + 1));
    case 5:
      // Roman labels end in a period whatever the style: index 3 gives "iv.". The index must not
      // be negative, since only the upper end is checked before the table is read.
      return (index < 30 ? Lower(kUpperRoman[index]) : std::to_wstring(index + 1)) + L".";
    case 6:
      return (index < 30 ? std::wstring(kUpperRoman[index]) : std::to_wstring(index + 1)) + L".";
    default:
      return {};
  }
}
