/*
 * Checks how DataFormat turns text into numbers, strings and format codes. Number rules with fixed
 * answers sit in one table, each row run as its own test; results that depend on the current day
 * and calls that must fail are tested separately. Lengths come out as 96 to the inch and 4 to the
 * millimetre, percentages as fractions, dates as OleDateTime day counts and durations as days.
 */
#include <gtest/gtest.h>

#include "model/document/format/DataFormat.h"
#include "model/document/format/OleDateTime.h"

namespace {

using T = Data_Value_Type;

// expected is in the units of type: 5 ft 3.25 in is 5 * 12 * 96 + 3.25 * 96 = 6072.
struct ParseCase {
  const wchar_t* text;
  const char* code;
  T type;
  double expected;
};

const char* const kDecimalFeetCode = "0 \"ft\" 0.000 \"in\"";

// The [br] code switches the K, M and t suffixes on: 2.5K is 2500 with it and 2.5 without.
// Impossible days move back into the month and lose the time: 2024-02-30 gives 45350, 28 February,
// and 2023-04-31 10:00 gives 45046, 30 April at midnight. A duration reads no exponent, so 1e30
// under [h] is 1 hour, and an overlong week count ends at 2147483647 days.
const ParseCase kParseCases[] = {
    {L"2.5K", "#,###0.00[br]", T::Number, 2500},
    {L"2.5M", "#,###0.00[br]", T::Number, 2500000},
    {L"2.5m", "#,###0.00[br]", T::Number, 2500000},
    {L"2.5t  ", "[br]", T::Number, 2.5e12},
    {L"2.5K", "#,###0.00", T::Number, 2.5},
    {L"24 mm", "0.00 \"mm\"", T::Number, 96},
    {L"2.5K mm", "0.00 \"mm\"[br]", T::Number, 10000},
    {L"no digits", "0.00 \"mm\"", T::Number, 0},
    {L"5 ft 3.25 in", kDecimalFeetCode, T::Number, 6072},
    {L"5 ft 3.25", kDecimalFeetCode, T::Number, 6072},
    {L"5ft 3.5", kDecimalFeetCode, T::Number, 6096},
    {L"5ft3in", kDecimalFeetCode, T::Number, 5760 + 288},
    {L"-12.5", "0.0", T::Number, -12.5},
    {L"5'-3 1/4\"", "", T::Fraction, 6072},
    {L"5 ft 3 1/4 in", "", T::Fraction, 6072},
    {L"3 1/4\"", "", T::Fraction, 312},
    {L"5' 3", "", T::Fraction, 5760 + 288},
    {L"1/0\"", "", T::Fraction, 0},
    // A leading minus signs the whole length, as the formatter writes it.
    {L"-3\"", "", T::Fraction, -288},
    {L"-2 1/2in", "", T::Fraction, -240},
    {L"-1/2\"", "", T::Fraction, -48},
    {L"-5'-3 1/4\"", "", T::Fraction, -6072},
    {L"-5 ft 3.25 in", kDecimalFeetCode, T::Number, -6072},
    {L"-3.25 in", kDecimalFeetCode, T::Number, -312},
    {L"1,234.50", "", T::Currency, 1234.5},
    {L"$12", "", T::Currency, 12},
    {L"none", "", T::Currency, 0},
    {L"12.5%", "0.0%", T::Percentage, 0.125},
    {L"1.5E+3", "0.00E+00", T::Scientific, 1500},
    {L"2024-01-01", "yyyy-MM-dd", T::Date, 45292},
    {L"24-1-1 13:30:00", "yyyy-MM-dd", T::Date, 45292.5625},
    {L"24-1-1 13:30", "yyyy-MM-dd", T::Date, 45292.5625},
    {L"2024-02-30", "yyyy-MM-dd", T::Date, 45350},
    {L"2023-04-31 10:00", "yyyy-MM-dd", T::Date, 45046},
    {L"1.1.2024", "d.M.yyyy", T::Date, 45292},
    {L"Jan.1,24", "MMM.d,yy", T::Date, 45292},
    {L"2024/1/5", "yyyy/M/d", T::Date, 45296},
    {L"1/5/2024", "M/d/yyyy", T::Date, 45296},
    {L"5/1/24", "d/M/yy", T::Date, 45296},
    {L"January 5, 2024", "dddd", T::Date, 45296},
    {L"25:30", "[h]:[mm]", T::Duration, 1.0625},
    {L"1 12", "[d] [h]", T::Duration, 1.5},
    {L"36", "[hh]", T::Duration, 1.5},
    {L"2", "[ww]", T::Duration, 14},
    {L"1.5", "[dd]", T::Duration, 1.5},
    {L"1w 2d", "[w] [d]", T::Duration, 9},
    {L"90:30", "[mm]:[ss]", T::Duration, (90 * 60 + 30) / 86400.0},
    {L"1e30", "[h]", T::Duration, 1 / 24.0},
    {L"99999999999999999999", "[w]", T::Duration, 2147483647.0},
    {L"True", "", T::Boolean, 1},
    {L"\"FALSE\"  ", "", T::Boolean, 0},
    {L"no", "", T::Boolean, 0},
    {L"3", "", T::Boolean, 1},
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, NumberFromString) {
  const ParseCase& c = GetParam();
  // No row expects -99, so a call that returns true without writing value still fails below.
  double value = -99;
  EXPECT_TRUE(DataFormat::NumberFromString(std::wstring(c.text), std::string(c.code), c.type, value));
  EXPECT_NEAR(value, c.expected, 1e-6) << testing::PrintToString(std::wstring(c.text));
}

INSTANTIATE_TEST_SUITE_P(DataFormat, ParseTest, ::testing::ValuesIn(kParseCases));

TEST(DataFormatParse, UnsupportedTypesAndRejectedDatesFail) {
  for (T type : {T::String, T::FixedList, T::VariableList, T::Color, T::Image, T::General, T::Custom}) {
    double value = 7;
    EXPECT_FALSE(DataFormat::NumberFromString(L"12", "", type, value));
    EXPECT_EQ(value, 7);
  }
  double value = 7;
  // A dddd code takes free date text and can fail, unlike the fixed-order codes tested next, which
  // fall back to today.
  EXPECT_FALSE(DataFormat::NumberFromString(L"not a date", "dddd", T::Date, value));
}

TEST(DataFormatParse, FixedOrderDatesFallBackToToday) {
  const OleDateTime today = OleDateTime::CurrentLocalTime();
  // The fallback has no time of day, so now is rebuilt from its date fields with a zero time.
  const double midnight = OleDateTime(today.Year(), today.Month(), today.Day(), 0, 0, 0).Value();
  double value = 0;
  ASSERT_TRUE(DataFormat::NumberFromString(L"", "yyyy-MM-dd", T::Date, value));
  EXPECT_DOUBLE_EQ(value, midnight);
  ASSERT_TRUE(DataFormat::NumberFromString(L"2024-13-99 25:99", "yyyy-MM-dd", T::Date, value));
  EXPECT_DOUBLE_EQ(value, 45656);  // the month clamps to 12, the missing day becomes the 30th
  // With a valid date but an impossible time the whole text gives way to today, whereas the
  // clamped date above kept its day and lost only the time.
  ASSERT_TRUE(DataFormat::NumberFromString(L"2024-01-05 25:99", "yyyy-MM-dd", T::Date, value));
  EXPECT_DOUBLE_EQ(value, midnight);
  // A year too long for a 32-bit integer also yields today instead of wrapping.
  ASSERT_TRUE(DataFormat::NumberFromString(L"99999999999-1-1", "yyyy-MM-dd", T::Date, value));
  EXPECT_DOUBLE_EQ(value, midnight);
  // An unknown month name leaves today's month in place, and the year after it is still read, 24
  // becoming 2024.
  ASSERT_TRUE(DataFormat::NumberFromString(L"Foo.5,24", "MMM.d,yy", T::Date, value));
  const OleDateTime date(value);
  EXPECT_EQ(date.Month(), today.Month());
  EXPECT_EQ(date.Year(), 2024);
}

// A field before a missing separator is still read; only the fields after it
// keep today's values.
TEST(DataFormatParse, FixedOrderDatesReadFieldsBeforeAMissingSeparator) {
  const OleDateTime today = OleDateTime::CurrentLocalTime();
  // These rows need today's fields, so they cannot join the constant table. Today's day exists in
  // each expected month: May and March have 31 days, and 2024 as a leap year has a 29 February.
  const struct {
    const wchar_t* text;
    const char* code;
    int year, month, day;
  } cases[] = {
      {L"2024-05", "yyyy-MM-dd", 2024, 5, today.Day()},
      {L"2024", "yyyy-MM-dd", 2024, today.Month(), today.Day()},
      {L"garbage", "yyyy-MM-dd", today.Year(), today.Month(), today.Day()},  // no value: today
      {L"5.3", "d.M.yyyy", today.Year(), 3, 5},
      {L"5/3 10:00", "d/M/yy", today.Year(), 3, 5},
      {L"Mar", "MMM.d,yy", today.Year(), 3, today.Day()},
  };
  for (const auto& c : cases) {
    double value = 0;
    ASSERT_TRUE(DataFormat::NumberFromString(c.text, c.code, T::Date, value)) << c.text;
    const OleDateTime date(value);
    EXPECT_EQ(date.Year(), c.year) << c.text;
    EXPECT_EQ(date.Month(), c.month) << c.text;
    EXPECT_EQ(date.Day(), c.day) << c.text;
  }
}

TEST(DataFormatParse, NumberWithoutTypeAndLengths) {
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString(L"24 mm", "0.00 \"mm\""), 96);
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString(L"5 ft 3.25", kDecimalFeetCode), 6072);
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString(L"1,234.5", "#,###0.0"), 1234.5);
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString(L"abc", "0"), 0);
  // The second argument is the unit for a number that has none; units in the text win, so 1 in 2
  // mm under cm is 96 + 8 = 104.
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString2(L"10 mm", "mm"), 40);
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString2(L"10", "mm"), 40);
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString2(L"1 in 2 mm ", "cm"), 104);
  EXPECT_DOUBLE_EQ(DataFormat::NumberFromString2(L"", "mm"), 0);
}

TEST(DataFormatParse, StringFromStringChecksListItems) {
  std::wstring result = L"unchanged";
  EXPECT_TRUE(DataFormat::StringFromString(L"\"Hi\"  ", L"", T::String, result));
  EXPECT_EQ(result, L"Hi");
  EXPECT_TRUE(DataFormat::StringFromString(L"Blue", L"Red;Blue;Green", T::FixedList, result));
  EXPECT_EQ(result, L"Blue");
  // Matching is case-sensitive, and a miss still writes the result: the list's last item, or an
  // empty string for an empty list.
  EXPECT_FALSE(DataFormat::StringFromString(L"blue", L"Red;Blue;Green", T::VariableList, result));
  EXPECT_EQ(result, L"Green");
  EXPECT_FALSE(DataFormat::StringFromString(L"x", L"", T::FixedList, result));
  EXPECT_EQ(result, L"");
  // Reset so the next call can show that T::Number writes nothing, even though x is in the list.
  result = L"unchanged";
  EXPECT_FALSE(DataFormat::StringFromString(L"x", L"a;x", T::Number, result));
  EXPECT_EQ(result, L"unchanged");
}

TEST(DataFormatParse, PlainNumberBooleanAndStringTests) {
  double number = 0;
  EXPECT_TRUE(DataFormat::IsAbsFloat(std::wstring(L"12.5"), number));
  EXPECT_EQ(number, 12.5);
  EXPECT_TRUE(DataFormat::IsAbsFloat(std::string("1e+006"), number));
  EXPECT_EQ(number, 1e6);
  EXPECT_FALSE(DataFormat::IsAbsFloat(std::wstring(L"12.5 mm"), number));
  EXPECT_FALSE(DataFormat::IsAbsFloat(std::wstring(L""), number));
  EXPECT_FALSE(DataFormat::IsAbsFloat(std::string("abc"), number));

  bool flag = false;
  EXPECT_TRUE(DataFormat::IsAbsBool(std::wstring(L"TRUE"), flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(DataFormat::IsAbsBool(std::string("0"), flag));
  EXPECT_FALSE(flag);
  // Numbers count as booleans, nonzero being true; the narrow overload refuses the word true,
  // where the wide one took TRUE.
  EXPECT_TRUE(DataFormat::IsAbsBool(std::string("2.5"), flag));
  EXPECT_TRUE(flag);
  EXPECT_FALSE(DataFormat::IsAbsBool(std::wstring(L"yes"), flag));
  EXPECT_FALSE(DataFormat::IsAbsBool(std::string("true"), flag));

  std::wstring wide;
  // The wide overload strips only the outer quotes and keeps an inner one; the narrow overload
  // refuses an inner quote and leaves its output untouched.
  EXPECT_TRUE(DataFormat::IsAbsString(std::wstring(L"\"a\"b\""), wide));
  EXPECT_EQ(wide, L"a\"b");
  std::string narrow = "kept";
  EXPECT_FALSE(DataFormat::IsAbsString(std::string("\"a\"b\""), narrow));
  EXPECT_EQ(narrow, "kept");
  EXPECT_TRUE(DataFormat::IsAbsString(std::string("\"\""), narrow));
  EXPECT_EQ(narrow, "");
  EXPECT_FALSE(DataFormat::IsAbsString(std::wstring(L"\""), wide));
}

TEST(DataFormatParse, CheckDateFormatGuessesTheCode) {
  // Separator, field order and digit counts pick the code, and an unmatched text gives an empty
  // one. 05/01/2024 is taken as day first; 05/01/24 still gets a four-digit year code, while 5/1/4
  // gets yy.
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"2024/01/05", "yyyy/M/d"}, {L"05/01/2024", "d/M/yyyy"},
      {L"05/01/24", "d/M/yyyy"},   {L"5/1/4", "d/M/yy"},
      {L"24-1-5", "yy-M-d"},       {L"2024-1-5", "yyyy-MM-dd"},
      {L"Jan.5,24", "MMM.d,yy"},   {L"5.1.2024", "d.M.yyyy"},
      {L"5 Jan 2024", ""},         {L"", ""},
  };
  for (const auto& [sample, code] : cases)
    EXPECT_EQ(DataFormat::CheckDateFormat(sample), code) << testing::PrintToString(std::wstring(sample));
}

}  // namespace
