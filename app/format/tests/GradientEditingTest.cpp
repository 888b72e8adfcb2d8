// The gradient editor's controls on the gradient they edit: directions
// and angles, gradient types, stops added, removed and moved, and the
// brightness of a single-colour gradient's stops.
#include <gtest/gtest.h>

#include "app/format/GradientEditing.h"

namespace {

using namespace GradientEditing;

// The first stop is half transparent and carries 20 and 5, so the brightness test can see the 5
// survive as its colour index while its alpha of 0x80 gives way to 255.
Paint TwoStops(Paint::GradientType type = Paint::eGradientLinear, float angle = 30, int centre = 0) {
  const DGColor colors[] = {DGColor(Gdiplus::Color(0x80FF0000), 20, 5), DGColor(Gdiplus::Color(0xFF0000FF))};
  const float offsets[] = {0, 1};
  Paint paint;
  paint.SetGradient(type, colors, offsets, 2, angle, centre, false);
  return paint;
}

TEST(GradientEditingTest, TheDirectionShownFollowsTheAngle) {
  // Entries lie 45 degrees apart and are rounded down: 30 falls in entry 0, and 350 / 45 = 7.8 in
  // entry 7. Whole turns drop out, so 720 gives 0. A negative angle counts by its size: -90 gives
  // 2, as 90 does, not the 6 of 270.
  EXPECT_EQ(DirectionEntryOfAngle(30), 0);
  EXPECT_EQ(DirectionEntryOfAngle(350), 7);
  EXPECT_EQ(DirectionEntryOfAngle(-90), 2);
  EXPECT_EQ(DirectionEntryOfAngle(720), 0);
  EXPECT_EQ(CentreEntry(4), 4);
  // Centres end at 4; a larger one shows as entry 0.
  EXPECT_EQ(CentreEntry(5), 0);
}

TEST(GradientEditingTest, AnglesOutsideATurnChangeNothing) {
  Paint gradient = TwoStops();
  // The upper bound is exclusive: 360 is refused rather than stored as 0.
  EXPECT_FALSE(SetAngle(gradient, 360));
  EXPECT_FALSE(SetAngle(gradient, -10));
  EXPECT_EQ(gradient.GetLinearAngle(), 30);
  EXPECT_TRUE(SetAngle(gradient, 10));
  EXPECT_EQ(gradient.GetLinearAngle(), 10);
  // On a linear gradient the entry becomes an angle, 3 * 45 = 135.
  SetDirection(gradient, 3);
  EXPECT_EQ(gradient.GetLinearAngle(), 135);
}

TEST(GradientEditingTest, TypesKeepTheStopsAndAValidCentre) {
  Paint gradient = TwoStops();
  SetShape(gradient, Paint::eGradientPath, false);
  EXPECT_EQ(gradient.GetGradientType(), Paint::eGradientPath);
  // The angle of 30 has to survive the time spent as a path gradient, which shows no angle of its
  // own here.
  SetShape(gradient, Paint::eGradientLinear, false);
  EXPECT_EQ(gradient.GetLinearAngle(), 30);
  EXPECT_EQ(gradient.GetColorAt(0), TwoStops().GetColorAt(0));
  Paint radial = TwoStops(Paint::eGradientRadial, 0, 7);
  SetShape(radial, Paint::eGradientRectangular, true);
  EXPECT_EQ(radial.GetType(), Paint::ePaintSingleGradient);
  // The centre 7 it started with is outside 0 to 4, so the change of type resets it to 0.
  EXPECT_EQ(radial.GetRadialIdx(), 0);
  // Without a linear angle to set, the same call stores the entry as the centre.
  SetDirection(radial, 3);
  EXPECT_EQ(radial.GetRadialIdx(), 3);
}

TEST(GradientEditingTest, AStopIsAddedAsACopyOfTheSelectedOneUpToEight) {
  Paint gradient = TwoStops();
  // The result is the new stop's index. The copy goes to the end, at 2, although its offset of 0.5
  // lies between the other two.
  EXPECT_EQ(AddStop(gradient, 1, 0.5f), 2);
  EXPECT_EQ(gradient.GetCount(), 3);
  EXPECT_EQ(gradient.GetColorAt(2), gradient.GetColorAt(1));
  // With no stop selected there is nothing to copy, and the new stop is opaque white.
  EXPECT_EQ(AddStop(gradient, -1, 0.25f), 3);
  EXPECT_EQ(gradient.GetColorAt(3).ToColor().GetValue(), 0xFFFFFFFFu);
  while (gradient.GetCount() < Paint::kMaxStops) ASSERT_GE(AddStop(gradient, 0, 0), 0);
  // Taken at the limit, to show that the refused call leaves every stop as it was.
  const Paint full = gradient;
  EXPECT_EQ(AddStop(gradient, 0, 0), -1);
  EXPECT_EQ(gradient, full);
}

TEST(GradientEditingTest, RemovingKeepsTwoStopsAndSelectsTheOneBefore) {
  Paint gradient = TwoStops();
  EXPECT_EQ(RemoveStop(gradient, 1), -1);
  AddStop(gradient, 0, 0.5f);
  // Three stops, so one may go; removing 1 selects 0.
  EXPECT_EQ(RemoveStop(gradient, 1), 0);
  EXPECT_EQ(gradient.GetCount(), 2);
  EXPECT_EQ(RemoveStop(gradient, -1), -1);
}

TEST(GradientEditingTest, PositionsOutsideZeroToHundredChangeNothing) {
  Paint gradient = TwoStops();
  EXPECT_FALSE(SetStopPosition(gradient, 1, 101));
  EXPECT_FALSE(SetStopPosition(gradient, 1, -1));
  EXPECT_EQ(gradient.GetOffsetAt(1), 1);
  EXPECT_TRUE(SetStopPosition(gradient, 1, 40));
  // Positions come in as percentages and are kept as fractions, so 40 is stored as 0.4.
  EXPECT_FLOAT_EQ(gradient.GetOffsetAt(1), 0.4f);
}

TEST(GradientEditingTest, BrightnessShadesTheBaseAndIsClamped) {
  Paint gradient = TwoStops();
  const Gdiplus::Color base(0xFF4080C0);
  // The result is the brightness really used, which differs from the one asked for when it is
  // clamped, as 300 is to 100 below.
  EXPECT_EQ(SetStopBrightness(gradient, 0, base, -30), -30);
  const DGColor shaded = gradient.GetColorAt(0);
  EXPECT_EQ(shaded.GetTint(), -30);
  EXPECT_EQ(shaded.ColorIndex(), 5);
  EXPECT_EQ(shaded.GetAlpha(), 255);
  EXPECT_LT(shaded.GetR(), base.GetR());
  EXPECT_EQ(SetStopBrightness(gradient, 0, base, 300), 100);
  // Full brightness turns any base white.
  EXPECT_EQ(gradient.GetColorAt(0).ToColor().GetValue(), 0xFFFFFFFFu);
}

}  // namespace
