// What the platform layer is told of the print system's default printer:
// its default paper's printer code found by the paper's size, and its
// orientation.
#include "app/shell/SystemDefaultPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemDefaultPrinterTest, ThePaperIsNamedByItsSize) {
  const struct {
    float width;
    float height;
    bool portrait;
    short code;
    short orientation;
  } cases[] = {
      {210, 297, true, 9, 1},         // A4
      {215.9f, 279.4f, false, 1, 2},  // Letter, landscape
      {297, 420, true, 8, 1},         // A3
      {279.4f, 431.8f, true, 3, 1},   // Tabloid
      {100, 100, true, 0, 1},         // a paper no code names
  };
  for (const auto& c : cases) {
    const Platform::DefaultPrinterInfo info = SystemDefaultPrinter::InfoOf(c.width, c.height, c.portrait);
    ASSERT_TRUE(info.settings.has_value());
    EXPECT_EQ(info.settings->paperCode, c.code) << c.width << "x" << c.height;
    EXPECT_EQ(info.settings->orientation, c.orientation);
    EXPECT_TRUE(info.settings->orientationSet);
  }
}

}  // namespace
