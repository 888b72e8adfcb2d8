// The standard colour table: its first and last colours and the rows the
// colour lists rely on.
#include <gtest/gtest.h>

#include <set>

#include "app/format/StandardColors.h"
#include "platform/richtext/CharFormat.h"

namespace {

TEST(StandardColorsTest, TheTableRunsFromSnowToLightGreen) {
  const auto& colors = StandardColors();
  EXPECT_EQ(colors.front(), RGB(255, 250, 250));
  EXPECT_EQ(colors.back(), RGB(144, 238, 144));
  // The greys 11 to 91 and the five dark colours end the table.
  EXPECT_EQ(colors[kStandardColorCount - 15], RGB(28, 28, 28));
  EXPECT_EQ(colors[kStandardColorCount - 7], RGB(232, 232, 232));
  EXPECT_EQ(colors[kStandardColorCount - 6], RGB(169, 169, 169));
  EXPECT_EQ(colors[kStandardColorCount - 2], RGB(139, 0, 0));
}

TEST(StandardColorsTest, SomeColoursRecur) {
  const auto& colors = StandardColors();
  const std::set<uint32_t> distinct(colors.begin(), colors.end());
  EXPECT_LT(distinct.size(), colors.size());
  EXPECT_GT(distinct.size(), 400u);
}

}  // namespace
