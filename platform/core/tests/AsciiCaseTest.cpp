// Case-blind comparisons fold the ASCII letters alone: bytes of UTF-8 text
// and the signs between the letter ranges stay as they are.
#include "platform/core/AsciiCase.h"

#include <string_view>

#include <gtest/gtest.h>

namespace {

TEST(AsciiCaseTest, EqualsFoldsAsciiLettersOnly) {
  const struct {
    std::string_view a, b;
    bool equal;
  } cases[] = {
      {"TRUE", "true", true},
      {"Prop.Cost", "prop.COST", true},
      {"", "", true},
      {"TRUE", "TRUE1", false},
      {"@", "`", false},
      {"[", "{", false},
      {"\xC3\x84", "\xC3\xA4", false},  // Ä and ä in UTF-8 differ
  };
  for (const auto& c : cases) EXPECT_EQ(Platform::EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(AsciiCaseTest, StartsWithNeedsTheWholePrefix) {
  EXPECT_TRUE(Platform::StartsWithIgnoringAsciiCase("EllipseAngle(1)", "ELLIPSEANGLE"));
  EXPECT_TRUE(Platform::StartsWithIgnoringAsciiCase("ellipseangle", "ELLIPSEANGLE"));
  EXPECT_FALSE(Platform::StartsWithIgnoringAsciiCase("ELLIPSEANGL", "ELLIPSEANGLE"));
  EXPECT_FALSE(Platform::StartsWithIgnoringAsciiCase("ANGLE", "ELLIPSEANGLE"));
}

}  // namespace
