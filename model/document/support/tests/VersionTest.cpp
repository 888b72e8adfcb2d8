/*
 * Checks how a version's major and minor numbers are packed into the bits of a parse flag, read
 * from text, ordered, and tested against a range. The parse cases all start from 3.4, so a number
 * that the text does not supply shows up as a leftover 3 or 4. A last short case checks the two
 * numbers a text finder hit is built from.
 */
#include "model/document/support/Version.h"

#include "model/document/support/sTextFinder.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, TravelsInsideTheParseFlag) {
  Version version;
  ASSERT_TRUE(version.FromString("7.9"));
  // The minor number starts at bit 4 and the major at bit 8: 0x700 for 7 and 0x90 for 9 give
  // 0x790.
  EXPECT_EQ(version.ToParseFlag(), 0x790u);
  const Version back(0x790u);
  EXPECT_EQ(back, Version(7, 9));
  EXPECT_EQ(back.ToString(), "7.9");
  Version fromFlag(1, 1);
  fromFlag.FromParseFlag(0x40F);  // bits 0 to 3 carry no version
  EXPECT_EQ(fromFlag, Version(4, 0));
  // a minor number of 16 spills into the major bits, where it is OR-ed in
  EXPECT_EQ(Version(8, 16).ToParseFlag(), Version(9, 0).ToParseFlag());
  // Here the spill is lost: 16 shifted by 4 is 0x100, a bit that 0x700 already has, whereas 0x800
  // gains it and becomes 0x900.
  EXPECT_EQ(Version(7, 16).ToParseFlag(), Version(7, 0).ToParseFlag());
}

struct ParseCase {
  const char* text;
  bool ok;
  unsigned major, minor;  // starting from 3.4
};

// Whatever cannot be read keeps its old value: "8" gives 8.4 and "5.x" gives 5.4. Blanks alone
// count as parsed though they change nothing, while an empty text, a null and letters fail.
TEST(Version, ParsesDottedTextsAsTheCScannerDoes) {
  const ParseCase cases[] = {
      {"7.9", true, 7, 9}, {"8", true, 8, 4},      {"   ", true, 3, 4}, {"abc", false, 3, 4},
      {"", false, 3, 4},   {nullptr, false, 3, 4}, {"5.x", true, 5, 4}, {" 6.10 ", true, 6, 10},
  };
  for (const auto& c : cases) {
    Version version(3, 4);
    EXPECT_EQ(version.FromString(c.text), c.ok) << (c.text ? c.text : "null");
    EXPECT_EQ(version, Version(c.major, c.minor)) << (c.text ? c.text : "null");
  }
}

TEST(Version, ComparesNumbersNotFractions) {
  EXPECT_TRUE(Version(6, 15) < Version(7, 0));
  // As decimal fractions 7.10 would be below 7.9; compared as whole numbers, 10 is above 9.
  EXPECT_TRUE(Version(7, 10) > Version(7, 9));
  EXPECT_FALSE(Version(7, 9) < Version(7, 9));
  EXPECT_TRUE(Version(7, 9) != Version(7, 8));
}

TEST(Version, InsideExcludesBothEnds) {
  EXPECT_TRUE(Version(6, 0).Inside(5, 3, 7, 9));
  EXPECT_TRUE(Version(7, 8).Inside(5, 3, 7, 9));
  EXPECT_TRUE(Version(5, 4).Inside(5, 3, 7, 9));
  EXPECT_FALSE(Version(5, 3).Inside(5, 3, 7, 9));
  EXPECT_FALSE(Version(7, 9).Inside(5, 3, 7, 9));
  // The major number decides first, so even 4.99 lies below 5.3.
  EXPECT_FALSE(Version(4, 99).Inside(5, 3, 7, 9));
  EXPECT_FALSE(Version(8, 0).Inside(5, 3, 7, 9));
}

TEST(Version, TextFinderRecordsPageAndItem) {
  const sTextFinder hit(3, 104);
  EXPECT_EQ(hit.m_nPageID, 3);
  EXPECT_EQ(hit.m_nItemID, 104);
}

}  // namespace
