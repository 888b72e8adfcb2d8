/*
 * Checks the blend curve of a gradient through its factors, sampled values and returned stops. The
 * shape test resets one object repeatedly, so each shape must fully replace the last; the other
 * feeds bad position lists first and then switches to preset colours.
 */
#include "platform/gdiplus/drawing/GradientBlend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Gdiplus;

std::vector<REAL> Factors(const GradientBlend& blend) {
  std::vector<REAL> factors(blend.GetBlendCount()), positions(blend.GetBlendCount());
  blend.GetBlend(factors.data(), positions.data(), blend.GetBlendCount());
  return factors;
}

TEST(GradientBlend, TriangleAndBellPeakAtTheFocus) {
  GradientBlend blend;
  ASSERT_EQ(Ok, blend.SetTriangularShape(0.25F, 0.8F));
  EXPECT_EQ(Factors(blend), (std::vector<REAL>{0, 0.8F, 0}));
  // 0.125 is halfway to the focus at 0.25, so the factor is half the peak of 0.8.
  EXPECT_FLOAT_EQ(0.4F, blend.FactorAt(0.125F));
  // A focus at 0 leaves no rising side, hence two factors instead of three.
  ASSERT_EQ(Ok, blend.SetTriangularShape(0, 1));
  EXPECT_EQ(Factors(blend), (std::vector<REAL>{1, 0}));
  ASSERT_EQ(Ok, blend.SetBellShape(0.5F, 1));
  EXPECT_FLOAT_EQ(1, blend.FactorAt(0.5F));
  EXPECT_FLOAT_EQ(0, blend.FactorAt(0));
  EXPECT_FLOAT_EQ(0, blend.FactorAt(1));
  EXPECT_EQ(InvalidParameter, blend.SetBellShape(1.5F, 1));
}

TEST(GradientBlend, PositionsMustRunFromZeroToOne) {
  GradientBlend blend;
  const REAL factors[3] = {0, 0.5F, 1};
  const REAL unordered[3] = {0, 0.7F, 0.6F};
  const REAL open[3] = {0.1F, 0.5F, 1};
  // One list steps back from 0.7 to 0.6, the other starts at 0.1.
  EXPECT_EQ(InvalidParameter, blend.SetBlend(factors, unordered, 3));
  EXPECT_EQ(InvalidParameter, blend.SetBlend(factors, open, 3));
  const Color colors[2] = {Color(255, 0, 0), Color(0, 0, 255)};
  const REAL ends[2] = {0, 1};
  ASSERT_EQ(Ok, blend.SetPresetColors(colors, ends, 2));
  EXPECT_EQ(0, blend.GetBlendCount());  // presets replace the blend
  const auto stops = blend.Stops(Color(), Color(), false);
  ASSERT_EQ(2u, stops.size());
  EXPECT_EQ(Color(0, 0, 255).GetValue(), stops[1].color.GetValue());
}

}  // namespace
