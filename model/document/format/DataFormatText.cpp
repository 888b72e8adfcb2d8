/*
 * Turns doubles into short number texts, reads numbers back and picks quoted literals out of
 * format codes. The Platform functions format in narrow text, which Widen converts, and Sixteenths
 * builds its whole part on Fixed. TrimDecimalZeros and DropNegativeZero edit the caller's text in
 * place, and no state is kept between calls.
 */
#include "model/document/format/DataFormatText.h"

#include <climits>
#include <cmath>

#include "base/StringConversions.h"
#include "platform/core/Numbers.h"

namespace DataFormatText {

std::wstring Widen(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A text that does not parse also gives 0, so the caller cannot tell it from a real zero.
double ReadNumber(const std::wstring& text) { return Platform::ParseDouble(WCSToUTF8(text)).value_or(0.0); }

std::wstring Fixed(double value, int decimals) { return Widen(Platform::FormatFixed(value, decimals)); }

std::wstring StreamText(double value) { return Widen(Platform::FormatGeneral(value, 6)); }

void TrimDecimalZeros(std::wstring& text) {
  // A text without a point must stay as it is: "100" would otherwise shrink to "1", whereas "2.50"
  // becomes "2.5" and "2.00" becomes "2".
  if (text.find(L'.') == std::wstring::npos) return;
  while (!text.empty() && text.back() == L'0') text.pop_back();
  if (!text.empty() && text.back() == L'.') text.pop_back();
}

std::wstring Sixteenths(double value) {
  static const wchar_t* const kFractions[] = {L"1/16", L"1/8", L"3/16",  L"1/4", L"5/16",  L"3/8", L"7/16", L"1/2",
                                              L"9/16", L"5/8", L"11/16", L"3/4", L"13/16", L"7/8", L"15/16"};
  const std::wstring sign = value < 0 ? L"-" : L"";
  const double magnitude = std::fabs(value);
  const double whole = std::trunc(magnitude);
  const double fraction = magnitude - whole;
  // From 31/32 on, the nearest sixteenth is the next whole number: -2.98 gives "-3". Returning
  // here also keeps k at 14 or less, the last index of kFractions.
  if (fraction >= 31.0 / 32) return sign + Fixed(whole + 1, 0);
  std::wstring text = whole != 0 ? sign + Fixed(whole, 0) : std::wstring();
  // For 2.5, k is (0.5 - 0.03125) * 16 = 7.5, cut to 7, which picks "1/2". Infinity and NaN leave
  // a NaN fraction that fails this test, so they get no fraction text.
  if (fraction >= 0.01) {
    // [0.01, 3/32) is 1/16, then every 1/16 wide range centred on k/16.
    const int k = fraction < 3.0 / 32 ? 0 : static_cast<int>((fraction - 1.0 / 32) * 16);
    // A positive fraction alone keeps the blank that stands for its whole
    // part; a negative one starts with its sign.
    text += whole != 0 || sign.empty() ? L" " : sign;
    text += kFractions[k];
  }
  return text;
}

bool ShowsNonZero(const std::wstring& text) { return text.find_first_of(L"123456789") != std::wstring::npos; }

void DropNegativeZero(std::wstring& text) {
  if (!text.empty() && text[0] == L'-' && text.find(L'0') != std::wstring::npos && !ShowsNonZero(text))
    text.erase(0, 1);
}

const wchar_t* MagnitudeLetter(int level) {
  static const wchar_t* const kLetters[] = {L"K", L"M", L"G", L"T"};
  return level >= 1 && level <= 4 ? kLetters[level - 1] : L"";
}

std::wstring TrimRight(std::wstring text) {
  while (!text.empty() && text.back() == L' ') text.pop_back();
  return text;
}

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'a' && c <= L'z') c = c - L'a' + L'A';
  return text;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'A' && c <= L'Z') c = c - L'A' + L'a';
  return text;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && Lower(std::wstring(a)) == Lower(std::wstring(b));
}

// An unterminated literal counts only when it is the one asked for, and then runs to the end of
// the code.
std::wstring QuotedLiteral(const std::wstring& code, int n) {
  size_t open = std::wstring::npos;
  size_t from = 0;
  for (int i = 0; i <= n; ++i) {
    open = code.find(L'"', from);
    if (open == std::wstring::npos) return {};
    const size_t close = code.find(L'"', open + 1);
    if (close == std::wstring::npos) return i == n ? code.substr(open + 1) : std::wstring();
    if (i == n) return code.substr(open + 1, close - open - 1);
    // The search resumes past the closing quote, which would otherwise be taken for the next
    // opening one.
    from = close + 1;
  }
  return {};
}

std::wstring AfterFirstLiteral(const std::wstring& code) {
  const size_t open = code.find(L'"');
  if (open == std::wstring::npos) return {};
  const size_t close = code.find(L'"', open + 1);
  if (close == std::wstring::npos) return {};
  const size_t start = code.find_first_not_of(L' ', close + 1);
  return start == std::wstring::npos ? std::wstring() : code.substr(start);
}

int SaturatedInt(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for values an
  // int cannot hold. Values in range are cut toward zero: -2.7 gives -2.
  if (std::isnan(value)) return 0;
  if (value >= INT_MAX) return INT_MAX;
  if (value <= INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace DataFormatText
