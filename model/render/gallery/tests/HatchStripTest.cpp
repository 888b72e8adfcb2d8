// The hatch gallery: thirty styles in the foreground colour, on black
// behind very light colours and on white behind the others.
#include <gtest/gtest.h>

#include "GalleryStripSupport.h"
#include "model/render/gallery/HatchStrip.h"

namespace {

using gallery::kHatchCell;

struct HatchCase {
  Gdiplus::ARGB foreground;
  Gdiplus::ARGB background;
};

class HatchBackgrounds : public ::testing::TestWithParam<HatchCase> {};

// Every cell shows both the foreground and the background colour, and
// nothing of the other background.
TEST_P(HatchBackgrounds, EachCellShowsForegroundOnItsBackground) {
  const HatchCase c = GetParam();
  const gallery::Strip strip = gallery::CreateHatchGalleryImage(c.foreground);
  ASSERT_EQ(strip->GetWidth(), 30u * kHatchCell);
  const Gdiplus::ARGB other = c.background == 0xFF000000 ? 0xFFFFFFFF : 0xFF000000;
  for (int cell = 0; cell < gallery::kHatchCells; ++cell) {
    bool foreground = false, background = false, otherBackground = false;
    for (int y = 0; y < kHatchCell; ++y)
      for (int x = kHatchCell * cell; x < kHatchCell * (cell + 1); ++x) {
        const Gdiplus::ARGB pixel = gallery_test::PixelAt(strip, x, y);
        foreground |= pixel == c.foreground;
        background |= pixel == c.background;
        otherBackground |= pixel == other;
      }
    EXPECT_TRUE(foreground && background) << "style " << cell;
    EXPECT_FALSE(otherBackground) << "style " << cell;
  }
}

// A grey just under lightness 0.8 still takes white.
INSTANTIATE_TEST_SUITE_P(GalleryStrips, HatchBackgrounds,
                         ::testing::Values(HatchCase{0xFF0000FF, 0xFFFFFFFF}, HatchCase{0xFFFFFFC0, 0xFF000000},
                                           HatchCase{0xFFCBCBCB, 0xFFFFFFFF}));

}  // namespace
