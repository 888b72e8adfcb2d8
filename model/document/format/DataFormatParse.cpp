// Display text back to values: lengths into drawing pixels, dates into
// automation dates, durations into days, percentages into fractions. The
// readers never fail on malformed text; what is not a number reads as 0.
#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/DataFormatText.h"
#include "model/document/format/OleDateTime.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/engine/FormulaText.h"
#include "platform/core/Numbers.h"

using namespace DataFormatText;

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool HasDigit(const std::wstring& text) {
  for (wchar_t c : text)
    if (IsDigit(c)) return true;
  return false;
}

double FromParsedUnit(double value, const std::wstring& unit) {
  return GetPixelValue(static_cast<float>(value), WCSToUTF8(unit).c_str());
}

// The number formed by the characters of the text that are in `kept`, in
// order, every other character dropped: "1,234.50" reads 1234.5.
double FilteredNumber(const std::wstring& text, std::wstring_view kept) {
  std::wstring number;
  for (wchar_t c : text)
    if (kept.find(c) != std::wstring_view::npos) number += c;
  return ReadNumber(number);
}

constexpr std::wstring_view kPlainNumber = L"-.0123456789";
constexpr std::wstring_view kScientificNumber = L"-.0123456789E+";

// A length such as "5 ft 3.25 in" or "10mm" in drawing pixels: numbers are
// digits and ".", a unit name follows its number, and a number left at the
// end is in the trailing unit. A "-" before the first number is the sign of
// the whole length, as the formatter writes it ("-5 ft 3.25 in"); elsewhere
// it separates.
double LengthWithUnits(const std::wstring& text, const std::wstring& trailingUnit) {
  std::wstring number, unit;
  double last = 0, total = 0;
  bool taken = false, negative = false;
  auto take = [&] {
    if (number.empty()) return;
    last = ReadNumber(number);
    number.clear();
    taken = true;
  };
  auto settle = [&] {
    if (unit.empty()) return;
    if (last != 0) total += FromParsedUnit(last, unit);
    last = 0;
    unit.clear();
  };
  for (wchar_t c : text) {
    if (IsDigit(c) || c == L'.') {
      settle();
      number += c;
    } else if (c == L'-' && number.empty() && !taken) {
      negative = true;
    } else if (c == L' ' || c == L'-') {
      take();
      if (c == L' ') settle();
    } else {
      take();
      unit += c;
    }
  }
  settle();
  const double rest = ReadNumber(number);
  if (rest != 0) total += FromParsedUnit(rest, trailingUnit);
  return negative ? -total : total;
}

// A length of mixed numbers such as 5'-3 1/4" or "5 ft 3 1/4 in": the foot
// mark reads as "ft" and the inch mark as "in". A "-" before the first digit
// is the sign of the whole length (-5'-3 1/4", -2 1/2in); elsewhere it
// separates.
double FractionLength(const std::wstring& text) {
  std::wstring number, unit;
  double total = 0, quantity = 0, numerator = 0;
  bool hasQuantity = false, fractionOpen = false, started = false, negative = false;
  auto settle = [&] {
    if (unit.empty()) return;
    const std::wstring name = unit == L"'" ? L"ft" : unit == L"\"" ? L"in" : unit;
    if (hasQuantity) total += FromParsedUnit(quantity, name);
    quantity = 0;
    hasQuantity = false;
    unit.clear();
  };
  auto take = [&] {
    if (number.empty()) return;
    const double x = ReadNumber(number);
    number.clear();
    if (fractionOpen) {
      quantity = (hasQuantity ? quantity : 0) + (x != 0 ? numerator / x : 0);
      fractionOpen = false;
    } else {
      quantity = x;
    }
    hasQuantity = true;
  };
  for (wchar_t c : text) {
    if (IsDigit(c) || c == L'.') {
      if (!fractionOpen) settle();
      number += c;
      started = true;
    } else if (c == L'-' && !started) {
      negative = true;
    } else if (c == L'/') {
      numerator = ReadNumber(number);
      number.clear();
      fractionOpen = true;
    } else {
      take();
      if (c == L' ')
        settle();
      else if (c != L'-')
        unit += c;
    }
  }
  settle();
  // A quantity left without a unit, whole or mixed, counts in inches, as the
  // number reader takes a trailing number.
  take();
  if (hasQuantity) total += FromParsedUnit(quantity, L"in");
  return negative ? -total : total;
}

// --- dates in the fixed field orders ---

enum class FieldOrder { YearMonthDay, MonthDayYear, DayMonthYear };

struct DateCode {
  const wchar_t* code;
  wchar_t first;   // separator after the first field
  wchar_t second;  // separator after the second field
  FieldOrder order;
  bool monthName;
};

const DateCode kDateCodes[] = {
    {L"yyyy/M/d", L'/', L'/', FieldOrder::YearMonthDay, false},
    {L"yyyy-MM-dd", L'-', L'-', FieldOrder::YearMonthDay, false},
    {L"yy-M-d", L'-', L'-', FieldOrder::YearMonthDay, false},
    {L"M/d/yyyy", L'/', L'/', FieldOrder::MonthDayYear, false},
    {L"M/d/yy", L'/', L'/', FieldOrder::MonthDayYear, false},
    {L"d/M/yyyy", L'/', L'/', FieldOrder::DayMonthYear, false},
    {L"d/M/yy", L'/', L'/', FieldOrder::DayMonthYear, false},
    {L"d.M.yyyy", L'.', L'.', FieldOrder::DayMonthYear, false},
    {L"MMM.d,yy", L'.', L',', FieldOrder::MonthDayYear, true},
};

const int kYearMonthDay[3] = {0, 1, 2};
const int kMonthDayYear[3] = {2, 0, 1};
const int kDayMonthYear[3] = {2, 1, 0};

// The C runtime's atoi: blanks, a sign and digits; 0 when none; saturated.
int ReadInteger(const std::wstring& text) {
  const std::optional<long long> number = Platform::ParseInteger(WCSToUTF8(text));
  return number ? SaturatedInt(static_cast<double>(*number)) : 0;
}

int MonthOfShortName(const std::wstring& name, int current) {
  static const wchar_t* const kShort[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                          L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  for (int m = 0; m < 12; ++m)
    if (name == kShort[m]) return m + 1;
  return current;
}

// The text up to the stop character from `pos`, moving `pos` behind the stop;
// nothing when the stop is missing.
std::optional<std::wstring> Field(const std::wstring& text, size_t& pos, wchar_t stop) {
  const size_t end = text.find(stop, pos);
  if (end == std::wstring::npos) return std::nullopt;
  std::wstring field = text.substr(pos, end - pos);
  pos = end + 1;
  return field;
}

double FixedOrderDate(const std::wstring& text, const DateCode& code) {
  const OleDateTime today = OleDateTime::CurrentLocalTime();
  int year = today.Year(), month = today.Month(), day = today.Day(), hour = 0, minute = 0;
  std::wstring names[3];
  size_t pos = 0;
  int count = 0;
  // The last field runs to the next space or the end. A missing separator
  // ends the date there: the fields after it keep their defaults, and so
  // does the field before it when it holds no value (no digit, unless the
  // code spells months by name): text that is no date at all keeps today's
  // date, like every other date that cannot be read, instead of reading as
  // the year 2000.
  const auto holdsValue = [&](const std::wstring& field) {
    return code.monthName || std::any_of(field.begin(), field.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
  };
  const auto lastField = [&](bool complete) {
    const size_t space = text.find(L' ', pos);
    names[count] = text.substr(pos, space == std::wstring::npos ? std::wstring::npos : space - pos);
    if (complete || (!names[count].empty() && holdsValue(names[count]))) ++count;
    return space;
  };
  if (auto first = Field(text, pos, code.first)) {
    names[0] = *first;
    ++count;
    if (auto second = Field(text, pos, code.second)) {
      names[1] = *second;
      ++count;
      const size_t space = lastField(true);
      if (space != std::wstring::npos) {
        // A time follows: the hour up to ":", then the minute up to the next
        // ":" or the end.
        size_t at = space + 1;
        if (auto hours = Field(text, at, L':')) {
          hour = ReadInteger(*hours);
          const size_t colon = text.find(L':', at);
          minute = ReadInteger(text.substr(at, colon == std::wstring::npos ? std::wstring::npos : colon - at));
        }
      }
    } else {
      lastField(false);
    }
  } else {
    lastField(false);
  }
  // Positions of the year, month and day fields in the text.
  const int(&at)[3] = code.order == FieldOrder::YearMonthDay   ? kYearMonthDay
                      : code.order == FieldOrder::MonthDayYear ? kMonthDayYear
                                                               : kDayMonthYear;
  if (at[0] < count) year = ReadInteger(names[at[0]]);
  if (at[1] < count) month = code.monthName ? MonthOfShortName(names[at[1]], month) : ReadInteger(names[at[1]]);
  if (at[2] < count) day = ReadInteger(names[at[2]]);
  if (year < 0) year = today.Year();
  if (year < 100) year += 2000;
  month = std::min(std::max(month, 0), 12);
  if (day < 0) day = 1;

  OleDateTime date(year, month, day, hour, minute, 0);
  if (!date.IsValid() && month >= 1 && (day < 1 || day > OleDateTime::DaysInMonth(year, month)))
    date = OleDateTime(year, month, month == 2 ? 28 : 30, 0, 0, 0);
  if (!date.IsValid()) date = OleDateTime(today.Year(), today.Month(), today.Day(), hour, minute, 0);
  if (!date.IsValid()) date = OleDateTime(today.Year(), today.Month(), today.Day(), 0, 0, 0);
  return date.Value();
}

bool ReadDate(const std::wstring& text, const std::wstring& code, double& value) {
  for (const DateCode& fixed : kDateCodes) {
    if (code == fixed.code) {
      value = FixedOrderDate(text, fixed);
      return true;
    }
  }
  const std::optional<OleDateTime> date = OleDateTime::Parse(text);
  if (!date) return false;
  value = date->Value();
  return true;
}

// --- durations ---

// The text inside the n-th (from 0) pair of square brackets.
std::wstring Bracketed(const std::wstring& code, int n) {
  size_t from = 0;
  for (int i = 0;; ++i) {
    const size_t open = code.find(L'[', from);
    if (open == std::wstring::npos) return {};
    const size_t close = code.find(L']', open + 1);
    if (close == std::wstring::npos) return {};
    if (i == n) return code.substr(open + 1, close - open - 1);
    from = close + 1;
  }
}

// The two numbers of a duration text: the run of digits and "." at its
// start, and the next run that begins with a digit.
void DurationNumbers(const std::wstring& text, float& first, float& second) {
  size_t i = 0;
  std::wstring run;
  for (; i < text.size() && (IsDigit(text[i]) || text[i] == L'.'); ++i) run += text[i];
  first = static_cast<float>(ReadNumber(run));
  while (i < text.size() && !IsDigit(text[i])) ++i;
  run.clear();
  for (; i < text.size() && (IsDigit(text[i]) || text[i] == L'.'); ++i) run += text[i];
  second = static_cast<float>(ReadNumber(run));
}

double ReadDuration(const std::wstring& text, const std::wstring& code) {
  const std::wstring unit1 = Bracketed(code, 0);
  const std::wstring unit2 = Bracketed(code, 1);
  float n1 = 0, n2 = 0;
  DurationNumbers(text, n1, n2);
  if (unit1 == L"ww") return n1 * 7.0;
  if (unit1 == L"dd") return n1;
  if (unit1 == L"hh") return n1 / 24.0;
  int days = 0, hours = 0, minutes = 0, seconds = 0;
  if (unit1 == L"w") {
    days = SaturatedInt(n1 * 7.0);
  } else if (unit1 == L"d") {
    days = SaturatedInt(n1);
  } else if (unit1 == L"h") {
    days = n1 > 24 ? SaturatedInt(n1 / 24.0) : 0;
    hours = SaturatedInt(n1 - 24.0 * days);
  } else if (unit1 == L"mm") {
    minutes = SaturatedInt(n1);
  } else if (unit1 == L"ss") {
    seconds = SaturatedInt(n1);
  }
  if (unit2 == L"w")
    days = SaturatedInt(days + n2 * 7.0);
  else if (unit2 == L"d")
    days = SaturatedInt(days + double(n2));
  else if (unit2 == L"h")
    hours = SaturatedInt(hours + double(n2));
  else if (unit2 == L"mm")
    minutes = SaturatedInt(minutes + double(n2));
  else if (unit2 == L"ss")
    seconds = SaturatedInt(seconds + double(n2));
  return DataFormat::TimeToDuration(days, hours, minutes, seconds);
}

// --- the rest ---

std::wstring WithoutQuotes(const std::wstring& text) {
  std::wstring clean;
  for (wchar_t c : text)
    if (c != L'"') clean += c;
  return TrimRight(clean);
}

double ReadBoolean(const std::wstring& text) {
  const std::wstring clean = WithoutQuotes(text);
  if (EqualsNoCase(clean, L"true")) return 1;
  if (EqualsNoCase(clean, L"false")) return 0;
  return ReadNumber(clean) > 0 ? 1 : 0;
}

// A number with an abbreviation letter: "2.5K" is 2500. The unit of the code
// is removed first, so that the "m" of "mm" is no letter.
double AbbreviatedNumber(std::wstring text, const std::wstring& unit) {
  if (!unit.empty()) {
    const size_t at = text.find(unit);
    if (at != std::wstring::npos) text.erase(at, unit.size());
  }
  text = TrimRight(text);
  double value = FilteredNumber(text, kPlainNumber);
  if (text.empty()) return value;
  switch (text.back()) {
    case L'K':
    case L'k':
      return value * 1e3;
    case L'M':
    case L'm':
      return value * 1e6;
    case L'G':
    case L'g':
      return value * 1e9;
    case L'T':
    case L't':
      return value * 1e12;
    default:
      return value;
  }
}

double ReadTypedNumber(const std::wstring& text, const std::wstring& code, bool abbreviate) {
  if (!HasDigit(text)) return 0;
  const std::wstring unit1 = QuotedLiteral(code, 0);
  const std::wstring unit2 = QuotedLiteral(code, 1);
  if (unit1 == L"ft" && unit2 == L"in") return LengthWithUnits(text, L"in");
  const double value = abbreviate ? AbbreviatedNumber(text, unit1) : FilteredNumber(text, kPlainNumber);
  return unit1.empty() ? value : FromParsedUnit(value, unit1);
}

}  // namespace

bool DataFormat::NumberFromString(const std::wstring& text, const std::string& code, Data_Value_Type type,
                                  double& value) {
  std::wstring wideCode = UTF8ToWCS(code);
  const size_t marker = wideCode.find(L"[br]");
  const bool abbreviate = marker != std::wstring::npos;
  if (abbreviate) wideCode.erase(marker);
  const std::wstring trimmed = TrimRight(text);
  switch (type) {
    case Data_Value_Type::Number:
      value = ReadTypedNumber(trimmed, wideCode, abbreviate);
      return true;
    case Data_Value_Type::Fraction:
      value = FractionLength(trimmed);
      return true;
    case Data_Value_Type::Currency:
    case Data_Value_Type::Percentage:
      value = HasDigit(trimmed) ? FilteredNumber(trimmed, kPlainNumber) : 0;
      if (type == Data_Value_Type::Percentage) value *= 0.01;
      return true;
    case Data_Value_Type::Scientific:
      value = HasDigit(trimmed) ? FilteredNumber(trimmed, kScientificNumber) : 0;
      return true;
    case Data_Value_Type::Date:
      return ReadDate(trimmed, wideCode, value);
    case Data_Value_Type::Duration:
      value = ReadDuration(trimmed, wideCode);
      return true;
    case Data_Value_Type::Boolean:
      value = ReadBoolean(trimmed);
      return true;
    default:
      return false;
  }
}

double DataFormat::NumberFromString(const std::wstring& text, const std::string& code) {
  if (!HasDigit(text)) return 0;
  const std::wstring wideCode = UTF8ToWCS(code);
  const std::wstring unit1 = QuotedLiteral(wideCode, 0);
  const std::wstring unit2 = QuotedLiteral(wideCode, 1);
  if (!unit1.empty() && !unit2.empty()) return LengthWithUnits(TrimRight(text), L"in");
  const double value = FilteredNumber(text, kPlainNumber);
  return unit1.empty() ? value : FromParsedUnit(value, unit1);
}

double DataFormat::NumberFromString2(const std::wstring& text, const std::string& defaultUnit) {
  return LengthWithUnits(TrimRight(text), UTF8ToWCS(defaultUnit));
}

bool DataFormat::StringFromString(const std::wstring& text, const std::wstring& list, Data_Value_Type type,
                                  std::wstring& result) {
  if (type == Data_Value_Type::String || type == Data_Value_Type::Image) {
    result = WithoutQuotes(text);
    return true;
  }
  if (type != Data_Value_Type::FixedList && type != Data_Value_Type::VariableList) return false;
  const std::wstring clean = WithoutQuotes(text);
  if (_FLookUp(list, clean) > 0) {
    result = clean;
    return true;
  }
  // Not an item: position 0 lies outside the list, which gives its last item.
  result = _FIndex(0, list);
  return false;
}

bool DataFormat::IsAbsFloat(const std::wstring& text, double& value) { return IsAbsFloat(WCSToUTF8(text), value); }

bool DataFormat::IsAbsFloat(const std::string& text, double& value) {
  if (text.empty()) return false;
  size_t used = 0;
  value = Platform::ParseDouble(text, &used).value_or(0.0);
  return used == text.size();
}

bool DataFormat::IsAbsBool(const std::wstring& text, bool& value) { return IsAbsBool(WCSToUTF8(text), value); }

bool DataFormat::IsAbsBool(const std::string& text, bool& value) {
  if (text == "TRUE" || text == "1" || text == "FALSE" || text == "0") {
    value = text == "TRUE" || text == "1";
    return true;
  }
  double number = 0;
  if (!IsAbsFloat(text, number)) return false;
  value = number > 0;
  return true;
}

bool DataFormat::IsAbsString(const std::wstring& text, std::wstring& result) {
  if (text.size() < 2 || text.front() != L'"' || text.back() != L'"') return false;
  result = text.substr(1, text.size() - 2);
  return true;
}

bool DataFormat::IsAbsString(const std::string& text, std::string& result) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  const std::string inner = text.substr(1, text.size() - 2);
  if (inner.find('"') != std::string::npos) return false;
  result = inner;
  return true;
}

std::string DataFormat::CheckDateFormat(const std::wstring& sample) {
  if (sample.find(L',') != std::wstring::npos) return "MMM.d,yy";
  if (sample.find(L'.') != std::wstring::npos) return "d.M.yyyy";
  const size_t dash = sample.find(L'-');
  if (dash != std::wstring::npos) return dash <= 2 ? "yy-M-d" : "yyyy-MM-dd";
  const size_t slash = sample.find(L'/');
  if (slash == std::wstring::npos) return "";
  if (slash >= 3) return "yyyy/M/d";
  return sample.size() - sample.rfind(L'/') - 1 <= 1 ? "d/M/yy" : "d/M/yyyy";
}
