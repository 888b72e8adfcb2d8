#include "platform/richtext/CharFormatMetrics.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "platform/richtext/tests/RichTextTestSupport.h"

namespace RichText {
namespace {

class CharFormatMetricsTest : public Testing::PinnedFontsTest {
 protected:
  // Arial of the size in points, with the effects.
  static CHARFORMAT2W Arial(int points, uint32_t effects = 0) {
    CHARFORMAT2W format;
    std::wcscpy(format.szFaceName, L"Arial");
    format.yHeight = points * 20;
    format.dwEffects = effects;
    return format;
  }
};

TEST_F(CharFormatMetricsTest, AverageWidthFollowsSizeDpiAndBoldness) {
  const int regular = AverageCharWidth(Arial(12), 96);
  // Arial's Latin letters average a little over half its em.
  EXPECT_GE(regular, 6);
  EXPECT_LE(regular, 9);
  EXPECT_NEAR(AverageCharWidth(Arial(24), 96), 2 * regular, 1) << "twice the size";
  EXPECT_NEAR(AverageCharWidth(Arial(12), 192), 2 * regular, 1) << "twice the DPI";
  EXPECT_GE(AverageCharWidth(Arial(12, CFE_BOLD), 96), regular) << "bold letters are no narrower";
  EXPECT_EQ(AverageCharWidth(Arial(0), 96), 0) << "a font of no size";
}

}  // namespace
}  // namespace RichText
