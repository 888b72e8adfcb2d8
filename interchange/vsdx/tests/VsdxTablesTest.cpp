// The fixed tables of arrows, arrow sizes, patterns and document colours:
// their ends, and numbers outside them, which must change nothing.
#include <gtest/gtest.h>

#include <string_view>

#include "interchange/vsdx/VsdxTables.h"

namespace {

// Looks up numbers in the fixed tables of VsdxTables. Each lookup returns whether the number is in
// its table and writes the entry through its second argument, which a refused number must leave as
// it was. Arrows run from 0 to 45, hatches from 2 to 24, and arrow sizes end at 6.
TEST(VsdxTablesTest, EachTableAnswersItsEndsAndRefusesWhatLiesOutside) {
  int value = -7;
  EXPECT_TRUE(VsdxTables::ArrowOf(0, value) && value == 0);
  EXPECT_TRUE(VsdxTables::ArrowOf(45, value) && value == 34);
  EXPECT_TRUE(VsdxTables::ArrowSizeOf(6, value) && value == 14);
  EXPECT_TRUE(VsdxTables::HatchOf(2, value) && value == 3);
  EXPECT_TRUE(VsdxTables::HatchOf(24, value) && value == 10);
  // The last accepted lookup left 10 here, so a known value is put back before the refused ones.
  value = -7;
  for (const int outside : {-1, 46, 1 << 30}) EXPECT_FALSE(VsdxTables::ArrowOf(outside, value)) << outside;
  for (const int outside : {-1, 7}) EXPECT_FALSE(VsdxTables::ArrowSizeOf(outside, value)) << outside;
  for (const int outside : {0, 1, 25, -2147483647}) EXPECT_FALSE(VsdxTables::HatchOf(outside, value)) << outside;
  EXPECT_EQ(value, -7) << "a refused number leaves the value";
  std::string_view rgb;
  EXPECT_TRUE(VsdxTables::ColorOf(2, rgb) && rgb == "#FF0000");
  EXPECT_TRUE(VsdxTables::ColorOf(23, rgb) && rgb == "#1A1A1A");
  EXPECT_FALSE(VsdxTables::ColorOf(24, rgb));
}

}  // namespace
