// Numbers of the drawing XML's attributes, read without a copy where they
// are plain decimals: every form must read as the C library reads the
// number's first 64 characters, infinities and values beyond 1e30 as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "model/import/DrawingXmlText.h"

namespace {

// Works out the expected value. Only the first 64 characters count, c_str() ends the text at a
// zero byte, and strtod stops at the first character it cannot use, so "12abc" gives 12 and "e5"
// gives 0. The bound is strict: "1e29" stays while "1e30" becomes 0.
double AsTheCLibraryReadsIt(const std::string& text) {
  const double value = std::strtod(text.substr(0, 64).c_str(), nullptr);
  return std::isfinite(value) && std::fabs(value) < 1e30 ? value : 0;
}

TEST(DrawingXmlTextTest, NumbersReadAsTheCLibraryReadsThem) {
  // The explicit length 3 of the last text keeps its zero byte and the 8 after it, and the number
  // must end at the zero byte, as 7. The 80 threes are cut to 62, since "0." takes two of the 64
  // characters.
  const std::string texts[] = {"0",
                               "-0",
                               "1",
                               "0.5",
                               "-0.25",
                               ".5",
                               "-.5",
                               "5.",
                               "1e5",
                               "1E-3",
                               "2.5e+2",
                               "0.1666666666666667",
                               "123456789012345678901234567890",
                               "1e29",
                               "-1e29",
                               "1e30",
                               "1e400",
                               "1e-400",
                               "4.9e-324",
                               " 1.5",
                               "\t2",
                               "+3",
                               "0x1A",
                               "0X1p3",
                               "12abc",
                               "1,5",
                               "1e",
                               "1e+",
                               "-",
                               ".",
                               "e5",
                               "inf",
                               "-INF",
                               "infinity",
                               "nan",
                               "NAN(1)",
                               "00012.5000",
                               std::string(70, '1'),
                               "0." + std::string(80, '3'),
                               std::string("7\0"
                                           "8",
                                           3)};
  for (const std::string& text : texts) {
    const double expected = AsTheCLibraryReadsIt(text);
    // The fallback is -1 so that it cannot pass for the 0 expected of texts without a number, such
    // as "-" or "nan".
    const double read = DrawingXml::ToFloat(text, -1);
    EXPECT_EQ(read, expected) << '"' << text << '"';
    // -0 and 0 compare equal, so the sign of "-0" needs a check of its own.
    EXPECT_EQ(std::signbit(read), std::signbit(expected)) << '"' << text << '"';
  }
  // Stands apart from the table because strtod gives 0 for an empty text, not the fallback.
  EXPECT_EQ(DrawingXml::ToFloat("", -1), -1) << "an empty text keeps the fallback";
}

}  // namespace
