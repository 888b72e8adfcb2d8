/*
 * Exercises two program-wide settings, screen metrics and default printer, by setting, reading
 * back and clearing them. Each test ends by setting a plain value again, because the state
 * outlives the test.
 */
#include "platform/core/DefaultPrinter.h"
#include "platform/core/ScreenDpi.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenDpi, StartsAsA96DpiScreenAndCanBeReplaced) {
  const auto screen = Platform::Screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->dpiX, 96);
  EXPECT_EQ(screen->dpiY, 96);
  Platform::SetScreen(Platform::ScreenMetrics{144, 96, 2560, 1440});
  EXPECT_EQ(Platform::Screen()->dpiX, 144);
  // An empty optional means no screen at all, unlike default metrics.
  Platform::SetScreen(std::nullopt);
  EXPECT_FALSE(Platform::Screen());
  Platform::SetScreen(Platform::ScreenMetrics{});
}

TEST(DefaultPrinter, NoneUntilTheProgramReportsOne) {
  EXPECT_FALSE(Platform::DefaultPrinter());
  Platform::SetDefaultPrinter(Platform::DefaultPrinterInfo{Platform::PrinterPaperSettings{9, 2, true}});
  ASSERT_TRUE(Platform::DefaultPrinter());
  EXPECT_EQ(Platform::DefaultPrinter()->settings->paperCode, 9);
  Platform::SetDefaultPrinter(std::nullopt);
}

}  // namespace
