/*
 * Pins OleDateTime to its day count, in which 0 is 30 December 1899 and the fraction is the time
 * of day. Fields, values and English text must lead to the same number, and what names no real
 * date must be refused, not adjusted.
 */
#include <limits>

#include <gtest/gtest.h>

#include "model/document/format/OleDateTime.h"

namespace {

TEST(OleDateTime, FieldsAndValuesAgree) {
  struct Case {
    int year, month, day, hour, minute, second;
    double value;
    int weekday;
  };
  // A negative value still counts its time forwards: -1.25 is one day before day 0 plus 0.25 of a
  // day, 29 December at 6:00. Weekdays run from 1 for Sunday to 7 for Saturday, and the rows at
  // -657434 and 2958465 are the first and last valid days.
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0, 7},       {1899, 12, 31, 12, 0, 0, 1.5, 1},     {1899, 12, 29, 6, 0, 0, -1.25, 6},
      {2024, 1, 1, 0, 0, 0, 45292, 2},     {2024, 2, 29, 18, 0, 0, 45351.75, 5}, {100, 1, 1, 0, 0, 0, -657434, 6},
      {9999, 12, 31, 0, 0, 0, 2958465, 6}, {1900, 3, 1, 0, 0, 0, 61, 5},
  };
  for (const Case& c : cases) {
    const OleDateTime fromFields(c.year, c.month, c.day, c.hour, c.minute, c.second);
    ASSERT_TRUE(fromFields.IsValid()) << c.value;
    EXPECT_DOUBLE_EQ(fromFields.Value(), c.value);
    const OleDateTime fromValue(c.value);
    ASSERT_TRUE(fromValue.IsValid()) << c.value;
    EXPECT_EQ(fromValue.Year(), c.year);
    EXPECT_EQ(fromValue.Month(), c.month);
    EXPECT_EQ(fromValue.Day(), c.day);
    EXPECT_EQ(fromValue.Hour(), c.hour);
    EXPECT_EQ(fromValue.DayOfWeek(), c.weekday) << c.value;
  }
}

TEST(OleDateTime, OutOfRangeIsInvalid) {
  // NaN fails every ordered comparison, so it needs a range test that accepts the inside, not one
  // that rejects the outside.
  for (double value : {-657435.0, 2958466.0, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    const OleDateTime date(value);
    EXPECT_FALSE(date.IsValid()) << value;
    EXPECT_EQ(date.Year(), -1);
    EXPECT_EQ(date.DayOfWeek(), -1);
  }
  EXPECT_FALSE(OleDateTime(2023, 2, 29, 0, 0, 0).IsValid());
  // The constructor takes 99 as the year itself, whereas Parse reads 1/5/99 as 1999.
  EXPECT_FALSE(OleDateTime(99, 1, 1, 0, 0, 0).IsValid());
  EXPECT_FALSE(OleDateTime(2024, 13, 1, 0, 0, 0).IsValid());
  EXPECT_FALSE(OleDateTime(2024, 1, 1, 24, 0, 0).IsValid());
  EXPECT_FALSE(OleDateTime(2024, 1, 1, 0, 60, 0).IsValid());
  EXPECT_TRUE(OleDateTime::CurrentLocalTime().IsValid());
}

TEST(OleDateTime, ParsesEnglishDateTexts) {
  // Numeric dates without a leading year are month first, a missing day becomes the 1st, and a
  // time alone falls on day 0: 13:30 is 13.5 / 24 = 0.5625.
  const std::pair<const wchar_t*, double> cases[] = {
      {L"2024-01-05", 45296},
      {L"2024/1/5", 45296},
      {L"1/5/2024", 45296},
      {L"1-5-24", 45296},
      {L"1/5/99", 36165},
      {L"January 5, 2024", 45296},
      {L"jan 5 2024", 45296},
      {L"5 Jan 2024", 45296},
      {L"5-Jan-2024", 45296},
      {L"Jan 2024", 45292},
      {L"Monday, January 1, 2024 1:12 PM", 45292.55},
      {L"2024-01-01 13:30:00", 45292.5625},
      {L"13:30", 0.5625},
      {L"12:00 AM", 0},
      {L"12 PM", 0.5},
      {L"1899-12-31 12:00", 1.5},
  };
  for (const auto& [text, value] : cases) {
    const std::optional<OleDateTime> date = OleDateTime::Parse(text);
    ASSERT_TRUE(date) << testing::PrintToString(std::wstring(text));
    EXPECT_NEAR(date->Value(), value, 1e-9) << testing::PrintToString(std::wstring(text));
  }
}

TEST(OleDateTime, RejectsWhatIsNoDate) {
  // Several are near misses of accepted forms: 12 lacks the PM that would make it a time, and Jan
  // lacks a year.
  for (const wchar_t* text :
       {L"", L"   ", L"abc", L"12", L"2024-13-01", L"2023-02-29", L"25:00", L"13:00 PM", L"1/2/3/4", L"1234567890/1/1",
        L"10:30 11:45", L"5 Jan Feb 2024", L"2024-01-05 x", L"1:", L"Jan", L"\u00e9t\u00e9 2024"}) {
    EXPECT_FALSE(OleDateTime::Parse(text)) << testing::PrintToString(std::wstring(text));
  }
}

}  // namespace
