/*
 * Checks how format codes turn a number or a text into display text. The helpers call
 * DataFormat::FormatData and read the outcome from the static s_wsResult. Other tests call
 * FormatNumer directly, which writes to s_wsTmpData and takes its notation from s_nSymState. That
 * state outlives a test, so a test that changes it must put it back.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/document/format/DataFormat.h"

namespace {

// FormatData leaves its text in a static that the next call overwrites, so a copy is returned. A
// magnitude of 0 adds no letter.
std::wstring Format(double value, const std::wstring& code, int magnitude = 0) {
  DataFormat::FormatData(value, L"", code, Data_Value_Type::Number, false, magnitude);
  return DataFormat::s_wsResult;
}

// The value shown for a text typed into the field: the text is read first.
std::wstring FormatText(double value, const std::wstring& text, const std::wstring& code, Data_Value_Type type) {
  // With the text flag set the number comes from the text, so a value such as 99 would stand out
  // if it were used.
  DataFormat::FormatData(value, text, code, type, true, 0);
  return DataFormat::s_wsResult;
}

struct CodeCase {
  const wchar_t* code;
  double value;
  const wchar_t* expected;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const CodeCase kCodeCases[] = {
    {L"#,###0.00", 1234567.891, L"1,234,567.89"},
    {L"#,###0.00", 1234.5, L"1,234.5"},
    {L"#,###0.00", -1234567.891, L"-1,234,567.89"},
    {L"#,###", 999, L"999"},
    // A comma among the digit placeholders groups by thousands however many follow.
    {L"#,##0", 12345, L"12,345"},
    {L"#,####", 1234567, L"1,234,567"},
    {L"0", 2.4, L"2"},
    {L"0", 2.6, L"3"},
    // Integer zeros are a minimum digit count.
    {L"00", 57, L"57"},
    {L"00", 7, L"07"},
    {L"000.0", 7.26, L"007.3"},
    {L"0.00", 1.5, L"1.5"},
    {L"0.00", 2, L"2"},
    {L"0.00E+00", 1234.5, L"1.23E+03"},
    {L"0.00E+00", 0.05, L"5.00E-02"},
    {L"0.00E+0", 1234.5, L"1.23E+3"},
    {L"0.00E+00", 0, L"0.00E+00"},
    {L"0.00E+00", -1234.5, L"-1.23E+03"},
    {L"0.00E+00", 9.999, L"1.00E+01"},
    {L"0.00E+00", 0.9999, L"1.00E+00"},
    {L"0.00E+00", 1e-300, L"1.00E-300"},
    {L"0.00E+00", kInf, L"inf"},
    {L"0.00E+00", -kInf, L"-inf"},
    {L"0.00E+00", kNaN, L"nan"},
    {L"#,###0.00", kInf, L"inf"},
    {L"00", -kInf, L"-inf"},
    {L"# ##/##", 2.53, L"2 1/2"},
    {L"# ##/##", 0.97, L"1"},
    {L"# ##/##", 0.5, L" 1/2"},
    {L"# ##/##", 0.004, L""},
    {L"# ##/##", 0.03, L" 1/16"},
    {L"# ##/##", 3.92, L"3 15/16"},
    {L"# ##/##", 3.9, L"3 7/8"},
    {L"# ##/##", -2.5, L"-2 1/2"},
    {L"# ##/##", kInf, L"inf"},
    {L"\"Total: \"0.0", 7, L"Total: 7"},
    {L"0 \"kg\"", 3, L"3 kg"},
    {L"0 5", 3, L"3 "},
    {L"0.0%", 12.5, L"12.5%"},
    {L"", 5, L""},
    {L"?/??", 5, L""},
    {L"#", 5, L""},
    {L"x0", 5, L"5"},
    // Elements that end early or do not close.
    {L"\"abc", 1, L"abc"},
    {L"0[h", 1, L"1"},
    {L"(XYZ", 1, L""},
    {L"0E", 1, L"1"},
    {L"0E+", 1, L"1"},
    {L"0E0", 1, L"1"},
    {L")]", 1, L""},
    {L"-0.0-", 2.5, L"-2.5-"},
};

class CodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeTest, WritesTheValue) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(Format(c.value, c.code), c.expected) << "code " << testing::PrintToString(std::wstring(c.code));
}

INSTANTIATE_TEST_SUITE_P(DataFormat, CodeTest, ::testing::ValuesIn(kCodeCases));

// The letter does not scale the value: 2.5 stays 2.5 and index 2 merely appends M. An index
// without a letter, such as 7, appends nothing.
TEST(DataFormatCode, MagnitudeLetterFollowsEveryNumberRun) {
  EXPECT_EQ(Format(2.5, L"0.0", 2), L"2.5M");
  EXPECT_EQ(Format(2.5, L"#,###0.0", 1), L"2.5K");
  EXPECT_EQ(Format(2.5, L"0.0", 4), L"2.5T");
  EXPECT_EQ(Format(2.5, L"0.0", 7), L"2.5");
}

TEST(DataFormatCode, TextElementShowsTextOrValue) {
  EXPECT_EQ(FormatText(0, L"abc", L"@+", Data_Value_Type::String), L"ABC");
  EXPECT_EQ(FormatText(0, L"AbC", L"@-", Data_Value_Type::String), L"abc");
  EXPECT_EQ(FormatText(0, L"AbC", L"@+-", Data_Value_Type::String), L"abc");
  // Called directly because neither helper passes the String type without the text flag. The
  // element then shows the value at six significant digits.
  DataFormat::FormatData(3.14159265, L"", L"<@>", Data_Value_Type::String, false, 0);
  EXPECT_EQ(DataFormat::s_wsResult, L"<3.14159>");
}

TEST(DataFormatCode, UseTextReadsTheNumberFromTheText) {
  EXPECT_EQ(FormatText(99, L"12.345abc", L"0.00", Data_Value_Type::Number), L"12.35");
  EXPECT_EQ(FormatText(99, L"abc", L"0.00", Data_Value_Type::Number), L"0");
}

TEST(DataFormatCode, AbsurdPrecisionsStayBounded) {
  const std::wstring manyDecimals = L"0." + std::wstring(100000, L'0');
  EXPECT_LE(Format(1.0 / 3, manyDecimals).size(), 62u);  // "0." and at most 60 decimals
  const std::wstring manyZeros(1000, L'0');
  // The minimum digit count is capped at 340, here 339 zeros and the 7.
  EXPECT_EQ(Format(7, manyZeros), std::wstring(339, L'0') + L"7");
  DataFormat::s_nSymState = 0;
  // Negative counts act as zero, so 1.5 rounds to 2 with no decimals.
  DataFormat::FormatNumer(1.5, 3, -5, 0, -7);
  EXPECT_EQ(DataFormat::s_wsTmpData, L"2");
}

TEST(DataFormatCode, FormatNumerWritesIntoTheTemporaryText) {
  DataFormat::InitFormat();
  DataFormat::FormatNumer(1234567.5, 3, 1, 0, 1);
  EXPECT_EQ(DataFormat::s_wsTmpData, L"1,234,567.5");
  // State 4 switches FormatNumer to scientific notation.
  DataFormat::s_nSymState = 4;
  DataFormat::FormatNumer(1234.5, 0, 2, 2, 1);
  EXPECT_EQ(DataFormat::s_wsTmpData, L"1.23E+03");
  DataFormat::s_nSymState = 0;
  EXPECT_TRUE(DataFormat::s_wsResult.empty());
}

TEST(DataFormatCode, InitFormatResetsTheState) {
  DataFormat::s_wsResult = L"x";
  DataFormat::s_wsWeeks[3] = L"x";
  // The unit names are outside the reset, so the test clears this entry itself at the end.
  DataFormat::s_wsDTUnits[0] = L"kept";
  DataFormat::s_bLocalNumber = true;
  DataFormat::s_nSymState = 4;
  DataFormat::InitFormat();
  EXPECT_TRUE(DataFormat::s_wsResult.empty());
  EXPECT_TRUE(DataFormat::s_wsWeeks[3].empty());
  EXPECT_EQ(DataFormat::s_wsDTUnits[0], L"kept");
  EXPECT_FALSE(DataFormat::s_bLocalNumber);
  EXPECT_EQ(DataFormat::s_nSymState, 0);
  EXPECT_EQ(DataFormat::s_nCurPos, -1);
  EXPECT_EQ(DataFormat::s_wCurrent, L'0');
  DataFormat::s_wsDTUnits[0].clear();
}

TEST(DataFormatCode, GetFormatInfoReadsGroupingDecimalsAndQuotedText) {
  struct Case {
    const wchar_t* code;
    int group;
    int decimals;
    const wchar_t* quoted;
  };
  // Quoted pieces are joined, a and b giving ab, and the zeros after E+ do not count as decimals.
  const Case cases[] = {
      {L"#,###0.00 \"mm\"", 3, 2, L"mm"},
      {L"0.0%", 0, 1, L""},
      {L"\"a\"0\"b\"(XYZ)[h]@E+00yyyy", 0, 0, L"ab"},
      {L"#,##0", 3, 0, L""},
      {L"", 0, 0, L""},
  };
  for (const Case& c : cases) {
    // Start values that no case expects show that all three outputs are written, even for an empty
    // code.
    int group = -1, decimals = -1;
    std::wstring quoted = L"stale";
    DataFormat::GetFormatInfo(c.code, group, decimals, quoted);
    EXPECT_EQ(group, c.group) << testing::PrintToString(std::wstring(c.code));
    EXPECT_EQ(decimals, c.decimals) << testing::PrintToString(std::wstring(c.code));
    EXPECT_EQ(quoted, c.quoted);
  }
  EXPECT_TRUE(DataFormat::CheckFormatString(L"anything ]]", Data_Value_Type::Date));
}

}  // namespace
