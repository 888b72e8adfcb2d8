/*
 * Checks the text readers and the small XML writer of Parser. The readers share a pattern: the
 * return value says whether something was read, the result goes to a reference argument, and a
 * refused text leaves that argument as it was. The tests therefore load the target with a known
 * value first and check both the return value and the target. Tables cover the numeric edge cases,
 * and single tests cover words, fonts, dash lists and nodes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tinyxml.h>

#include "base/TinyXmlExtensions.h"
#include "model/document/support/Version.h"
#include "model/render/Parser.h"

namespace {

struct IntCase {
  const char* text;
  bool read;
  int value;  // the untouched default 7 when not read
};

class ParserIntTest : public testing::TestWithParam<IntCase> {};

// The return value is needed beside the number, because texts such as "+7" and "007" yield the
// same 7 that an unread text leaves behind.
TEST_P(ParserIntTest, NumbersTruncateAndSaturate) {
  int value = 7;
  EXPECT_EQ(Parser::ParseInt(GetParam().text, value), GetParam().read) << GetParam().text;
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

// Numbers pass through single precision, so 16777217 (2 to the 24th plus 1) becomes 16777216 and
// -123456789 becomes -123456792. Fractions are cut towards zero, values out of range stop at
// INT_MIN or INT_MAX, and text behind the number is ignored, so "0x10" reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParserIntTest,
    testing::Values(IntCase{"12", true, 12}, IntCase{"-2.7", true, -2}, IntCase{"16777217", true, 16777216},
                    IntCase{" 3px", true, 3}, IntCase{"1e20", true, INT_MAX}, IntCase{"-1e20", true, INT_MIN},
                    IntCase{"inf", true, INT_MAX}, IntCase{"-inf", true, INT_MIN}, IntCase{"2147483647", true, INT_MAX},
                    IntCase{"nan", false, 7}, IntCase{"", false, 7}, IntCase{"x", false, 7}, IntCase{nullptr, false, 7},
                    IntCase{"+7", true, 7}, IntCase{"-0", true, 0}, IntCase{"007", true, 7}, IntCase{"12 ", true, 12},
                    IntCase{"-123456789", true, -123456792}, IntCase{"123456789012345", true, INT_MAX},
                    IntCase{"-1234567890123456", true, INT_MIN}, IntCase{"-", false, 7}, IntCase{"+", false, 7},
                    IntCase{"0x10", true, 0}, IntCase{"0", true, 0}, IntCase{"9999999", true, 9999999},
                    IntCase{"-9999999", true, -9999999}, IntCase{"16777215", true, 16777215},
                    IntCase{"99999999", true, 100000000}, IntCase{"-16777217", true, -16777216},
                    IntCase{"--1", false, 7}, IntCase{"-x", false, 7}));

// Texts of up to seven plain digits are read at once; a leading blank sends
// the same number down the general path, which must agree.
TEST(ParserTest, ShortIntegersReadAsTheGeneralPathReadsThem) {
  // The list lies on both sides of the seven-digit limit. Up to 9999999 a float holds an integer
  // exactly, so the short path cannot differ; beyond 16777216 rounding sets in. The byte 0x80 is
  // negative where char is signed, which a digit test has to withstand.
  for (const std::string text : {"0", "-0", "7", "-7", "007", "1234567", "-1234567", "9999999", "-9999999", "12345678",
                                 "-12345678", "16777217", "1.5", "12px", "-", "--1", "\x80"}) {
    int direct = 7;
    int general = 7;
    EXPECT_EQ(Parser::ParseInt(text, direct), Parser::ParseInt(" " + text, general)) << text;
    EXPECT_EQ(direct, general) << text;
    unsigned directWord = 7;
    unsigned generalWord = 7;
    EXPECT_EQ(Parser::ParseUInt(text, directWord), Parser::ParseUInt(" " + text, generalWord)) << text;
    EXPECT_EQ(directWord, generalWord) << text;
  }
}

TEST(ParserTest, UnsignedKeepsTheLowBitsOfSignedWords) {
  unsigned value = 7;
  // The number is read as a wider signed value and cut to its low 32 bits, so -1 gives all ones
  // instead of 0.
  EXPECT_TRUE(Parser::ParseUInt("-1", value));
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_TRUE(Parser::ParseUInt("4096", value));
  EXPECT_EQ(value, 4096u);
  EXPECT_TRUE(Parser::ParseUInt("1e30", value));  // held at the 64-bit top
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_FALSE(Parser::ParseUInt("nan", value));
  // The refused NaN leaves the value from the previous read.
  EXPECT_EQ(value, 0xFFFFFFFFu);
}

TEST(ParserTest, FloatsReadTheLeadingNumber) {
  float value = 0;
  EXPECT_TRUE(Parser::ParseFloat("0.25;", value));
  EXPECT_EQ(value, 0.25f);
  EXPECT_FALSE(Parser::ParseFloat("abc", value));
  EXPECT_EQ(value, 0.25f);
  EXPECT_TRUE(Parser::ParseFloat("-0", value));
  // The sign bit is tested because -0 compares equal to 0, so an equality check would not notice a
  // lost sign.
  EXPECT_TRUE(std::signbit(value));
  EXPECT_TRUE(Parser::ParseFloat("16777217", value));
  EXPECT_EQ(value, 16777216.0f);
}

struct LengthCase {
  const char* text;
  bool read;
  float pixels;  // the untouched default -1 when not read
};

class ParserLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ParserLengthTest, UnitsAreTwoCharactersRightBehindTheNumber) {
  float value = -1;
  // The last three arguments are the base for percent, the em size and the ex size: 50% of 100 is
  // 50, 2em is 2 * 8 = 16 and 2ex is 2 * 4 = 8.
  EXPECT_EQ(Parser::ParseLength(GetParam().text, value, 100, 8, 4), GetParam().read) << GetParam().text;
  EXPECT_FLOAT_EQ(value, GetParam().pixels) << GetParam().text;
}

// A pixel counts as one point, so 10pt is 10 and 3pc is 36. A blank ends the length, so "12 px" is
// a plain 12, while a letter directly behind the number must start a complete unit: "12p" and
// "12pxx" are refused. In "1e1px" the exponent belongs to the number, but in "2em" no digit
// follows the e, so it starts the unit.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParserLengthTest,
    testing::Values(LengthCase{"12", true, 12}, LengthCase{"1in", true, 96}, LengthCase{"2.5cm", true, 100},
                    LengthCase{"10mm", true, 40}, LengthCase{"3pc", true, 36}, LengthCase{"10pt", true, 10},
                    LengthCase{"7px;", true, 7}, LengthCase{"50%", true, 50}, LengthCase{"2em", true, 16},
                    LengthCase{"2ex", true, 8}, LengthCase{"12 px", true, 12}, LengthCase{"1e1px", true, 10},
                    LengthCase{"12p", false, -1}, LengthCase{"12pxx", false, -1}, LengthCase{"12qq", false, -1},
                    LengthCase{"5%a", false, -1}, LengthCase{"px", false, -1}, LengthCase{"", false, -1},
                    LengthCase{nullptr, false, -1}));

TEST(ParserTest, ViewsAreReadToTheirEndOnly) {
  // The views below are cut out of one longer text and have no terminator at their end, so a
  // reader that looked past the view would meet further characters.
  const std::string text = "12px34";
  float value = 0;
  EXPECT_TRUE(Parser::ParseLength(std::string_view(text).substr(0, 4), value, 100, 8, 8));
  EXPECT_EQ(value, 12);
  int number = 0;
  EXPECT_TRUE(Parser::ParseInt(std::string_view(text).substr(4), number));
  EXPECT_EQ(number, 34);
  // The empty view still points at "12px34", so reading a number here would mean its length was
  // ignored.
  EXPECT_FALSE(Parser::ParseInt(std::string_view(text).substr(0, 0), number));
}

TEST(ParserTest, BooleansAreTheFirstWordInEitherCase) {
  // The word must be entirely upper or entirely lower case, so "True" is refused, and it must end
  // at a blank or at the end of the text, so "truex" is refused too.
  const struct {
    const char* text;
    bool read;
    bool value;  // the untouched default true when not read
  } cases[] = {{" TRUE ", true, true},   {"false", true, false}, {"0", true, false},   {"1 x", true, true},
               {"FALSE\t", true, false}, {"True", false, true},  {"   ", false, true}, {"yes", false, true},
               {"truex", false, true},   {nullptr, false, true}};
  for (const auto& c : cases) {
    bool value = true;
    EXPECT_EQ(Parser::ParseBoolean(c.text, value), c.read) << (c.text ? c.text : "null");
    EXPECT_EQ(value, c.value) << (c.text ? c.text : "null");
  }
}

TEST(ParserTest, VersionsReadMajorAndMinor) {
  Version version(1, 2);
  EXPECT_TRUE(Parser::ParserVersion("7.9", version));
  EXPECT_EQ(version, Version(7, 9));
  // A version without a minor part sets only the major number. The 9 is left over from the read
  // before.
  EXPECT_TRUE(Parser::ParserVersion("8", version));
  EXPECT_EQ(version, Version(8, 9));
  // The cast gives the null the same type as the literals; a bare nullptr would keep the list from
  // having one element type.
  for (const char* unread : {"", "  ", "v8", "-1", static_cast<const char*>(nullptr)})
    EXPECT_FALSE(Parser::ParserVersion(unread, version)) << (unread ? unread : "null");
  EXPECT_EQ(version, Version(8, 9));
}

TEST(ParserTest, FontNumbersAndNames) {
  LOGFONTW font;
  EXPECT_TRUE(Parser::ParseFontSize("12pt", font));
  EXPECT_EQ(font.lfHeight, 12);
  // A height of zero, a word and a number too large for the field are all refused, and the 12
  // stays.
  EXPECT_FALSE(Parser::ParseFontSize("0", font));
  EXPECT_FALSE(Parser::ParseFontSize("large", font));
  EXPECT_FALSE(Parser::ParseFontSize("99999999999", font));
  EXPECT_EQ(font.lfHeight, 12);
  EXPECT_TRUE(Parser::ParseFontWeight("bold", font));
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_TRUE(Parser::ParseFontWeight("300", font));
  EXPECT_EQ(font.lfWeight, 300);
  EXPECT_TRUE(Parser::ParseFontWeight("normal", font));
  EXPECT_EQ(font.lfWeight, 400);
  // The weight words are case-sensitive, so "Bold" is refused and the 400 from "normal" stays.
  EXPECT_FALSE(Parser::ParseFontWeight("Bold", font));
  EXPECT_EQ(font.lfWeight, 400);

  // LF_FACESIZE includes the terminator, so the longest name is one character shorter. A longer
  // name is refused whole rather than cut, and the earlier one stays.
  const std::wstring longest(LF_FACESIZE - 1, L'a');
  EXPECT_TRUE(Parser::ParseFontFamily(longest.c_str(), font));
  EXPECT_EQ(std::wstring(font.lfFaceName), longest);
  EXPECT_FALSE(Parser::ParseFontFamily((longest + L"b").c_str(), font));
  EXPECT_FALSE(Parser::ParseFontFamily(L"", font));
  EXPECT_FALSE(Parser::ParseFontFamily(nullptr, font));
  EXPECT_EQ(std::wstring(font.lfFaceName), longest);
}

TEST(ParserTest, StyleAndDecorationWordsApplyInOrder) {
  const struct {
    const char* text;
    bool italic;
  } styles[] = {{"normal italic", true}, {"italic,normal", false}, {"bold", false}, {"all normal", true}};
  for (const auto& c : styles) {
    LOGFONTW font;
    // Italic starts switched on, so "bold", which does not mention it, shows that the flag is
    // cleared before the words are applied. After that the later word wins, except that nothing
    // behind "all" counts.
    font.lfItalic = 1;
    EXPECT_TRUE(Parser::ParseFontStyle(c.text, font)) << c.text;
    EXPECT_EQ(font.lfItalic != 0, c.italic) << c.text;
  }
  LOGFONTW font;
  EXPECT_TRUE(Parser::ParseTextDecoration("underline\tline-through", font));
  EXPECT_EQ(font.lfUnderline, 1);
  EXPECT_EQ(font.lfStrikeOut, 1);
  // The word none clears both flags, which are still set from the call before, and ends the list,
  // so the line-through behind it has no effect.
  EXPECT_TRUE(Parser::ParseTextDecoration("underline none line-through", font));
  EXPECT_EQ(font.lfUnderline + font.lfStrikeOut, 0);
  EXPECT_FALSE(Parser::ParseFontStyle("", font));
  EXPECT_TRUE(Parser::ParseTextOffset("superscript", font));
  EXPECT_FALSE(Parser::ParseTextOffset("", font));
}

TEST(ParserTest, WordsNameAlignmentsCapsJoinsRulesAndMarkers) {
  DGText_Align align = DGText_Align_Top;
  EXPECT_TRUE(Parser::ParseTextAlignH("Right", align));
  EXPECT_EQ(align, DGText_Align_Right);
  // Alignment words without an entry of their own are not refused: "left" ends as Justify and
  // "Centre" as Bottom, both returning true. Only an empty text fails.
  EXPECT_TRUE(Parser::ParseTextAlignH("left", align));
  EXPECT_EQ(align, DGText_Align_Justify);
  EXPECT_TRUE(Parser::ParseTextAlignV("Middle", align));
  EXPECT_EQ(align, DGText_Align_Middle);
  EXPECT_TRUE(Parser::ParseTextAlignV("Centre", align));
  EXPECT_EQ(align, DGText_Align_Bottom);
  EXPECT_FALSE(Parser::ParseTextAlignV("", align));

  Gdiplus::LineCap cap = Gdiplus::LineCapTriangle;
  EXPECT_TRUE(Parser::ParseLineCap("square", cap));
  EXPECT_EQ(cap, Gdiplus::LineCapSquare);
  // Caps are stricter than alignments: an unknown word is refused and the earlier cap stays.
  EXPECT_FALSE(Parser::ParseLineCap("Butt", cap));
  EXPECT_EQ(cap, Gdiplus::LineCapSquare);
  Gdiplus::LineJoin join = Gdiplus::LineJoinMiterClipped;
  EXPECT_TRUE(Parser::ParseLineJoin("bevel", join));
  EXPECT_EQ(join, Gdiplus::LineJoinBevel);
  Gdiplus::FillMode mode = Gdiplus::FillModeAlternate;
  EXPECT_TRUE(Parser::ParseFillRule("nonzero", mode));
  EXPECT_EQ(mode, Gdiplus::FillModeWinding);
  EXPECT_FALSE(Parser::ParseFillRule("even-odd", mode));
  MarkerType marker = MarkerType_Stroke;
  EXPECT_TRUE(Parser::ParseMarkerType("fill", marker));
  EXPECT_EQ(marker, MarkerType_Fill);
}

TEST(ParserTest, DashArraysReadUpToTheFirstNonNumber) {
  const struct {
    const char* text;
    std::vector<float> values;
  } cases[] = {{"4, 2 ,1", {4, 2, 1}}, {"4 x 2", {4}}, {",", {}}, {"none", {}}, {" 1.5e1", {15}}};
  for (const auto& c : cases) {
    // The array starts allocated so that a list without numbers can be seen to reset it to null.
    // Reading stops at the first item that is not a number, so "4 x 2" gives only the 4.
    auto values = std::make_unique<float[]>(1);
    int count = -1;
    EXPECT_TRUE(Parser::ParseDashArray(c.text, values, count)) << c.text;
    ASSERT_EQ(count, static_cast<int>(c.values.size())) << c.text;
    EXPECT_EQ(values == nullptr, c.values.empty()) << c.text;
    for (int i = 0; i < count; ++i) EXPECT_EQ(values[i], c.values[i]) << c.text;
  }
  std::unique_ptr<float[]> kept;
  int count = 7;
  // An empty text is refused and leaves the count at 7, whereas "none" succeeds with a count of 0.
  EXPECT_FALSE(Parser::ParseDashArray("", kept, count));
  EXPECT_EQ(count, 7);
}

TEST(ParserTest, NodesHoldOneTextEach) {
  TiXmlElement parent("style");
  Parser::SaveAsNode(&parent, "name", "Arial");
  Parser::SaveAsNode(&parent, "half", 0.5f);
  // Floats are written with six significant digits, which turns 1e7 into 1e+07.
  Parser::SaveAsNode(&parent, "large", 1e7f);
  Parser::SaveAsNode(&parent, "count", 12);
  Parser::SaveAsNode(&parent, "on", true);
  // A null parent is ignored, so no element named lost appears in the output.
  Parser::SaveAsNode(nullptr, "lost", 1);
  EXPECT_EQ(TinyXml::PrintOneLine(parent),
            "<style><name>Arial</name><half>0.5</half><large>1e+07</large><count>12</count><on>TRUE</on></style>");
}

}  // namespace
