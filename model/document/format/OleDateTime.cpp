/*
 * Converts between automation day numbers and calendar fields by integer arithmetic. Both
 * converting constructors go through day counts from 1970-01-01, shifted by kEpoch, and set
 * m_valid as their last step, so a rejected input leaves an invalid date. The two are inverses to
 * the second, including the reversed time fraction of negative values.
 */
#include "model/document/format/OleDateTime.h"

#include <cmath>
#include <ctime>

#include "platform/core/LocalTime.h"

namespace {

// Day numbers of 0100-01-01 and 9999-12-31 counted from 1899-12-30.
constexpr double kFirstDay = -657434;
constexpr double kLastDay = 2958465;

// Days from 1970-01-01 of a proleptic Gregorian date (Hinnant's algorithm).
long long DaysFromCivil(long long year, int month, int day) {
  // Years are counted from March, which puts the leap day last; January and February therefore
  // belong to the year before.
  year -= month <= 2;
  // Integer division cuts toward zero, so negative years are shifted by 399 to round down to their
  // era of 400 years.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  // The term (153 * m + 2) / 5, with m = 0 for March, gives the days before a month: 0 for March,
  // 31 for April, 61 for May.
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which thus
  // becomes day 0.
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Undoes the March-based year, so the month has to be known first.
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

const long long kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

bool OleDateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int OleDateTime::DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

OleDateTime::OleDateTime(double value) {
  // The margin of a day lets through the time fraction on the first and last days: -657434.75 is
  // 18:00 on 0100-01-01. It also keeps the cast below in range.
  if (!std::isfinite(value) || value < kFirstDay - 1 || value > kLastDay + 1) return;
  long long days = static_cast<long long>(std::trunc(value));
  long long seconds = std::llround(std::fabs(value - static_cast<double>(days)) * OleDateTime::kSecondsPerDay);
  if (seconds >= OleDateTime::kSecondsPerDay) {
    // The time rounds up to the next midnight, which lies forward in the
    // calendar for negative values too.
    ++days;
    seconds -= OleDateTime::kSecondsPerDay;
  }
  // Checked again because rounding may have moved the day: 2958465.999999 rounds up to a midnight
  // past the last day.
  if (days < kFirstDay || days > kLastDay) return;
  CivilFromDays(days + kEpoch, m_year, m_month, m_day);
  m_hour = static_cast<int>(seconds / 3600);
  m_minute = static_cast<int>(seconds / 60 % 60);
  m_second = static_cast<int>(seconds % 60);
  // The value is kept as given, so Value() can differ from the rounded fields by a fraction of a
  // second.
  m_value = value;
  m_valid = true;
}

OleDateTime::OleDateTime(int year, int month, int day, int hour, int minute, int second) {
  // A month outside 1 to 12 is caught here too, as DaysInMonth then returns 0 and every day
  // exceeds it.
  if (year < 100 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return;
  m_year = year;
  m_month = month;
  m_day = day;
  m_hour = hour;
  m_minute = minute;
  m_second = second;
  const double dayNumber = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
  const double time = (hour * 3600.0 + minute * 60.0 + second) / OleDateTime::kSecondsPerDay;
  // Before day 0 the time is subtracted to grow the fraction away from zero: 1899-12-28 12:00 is
  // -2 - 0.5 = -2.5.
  m_value = dayNumber < 0 ? dayNumber - time : dayNumber + time;
  m_valid = true;
}

OleDateTime OleDateTime::CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!Platform::LocalTime(now, local)) return OleDateTime();
  return OleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int OleDateTime::DayOfWeek() const {
  if (!m_valid) return -1;
  // 1970-01-01 was a Thursday (5).
  const long long days = DaysFromCivil(m_year, m_month, m_day);
  // Adding 7 makes the remainder of days before 1970 non-negative: day -1 gives (-1 + 7 + 4) % 7 =
  // 3, returned as 4, a Wednesday.
  const long long weekday = ((days % 7) + 7 + 4) % 7;
  return static_cast<int>(weekday) + 1;
}
