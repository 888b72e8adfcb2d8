// The gradient gallery of a paint: a solid first cell, then the linear and
// radial variants of a lighter and a darker stop list.
#include <gtest/gtest.h>

#include <cmath>

#include "GalleryStripSupport.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/GradientStrip.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"

namespace {

using gallery::kGradientCell;
using gallery_test::PixelAt;

class GradientStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gallery_test::LoadShipped(schemes, "ThemeColors.xml");
    red.SetSolidColor(DGColor(Gdiplus::Color(0xFFFF0000)));
  }
  ThemeColors schemes;
  Paint red;
};

TEST_F(GradientStripTest, SolidRedMatchesItsGoldenStrip) {
  const gallery::Strip strip = gallery::CreateGradientGalleryImage(red, schemes.GetThemeClrAt(0));
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetWidth(), 27u * kGradientCell);
  EXPECT_EQ(strip->GetHeight(), static_cast<unsigned>(kGradientCell));
  EXPECT_EQ(PixelAt(strip, 20, 20), 0xFFFF0000u);
  EXPECT_TRUE(MatchesGolden(strip->GetCairoSurface(), "gallery-gradient-solid-red"));
}

// Cells 1 to 8 run from the first stop to the second in the directions
// 45, 90, 135, 0, 180, 315, 270 and 225 degrees (y pointing down).
TEST_F(GradientStripTest, LinearCellsFollowTheirDirectionsInOrder) {
  const gallery::Strip strip = gallery::CreateGradientGalleryImage(red, schemes.GetThemeClrAt(0));
  const double kDegrees[] = {45, 90, 135, 0, 180, 315, 270, 225};
  for (int i = 0; i < 8; ++i) {
    const double radians = kDegrees[i] * M_PI / 180;
    const int dx = static_cast<int>(std::lround(11 * std::cos(radians)));
    const int dy = static_cast<int>(std::lround(11 * std::sin(radians)));
    const int cx = kGradientCell * (i + 1) + 20;
    const Gdiplus::Color start(PixelAt(strip, cx - dx, 20 - dy));
    const Gdiplus::Color end(PixelAt(strip, cx + dx, 20 + dy));
    // The lighter list ends in its darker stop: the start is the lighter.
    EXPECT_GT(start.GetG() + start.GetB(), end.GetG() + end.GetB()) << "cell " << i + 1;
  }
}

// A gradient paint varies its own stops: a lighter and a darker run of
// them, both drawn.
TEST_F(GradientStripTest, GradientPaintsVaryTheirOwnStops) {
  Paint gradient;
  const DGColor stops[] = {DGColor(Gdiplus::Color(0xFFC00000)), DGColor(Gdiplus::Color(0xFF0000C0))};
  const float offsets[] = {0, 1};
  gradient.SetGradient(Paint::eGradientLinear, stops, offsets, 2, 0, 0, false);
  const gallery::Strip strip = gallery::CreateGradientGalleryImage(gradient, schemes.GetThemeClrAt(0));
  EXPECT_EQ(PixelAt(strip, 20, 20), 0xFFC00000u);
  for (int cell : {1, 13, 14, 26}) EXPECT_NE(PixelAt(strip, kGradientCell * cell + 20, 20), 0xFFFFFFFFu) << cell;
  const Gdiplus::Color lighter(PixelAt(strip, kGradientCell * 4 + 20, 20));
  const Gdiplus::Color darker(PixelAt(strip, kGradientCell * 17 + 20, 20));
  EXPECT_GT(lighter.GetR() + lighter.GetG() + lighter.GetB(), darker.GetR() + darker.GetG() + darker.GetB());
}

TEST_F(GradientStripTest, WithoutADocumentTheVariantsAreWhite) {
  const gallery::Strip strip = gallery::CreateGradientGalleryImage(red, nullptr);
  EXPECT_EQ(PixelAt(strip, 20, 20), 0xFFFF0000u);
  EXPECT_TRUE(gallery_test::AllWhite(strip, kGradientCell, 0, 26 * kGradientCell, kGradientCell));
}

}  // namespace
