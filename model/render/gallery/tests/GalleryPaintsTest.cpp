// What the format galleries' items stand for: the gradient variants of a
// paint, the hatch background and the arrow pairs, with the items outside
// each gallery refused.
#include <gtest/gtest.h>

#include "GalleryStripSupport.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/GalleryPaints.h"

namespace {

// Samples both runs of variants against the first shipped colour scheme. Item 14 opens the second
// run and repeats the 45 degrees of item 1, so only their colours can tell the two apart.
TEST(GalleryPaintsTest, GradientItemsAreTheSolidColourThenLinearAndRadialVariants) {
  ThemeColors schemes;
  gallery_test::LoadShipped(schemes, "ThemeColors.xml");
  Paint red;
  red.SetSolidColor(DGColor(Gdiplus::Color(0xFFFF0000)));
  const struct {
    int item;
    short type;
    short shape;
    float angle;
  } cases[] = {
      {0, Paint::ePaintSolid, Paint::eGradientNone, 0},
      {1, Paint::ePaintSingleGradient, Paint::eGradientLinear, 45},
      {4, Paint::ePaintSingleGradient, Paint::eGradientLinear, 0},
      {8, Paint::ePaintSingleGradient, Paint::eGradientLinear, 225},
      {9, Paint::ePaintSingleGradient, Paint::eGradientRadial, 0},
      {14, Paint::ePaintSingleGradient, Paint::eGradientLinear, 45},
      {26, Paint::ePaintSingleGradient, Paint::eGradientRadial, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const auto paint = gallery::GradientGalleryPaint(red, schemes.GetThemeClrAt(0), c.item);
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->GetType(), c.type);
    // The solid item must keep the paint's own red. It has no gradient shape or angle to compare,
    // so the loop moves on.
    if (c.type == Paint::ePaintSolid) {
      EXPECT_EQ(paint->GetColorAt(0).ToColor().GetValue(), 0xFFFF0000u);
      continue;
    }
    EXPECT_EQ(paint->GetGradientType(), c.shape);
    // For linear items this is the angle in degrees; the radial samples use the same value, with 0
    // for item 9 and 4 for item 26.
    EXPECT_EQ(paint->GetParam(), c.angle);
  }
  // The lighter list and the darker list differ.
  EXPECT_NE(gallery::GradientGalleryPaint(red, schemes.GetThemeClrAt(0), 1)->GetColorAt(0),
            gallery::GradientGalleryPaint(red, schemes.GetThemeClrAt(0), 14)->GetColorAt(0));
  // 27 is the first number past the last item.
  for (const int outside : {-1, 27, 1000}) EXPECT_FALSE(gallery::GradientGalleryPaint(red, nullptr, outside));
}

// The limit is a lightness near 0.8: FFFFC0 has (255 + 192) / 2 / 255 = 0.88 and takes black,
// while 000080 has 0.25 and takes white. The background keeps the alpha of the colour, as 0x80 in
// the first case shows.
TEST(GalleryPaintsTest, HatchesLieOnBlackBehindLightColoursAndOnWhiteBehindDarkOnes) {
  EXPECT_EQ(gallery::HatchBackground(Gdiplus::Color(0x80FFFFC0)).GetValue(), 0x80000000u);
  EXPECT_EQ(gallery::HatchBackground(Gdiplus::Color(0xFF000080)).GetValue(), 0xFFFFFFFFu);
}

// The samples cover a type at the beginning only (items 1 and 15), at the end only (item 18), at
// both and at neither.
TEST(GalleryPaintsTest, ArrowItemsGiveTheirBeginAndEndTypes) {
  const struct {
    int item;
    int begin;
    int end;
  } cases[] = {{0, 0, 0}, {1, 3, 0}, {3, 3, 3}, {6, 16, 16}, {12, 19, 19}, {15, 11, 0}, {18, 0, 22}};
  for (const auto& c : cases) {
    const auto pair = gallery::ArrowGalleryPair(c.item);
    // ASSERT leaves the test here, before an empty pair is read.
    ASSERT_TRUE(pair) << c.item;
    EXPECT_EQ(pair->begin, c.begin) << c.item;
    EXPECT_EQ(pair->end, c.end) << c.item;
  }
  for (const int outside : {-1, 19}) EXPECT_FALSE(gallery::ArrowGalleryPair(outside)) << outside;
}

}  // namespace
