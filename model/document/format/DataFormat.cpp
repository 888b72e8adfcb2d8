// The format interpreter: reads a code one element at a time and writes the
// display text. Every element starts at its first character and leaves the
// cursor on the first character after it, so each step consumes at least one
// character and no code can make the reader loop. GetFormatInfo scans with
// the same element readers, writing nothing.
#include "model/document/format/DataFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/document/format/DataFormatText.h"
#include "model/document/format/OleDateTime.h"
#include "platform/core/Numbers.h"

using namespace DataFormatText;

std::wstring DataFormat::s_wsResult;
std::wstring DataFormat::s_wsTmpData;
std::wstring DataFormat::s_wsIdentity;
std::wstring DataFormat::s_wsLocalFlag;
wchar_t DataFormat::s_wCurrent = L'0';
int DataFormat::s_nCurPos = -1;
int DataFormat::s_nSymState = 0;
bool DataFormat::s_bInitialLang = false;
bool DataFormat::s_bLocalNumber = false;

namespace {

constexpr int kSymFraction = 1;
constexpr int kSymQuestion = 2;
constexpr int kSymScientific = 4;
// A comma among the "#" of a grouping run asks for thousands separators.
constexpr int kThousands = 3;
// More integer digits than any double has; bounds padding asked by a caller.
constexpr int kMaxIntegerZeros = 340;

// --- cursor ---

bool AtEnd(const std::wstring& code) { return DataFormat::s_nCurPos >= static_cast<int>(code.size()); }

void Advance(const std::wstring& code) {
  ++DataFormat::s_nCurPos;
  DataFormat::s_wCurrent = AtEnd(code) ? L'\0' : code[DataFormat::s_nCurPos];
}

bool IsLetter(wchar_t c) { return ((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')) && c != L'E'; }

// --- element readers ---

struct Enclosed {
  std::wstring content;
  bool closed = false;
};

// From an opening character to its closing one; the closing one is consumed.
Enclosed ReadEnclosed(const std::wstring& code, wchar_t closing) {
  Enclosed element;
  Advance(code);
  while (!AtEnd(code) && DataFormat::s_wCurrent != closing) {
    element.content += DataFormat::s_wCurrent;
    Advance(code);
  }
  element.closed = !AtEnd(code);
  if (element.closed) Advance(code);
  return element;
}

// "(" flag ")": a "+" asks for local digits and is not part of the flag.
Enclosed ReadLanguage(const std::wstring& code) {
  Enclosed element = ReadEnclosed(code, L')');
  std::wstring flag;
  for (wchar_t c : element.content) {
    if (c == L'+')
      DataFormat::s_bLocalNumber = true;
    else
      flag += c;
  }
  element.content = flag;
  return element;
}

struct ZeroRun {
  int integerZeros = 0;
  std::optional<int> decimals;  // set when the run holds a "."
};

ZeroRun ReadZeroRun(const std::wstring& code) {
  ZeroRun run;
  for (; !AtEnd(code) && (DataFormat::s_wCurrent == L'0' || DataFormat::s_wCurrent == L'.'); Advance(code)) {
    if (DataFormat::s_wCurrent == L'.')
      run.decimals = 0;
    else if (run.decimals)
      ++*run.decimals;
    else
      ++run.integerZeros;
  }
  return run;
}

struct HashRun {
  bool comma = false;
};

// A blank before any comma turns the run, and every later "#" run, into a
// fraction by sixteenths.
HashRun ReadHashRun(const std::wstring& code) {
  HashRun run;
  for (; !AtEnd(code); Advance(code)) {
    const wchar_t c = DataFormat::s_wCurrent;
    if (DataFormat::s_nSymState == kSymFraction) {
      if (c != L'#' && c != L'/' && c != L' ') break;
    } else if (c == L',') {
      run.comma = true;
    } else if (c == L' ' && !run.comma) {
      DataFormat::s_nSymState = kSymFraction;
    } else if (c != L'#') {
      break;
    }
  }
  return run;
}

void SkipQuestionRun(const std::wstring& code) {
  DataFormat::s_nSymState = kSymQuestion;
  Advance(code);
  while (!AtEnd(code) && (DataFormat::s_wCurrent == L'?' || DataFormat::s_wCurrent == L'/' ||
                          (DataFormat::s_wCurrent >= L'0' && DataFormat::s_wCurrent <= L'9')))
    Advance(code);
  DataFormat::s_nSymState = 0;
}

// "E+" and its zeros: the exponent digit count, or nothing when the element
// writes nothing. "E" directly before "0" leaves the "0" to the zero run.
std::optional<int> ReadExponent(const std::wstring& code) {
  Advance(code);
  if (AtEnd(code) || DataFormat::s_wCurrent != L'+') return std::nullopt;
  Advance(code);
  if (AtEnd(code)) return std::nullopt;
  int digits = 0;
  for (; !AtEnd(code) && DataFormat::s_wCurrent == L'0'; Advance(code)) ++digits;
  return digits;
}

enum class TextCase { AsIs, Upper, Lower };

TextCase ReadTextElement(const std::wstring& code) {
  TextCase mode = TextCase::AsIs;
  for (Advance(code); !AtEnd(code) && (DataFormat::s_wCurrent == L'+' || DataFormat::s_wCurrent == L'-'); Advance(code))
    mode = DataFormat::s_wCurrent == L'+' ? TextCase::Upper : TextCase::Lower;
  return mode;
}

// A run of letters into s_wsIdentity; "AM/PM" is one token.
void ReadLetterRun(const std::wstring& code) {
  for (; !AtEnd(code) && IsLetter(DataFormat::s_wCurrent); Advance(code))
    DataFormat::s_wsIdentity += DataFormat::s_wCurrent;
  if (AtEnd(code) || DataFormat::s_wCurrent != L'/' || !EqualsNoCase(DataFormat::s_wsIdentity, L"AM")) return;
  DataFormat::s_wsIdentity += L'/';
  Advance(code);
  for (int i = 0; i < 2 && !AtEnd(code); ++i, Advance(code)) DataFormat::s_wsIdentity += DataFormat::s_wCurrent;
}

bool IsSkipped(wchar_t c) { return c == L')' || c == L']' || (c >= L'1' && c <= L'9'); }

// --- output ---

void Flush() {
  DataFormat::s_wsResult += DataFormat::s_wsTmpData;
  DataFormat::s_wsTmpData.clear();
}

// Every text goes to the result after the pending number, so the output
// keeps the order of the code.
void Append(const std::wstring& text) {
  Flush();
  DataFormat::s_wsResult += text;
}

void AppendMagnitude(int magnitude) { DataFormat::s_wsTmpData += MagnitudeLetter(magnitude); }

// The duration the first "[" works on: the text read as a date, or the value;
// a text that is no date and a negative value give 0.
double DurationValue(double value, const std::wstring& text, bool useText) {
  if (useText && !text.empty()) {
    const std::optional<OleDateTime> date = OleDateTime::Parse(text);
    return date ? date->Value() : 0.0;
  }
  return value < 0 ? 0.0 : value;
}

std::wstring ScientificText(double value, int decimals, int exponentDigits) {
  const bool small = value != 0 && std::fabs(value) < 1;
  int exponent = 0;
  double mantissa = value;
  if (mantissa != 0) {
    for (; std::fabs(mantissa) >= 10; ++exponent) mantissa *= 0.1;
    for (; std::fabs(mantissa) < 1; ++exponent) mantissa *= 10;
  }
  std::wstring text = Fixed(mantissa, decimals);
  if (std::fabs(ReadNumber(text)) >= 10) {
    // 9.999 with two decimals reads 10.00: carry into the exponent.
    text = Fixed(mantissa * 0.1, decimals);
    exponent += small ? -1 : 1;
  }
  text += small && exponent != 0 ? L"E-" : L"E+";
  if (exponentDigits > 1 && exponent < 10) text += L'0';
  return text + Widen(std::to_string(exponent));
}

// Digits grouped from the right by groupSize, joined by ",".
std::wstring Grouped(const std::wstring& digits, int groupSize) {
  std::wstring text;
  const size_t first = digits.size() % groupSize;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (i + groupSize - first) % groupSize == 0) text += L',';
    text += digits[i];
  }
  return text;
}

}  // namespace

void DataFormat::InitFormat() {
  s_bInitialLang = false;
  s_bLocalNumber = false;
  for (std::wstring& name : s_wsWeeks) name.clear();
  for (std::wstring& name : s_wsMonths) name.clear();
  for (std::wstring& name : s_wsMonthsBrev) name.clear();
  for (std::wstring& digit : s_wsNumbers) digit.clear();
  s_wsAm.clear();
  s_wsPm.clear();
  s_wCurrent = L'0';
  s_nSymState = 0;
  s_nCurPos = -1;
  s_wsTmpData.clear();
  s_wsIdentity.clear();
  s_wsResult.clear();
  s_wsLocalFlag.clear();
}

void DataFormat::FormatData(double value, const std::wstring& text, const std::wstring& code, Data_Value_Type,
                            bool useText, int magnitude) {
  InitFormat();
  std::optional<double> duration;
  int groupSize = 0;
  int decimals = 0;
  const double number = useText ? ReadNumber(text) : value;

  Advance(code);
  while (!AtEnd(code)) {
    const wchar_t c = s_wCurrent;
    if (c == L'(') {
      const Enclosed language = ReadLanguage(code);
      s_wsLocalFlag = language.content;
      if (language.closed) LoadLocalize();
    } else if (c == L'"') {
      Append(ReadEnclosed(code, L'"').content);
    } else if (c == L'[') {
      const Enclosed unit = ReadEnclosed(code, L']');
      if (!unit.closed) break;
      if (!duration) duration = DurationValue(value, text, useText);
      s_wsIdentity = unit.content;
      Flush();
      FormatDuration(*duration);
    } else if (c == L'0') {
      const ZeroRun run = ReadZeroRun(code);
      if (run.decimals) decimals = *run.decimals;
      FormatNumer(number, groupSize, decimals, 0, run.integerZeros);
      AppendMagnitude(magnitude);
    } else if (c == L'#') {
      const HashRun run = ReadHashRun(code);
      if (run.comma) groupSize = kThousands;
      if (s_nSymState == kSymFraction) {
        s_wsTmpData = Sixteenths(value);
      } else if (run.comma) {
        FormatNumer(number, groupSize, decimals, 0, 1);
        AppendMagnitude(magnitude);
      }
    } else if (c == L'?') {
      SkipQuestionRun(code);
    } else if (c == L'E') {
      const std::optional<int> exponentDigits = ReadExponent(code);
      if (!exponentDigits) continue;
      const int state = s_nSymState;
      s_nSymState = kSymScientific;
      FormatNumer(number, groupSize, decimals, *exponentDigits, 1);
      s_nSymState = state;
    } else if (c == L'@') {
      const TextCase mode = ReadTextElement(code);
      const std::wstring shown = useText ? text : StreamText(value);
      Append(mode == TextCase::Upper ? Upper(shown) : mode == TextCase::Lower ? Lower(shown) : shown);
    } else if (IsLetter(c)) {
      ReadLetterRun(code);
      Flush();
      FormatDateTime(text, value);
    } else if (IsSkipped(c)) {
      Advance(code);
    } else {
      Append(std::wstring(1, c));
      Advance(code);
    }
  }
  Flush();
}

void DataFormat::FormatNumer(double value, int groupSize, int decimals, int exponentDigits, int integerZeros) {
  s_wsTmpData.clear();
  if (!std::isfinite(value)) {
    // "inf", "-inf" or "nan": no exponent, digit grouping or padding applies.
    s_wsTmpData = Fixed(value, 0);
    return;
  }
  if (s_nSymState == kSymScientific) {
    s_wsTmpData = ScientificText(value, decimals, exponentDigits);
    return;
  }
  std::wstring text = Fixed(value, decimals);
  const size_t signLength = text[0] == L'-' ? 1 : 0;
  const size_t point = text.find(L'.');
  std::wstring digits = text.substr(signLength, point == std::wstring::npos ? std::wstring::npos : point - signLength);
  const std::wstring rest = point == std::wstring::npos ? std::wstring() : text.substr(point);
  const size_t minimum = static_cast<size_t>(std::clamp(integerZeros, 0, kMaxIntegerZeros));
  if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), L'0');
  if (groupSize > 0) digits = Grouped(digits, groupSize);
  s_wsTmpData = text.substr(0, signLength) + digits + rest;
  TrimDecimalZeros(s_wsTmpData);
  DropNegativeZero(s_wsTmpData);
}

void DataFormat::FormatFraction(double, int, int, int) {}

void DataFormat::GetFormatInfo(const std::wstring& code, int& groupSize, int& decimals, std::wstring& quoted) {
  groupSize = 0;
  decimals = 0;
  quoted.clear();
  InitFormat();
  Advance(code);
  while (!AtEnd(code)) {
    const wchar_t c = s_wCurrent;
    if (c == L'(') {
      ReadLanguage(code);
    } else if (c == L'"') {
      quoted += ReadEnclosed(code, L'"').content;
    } else if (c == L'[') {
      ReadEnclosed(code, L']');
    } else if (c == L'0') {
      const ZeroRun run = ReadZeroRun(code);
      if (run.decimals) decimals = *run.decimals;
    } else if (c == L'#') {
      if (ReadHashRun(code).comma) groupSize = kThousands;
    } else if (c == L'?') {
      SkipQuestionRun(code);
    } else if (c == L'E') {
      ReadExponent(code);
    } else if (c == L'@') {
      ReadTextElement(code);
    } else if (IsLetter(c)) {
      ReadLetterRun(code);
      s_wsIdentity.clear();
    } else {
      Advance(code);
    }
  }
}

bool DataFormat::CheckFormatString(const std::wstring&, Data_Value_Type) { return true; }
