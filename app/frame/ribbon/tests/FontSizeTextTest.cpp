// The font-size box's text read as twentieths of a point: plain sizes,
// blanks, words and hostile texts, under any decimal mark of the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "app/frame/ribbon/FontSizeText.h"

namespace {

// Each case pairs a text with the int that ParseFontSizeText must return, and one parameterised
// test compares them across three groups. The last test stands apart because it changes the
// process's numeric locale and has to put it back.
struct FontSizeCase {
  std::wstring text;
  int twentieths;
};

class FontSizeTexts : public ::testing::TestWithParam<FontSizeCase> {};

TEST_P(FontSizeTexts, GiveTwentiethsOrTheirNeutralResult) {
  EXPECT_EQ(ParseFontSizeText(GetParam().text), GetParam().twentieths);
}

// The result is cut, not rounded: 10.99 * 20 = 219.8 gives 219. Exponents count, so 1e1 is 10
// points and gives 200, and a negative size becomes 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(PlainSizes, FontSizeTexts,
                         ::testing::Values(FontSizeCase{L" 12 ", 240}, FontSizeCase{L"10.5", 210},
                                           FontSizeCase{L"\t8\t", 160}, FontSizeCase{L"+.5", 10},
                                           FontSizeCase{L"5.", 100}, FontSizeCase{L"1e1", 200},
                                           FontSizeCase{L"2.5E+1", 500}, FontSizeCase{L"10.99", 219},
                                           FontSizeCase{L"-3", 0}, FontSizeCase{L"-0", 0}));

// Spaces and tabs around a number are skipped, but a newline is not, and anything left after the
// number spoils the whole text.
INSTANTIATE_TEST_SUITE_P(
    BlanksAndWords, FontSizeTexts,
    ::testing::Values(FontSizeCase{L"", kFontSizeBlank}, FontSizeCase{L" \t ", kFontSizeBlank},
                      FontSizeCase{L"12pt", kFontSizeNotANumber}, FontSizeCase{L"abc", kFontSizeNotANumber},
                      FontSizeCase{L"10,5", kFontSizeNotANumber}, FontSizeCase{L"12e", kFontSizeNotANumber},
                      FontSizeCase{L"1 2", kFontSizeNotANumber}, FontSizeCase{L".", kFontSizeNotANumber},
                      FontSizeCase{L"-", kFontSizeNotANumber}, FontSizeCase{L"\n12", kFontSizeNotANumber}));

// The limit is what an int holds: 107374182 * 20 = 2147483640 fits below 2147483647, while
// 107374183 * 20 = 2147483660 does not. Too small an exponent gives 0, too large a one gives no
// number.
INSTANTIATE_TEST_SUITE_P(
    HostileTexts, FontSizeTexts,
    ::testing::Values(FontSizeCase{L"nan", kFontSizeNotANumber}, FontSizeCase{L"inf", kFontSizeNotANumber},
                      FontSizeCase{L"-infinity", kFontSizeNotANumber}, FontSizeCase{L"0x1p4", kFontSizeNotANumber},
                      FontSizeCase{L"1e999999999999", kFontSizeNotANumber}, FontSizeCase{L"1e-999999999999", 0},
                      FontSizeCase{L"107374183", kFontSizeNotANumber}, FontSizeCase{L"107374182", 2147483640},
                      FontSizeCase{L"12\u00A0", kFontSizeNotANumber},
                      FontSizeCase{std::wstring(10000, L'9'), kFontSizeNotANumber},
                      FontSizeCase{std::wstring(10000, L' '), kFontSizeBlank},
                      FontSizeCase{L"0." + std::wstring(9997, L'0') + L"1", 0},
                      FontSizeCase{L"12" + std::wstring(10000, L'x'), kFontSizeNotANumber}));

TEST(FontSizeText, ReadsAPointUnderADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text it returned.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // A failed setlocale changes nothing, so the skip has no locale to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  const int point = ParseFontSizeText(L"10.5");
  const int comma = ParseFontSizeText(L"10,5");
  // Restored before the checks, so that the tests that follow run under the locale they expect.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(point, 210);
  EXPECT_EQ(comma, kFontSizeNotANumber);
}

}  // namespace
