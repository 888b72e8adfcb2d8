#include "model/import/WorkbookValues.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/core/Numbers.h"

namespace {

// The built-in formats of dates and times a workbook may name by id.
bool IsBuiltInDateFormat(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }

bool IsDateLetter(char c) {
  switch (c | 0x20) {
    case 'd':
    case 'm':
    case 'y':
    case 'h':
      return true;
    default:
      return false;
  }
}

// The last serial day the calendar of workbooks reaches (9999-12-31).
constexpr double kLastWorkbookDay = 2958465;
constexpr long long kSecondsPerDay = 86400;

}  // namespace

bool IsDateNumberFormat(int id, std::string_view formatCode) {
  if (IsBuiltInDateFormat(id)) return true;
  char closing = 0;  // the end of the quoted or bracketed part being skipped
  for (size_t i = 0; i < formatCode.size(); ++i) {
    const char c = formatCode[i];
    if (closing) {
      if (c == closing) closing = 0;
    } else if (c == '"') {
      closing = '"';
    } else if (c == '[') {
      closing = ']';
    } else if (c == '\\') {
      ++i;
    } else if (IsDateLetter(c)) {
      return true;
    }
  }
  return false;
}

std::string WorkbookNumberText(std::string_view stored) {
  size_t used = 0;
  const std::optional<double> value = Platform::ParseDouble(stored, &used);
  if (!value || used != stored.size() || !std::isfinite(*value)) return std::string(stored);
  char text[32];
  const auto result = std::to_chars(std::begin(text), std::end(text), *value);
  return std::string(text, result.ptr);
}

std::string WorkbookDateText(std::string_view stored, bool from1904) {
  size_t used = 0;
  const std::optional<double> value = Platform::ParseDouble(stored, &used);
  if (!value || used != stored.size() || !(*value >= 0 && *value <= kLastWorkbookDay))
    return WorkbookNumberText(stored);
  long long seconds = std::llround(*value * kSecondsPerDay);
  long long days = seconds / kSecondsPerDay;
  seconds %= kSecondsPerDay;
  using namespace std::chrono;
  // Day 60 of the 1900 count is a 29 February that never was; the days
  // before it count from one day later.
  if (!from1904 && days < 60) ++days;
  const sys_days base = from1904 ? sys_days(year{1904} / January / 1) : sys_days(year{1899} / December / 30);
  const year_month_day date(base + std::chrono::days(days));
  char text[32];
  int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                             static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  if (seconds)
    length += std::snprintf(text + length, sizeof text - length, " %02lld:%02lld:%02lld", seconds / 3600,
                            seconds / 60 % 60, seconds % 60);
  return std::string(text, length);
}
