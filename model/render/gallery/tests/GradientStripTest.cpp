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

TEST_F(GradientStripTest, WithoutADocumentTheVariantsAreWhite) {
  const gallery::Strip strip = gallery::CreateGradientGalleryImage(red, nullptr);
  EXPECT_EQ(PixelAt(strip, 20, 20), 0xFFFF0000u);
  EXPECT_TRUE(gallery_test::AllWhite(strip, kGradientCell, 0, 26 * kGradientCell, kGradientCell));
}

}  // namespace
