/*
 * Checks how CDPI scales lengths, rectangles and the screen size, and when it reads the resolution
 * again. The screen comes from Platform::SetScreen, a setting that outlives a single test, so the
 * tests that change it put default metrics back at their end. The parameterized cases do this in
 * TearDown, the others in their last line.
 */
#include "model/document/support/CDPI.h"

#include "platform/core/CRect.h"
#include "platform/core/ScreenDpi.h"

#include <gtest/gtest.h>

namespace {

struct DpiCase {
  int dpiX, dpiY, width, height;
  float scale;
  int scaleX100, unscaleXBack, points12, screenWidth, screenHeight;
};

class CDPITest : public ::testing::TestWithParam<DpiCase> {
 protected:
  void TearDown() override { Platform::SetScreen(Platform::ScreenMetrics{}); }
};

TEST_P(CDPITest, ScalesByTheScreensResolution) {
  const DpiCase& c = GetParam();
  Platform::SetScreen(Platform::ScreenMetrics{c.dpiX, c.dpiY, c.width, c.height});
  CDPI dpi;
  EXPECT_EQ(dpi.GetDevScale(), c.scale);
  EXPECT_EQ(dpi.GetDPIX(), c.dpiX);
  EXPECT_EQ(dpi.GetDPIY(), c.dpiY);
  EXPECT_EQ(dpi.ScaleX(100), c.scaleX100);
  EXPECT_EQ(dpi.UnscaleX(c.scaleX100), c.unscaleXBack);
  EXPECT_EQ(dpi.PointsToPixels(12), c.points12);
  EXPECT_EQ(dpi.ScaledScreenWidth(), c.screenWidth);
  EXPECT_EQ(dpi.ScaledScreenHeight(), c.screenHeight);
  EXPECT_TRUE(dpi.IsResolutionAtLeast(c.screenWidth, c.screenHeight));
  // The limit is inclusive: the exact scaled size passes above, and one pixel more in width alone
  // is enough to fail.
  EXPECT_FALSE(dpi.IsResolutionAtLeast(c.screenWidth + 1, c.screenHeight));
}

// At 120 DPI the scale is 120 / 96 = 1.25, so 100 becomes 125, 12 points become 12 * 120 / 72 = 20
// pixels and a width of 1920 counts as 1920 / 1.25 = 1536.
INSTANTIATE_TEST_SUITE_P(Dpi, CDPITest,
                         ::testing::Values(DpiCase{96, 96, 1920, 1080, 1.0f, 100, 100, 16, 1920, 1080},
                                           DpiCase{120, 120, 1920, 1080, 1.25f, 125, 100, 20, 1536, 864},
                                           DpiCase{144, 144, 2880, 1620, 1.5f, 150, 100, 24, 1920, 1080},
                                           // the scale comes from DPI X only
                                           DpiCase{144, 96, 1920, 1080, 1.5f, 150, 100, 16, 1280, 1080}));

TEST(CDPI, ScalesRectanglesByEachAxis) {
  Platform::SetScreen(Platform::ScreenMetrics{120, 144, 1920, 1080});
  CDPI dpi;
  CRect rect{10, 10, 100, 100};
  dpi.ScaleRect(rect);
  // X scales by 1.25 and Y by 1.5, so the left edge 12.5 rounds up to 13 while the top is exactly
  // 15.
  EXPECT_EQ(rect, (CRect{13, 15, 125, 150}));
  Platform::SetScreen(Platform::ScreenMetrics{});
}

TEST(CDPI, ReadsTheResolutionOnceUntilInvalidated) {
  Platform::SetScreen(Platform::ScreenMetrics{120, 120, 1920, 1080});
  CDPI dpi;
  EXPECT_EQ(dpi.GetDPIX(), 120);
  Platform::SetScreen(Platform::ScreenMetrics{144, 144, 1920, 1080});
  EXPECT_EQ(dpi.GetDPIX(), 120);
  dpi.Invalidate();
  EXPECT_EQ(dpi.GetDPIX(), 144);
  EXPECT_EQ(dpi.GetDevScale(), 1.5f);
  Platform::SetScreen(Platform::ScreenMetrics{});
}

TEST(CDPI, WithoutAScreenKeeps96AndTriesAgainLater) {
  Platform::SetScreen(std::nullopt);
  CDPI dpi;
  EXPECT_EQ(dpi.GetDPIX(), 96);
  EXPECT_EQ(dpi.GetDevScale(), 1.0f);
  EXPECT_EQ(dpi.ScaledScreenWidth(), 0);
  Platform::SetScreen(Platform::ScreenMetrics{120, 120, 1920, 1080});
  // No Invalidate is needed here: the fallback of 96 is not kept as a reading, unlike a real
  // resolution.
  EXPECT_EQ(dpi.GetDPIX(), 120);
  Platform::SetScreen(Platform::ScreenMetrics{});
}

TEST(CDPI, TheSharedInstanceIsOne) { EXPECT_EQ(&GetDPI(), &GetDPI()); }

}  // namespace
