/*
 * Pins number formatting and parsing to the C library's results, whatever the process locale.
 * Formatting is compared with std::to_chars, and parsing with strtod_l in the C locale, both over
 * hand-picked edges where a fast path could go wrong. The narrower readers, ParsePlainDecimal and
 * ParseShortPlainInt, must either agree with the full reading or give nothing, because their
 * callers fall back on nothing but cannot detect a wrong value. Integer parsing and MulDiv are
 * checked for their limits and rounding.
 */
#include "platform/core/Numbers.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  double value;
  const char* text;
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, MatchesPrintfG) { EXPECT_EQ(Platform::FormatGeneral(GetParam().value), GetParam().text); }

// The default precision is six significant digits, so 1234567 rounds to 1.23457e+06. The switch to
// an exponent comes below 1e-4 at the small end and at 1e6 at the large end: 0.0001 and 123456
// stay plain, 0.00001 and 1e6 do not. Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(Numbers, FormatGeneralTest,
                         ::testing::Values(FormatCase{0.8, "0.8"}, FormatCase{1.0 / 3.0, "0.333333"},
                                           FormatCase{1e6, "1e+06"}, FormatCase{123456, "123456"},
                                           FormatCase{1234567, "1.23457e+06"}, FormatCase{0.0001, "0.0001"},
                                           FormatCase{0.00001, "1e-05"}, FormatCase{-2.5, "-2.5"}, FormatCase{0.0, "0"},
                                           FormatCase{-0.0, "-0"}, FormatCase{100, "100"}));

TEST(Numbers, FormattingIgnoresADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::string general = Platform::FormatGeneral(0.5);
  const std::string fixed = Platform::FormatFixed(2.25, 1);
  const auto parsed = Platform::ParseDouble("1.5");
  // Restored before the expectations, so a failing one cannot leave the changed locale to later
  // tests.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(general, "0.5");
  EXPECT_EQ(fixed, "2.2");  // round half to even on the binary value, as printf
  EXPECT_EQ(parsed, 1.5);
}

// The general form's digits come from a quick scaling for most values and
// from to_chars for the rest; either way the text must be to_chars' (which
// is printf's "%.*g" in the C locale) to the last byte, at every precision.
std::string GeneralByToChars(double value, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  return std::string(buffer, result.ptr);
}

// Seventeen significant digits are enough to tell any two doubles apart, so the loop ends there.
// ASSERT_EQ returns from this function at the first precision that differs, which is why it must
// return void; the caller carries on with its next value. The bits are printed because a decimal
// could hide which double failed.
void ExpectGeneralAsToChars(double value) {
  for (int precision = 1; precision <= 17; ++precision)
    ASSERT_EQ(Platform::FormatGeneral(value, precision), GeneralByToChars(value, precision))
        << std::bit_cast<unsigned long long>(value) << " at precision " << precision;
}

TEST(Numbers, GeneralFormMatchesToCharsAtTheEdges) {
  // Picked for ties, carries and the limits of the type. At precision 6, 999999.5 is an exact tie
  // that rounds to even, carries into a seventh digit and so changes form to 1e+06. Likewise
  // 0.000099999995 rounds up to 0.0001 and leaves the exponent form, while 0.0000999999949 stays
  // in it. The nextafter values lie one step beside a power of ten, where an estimated exponent is
  // easily off by one. 1e22 is the largest power of ten a double holds exactly, and 4.9e-324 is
  // the smallest positive double.
  const double edges[] = {0.5,
                          1.5,
                          2.5,
                          0.05,
                          0.15,
                          0.25,
                          0.35,
                          1234565,
                          123456.5,
                          0.1234565,
                          9.999995,
                          9.9999949,
                          999999.5,
                          9999995,
                          99999.95,
                          999999999.5,
                          0.00001,
                          0.0001,
                          0.000099999995,
                          0.0000999999949,
                          1e15,
                          1e16,
                          1e21,
                          1e22,
                          1e23,
                          1e-22,
                          1e-23,
                          1e300,
                          1e-300,
                          4.9e-324,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::min(),
                          std::nextafter(1e-3, 0.0),
                          std::nextafter(1e-3, 1.0),
                          std::nextafter(1.0, 0.0),
                          std::nextafter(10.0, 0.0),
                          std::nextafter(100000.0, 0.0),
                          std::nextafter(1e22, 0.0),
                          2 / 25.4 * 96,
                          1 - 0.123,
                          0.1 + 0.2,
                          1.0 / 3,
                          2.0 / 3,
                          3.141592653589793,
                          96,
                          192,
                          0.0,
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double edge : edges) {
    ExpectGeneralAsToChars(edge);
    // The negated pass also covers negative zero, negative infinity and a NaN with its sign
    // flipped.
    ExpectGeneralAsToChars(-edge);
  }
}

// Values spread over every size the quick scaling takes and beyond, and
// decimals that sit on or next to a half of the last digit kept.
TEST(Numbers, GeneralFormMatchesToCharsOverASweep) {
  // The fixed seed makes the engine give the same sequence in each run, so a failure can be
  // repeated.
  std::mt19937_64 random(89);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<long long> digits(0, 999999999);
  for (int exponent = -30; exponent <= 30; ++exponent) {
    const double scale = std::pow(10.0, exponent);
    for (int i = 0; i < 60; ++i) {
      ExpectGeneralAsToChars(mantissa(random) * scale);
      const long long whole = digits(random);
      // Below 1e9 a whole number plus 0.5 is exact in binary, so these are true ties when the last
      // digit is dropped. The divisions below are mostly inexact and land just beside the half:
      // 123.5 / 100 gives about 1.235, where precision 3 must follow the binary value and not the
      // decimal one.
      ExpectGeneralAsToChars(static_cast<double>(whole) + 0.5);
      for (int places = 1; places <= 10; ++places)
        ExpectGeneralAsToChars((static_cast<double>(whole) + 0.5) / std::pow(10.0, places) * scale);
    }
  }
}

struct ParseCase {
  const char* text;
  double value;
  // Characters consumed, counting leading blanks and the sign.
  size_t used;
};

class ParseDoubleTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDoubleTest, ReadsLikeStrtod) {
  // Starts at a count that no case expects, so a call that leaves it untouched fails.
  size_t used = 99;
  const auto value = Platform::ParseDouble(GetParam().text, &used);
  ASSERT_TRUE(value.has_value()) << GetParam().text;
  EXPECT_DOUBLE_EQ(*value, GetParam().value);
  EXPECT_EQ(used, GetParam().used);
}

// In "  -2.5mm" the two blanks and the four characters of the number make 6, and the unit is left
// to the caller. An "e" without digits is not part of the number, so "7e" uses 1. "1e-400" is too
// small for a double but still reads as zero with its full length used.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseDoubleTest,
                         ::testing::Values(ParseCase{"1e+06", 1e6, 5}, ParseCase{"1e+006", 1e6, 6},
                                           ParseCase{"  -2.5mm", -2.5, 6}, ParseCase{"+.5", 0.5, 3},
                                           ParseCase{"3.", 3.0, 2}, ParseCase{"7e", 7.0, 1},
                                           ParseCase{"1e-400", 0.0, 6}));

// Out of range is underflow or overflow by the value, not by the sign of
// the exponent.
TEST(Numbers, ParseClassifiesOutOfRangeByTheValue) {
  // This is 2e-324, less than half the smallest positive double, so it rounds to zero although the
  // text has no exponent at all.
  const std::string tiny = "0." + std::string(323, '0') + "2";
  size_t used = 0;
  EXPECT_EQ(*Platform::ParseDouble(tiny, &used), 0.0);
  EXPECT_EQ(used, tiny.size());
  EXPECT_EQ(*Platform::ParseDouble("-" + tiny), 0.0);
  // One followed by 400 zeros, times 1e-1, is 1e399: an overflow in spite of the negative
  // exponent.
  const std::string huge = "1" + std::string(400, '0') + "e-1";
  EXPECT_TRUE(std::isinf(*Platform::ParseDouble(huge, &used)));
  EXPECT_EQ(used, huge.size());
  EXPECT_EQ(*Platform::ParseDouble("-" + huge), -HUGE_VAL);
  // The reverse pair: 0.1e400 is 1e399 and overflows, while 1000e-400 is 1e-397 and becomes zero.
  EXPECT_TRUE(std::isinf(*Platform::ParseDouble("0.1e400")));
  EXPECT_EQ(*Platform::ParseDouble("1000e-400"), 0.0);
  // Subnormal results are still representable, so they must come back as they are and not be
  // flattened to zero as underflow.
  EXPECT_DOUBLE_EQ(*Platform::ParseDouble("4.9e-324"), 4.9e-324);
  EXPECT_DOUBLE_EQ(*Platform::ParseDouble("2.5e-310"), 2.5e-310);
}

// Plain decimals take a shortcut of their own; every value and length must
// be the C runtime's to the last bit, at the edges of the shortcut too.
TEST(Numbers, ParseReadsPlainDecimalsExactlyAsStrtod) {
  // 9007199254740992 is 2^53, up to which doubles hold every integer. The next one, ending in 3,
  // lies midway between two doubles and must round to the even one, which a digit-by-digit
  // conversion can miss. The long fractions come in pairs one decimal place apart, and texts such
  // as "1.5.3", "2mm" and "0.3e2" check where reading stops.
  const char* const texts[] = {"0",
                               "-0",
                               "20",
                               "1.5",
                               "0.1",
                               "-0.25",
                               "123.456",
                               ".5",
                               "5.",
                               "007",
                               "1.5.3",
                               "2mm",
                               "0.3e2",
                               "1E3",
                               "3.14159265358979",
                               "9007199254740992",
                               "9007199254740993",
                               "90071992547409921",
                               "0.9007199254740993",
                               "1.0000000000000000000001",
                               "1.00000000000000000000001",
                               "0.0000000000000000000001",
                               "0.00000000000000000000001",
                               "123456789012345.6",
                               "  42",
                               "4.9406564584124654",
                               "+1.5",
                               "-.5",
                               "+.5"};
  // Plain strtod follows the process locale; an explicit C locale keeps the expected values
  // independent of it.
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  ASSERT_NE(cLocale, static_cast<locale_t>(nullptr));
  for (const char* text : texts) {
    char* end = nullptr;
    const double expected = strtod_l(text, &end, cLocale);
    size_t used = 0;
    const auto value = Platform::ParseDouble(text, &used);
    ASSERT_TRUE(value.has_value()) << text;
    // Comparing bits tells -0 from 0, which == would treat as equal.
    EXPECT_EQ(std::bit_cast<unsigned long long>(*value), std::bit_cast<unsigned long long>(expected)) << text;
    EXPECT_EQ(used, static_cast<size_t>(end - text)) << text;
  }
  freelocale(cLocale);
}

// Number readers try the shortcut alone first, so what it takes must read
// as ParseDouble reads it, and it must leave every other form to ParseDouble.
TEST(Numbers, PlainDecimalsTakeOnlyTheirOwnForm) {
  // Trailing text does not rule out the short form: "2mm" is taken with 1 character used and
  // "1.5.3" with 3, as ParseDouble does.
  for (const char* text : {"20", "-1.5", "+0.25", "5.", ".5", "2mm", "1.5.3", "-0"}) {
    size_t plainUsed = 0;
    size_t used = 0;
    const auto plain = Platform::ParsePlainDecimal(text, &plainUsed);
    ASSERT_TRUE(plain.has_value()) << text;
    EXPECT_EQ(std::bit_cast<unsigned long long>(*plain),
              std::bit_cast<unsigned long long>(*Platform::ParseDouble(text, &used)))
        << text;
    EXPECT_EQ(plainUsed, used) << text;
  }
  // An exponent must lead to refusal and not to a stop before the "e", since "1e3" would otherwise
  // read as 1 instead of 1000. Leading blanks are refused as well, though ParseDouble skips them,
  // and so are numbers with too many digits or decimals to convert exactly.
  for (const char* text :
       {"", "-", ".", "+-1", "--1", "  42", "mm", "1e3", "2E-1", "9007199254740993", "1.00000000000000000000001"})
    EXPECT_FALSE(Platform::ParsePlainDecimal(text).has_value()) << text;
}

// The shortcut of integer readers: only '-' and up to MaxDigits digits, the
// whole text, or nothing, so that the reader's own path takes the rest.
TEST(Numbers, ShortPlainIntsTakeOnlyTheirOwnForm) {
  // The two columns are the results for the default limit of nine digits and for a limit of seven.
  // Nine digits always fit an int, as 999999999 is below 2147483647, while ten may not, so
  // "1234567890" is refused although it would fit. The limit counts digits without the sign and
  // includes leading zeros. "/" and ":" are the neighbours of "0" and "9" in ASCII, and "\xb1" is
  // "1" with the high bit set; each catches a loose digit test.
  const struct {
    std::string_view text;
    std::optional<int> nine;
    std::optional<int> seven;
  } cases[] = {
      {"0", 0, 0},
      {"-0", 0, 0},
      {"42", 42, 42},
      {"-42", -42, -42},
      {"007", 7, 7},
      {"1234567", 1234567, 1234567},
      {"-9999999", -9999999, -9999999},
      {"12345678", 12345678, std::nullopt},
      {"999999999", 999999999, std::nullopt},
      {"-999999999", -999999999, std::nullopt},
      {"1234567890", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"+1", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt},
      {"1.0", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"12x", std::nullopt, std::nullopt},
      {"/", std::nullopt, std::nullopt},
      {":", std::nullopt, std::nullopt},
      {"\xb1", std::nullopt, std::nullopt},
      {std::string_view("1\0"
                        "2",
                        3),
       std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // PrintToString escapes control bytes, so the case with an embedded zero byte stays readable
    // in the trace.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(Platform::ParseShortPlainInt(c.text), c.nine);
    EXPECT_EQ(Platform::ParseShortPlainInt<7>(c.text), c.seven);
  }
}

TEST(Numbers, ParseRejectsTextWithoutANumber) {
  // Starts nonzero to show that a failed parse sets the count to 0.
  size_t used = 5;
  EXPECT_FALSE(Platform::ParseDouble("mm", &used).has_value());
  EXPECT_EQ(used, 0u);
  EXPECT_FALSE(Platform::ParseDouble("").has_value());
  EXPECT_FALSE(Platform::ParseDouble("+-1").has_value());
  // Overflow is a number read as infinity, unlike text without a number, which gives no value.
  EXPECT_TRUE(std::isinf(*Platform::ParseDouble("1e999")));
}

TEST(Numbers, ParseIntegerReadsDecimalAndRefusesOverflow) {
  size_t used = 0;
  // The blank, the sign and two digits make the 4 characters used; the unit after them is not an
  // error.
  EXPECT_EQ(Platform::ParseInteger(" -42px", &used), -42);
  EXPECT_EQ(used, 4u);
  // The same digits fit only with the minus sign, because the negative range reaches one further.
  // Without it the value is refused, not clamped.
  EXPECT_EQ(Platform::ParseInteger("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(Platform::ParseInteger("9223372036854775808").has_value());
  EXPECT_FALSE(Platform::ParseInteger("x1").has_value());
}

}  // namespace

namespace {

struct MulDivCase {
  int number, numerator, denominator, expected;
};

TEST(Numbers, MulDivRoundsHalfAwayFromZeroAndRefusesZero) {
  // Halves move away from zero: 1 * 1 / 2 gives 1, and 3 * 1 / -2 is -1.5 and gives -2. A zero
  // denominator and a result too large for int both give -1, which is also a proper result, as -1
  // * 1 / 2 shows, so callers cannot tell failure by the value alone.
  const MulDivCase cases[] = {{100, 120, 96, 125}, {125, 96, 120, 100},    {12, 96, 72, 16},     {12, 120, 72, 20},
                              {1, 1, 2, 1},        {-1, 1, 2, -1},         {3, 1, -2, -2},       {5, 0, 7, 0},
                              {1, 1, 0, -1},       {0x7FFFFFFF, 2, 1, -1}, {1920, 96, 120, 1536}};
  for (const auto& c : cases)
    EXPECT_EQ(Platform::MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

}  // namespace
