#pragma once
// Automation dates: days since 1899-12-30 00:00 as a double, the fraction
// being the time of day. For negative values the fraction still counts
// forward from the start of the day (-1.25 is 1899-12-29 06:00). The calendar
// is the proleptic Gregorian one for the years 100 to 9999, computed here so
// that no result depends on the machine's locale or time zone; only
// `CurrentLocalTime` reads the local clock.
#include <optional>
#include <string_view>

class OleDateTime {
 public:
  // The length of the day that an automation value's whole part counts.
  static constexpr int kSecondsPerDay = 86400;
  static constexpr double kMinutesPerDay = 1440;

  // An invalid date: every field reads as -1.
  OleDateTime() = default;
  // A date from its automation value; invalid outside the years 100 to 9999
  // and for values that are not finite. Times are rounded to the second.
  explicit OleDateTime(double value);
  // A date from its fields; invalid when any field is out of range or the day
  // does not exist in that month.
  OleDateTime(int year, int month, int day, int hour, int minute, int second);

  static OleDateTime CurrentLocalTime();

  // A free-form date and time text as typed in the user's (English) locale:
  // "2024-01-05", "1/5/2024", "1/5/24", "Jan 5, 2024", "Monday, January 1,
  // 2024 1:12 PM", "5 Jan 2024 13:30:05" or a time alone ("13:30", which lies
  // on 1899-12-30). Nothing for a text it cannot read.
  static std::optional<OleDateTime> Parse(std::wstring_view text);

  bool IsValid() const { return m_valid; }
  // The automation value of a valid date; 0 for an invalid one.
  double Value() const { return m_valid ? m_value : 0.0; }

  int Year() const { return m_valid ? m_year : -1; }
  int Month() const { return m_valid ? m_month : -1; }
  int Day() const { return m_valid ? m_day : -1; }
  int Hour() const { return m_valid ? m_hour : -1; }
  int Minute() const { return m_valid ? m_minute : -1; }
  int Second() const { return m_valid ? m_second : -1; }
  // 1 Sunday to 7 Saturday.
  int DayOfWeek() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

 private:
  bool m_valid = false;
  double m_value = 0;
  int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_minute = 0, m_second = 0;
};
