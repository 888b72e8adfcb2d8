/*
 * Checks Paint as a value: what its setters store, what they refuse, how copies and comparisons
 * behave, and how the gradient stops are edited. Colours and offsets sit in kMaxStops fixed slots
 * beside a count of stops in use, and several tests probe the slots past that count or indexes
 * outside the array. Gradient builds paints whose stop colours are numbered from 1, and StopValue
 * reads one back, so a test can tell which stop ended up in which slot. Nothing is drawn here.
 */
#include <gtest/gtest.h>

#include "model/render/format/Paint.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;

// Stop i gets the opaque colour i + 1, which never equals the white of an unused slot. Offsets are
// even: n = 3 gives 0, 0.5 and 1. A single stop divides by 1 instead of 0 and lands at 0. n must
// not exceed kMaxStops, the size of the arrays.
Paint Gradient(int n, Paint::GradientType type = Paint::eGradientLinear, float angle = 45, int centre = 2) {
  DGColor colors[Paint::kMaxStops];
  float offsets[Paint::kMaxStops];
  for (int i = 0; i < n; ++i) {
    colors[i] = DGColor(Color(0xFF000000 | static_cast<Gdiplus::ARGB>(i + 1)));
    offsets[i] = static_cast<float>(i) / static_cast<float>(n > 1 ? n - 1 : 1);
  }
  Paint paint;
  paint.SetGradient(type, colors, offsets, n, angle, centre, false);
  return paint;
}

Gdiplus::ARGB StopValue(const Paint& paint, int i) { return paint.GetColorAt(i).ToColor().GetValue(); }

TEST(PaintTest, DefaultIsTheLightBlueGradient) {
  Paint paint;
  EXPECT_EQ(paint.GetType(), Paint::ePaintNone);
  EXPECT_EQ(StopValue(paint, 0), kWhite);
  paint.SetDefault();
  EXPECT_EQ(paint.GetType(), Paint::ePaintGradient);
  EXPECT_EQ(paint.GetGradientType(), Paint::eGradientLinear);
  EXPECT_EQ(paint.GetLinearAngle(), 90);
  EXPECT_EQ(paint.GetColorCount(), 2);
  EXPECT_EQ(paint.GetColorAt(0), DGColor(Color(0xFFEDF0F7), 60, 0));
  EXPECT_EQ(paint.GetColorAt(1), DGColor(Color(0xFFA6BED0), 25, 0));
  EXPECT_EQ(paint.GetOffsetAt(1), 1);
}

TEST(PaintTest, StopAccessOutsideTheSlotsGivesDefaults) {
  Paint paint = Gradient(3);
  // Slots run from 0 to 7, so 8 and -1 are the nearest indexes outside. Setters ignore them, while
  // getters answer with white, alpha 255 and offset -1, a value no real stop has. The comparison
  // at the end shows that the stops in use were left alone.
  paint.SetColorAt(8, DGColor(Color(0xFF00FF00)));
  paint.SetColorAlpha(-1, 3);
  EXPECT_EQ(StopValue(paint, 8), kWhite);
  EXPECT_EQ(StopValue(paint, -1), kWhite);
  EXPECT_EQ(paint.GetColorAlpha(9), 255);
  EXPECT_EQ(paint.GetOffsetAt(8), -1);
  EXPECT_FALSE(paint.InsertColorAt(8, DGColor(), 0.5f));
  EXPECT_FALSE(paint.RemoveColorAt(-1));
  EXPECT_EQ(paint, Gradient(3));
}

TEST(PaintTest, SetColorAt2KeepsTheStopsAlpha) {
  Paint paint = Gradient(2);
  paint.SetColorAlpha(1, 0x40);
  // Only the alpha of the new colour is dropped: 0xFF112233 over a stop of alpha 0x40 gives
  // 0x40112233, and the values 20 and 3 are taken over.
  paint.SetColorAt2(1, DGColor(Color(0xFF112233), 20, 3));
  EXPECT_EQ(paint.GetColorAt(1), DGColor(Color(0x40112233), 20, 3));
}

TEST(PaintTest, InsertAndRemoveKeepBetweenTwoAndEightStops) {
  Paint paint = Gradient(2);
  // A gradient needs two stops, so removal is refused at a count of 2.
  EXPECT_FALSE(paint.RemoveColorAt(0));
  // Stops from the index on move up together with their offsets: the colour 0xFF000002 at offset 1
  // goes from slot 1 to slot 2.
  ASSERT_TRUE(paint.InsertColorAt(1, DGColor(Color(0xFF0000AA)), 0.5f));
  EXPECT_EQ(paint.GetColorCount(), 3);
  EXPECT_EQ(StopValue(paint, 1), 0xFF0000AAu);
  EXPECT_EQ(paint.GetOffsetAt(1), 0.5f);
  EXPECT_EQ(StopValue(paint, 2), 0xFF000002u);
  EXPECT_EQ(paint.GetOffsetAt(2), 1);
  ASSERT_TRUE(paint.RemoveColorAt(0));
  EXPECT_EQ(paint.GetColorCount(), 2);
  EXPECT_EQ(StopValue(paint, 0), 0xFF0000AAu);

  Paint full = Gradient(8);
  EXPECT_FALSE(full.InsertColorAt(0, DGColor(), 0));
  EXPECT_EQ(full.GetColorCount(), 8);
}

// A caller's count above 8 takes the first 8 stops and never writes past them.
TEST(PaintTest, MoreThanEightStopsAreCut) {
  DGColor colors[10];
  float offsets[10] = {};
  Paint paint;
  // The arrays really hold ten entries, so the count passed is honest and only the paint's own
  // slots limit it. The last argument, true, selects the single gradient type.
  paint.SetGradient(Paint::eGradientPath, colors, offsets, 10, 0, 0, true);
  EXPECT_EQ(paint.GetColorCount(), 8);
  EXPECT_EQ(paint.GetType(), Paint::ePaintSingleGradient);
}

TEST(PaintTest, GradientParameterByShape) {
  EXPECT_EQ(Gradient(2, Paint::eGradientLinear, 30).GetLinearAngle(), 30);
  Paint rectangular = Gradient(2, Paint::eGradientRectangular, 0, 7);
  EXPECT_EQ(rectangular.GetRadialIdx(), 7);  // stored unchecked
  // Unlike SetGradient, this setter checks its value: 9 is refused and 7 stays, while 4 is
  // accepted.
  rectangular.SetRadialIdx(9);
  EXPECT_EQ(rectangular.GetRadialIdx(), 7);
  rectangular.SetRadialIdx(4);
  EXPECT_EQ(rectangular.GetRadialIdx(), 4);
  rectangular.SetLinearAngle(10);  // not linear: ignored
  EXPECT_EQ(rectangular.GetRadialIdx(), 4);

  Paint::GradientType type = Paint::eGradientNone;
  DGColor colors[Paint::kMaxStops];
  float offsets[Paint::kMaxStops];
  int n = 0;
  float angle = 0;
  int centre = 0;
  // The count is purely an output, 0 going in and 2 coming out, so the caller's arrays need room
  // for kMaxStops entries whatever the paint holds. The centre is reported for this type, the
  // angle for a linear one.
  rectangular.GetGradient(type, colors, offsets, n, angle, centre);
  EXPECT_EQ(type, Paint::eGradientRectangular);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(centre, 4);
  EXPECT_EQ(colors[1].ToColor().GetValue(), 0xFF000002u);
  Gradient(3, Paint::eGradientLinear, 135).GetGradient(type, colors, offsets, n, angle, centre);
  EXPECT_EQ(type, Paint::eGradientLinear);
  EXPECT_EQ(angle, 135);
  EXPECT_EQ(n, 3);
}

TEST(PaintTest, EqualityByType) {
  EXPECT_EQ(Gradient(3), Gradient(3));
  EXPECT_NE(Gradient(3), Gradient(2));
  EXPECT_NE(Gradient(3, Paint::eGradientLinear, 10), Gradient(3, Paint::eGradientLinear, 20));
  // A path gradient has no centre preset to choose, so a difference in it does not count; for a
  // radial one it does.
  EXPECT_EQ(Gradient(3, Paint::eGradientPath, 0, 1), Gradient(3, Paint::eGradientPath, 0, 3));
  EXPECT_NE(Gradient(3, Paint::eGradientRadial, 0, 1), Gradient(3, Paint::eGradientRadial, 0, 3));

  Paint a = Gradient(2);
  Paint b = Gradient(2);
  b.SetColorAt(5, DGColor(Color(0xFF123456)));  // beyond the stops in use
  EXPECT_EQ(a, b);
  b.SetOffsetAt(1, 0.9f);
  EXPECT_NE(a, b);

  Paint solid;
  solid.SetSolidColor(DGColor(Color(0xFF102030), 10, 2));
  Paint other = solid;
  // A solid paint compares its first slot alone, so a change in slot 1 goes unnoticed.
  other.SetColorAt(1, DGColor(Color(0xFF000000)));
  EXPECT_EQ(solid, other);
  // The RGB value is the same; the last component of the DGColor, 3 against 2, is enough to make
  // the paints differ.
  other.SetColorAt(0, DGColor(Color(0xFF102030), 10, 3));
  EXPECT_NE(solid, other);

  Paint hatch;
  hatch.SetHatch(4, DGColor(Color(0xFF000000)), DGColor(Color(0xFFFFFFFF)));
  Paint hatch2 = hatch;
  EXPECT_EQ(hatch, hatch2);
  hatch2.SetHatchIdx(5);
  EXPECT_NE(hatch, hatch2);
  EXPECT_NE(hatch, solid);
  EXPECT_EQ(Paint(), Paint());
}

TEST(PaintTest, TexturesCompareByIndexAndOpacity) {
  Paint a;
  a.SetType(Paint::ePaintTexture);
  a.SetTextureIdx(-1);
  a.SetTextureAlpha(255);
  Paint b = a;
  // Index -1 marks a picture that has no index to compare by, so two such paints count as
  // different even when one is a plain copy of the other. Code that looks for changes with this
  // operator will see one each time.
  EXPECT_NE(a, b);  // two pictures from files
  a.SetTextureIdx(3);
  b.SetTextureIdx(3);
  EXPECT_EQ(a, b);
  // Opacity is clamped to 0 to 255: 300 becomes 255 and -20 becomes 0. For a texture, GetOpacity
  // reports this value.
  b.SetTextureAlpha(300);
  EXPECT_EQ(b.GetTextureAlpha(), 255);
  b.SetTextureAlpha(-20);
  EXPECT_EQ(b.GetTextureAlpha(), 0);
  EXPECT_EQ(b.GetOpacity(), 0);
  EXPECT_NE(a, b);
}

TEST(PaintTest, CopyClonesTheTexture) {
  Paint paint;
  paint.SetType(Paint::ePaintTexture);
  Gdiplus::Bitmap picture(4, 3);
  picture.SetPixel(1, 1, Color(0xFF102030));
  paint.SetTextureBitmap(&picture);
  ASSERT_NE(paint.GetTextureBitmap(), nullptr);
  const Paint copy = paint;
  ASSERT_NE(copy.GetTextureBitmap(), nullptr);
  // The copy has a bitmap of its own with the same pixels, so clearing or changing one paint
  // leaves the other's picture intact.
  EXPECT_NE(copy.GetTextureBitmap(), paint.GetTextureBitmap());
  Color pixel;
  copy.GetTextureBitmap()->GetPixel(1, 1, &pixel);
  EXPECT_EQ(pixel.GetValue(), 0xFF102030u);
  EXPECT_EQ(copy.GetTextureBitmap()->GetWidth(), 4u);
  paint.Clear();
  EXPECT_EQ(paint.GetTextureBitmap(), nullptr);
  Paint solid;
  solid.SetTextureBitmap(&picture);  // not a texture: ignored
  EXPECT_EQ(solid.GetTextureBitmap(), nullptr);
}

TEST(PaintTest, SolidAndHatchSetters) {
  Paint paint = Gradient(3);
  paint.SetColorAt(0, DGColor(Color(0xFF102030), 40, 2));
  // Turns the gradient into a solid paint of its first colour. The RGB value survives, but the 40
  // and 2 beside it return to their defaults, and the other slots go back to white.
  paint.SetSolidForce();
  EXPECT_EQ(paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(paint.GetColorAt(0), DGColor(Color(0xFF102030)));
  EXPECT_EQ(paint.GetColorCount(), 1);
  EXPECT_EQ(StopValue(paint, 1), kWhite);

  paint.SetHatch(12, DGColor(Color(0xFF000001)), DGColor(Color(0xFF000002)));
  int style = 0;
  DGColor fore;
  DGColor back;
  paint.GetHatch(style, fore, back);
  EXPECT_EQ(style, 12);
  EXPECT_EQ(fore.ToColor().GetValue(), 0xFF000001u);
  EXPECT_EQ(back.ToColor().GetValue(), 0xFF000002u);
  // A hatch uses two colours, fore and back, and its count says so.
  EXPECT_EQ(paint.GetColorCount(), 2);
}

TEST(PaintTest, AssignColorsCountsOnlyForGradients) {
  const Paint source = Gradient(5);
  Paint solid;
  solid.SetSolidColorForce(DGColor());
  // All slots are copied, so the solid paint holds the fifth colour too, but its count stays 0.
  // Only a gradient target also takes over the source's count of 5.
  solid.AssignColors(source);
  EXPECT_EQ(solid.GetCount(), 0);
  EXPECT_EQ(StopValue(solid, 4), 0xFF000005u);
  Paint gradient = Gradient(2);
  gradient.AssignColors(source);
  EXPECT_EQ(gradient.GetColorCount(), 5);
}

TEST(PaintTest, InvertColorsReversesStopsInUse) {
  Paint paint = Gradient(3);
  // Only the three stops in use change places; slot 3 stays white instead of being swapped to the
  // front.
  paint.InvertColors();
  EXPECT_EQ(StopValue(paint, 0), 0xFF000003u);
  EXPECT_EQ(StopValue(paint, 2), 0xFF000001u);
  EXPECT_EQ(paint.GetOffsetAt(0), 0);
  EXPECT_EQ(StopValue(paint, 3), kWhite);

  Color colors[3] = {Color(1), Color(2), Color(3)};
  float offsets[3] = {0, 0.25f, 1};
  // Reversing also mirrors each offset to 1 - offset, which keeps them ascending: 0, 0.25, 1
  // becomes 0, 0.75, 1. Even offsets, as in the paint above, come out the same.
  Paint::InvertColors(colors, offsets, 3);
  EXPECT_EQ(colors[0].GetValue(), 3u);
  EXPECT_EQ(colors[2].GetValue(), 1u);
  EXPECT_EQ(offsets[0], 0);
  EXPECT_EQ(offsets[1], 0.75f);
  EXPECT_EQ(offsets[2], 1);
}

TEST(PaintTest, RadialOffsetsSpreadOverTheDiagonal) {
  Paint paint = Gradient(2, Paint::eGradientRadial);
  paint.UpdateRadOffsets(300, 400);
  // The longer side over the diagonal of 300 x 400 plus a half: 400 / 500.5 = 0.7992. The first
  // stop moves in to 1 - 0.7992 = 0.2008, the last stays at 1, and a copy of the first colour
  // fills the gap from 0, so two stops become three.
  const float g = 400.0f / 500.5f;
  ASSERT_EQ(paint.GetColorCount(), 3);
  EXPECT_EQ(paint.GetOffsetAt(0), 0);
  EXPECT_EQ(StopValue(paint, 0), 0xFF000001u);
  EXPECT_NEAR(paint.GetOffsetAt(1), 1 - g, 1e-6);
  EXPECT_NEAR(paint.GetOffsetAt(1), 0.2008f, 1e-4);
  EXPECT_EQ(StopValue(paint, 1), 0xFF000001u);
  EXPECT_EQ(paint.GetOffsetAt(2), 1);

  Paint linear = Gradient(2);
  // Other gradient types are left as they are.
  linear.UpdateRadOffsets(300, 400);
  EXPECT_EQ(linear, Gradient(2));
}

TEST(PaintTest, AlphaPrintOnlyForTranslucentGradients) {
  Paint paint = Gradient(2);
  EXPECT_FALSE(paint.IsNeedAlphaPrint());
  paint.SetColorAlpha(1, 0x80);
  EXPECT_TRUE(paint.IsNeedAlphaPrint());
  Paint solid;
  solid.SetSolidColorForce(DGColor(Color(0x80000000)));
  // A translucent solid does not ask for alpha printing, though its opacity is still reported as
  // 0x80.
  EXPECT_FALSE(solid.IsNeedAlphaPrint());
  EXPECT_EQ(solid.GetOpacity(), 0x80);
}

}  // namespace
