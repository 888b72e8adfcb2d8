/*
 * Builds a label in two steps: the number is written as digits, letters or roman numerals, then
 * the style bits choose what surrounds it. Bullets and unnumbered paragraphs return before the
 * second step, so they get no punctuation.
 */
#include "platform/richtext/ListLabel.h"

#include <algorithm>

#include "platform/richtext/ParaFormatFlags.h"

namespace RichText {

namespace {

// Takes the largest value that still fits, with pairs such as cm listed as values of their own:
// 1994 gives m, cm, xc, iv. Zero or less gives empty text.
std::wstring Roman(int number) {
  static constexpr std::pair<int, const wchar_t*> kDigits[] = {
      {1000, L"m"}, {900, L"cm"}, {500, L"d"}, {400, L"cd"}, {100, L"c"}, {90, L"xc"}, {50, L"l"},
      {40, L"xl"},  {10, L"x"},   {9, L"ix"},  {5, L"v"},    {4, L"iv"},  {1, L"i"}};
  std::wstring text;
  for (const auto& [value, digits] : kDigits)
    for (; number >= value; number -= value) text += digits;
  return text;
}

// a ... z, then aa ... zz, as lists count on.
std::wstring Letters(int number) {
  // For 28, 27 / 26 + 1 repeats twice and 27 % 26 picks b: "bb".
  const int repeat = (number - 1) / 26 + 1;
  return std::wstring(static_cast<size_t>(repeat), static_cast<wchar_t>(L'a' + (number - 1) % 26));
}

// Holds only for a to z, which is all that Letters and Roman produce.
std::wstring Upper(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return c - L'a' + L'A'; });
  return text;
}

}  // namespace

std::wstring ListLabel(const PARAFORMAT2& format, int ordinal) {
  // A start of 0 would give empty roman numbers and letters.
  const int number = std::clamp(std::max<int>(format.wNumberingStart, 1) + ordinal, 1, 3999);
  std::wstring label;
  switch (format.wNumbering) {
    case 0:
      return label;
    case PFN_BULLET:
      return L"\u2022";
    case PFN_ARABIC:
      label = std::to_wstring(number);
      break;
    case PFN_LCLETTER:
      label = Letters(number);
      break;
    case PFN_UCLETTER:
      label = Upper(Letters(number));
      break;
    case PFN_LCROMAN:
      label = Roman(number);
      break;
    case PFN_UCROMAN:
      label = Upper(Roman(number));
      break;
    default:
      return L"\u2022";
  }
  // Style 0 is the closing parenthesis, so a format whose style was left at zero shows "1)".
  switch (format.wNumberingStyle & 0xF00) {
    case PFNS_PAREN:
      return label + L")";
    case PFNS_PARENS:
      return L"(" + label + L")";
    case PFNS_PERIOD:
      return label + L".";
    default:
      return label;
  }
}

}  // namespace RichText
