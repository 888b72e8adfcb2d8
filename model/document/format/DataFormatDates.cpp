// Date, time and duration fields of format codes. Dates are automation dates
// (days since 1899-12-30 00:00), durations counts of days; both are rounded
// to the second before whole fields are taken from them.
#include <cmath>
#include <optional>

#include "model/document/format/DataFormat.h"
#include "model/document/format/DataFormatText.h"
#include "model/document/format/OleDateTime.h"

using namespace DataFormatText;

namespace {

const wchar_t* const kWeekdays[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                    L"Thursday", L"Friday", L"Saturday"};
const wchar_t* const kMonths[] = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                  L"July",    L"August",   L"September", L"October", L"November", L"December"};
const wchar_t* const kMonthsShort[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                       L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

std::wstring Number(int n, bool twoDigits) {
  std::wstring text = Widen(std::to_string(n));
  if (twoDigits && n >= 0 && n < 10) text.insert(0, 1, L'0');
  return text;
}

// A number field, in the loaded language's digits when they were asked for.
std::wstring NumberField(int n, bool twoDigits) {
  const std::wstring text = Number(n, twoDigits);
  return DataFormat::s_bInitialLang ? DataFormat::LocalizeNumber(text) : text;
}

bool AllOf(const std::wstring& token, wchar_t letter) { return token.find_first_not_of(letter) == std::wstring::npos; }

// A whole count of minutes or seconds: at least two digits, as in every time form.
std::wstring TwoDigitCount(double count) {
  std::wstring text = Fixed(count, 0);
  if (text.size() == 1) text.insert(0, 1, L'0');
  return text;
}

// Whole seconds of a duration, moved half a second away from zero first.
double RoundedSeconds(double days) {
  const double seconds = days * OleDateTime::kSecondsPerDay;
  return std::trunc(seconds + (seconds < 0 ? -0.5 : 0.5));
}

std::wstring DateField(const std::wstring& token, const OleDateTime& date) {
  const int hour = date.Hour();
  switch (token[0]) {
    case L'A':
    case L'a':
      if (!EqualsNoCase(token, L"AM/PM")) return {};
      if (hour < 12) return DataFormat::s_wsAm.empty() ? L"AM" : DataFormat::s_wsAm;
      return DataFormat::s_wsPm.empty() ? L"PM" : DataFormat::s_wsPm;
    case L'M':
      return token.size() <= 4 && AllOf(token, L'M') ? DataFormat::GetMonth(date.Month()) : std::wstring();
    case L'd':
      return DataFormat::GetDay(token == L"dddd" ? date.DayOfWeek() : date.Day());
    case L'h':
      // "h" is the twelve-hour clock: midnight and noon are 12.
      if (token == L"h") return NumberField(hour % 12 == 0 ? 12 : hour % 12, false);
      return token == L"hh" ? NumberField(hour, true) : std::wstring();
    case L'H':
      // Not a letter of these codes, but the common spelling of the 24-hour
      // hour that users type; dropping it would lose the hour silently.
      return token == L"H" || token == L"HH" ? NumberField(hour, token.size() == 2) : std::wstring();
    case L'm':
      return token == L"m" || token == L"mm" ? NumberField(date.Minute(), token.size() == 2) : std::wstring();
    case L's':
      return token == L"s" || token == L"ss" ? NumberField(date.Second(), token.size() == 2) : std::wstring();
    case L'y':
      if (token == L"yy") return NumberField(date.Year() % 100, true);
      return token == L"yyyy" ? NumberField(date.Year(), false) : std::wstring();
    default:
      return {};
  }
}

}  // namespace

void DataFormat::FormatDateTime(const std::wstring& text, double value) {
  if (s_wsIdentity.empty()) return;
  const OleDateTime date = text.empty() ? OleDateTime(value) : OleDateTime::Parse(text).value_or(OleDateTime());
  // A text that is no date, or a value outside the years 100 to 9999, writes no field.
  if (date.IsValid()) s_wsResult += DateField(s_wsIdentity, date);
  s_wsIdentity.clear();
}

std::wstring DataFormat::GetDay(int number) {
  if (s_wsIdentity == L"d" || s_wsIdentity == L"dd") return NumberField(number, s_wsIdentity.size() == 2);
  if (s_wsIdentity != L"dddd" || number < 1 || number > 7) return {};
  return s_bInitialLang ? s_wsWeeks[number - 1] : kWeekdays[number - 1];
}

std::wstring DataFormat::GetMonth(int number) {
  if (s_wsIdentity == L"M" || s_wsIdentity == L"MM") return NumberField(number, s_wsIdentity.size() == 2);
  if (number < 1 || number > 12) return {};
  if (s_wsIdentity == L"MMM") return s_bInitialLang ? s_wsMonthsBrev[number - 1] : kMonthsShort[number - 1];
  if (s_wsIdentity == L"MMMM") return s_bInitialLang ? s_wsMonths[number - 1] : kMonths[number - 1];
  return {};
}

std::wstring DataFormat::LocalizeNumber(const std::wstring& text) {
  if (!s_bLocalNumber || s_wsNumbers[0].empty()) return text;
  std::wstring local;
  for (wchar_t c : text) {
    if (c >= L'0' && c <= L'9')
      local += s_wsNumbers[c - L'0'];
    else
      local += c;
  }
  return local;
}

void DataFormat::FormatDuration(double& value) {
  const std::wstring token = s_wsIdentity;
  s_wsIdentity.clear();
  const double seconds = RoundedSeconds(value);
  const double days = std::trunc(seconds / OleDateTime::kSecondsPerDay);
  if (token == L"h") {
    const double hours = std::trunc(seconds / 3600);
    s_wsResult += Fixed(hours, 0);
    value = (seconds - hours * 3600) / OleDateTime::kSecondsPerDay;
  } else if (token == L"hh") {
    s_wsResult += Fixed(std::trunc(seconds / 60) / 60, 1);
    value = 0;
  } else if (token == L"mm") {
    const double minutes = std::trunc(seconds / 60);
    s_wsResult += TwoDigitCount(minutes);
    value = (seconds - minutes * 60) / OleDateTime::kSecondsPerDay;
  } else if (token == L"ss") {
    s_wsResult += TwoDigitCount(seconds);
  } else if (token == L"d") {
    s_wsResult += Fixed(days, 0);
    value -= days;
  } else if (token == L"dd") {
    s_wsResult += Fixed(value, 1);
    value = 0;
  } else if (token == L"w") {
    const double weeks = std::trunc(days / 7);
    s_wsResult += Fixed(weeks, 0);
    value -= weeks * 7;
  } else if (token == L"ww") {
    s_wsResult += Fixed(days / 7, 1);
    value = 0;
  }
}

double DataFormat::TimeToDuration(int days, int hours, int minutes, int seconds) {
  return days + hours / 24.0 + minutes / 1440.0 + static_cast<double>(seconds) / OleDateTime::kSecondsPerDay;
}

void DataFormat::DurationToTime(double value, int& days, int& hours, int& minutes, int& seconds) {
  const double moved = value + (value < 0 ? -0.5 : 0.5) / OleDateTime::kSecondsPerDay;
  days = SaturatedInt(std::trunc(moved));
  hours = SaturatedInt(std::fmod(std::trunc(moved * 24), 24));
  minutes = SaturatedInt(std::fmod(std::trunc(moved * 1440), 60));
  seconds = SaturatedInt(std::fmod(std::trunc(moved * OleDateTime::kSecondsPerDay), 60));
}
