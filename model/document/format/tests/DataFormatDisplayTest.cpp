/*
 * Checks the conversions between stored values and display text. NumberToString formats a number
 * by code and value type, StringToString starts from a text, and NumberFromString reads a display
 * text back. Lengths are stored in drawing pixels and shown in the unit the code names. The
 * round-trip test ties both directions together, so a change to how feet and inches are written
 * needs a matching change in the reader.
 */
#include <gtest/gtest.h>

#include "model/document/format/DataFormat.h"

namespace {

using T = Data_Value_Type;

// The type is part of the row because it changes the result: a Percentage of 0.125 is multiplied
// by 100 first, whereas FormatData itself expects 12.5 for 12.5%.
struct DisplayCase {
  double value;
  const wchar_t* code;
  T type;
  const wchar_t* expected;
};

// A zero part is left out, so 312 gives 3.25 in and 5760 gives 5 ft, but a length of 0 still shows
// 0 in.
const wchar_t* const kDecimalFeet = L"0 \"ft\" 0.000 \"in\"";
// Drops zero parts altogether, so a length of 0 is an empty text.
const wchar_t* const kBrief = L"0\"'-\"# ##/##\"in\"";
// Keeps the feet even at zero, as in 0'3 1/4", and shows ' and " marks in place of the quoted ft
// and in.
const wchar_t* const kFull = L"0 \"ft\" # ##/## \"in\"";

// 6072 pixels is 63.25 inches, so 5 feet 3.25 inches. Rounding to sixteenths comes before the
// split into feet: 6911 is about 71.99 inches, becomes 72 and shows 6'. The metric rows hold 4000
// pixels to the metre, so 2.355 m splits into 2 m and 35 1/2 cm. With [br], 2500000 is divided by
// a million and gets an M, while 1000 itself stays as it is.
const DisplayCase kCases[] = {
    {0.5, L"", T::Boolean, L"TRUE"},
    {0, L"", T::Boolean, L"FALSE"},
    {-1, L"", T::Boolean, L"FALSE"},
    {0.125, L"0.0%", T::Percentage, L"12.5%"},
    {1234.5, L"\"$\"#,###0.00", T::Currency, L"$1,234.5"},
    {1234, L"\"$\"#,###0.00", T::Currency, L"$1,234"},
    {2500000, L"[br]0.0", T::Number, L"2.5M"},
    {2500000, L"[br]", T::Number, L"2.5M"},
    {1000, L"[br]", T::Number, L"1000"},
    {1500000000000000, L"[br]", T::Number, L"1500T"},
    {1234.567, L"", T::Number, L"1234.57"},
    // A value that rounds to zero shows no sign.
    {-0.004, L"0.00", T::Number, L"0"},
    {-0.4, L"0", T::Number, L"0"},
    {-0.0001, L"0.0%", T::Percentage, L"0%"},
    {-0.004, L"", T::Number, L"0"},
    {-0.4, L"#,###", T::Number, L"0"},
    {-0.006, L"0.00", T::Number, L"-0.01"},
    {2500, L"0.0[br]", T::Number, L"2.5K"},
    // Lengths held in drawing pixels: 96 to the inch, 4 to the millimetre.
    {96, L"0.00 \"mm\"", T::Number, L"24 mm"},
    {6072, kDecimalFeet, T::Number, L"5 ft 3.25 in"},
    {5760, kDecimalFeet, T::Number, L"5 ft"},
    {312, kDecimalFeet, T::Number, L"3.25 in"},
    {0, kDecimalFeet, T::Number, L"0 in"},
    {6072, kBrief, T::Fraction, L"5'-3 1/4\""},
    {5760, kBrief, T::Fraction, L"5'"},
    {5784, kBrief, T::Fraction, L"5'- 1/4\""},
    {24, kBrief, T::Fraction, L" 1/4\""},
    {6911, kBrief, T::Fraction, L"6'"},
    {0, kBrief, T::Fraction, L""},
    {96 * 11.98, kBrief, T::Fraction, L"1'"},
    {96 * 3.99, kBrief, T::Fraction, L"4\""},
    {1152 + 96 * 2, kBrief, T::Fraction, L"1'-2\""},
    {312, kFull, T::Fraction, L"0'3 1/4\""},
    {0, kFull, T::Fraction, L"0'"},
    // Negative lengths: the magnitude with one sign in front.
    {-240, kBrief, T::Fraction, L"-2 1/2\""},
    {-48, kBrief, T::Fraction, L"-1/2\""},
    {-6072, kBrief, T::Fraction, L"-5'-3 1/4\""},
    {-6911, kBrief, T::Fraction, L"-6'"},
    {-0.1, kBrief, T::Fraction, L""},
    {-312, kFull, T::Fraction, L"-0'3 1/4\""},
    {-0.1, kFull, T::Fraction, L"0'"},
    {-6072, kDecimalFeet, T::Number, L"-5 ft 3.25 in"},
    {-5760, kDecimalFeet, T::Number, L"-5 ft"},
    {-312, kDecimalFeet, T::Number, L"-3.25 in"},
    {-0.001, kDecimalFeet, T::Number, L"0 in"},
    {4000 * 2.355, L"0 \"m\" # ##/## \"cm\"", T::Fraction, L"2m 35 1/2cm"},
    {40 * 2.5, L"# ##/## \"cm\"", T::Fraction, L"2 1/2cm"},
    {2.5, L"# ##/##", T::Fraction, L"2 1/2"},
    {-2.5, L"# ##/##", T::Fraction, L"-2 1/2"},
    {-0.5, L"# ##/##", T::Fraction, L"-1/2"},
    {-0.25, L"# ##/##", T::Fraction, L"-1/4"},
    {3, L"", T::FixedList, L"3"},
    {16777215, L"0.00", T::Color, L"1.67772e+07"},
    {3.14159265, L"", T::Image, L"3.14159"},
    {45292.5, L"yyyy-MM-dd hh:mm", T::Date, L"2024-01-01 12:00"},
    {1.0625, L"[h]:[mm]", T::Duration, L"25:30"},
    {7, L"0 \"parsec\"", T::Number, L"7 parsec"},
};

class DisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, NumberToString) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(DataFormat::NumberToString(c.value, std::wstring(c.code), c.type), c.expected)
      << c.value << " " << testing::PrintToString(std::wstring(c.code));
}

INSTANTIATE_TEST_SUITE_P(DataFormat, DisplayTest, ::testing::ValuesIn(kCases));

TEST(DataFormatDisplay, FeetAndInchCodesAreTheArchitecturalOnes) {
  EXPECT_EQ(DataFormat::s_strFpInche, "0 \"ft\" 0.000 \"in\"");
  // Ties the literals used in the tables to the codes DataFormat publishes; if they drifted apart,
  // the feet rows would no longer cover those codes.
  EXPECT_EQ(DataFormat::s_wsFpIncheFrac, kFull);
  EXPECT_EQ(DataFormat::s_wsFpIncheFracBrev, kBrief);
  EXPECT_EQ(DataFormat::NumberToString(6072, DataFormat::s_strFpIncheFracBrev, T::Fraction), "5'-3 1/4\"");
}

TEST(DataFormatDisplay, FeetAndInchesReadBackAsWritten) {
  // Each length is a multiple of 6 pixels, a sixteenth of an inch, so writing it loses nothing.
  // For example, -48 is 8 sixteenths and shows -1/2".
  for (double pixels : {6072.0, -6072.0, -240.0, -48.0, -5784.0, 312.0, -312.0}) {
    for (const wchar_t* code : {kBrief, kFull}) {
      const std::wstring text = DataFormat::NumberToString(pixels, std::wstring(code), T::Fraction);
      double value = 0;
      // The code is empty, so the scale has to come from the feet and inch marks in the text. A
      // failed read stops the test, since value would then mean nothing.
      ASSERT_TRUE(DataFormat::NumberFromString(text, "", T::Fraction, value));
      EXPECT_NEAR(value, pixels, 1e-3) << testing::PrintToString(text);
    }
    const std::wstring text = DataFormat::NumberToString(pixels, std::wstring(kDecimalFeet), T::Number);
    EXPECT_NEAR(DataFormat::NumberFromString(text, "0 \"ft\" 0.000 \"in\""), pixels, 1e-3)
        << testing::PrintToString(text);
  }
}

TEST(DataFormatDisplay, StringToStringByType) {
  struct Case {
    const wchar_t* text;
    const wchar_t* code;
    T type;
    const wchar_t* expected;
  };
  // A Boolean text is true for the word true or a positive number. Unreadable text differs by
  // type: a Number falls to 0, while a Date writes no field. FixedList text ignores the code.
  const Case cases[] = {
      {L"true", L"", T::Boolean, L"TRUE"},
      {L"1", L"", T::Boolean, L"TRUE"},
      {L"2.5", L"", T::Boolean, L"TRUE"},
      {L"no", L"", T::Boolean, L"FALSE"},
      {L"-3", L"", T::Boolean, L"FALSE"},
      {L"0.125", L"0.0%", T::Percentage, L"12.5%"},
      {L"abc", L"", T::String, L"abc"},
      {L"abc", L"@", T::String, L"abc"},
      {L"abc", L"@+", T::String, L"ABC"},
      {L"Red;Blue", L"0.00", T::FixedList, L"Red;Blue"},
      {L"1234.5", L"#,###0.00", T::Number, L"1,234.5"},
      {L"junk", L"#,###0.00", T::Number, L"0"},
      {L"2024-01-05", L"dddd d MMM yyyy", T::Date, L"Friday 5 Jan 2024"},
      {L"gibberish", L"yyyy", T::Date, L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataFormat::StringToString(std::wstring(c.text), std::wstring(c.code), c.type), c.expected)
        << testing::PrintToString(std::wstring(c.text));
}

TEST(DataFormatDisplay, NarrowFormsKeepUtf8) {
  // The three UTF-8 bytes form one quoted character and must come out whole.
  EXPECT_EQ(DataFormat::NumberToString(3, std::string("0 \"\xE5\xB0\xBA\""), T::Number), "3 \xE5\xB0\xBA");
  EXPECT_EQ(DataFormat::StringToString(std::string("\xC3\xA9t\xC3\xA9"), std::string("@"), T::String),
            "\xC3\xA9t\xC3\xA9");
  // The expected literal is split because a hex escape takes in as many hex digits as follow, and
  // ABC would be read as part of it.
  EXPECT_EQ(DataFormat::StringToString(std::string("abc"), std::string("\xC2\xAB@+\xC2\xBB"), T::String),
            "\xC2\xAB"
            "ABC\xC2\xBB");
}

}  // namespace
