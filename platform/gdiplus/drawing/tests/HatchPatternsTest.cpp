/*
 * Checks the 8 by 8 hatch cells as bit masks, one byte a row, without drawing anything. The first
 * test walks the whole style range for empty, full or repeated cells; the second compares the
 * percentage styles from light to dark, so its table must stay in rising order.
 */
#include "platform/gdiplus/drawing/HatchPatterns.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>

namespace {

using Gdiplus::HatchCell;
using Gdiplus::HatchPattern;
using Gdiplus::HatchStyle;

int Pixels(const HatchCell& cell) {
  int count = 0;
  for (auto row : cell) count += static_cast<int>(std::bitset<8>(row).count());
  return count;
}

TEST(HatchPatterns, EveryStyleHasItsOwnNonEmptyCell) {
  std::set<HatchCell> seen;
  for (int style = Gdiplus::HatchStyleMin; style <= Gdiplus::HatchStyleMax; ++style) {
    const HatchCell cell = HatchPattern(HatchStyle(style));
    EXPECT_GT(Pixels(cell), 0) << style;
    EXPECT_LT(Pixels(cell), 64) << style;
    EXPECT_TRUE(seen.insert(cell).second) << "style " << style << " repeats another";
  }
  // The two names share one cell; the loop above goes by number, so an alias causes no repeat.
  EXPECT_EQ(HatchPattern(Gdiplus::HatchStyleLargeGrid), HatchPattern(Gdiplus::HatchStyleCross));
}

TEST(HatchPatterns, PercentagesSetTheirShareAndContainTheLighterOnes) {
  const struct {
    HatchStyle style;
    int percent;
  } densities[] = {
      {Gdiplus::HatchStyle05Percent, 5},  {Gdiplus::HatchStyle10Percent, 10}, {Gdiplus::HatchStyle20Percent, 20},
      {Gdiplus::HatchStyle25Percent, 25}, {Gdiplus::HatchStyle30Percent, 30}, {Gdiplus::HatchStyle40Percent, 40},
      {Gdiplus::HatchStyle50Percent, 50}, {Gdiplus::HatchStyle60Percent, 60}, {Gdiplus::HatchStyle70Percent, 70},
      {Gdiplus::HatchStyle75Percent, 75}, {Gdiplus::HatchStyle80Percent, 80}, {Gdiplus::HatchStyle90Percent, 90}};
  HatchCell lighter{};
  for (const auto& d : densities) {
    const HatchCell cell = HatchPattern(d.style);
    // Half a pixel of tolerance pins the count to the nearest whole number: 5% of 64 is 3.2, so 3
    // passes and 4 does not.
    EXPECT_NEAR(Pixels(cell), d.percent * 64 / 100.0, 0.5) << d.percent;
    // Finds pixels set in the lighter cell but missing here. The first comparison is with an empty
    // cell and passes.
    for (int row = 0; row < 8; ++row) EXPECT_EQ(lighter[row] & ~cell[row], 0) << d.percent;
    lighter = cell;
  }
  // Half the pixels in the ordered-dither order is a checkerboard.
  const HatchCell half = HatchPattern(Gdiplus::HatchStyle50Percent);
  for (int row = 0; row < 8; ++row) EXPECT_TRUE(half[row] == 0xAA || half[row] == 0x55) << row;
}

}  // namespace
