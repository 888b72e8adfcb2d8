/*
 * Checks how a Paint is recoloured when its base colour, tint or style changes. SingleGradient
 * supplies the usual starting paint, and Derived works out the expected colour by putting the same
 * base, tint and alpha through a fresh DGColor, so the tests pin how a paint treats its stops
 * rather than the tint formula itself. The remaining tests cover the tint-dependence flag, greying
 * and the mask-driven copying of fills.
 */
#include <gtest/gtest.h>

#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"

namespace {

using Gdiplus::Color;

// A single-colour gradient: a tint and a shade of theme colour 5.
Paint SingleGradient() {
  // The two stops differ in the sign of the tint and in alpha (0xFF and 0x80), so a test can tell
  // whether each stop kept its own. The final true passed to SetGradient is what makes the type
  // ePaintSingleGradient.
  DGColor colors[2] = {DGColor(Color(0xFFAABBCC), 40, 5), DGColor(Color(0x80112233), -30, 5)};
  float offsets[2] = {0, 1};
  Paint paint;
  paint.SetGradient(Paint::eGradientLinear, colors, offsets, 2, 90, 0, true);
  return paint;
}

Gdiplus::ARGB Derived(Color ref, int tint, unsigned char alpha) {
  DGColor color(Color(alpha, 0, 0, 0), tint, 0);
  // An index of -1 replaces the reference colour but leaves the theme index alone; the offset test
  // below relies on this to keep index 2.
  color.SetRefColor(ref, -1);
  return color.ToColor().GetValue();
}

TEST(PaintThemeTest, SolidColourOnSingleGradientRebasesEveryStop) {
  Paint paint = SingleGradient();
  const Color red(0xFFFF0000);
  // Only the base colour and index 7 are taken over. The passed tint of 0 is not: stop 1 keeps -30
  // and its alpha of 0x80.
  paint.SetSolidColor(DGColor(red, 0, 7));
  EXPECT_EQ(paint.GetType(), Paint::ePaintSingleGradient);
  EXPECT_EQ(paint.GetColorAt(0).ToColor().GetValue(), Derived(red, 40, 0xFF));
  EXPECT_EQ(paint.GetColorAt(1).ToColor().GetValue(), Derived(red, -30, 0x80));
  EXPECT_EQ(paint.GetColorAt(1).ColorIndex(), 7);
  EXPECT_EQ(paint.GetColorAt(1).GetTint(), -30);

  // The forced variant gives up the gradient, and slot 1 then reads as opaque white.
  paint.SetSolidColorForce(DGColor(red, 0, 7));
  EXPECT_EQ(paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(paint.GetColorAt(1).ToColor().GetValue(), 0xFFFFFFFFu);

  Paint gradient = SingleGradient();
  // With the single-colour mark off this is an ordinary gradient, so SetSolidColor replaces it
  // instead of rebasing the stops.
  gradient.SwithSingleGradient(false);
  gradient.SetSolidColor(DGColor(red));
  EXPECT_EQ(gradient.GetType(), Paint::ePaintSolid);
}

TEST(PaintThemeTest, SingleRefColourFollowsTheDrawnStops) {
  const Color ref(0xFF336699);
  Paint hatch;
  hatch.SetHatch(3, DGColor(Color(0xFF000000), 20, 1), DGColor(Color(0xFF000000), -20, 1));
  // A hatch draws with slots 0 and 1 only. Slot 2 is filled to show that it is left alone: it
  // still reads as black, since the constructor takes the finished colour and does not apply the
  // tint of 20 to it.
  hatch.SetColorAt(2, DGColor(Color(0xFF000000), 20, 1));
  hatch.SetSingleRefColor(DGColor(ref, 0, 4));
  EXPECT_EQ(hatch.GetColorAt(0).ToColor().GetValue(), Derived(ref, 20, 0xFF));
  EXPECT_EQ(hatch.GetColorAt(1).ToColor().GetValue(), Derived(ref, -20, 0xFF));
  EXPECT_EQ(hatch.GetColorAt(2).ToColor().GetValue(), 0xFF000000u);

  Paint gradient = SingleGradient();
  gradient.SetSingleGradientColor(DGColor(ref, 0, 9));
  EXPECT_EQ(gradient.GetColorAt(0).ToColor().GetValue(), Derived(ref, 40, 0xFF));
  EXPECT_EQ(gradient.GetColorAt(0).ColorIndex(), 9);
  Paint solid;
  solid.SetSolidColorForce(DGColor(Color(0xFF000000)));
  solid.SetSingleGradientColor(DGColor(ref));  // not a single-colour gradient
  EXPECT_EQ(solid.GetColorAt(0).ToColor().GetValue(), 0xFF000000u);
}

// The code folds the sign of a tint into one number: 0 to 100 are tints as they stand, and a shade
// of -n becomes 100 + n, so -100 is 200.
struct OffsetCase {
  int tint;
  int delta;
  int code;
};

class PaintOffsetTintTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(PaintOffsetTintTest, TintMovesAndClamps) {
  Paint paint;
  DGColor stop(Color(0xFF000000), GetParam().tint, 2);
  stop.SetRefColor(Color(0xFF4080C0), -1);
  paint.SetSolidColorForce(stop);
  paint.OffsetTint(GetParam().delta);
  const DGColor moved = paint.GetColorAt(0);
  EXPECT_EQ(moved.GetTintCode(), GetParam().code);
  EXPECT_EQ(moved.ColorIndex(), 2);
  // The new colour must be derived from the unchanged reference colour, not from the previously
  // tinted one, or repeated offsets would drift.
  EXPECT_EQ(moved.ToColor().GetValue(), Derived(stop.GetRefColor(), moved.GetTint(), 0xFF));
}

// The sum is held in -100..100 before coding: -20 + 30 is 10, 0 - 500 stops at -100 and gives 200,
// 50 + 80 stops at 100, and 10 - 10 gives 0.
INSTANTIATE_TEST_SUITE_P(Codes, PaintOffsetTintTest,
                         testing::Values(OffsetCase{-20, 30, 10}, OffsetCase{0, -500, 200}, OffsetCase{50, 80, 100},
                                         OffsetCase{10, -10, 0}));

TEST(PaintThemeTest, RefColourComesFromTheLeastTintedStop) {
  // The size of the tint counts, not its sign: -10 and 10 tie below 60, and the earlier stop wins.
  DGColor colors[3] = {DGColor(Color(0xFF000000), 60, 0), DGColor(Color(0xFF808080), -10, 0),
                       DGColor(Color(0xFF404040), 10, 0)};
  float offsets[3] = {0, 0.5f, 1};
  Paint paint;
  paint.SetGradient(Paint::eGradientLinear, colors, offsets, 3, 0, 0, false);
  EXPECT_EQ(paint.GetRefColor().GetValue(), colors[1].GetRefColor().GetValue());

  Paint extreme;
  // Even when both stops are fully tinted the first one is used, so a reference colour is still
  // found.
  DGColor full[2] = {DGColor(Color(0xFF000000), 100, 0), DGColor(Color(0xFF808080), -100, 0)};
  extreme.SetGradient(Paint::eGradientLinear, full, offsets, 2, 0, 0, false);
  EXPECT_EQ(extreme.GetRefColor().GetValue(), full[0].GetRefColor().GetValue());
}

TEST(PaintThemeTest, DependTintMarksSolidAndSwitchesGradients) {
  Paint solid;
  solid.SetSolidColorForce(DGColor());
  // A solid paint has no gradient shape, so the flag is kept in its gradient type. For gradients
  // the same call switches between the plain and the single-colour type.
  solid.SetDependTint(true);
  EXPECT_EQ(solid.GetGradientType(), Paint::eGradientDependTint);
  EXPECT_TRUE(solid.IsDependTint());
  solid.SetDependTint(false);
  EXPECT_FALSE(solid.IsDependTint());
  Paint gradient = SingleGradient();
  gradient.SetDependTint(false);
  EXPECT_EQ(gradient.GetType(), Paint::ePaintGradient);
  gradient.SetDependTint(true);
  EXPECT_EQ(gradient.GetType(), Paint::ePaintSingleGradient);
}

TEST(PaintThemeTest, GreyAndIndexClearing) {
  Paint paint = SingleGradient();
  paint.ClearColorIndex();
  EXPECT_EQ(paint.GetColorAt(0).ColorIndex(), 0);
  EXPECT_EQ(paint.GetColorAt(0).GetTint(), 40);
  // Greying works on the finished colour and zeroes the tint, so -30 is not left behind as if it
  // still applied.
  paint.ToGray();
  EXPECT_EQ(paint.GetColorAt(1).ToColor().GetValue(), ColorUtil::ToGray(Color(0x80112233)).GetValue());
  EXPECT_EQ(paint.GetColorAt(1).GetTint(), 0);
}

// Quick styles copy what the mask leaves unprotected.
TEST(PaintThemeTest, QuickFillRespectsTheMask) {
  // The source differs from SingleGradient in type, shape, stop count and colours, so each
  // assertion shows which part was copied.
  Paint source;
  DGColor colors[3] = {DGColor(Color(0xFF000001)), DGColor(Color(0xFF000002)), DGColor(Color(0xFF000003))};
  float offsets[3] = {0, 0.5f, 1};
  source.SetGradient(Paint::eGradientRadial, colors, offsets, 3, 0, 2, false);
  const Paint original = SingleGradient();

  Paint kept = original;
  kept.AssignQuickFill(source, 0x600);
  EXPECT_EQ(kept, original);
  kept.AssignQuickFill(source, 0x100);
  EXPECT_EQ(kept, original);

  Paint stops = original;
  // Mask 0x200 brings over the stops only: three colours arrive, while type, shape and the angle
  // of 90 stay.
  stops.AssignQuickFill(source, 0x200);
  EXPECT_EQ(stops.GetType(), Paint::ePaintSingleGradient);
  EXPECT_EQ(stops.GetGradientType(), Paint::eGradientLinear);
  EXPECT_EQ(stops.GetLinearAngle(), 90);
  EXPECT_EQ(stops.GetColorCount(), 3);
  EXPECT_EQ(stops.GetColorAt(2), colors[2]);

  Paint shape = original;
  // The line variant with 0x1000 does the reverse: type, shape and radial index come from the
  // source and the two original stops stay.
  shape.AssignQuickLineFill(source, 0x1000);
  EXPECT_EQ(shape.GetType(), Paint::ePaintGradient);
  EXPECT_EQ(shape.GetGradientType(), Paint::eGradientRadial);
  EXPECT_EQ(shape.GetRadialIdx(), 2);
  EXPECT_EQ(shape.GetColorCount(), 2);
  EXPECT_EQ(shape.GetColorAt(0), original.GetColorAt(0));

  Paint solidSource;
  solidSource.SetSolidColorForce(DGColor(Color(0xFF00FF00)));
  Paint onlyGradients = original;
  // With 0x400 a solid source changes nothing on a gradient, whereas 0x200000 below replaces the
  // whole paint.
  onlyGradients.AssignQuickFill(solidSource, 0x400);
  EXPECT_EQ(onlyGradients, original);
  Paint whole = original;
  whole.AssignQuickFill(solidSource, 0x200000);
  EXPECT_EQ(whole.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(whole.GetGradientType(), Paint::eGradientDependTint);
}

}  // namespace
