/*
 * Checks how DGColor combines an ARGB value, a tint or shade, and a colour index. Each test builds
 * colours directly, changes them through one or two setters and reads back the parts, so no state
 * passes between tests. The tint is kept beside the value: ToColor returns the value as it is, and
 * only SetRefColor and GetRefColor convert between it and a reference colour.
 */
#include <gtest/gtest.h>

#include "model/render/format/ColorUtil.h"
#include "model/render/format/DGColor.h"

namespace {

using Gdiplus::Color;

// Tints are limited to -100..100 and kept as one non-negative code: 0 to 100 stand for themselves
// and a negative tint -n becomes 100 + n. So 250 is cut to 100, -1 gives 101, and -150 is cut to
// -100 and gives 200.
struct TintCase {
  int tint;
  int code;
  int signedTint;
};

class DGColorTintTest : public testing::TestWithParam<TintCase> {};

TEST_P(DGColorTintTest, SignedTintIsStoredAsCode) {
  DGColor color;
  color.SetTint(GetParam().tint);
  EXPECT_EQ(color.GetTintCode(), GetParam().code);
  EXPECT_EQ(color.GetTint(), GetParam().signedTint);
  EXPECT_EQ(color.ToColor().GetValue(), 0xFFFFFFFFu);  // the value is not tinted
}

INSTANTIATE_TEST_SUITE_P(Codes, DGColorTintTest,
                         testing::Values(TintCase{0, 0, 0}, TintCase{40, 40, 40}, TintCase{250, 100, 100},
                                         TintCase{-1, 101, -1}, TintCase{-100, 200, -100}, TintCase{-150, 200, -100}));

TEST(DGColorTest, ConstructionAndIndex) {
  const DGColor plain;
  EXPECT_EQ(plain.ToColor().GetValue(), 0xFFFFFFFFu);
  const DGColor shaded(Color(0xFF102030), -1, -5);
  EXPECT_EQ(shaded.GetTintCode(), 101);
  // A negative index given to the constructor ends up as 0.
  EXPECT_EQ(shaded.ColorIndex(), 0);
  EXPECT_EQ(DGColor(0x80, 1, 2, 3).ToColor().GetValue(), 0x80010203u);
  // Equality covers the index and the tint as well as the ARGB value.
  EXPECT_NE(DGColor(Color(0xFF102030), 0, 4), DGColor(Color(0xFF102030)));
  EXPECT_NE(DGColor(Color(0xFF102030), 10, 0), DGColor(Color(0xFF102030)));
}

TEST(DGColorTest, SetColorClearsThemeButSetRGBKeepsIt) {
  DGColor color(Color(0x80102030), 30, 4);
  color.SetRGB(1, 2, 3);
  EXPECT_EQ(color.ToColor().GetValue(), 0x80010203u);
  EXPECT_EQ(color.GetTint(), 30);
  EXPECT_EQ(color.ColorIndex(), 4);
  color.SetColor(Color(0xFF445566));
  EXPECT_EQ(color.GetTint(), 0);
  EXPECT_EQ(color.ColorIndex(), 0);
}

TEST(DGColorTest, AssignNoAlphaKeepsOwnAlpha) {
  DGColor color(Color(0x40FFFFFF));
  color.AssignNoAlpha(DGColor(Color(0xFF102030), -20, 5));
  EXPECT_EQ(color.ToColor().GetValue(), 0x40102030u);
  EXPECT_EQ(color.GetTint(), -20);
  EXPECT_EQ(color.ColorIndex(), 5);
}

TEST(DGColorTest, ColorRefsAreBgr) {
  DGColor color(Color(0x80102030), 10, 2);
  // A COLORREF holds blue in the high byte and has no alpha, so red 10, green 20, blue 30 reads
  // 0x302010. The tint of 10 is not applied.
  EXPECT_EQ(color.ToColorRef(), 0x302010u);
  color.FromColorRef(0x00332211);
  EXPECT_EQ(color.ToColor().GetValue(), 0xFF112233u);
  EXPECT_EQ(color.ColorIndex(), 0);
}

// The tint or shade is re-applied to the reference; alpha is the colour's own.
TEST(DGColorTest, RefColorTintsAndKeepsAlpha) {
  const Color ref(0x20336699);
  DGColor tinted(Color(0x80000000), 40, 0);
  // An index of 0 or more, such as 3, replaces the old one, while -1 below leaves index 6 in
  // place. A tint of 40 is applied as the fraction 0.4.
  tinted.SetRefColor(ref, 3);
  const Color expectTint = ColorUtil::Tint(ref, 0.4f);
  EXPECT_EQ(tinted.ToColor().GetValue(),
            Color(0x80, expectTint.GetR(), expectTint.GetG(), expectTint.GetB()).GetValue());
  EXPECT_EQ(tinted.ColorIndex(), 3);
  EXPECT_EQ(tinted.GetTint(), 40);

  DGColor shaded(Color(0xFF000000), -25, 6);
  shaded.SetRefColor(ref, -1);
  const Color expectShade = ColorUtil::Shade(ref, 0.25f);
  EXPECT_EQ(shaded.ToColor().GetValue(),
            Color(0xFF, expectShade.GetR(), expectShade.GetG(), expectShade.GetB()).GetValue());
  EXPECT_EQ(shaded.ColorIndex(), 6);

  DGColor plain(Color(0x10000000));
  plain.SetRefColor(ref, -1);
  EXPECT_EQ(plain.ToColor().GetValue(), 0x10336699u);
}

// The inverse transforms work in sRGB and HSL, so the reference comes back
// only approximately; it is always opaque.
TEST(DGColorTest, RefColorUndoesTintOrShadeAndIsOpaque) {
  const Color value(0x80336699);
  EXPECT_EQ(DGColor(value).GetRefColor().GetValue(), 0xFF336699u);
  const Color tinted = ColorUtil::InvertTint(value, 0.3f);
  EXPECT_EQ(DGColor(value, 30, 1).GetRefColor().GetValue(),
            Color(255, tinted.GetR(), tinted.GetG(), tinted.GetB()).GetValue());
  const Color shaded = ColorUtil::InvertShade(value, 0.4f);
  EXPECT_EQ(DGColor(value, -40, 1).GetRefColor().GetValue(),
            Color(255, shaded.GetR(), shaded.GetG(), shaded.GetB()).GetValue());
}

}  // namespace
