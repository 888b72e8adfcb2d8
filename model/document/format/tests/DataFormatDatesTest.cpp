/*
 * Checks dates, durations and localized digits. A date is a day count from 1899-12-30 whose
 * fraction is the time of day, and a duration is a plain number of days. Both go through
 * FormatData, which leaves its text in a static. The last test sets static digit strings and a
 * static flag, so it resets the state before it ends.
 */
#include <limits>

#include <gtest/gtest.h>

#include "model/document/format/DataFormat.h"

namespace {

std::wstring FormatDate(double value, const std::wstring& code, Data_Value_Type type = Data_Value_Type::Date) {
  DataFormat::FormatData(value, L"", code, type, false, 0);
  return DataFormat::s_wsResult;
}

// The value shown for a text typed into the field: the text is read first.
std::wstring FormatDateText(double value, const std::wstring& text, const std::wstring& code, Data_Value_Type type) {
  DataFormat::FormatData(value, text, code, type, true, 0);
  return DataFormat::s_wsResult;
}

struct DateCase {
  double value;
  const wchar_t* code;
  const wchar_t* expected;
};

const wchar_t* const kLong = L"dddd, MMMM d, yyyy h:mm AM/PM";

// Time is rounded to whole seconds before it is split, so 45296.9999999, under 0.01 seconds short
// of midnight, shows the next day at 00:00:00. For 45292.55 the .55 is 13.2 hours, hence 13:12.
// Before the base date the fraction still counts forward from midnight: -1.25 is 1899-12-29 at
// 06:00. Letter runs of an unsupported length, such as ddd or MMMMM, write nothing, while the
// literals around them stay.
const DateCase kDateCases[] = {
    // The twelve-hour clock: noon is 12 PM and midnight 12 AM.
    {45292.5, kLong, L"Monday, January 1, 2024 12:00 PM"},
    {45292.55, kLong, L"Monday, January 1, 2024 1:12 PM"},
    {45292.0, kLong, L"Monday, January 1, 2024 12:00 AM"},
    {45292.49, kLong, L"Monday, January 1, 2024 11:45 AM"},
    {45292, L"yy-MM-dd", L"24-01-01"},
    {45292, L"hh:mm:ss", L"00:00:00"},
    {45292.55, L"hh:m:s", L"13:12:0"},
    {45298, L"dddd", L"Sunday"},
    {45291, L"MMM", L"Dec"},
    {45291, L"MMMM M MM", L"December 12 12"},
    {45296, L"d dd ddd", L"5 05 "},
    {45296, L"yyyy/M/d", L"2024/1/5"},
    {45296, L"am/pm", L"AM"},
    {45296, L"AMX MMMMM yyy y HHH", L"    "},
    // "H" and "HH" are the 24-hour hour, as users commonly type it.
    {45037 + 937.0 / 1440, L"yyyy-MM-dd HH:mm", L"2023-04-21 15:37"},
    {45037 + 545.0 / 1440, L"H:mm HH", L"9:05 09"},
    {45296.5 + 0.4 / 86400, L"ss", L"00"},
    {45296.5 + 0.6 / 86400, L"ss", L"01"},
    {45296.9999999, L"yyyy-MM-dd hh:mm:ss", L"2024-01-06 00:00:00"},
    {0, L"yyyy-MM-dd hh:mm", L"1899-12-30 00:00"},
    {1.5, L"yyyy-MM-dd hh:mm", L"1899-12-31 12:00"},
    {-1.25, L"yyyy-MM-dd hh:mm", L"1899-12-29 06:00"},
    {-657434, L"yyyy-MM-dd", L"100-01-01"},
    {2958465, L"yyyy-MM-dd", L"9999-12-31"},
    // Dates outside the years 100 to 9999 write no field.
    {-657435, L"yyyy-MM-dd", L"--"},
    {2958466, L"dddd MMM d", L"  "},
    {1e300, L"yyyy", L""},
    {std::numeric_limits<double>::quiet_NaN(), L"yyyy h", L" "},
    {std::numeric_limits<double>::infinity(), L"MMMM", L""},
};

class DateFieldTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFieldTest, WritesTheFields) {
  const DateCase& c = GetParam();
  EXPECT_EQ(FormatDate(c.value, c.code), c.expected) << c.value << " " << testing::PrintToString(std::wstring(c.code));
}

INSTANTIATE_TEST_SUITE_P(DataFormat, DateFieldTest, ::testing::ValuesIn(kDateCases));

TEST(DataFormatDates, DateFieldsReadANonEmptyText) {
  EXPECT_EQ(FormatDateText(0, L"January 5, 2024 13:30", L"yyyy-MM-dd hh:mm", Data_Value_Type::Date),
            L"2024-01-05 13:30");
  // An unreadable text does not fall back on the value, which would have shown 2024-01-01.
  EXPECT_EQ(FormatDateText(45292, L"not a date", L"yyyy-MM-dd", Data_Value_Type::Date), L"--");
}

// The last unit in a code takes what the earlier ones leave: 1.0625 days is 25.5 under [hh] alone,
// but 25 and 30 once minutes follow. The first unit is not wrapped, so 1.5208333 days is 2190
// minutes. A negative duration shows 0, and an unknown unit such as [x] writes nothing.
const DateCase kDurationCases[] = {
    {1.0625, L"[hh]", L"25.5"},
    {1.0625, L"[h]\":\"[mm]", L"25:30"},
    {10, L"[w]\" w \"[d]\" d\"", L"1 w 3 d"},
    {10, L"[ww]", L"1.4"},
    {1.5208333, L"[d]\"d \"[h]\"h \"[mm]\"m\"", L"1d 12h 30m"},
    {1.5208333, L"[dd]", L"1.5"},
    {1.5208333, L"[mm]:[ss]", L"2190:00"},
    // Minutes and seconds are two digits, as in every other time form.
    {2.75, L"[h]:[mm]", L"66:00"},
    {1.00001, L"[h]:[mm]:[ss]", L"24:00:01"},
    {5.0 / 1440, L"[mm]", L"05"},
    {7.0 / 86400, L"[ss]", L"07"},
    {61.0 / 86400, L"[ss]", L"61"},
    {-2, L"[h]", L"0"},
    {2, L"[x][h]", L"48"},
    {2, L"[h", L""},
    {std::numeric_limits<double>::infinity(), L"[d]", L"inf"},
};

// Shares its row type with the date table but needs its own suite, because the value type passed
// to FormatDate differs.
class DurationTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DurationTest, WritesTheUnits) {
  const DateCase& c = GetParam();
  EXPECT_EQ(FormatDate(c.value, c.code, Data_Value_Type::Duration), c.expected)
      << c.value << " " << testing::PrintToString(std::wstring(c.code));
}

INSTANTIATE_TEST_SUITE_P(DataFormat, DurationTest, ::testing::ValuesIn(kDurationCases));

TEST(DataFormatDates, DurationFromATextIsTheDateSinceTheBase) {
  // Noon on the day after the base date is 1.5 days, so 36 hours.
  EXPECT_EQ(FormatDateText(0, L"1899-12-31 12:00", L"[h]", Data_Value_Type::Duration), L"36");
  // A text without a date counts as 0 days; the 5 passed in would have given 120.
  EXPECT_EQ(FormatDateText(5, L"no date", L"[h]", Data_Value_Type::Duration), L"0");
}

TEST(DataFormatDates, DurationPartsConvertBothWays) {
  EXPECT_NEAR(DataFormat::TimeToDuration(1, 12, 30, 0), 1.5208333333, 1e-9);
  EXPECT_DOUBLE_EQ(DataFormat::TimeToDuration(0, 0, 0, 86400), 1.0);
  struct Case {
    double value;
    int days, hours, minutes, seconds;
  };
  // Rounding to whole seconds comes first, so 0.9999999 carries into 1 day. In a negative duration
  // each nonzero part carries the minus sign.
  const Case cases[] = {
      {1.5208333, 1, 12, 30, 0},
      {0.9999999, 1, 0, 0, 0},
      {-1.5208333, -1, -12, -30, 0},
  };
  for (const Case& c : cases) {
    int d = -9, h = -9, m = -9, s = -9;
    DataFormat::DurationToTime(c.value, d, h, m, s);
    EXPECT_EQ(d, c.days) << c.value;
    EXPECT_EQ(h, c.hours) << c.value;
    EXPECT_EQ(m, c.minutes) << c.value;
    EXPECT_EQ(s, c.seconds) << c.value;
  }
  int d = 0, h = 0, m = 0, s = 0;
  // Converting a double beyond the int range is undefined in C++, so the limit has to apply before
  // the cast.
  DataFormat::DurationToTime(1e300, d, h, m, s);
  EXPECT_EQ(d, 2147483647);  // saturated, never undefined
}

TEST(DataFormatDates, LocalizeNumberNeedsLocalDigits) {
  DataFormat::InitFormat();
  EXPECT_EQ(DataFormat::LocalizeNumber(L"2024"), L"2024");
  DataFormat::s_bLocalNumber = true;
  EXPECT_EQ(DataFormat::LocalizeNumber(L"2024"), L"2024");  // no digit strings loaded
  // Digit strings of differing length show that each character is replaced on its own: 2, 0 and 4
  // become ii, o and iv, while the colon passes through.
  const wchar_t* digits[] = {L"o", L"i", L"ii", L"iii", L"iv", L"v", L"vi", L"vii", L"viii", L"ix"};
  for (int i = 0; i < 10; ++i) DataFormat::s_wsNumbers[i] = digits[i];
  EXPECT_EQ(DataFormat::LocalizeNumber(L"20:4"), L"iio:iv");
  // The local digit flag is static and would outlive this test.
  DataFormat::InitFormat();
}

}  // namespace
