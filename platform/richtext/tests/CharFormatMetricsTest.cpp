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

// Widths are kept per face, size, style and DPI: asked in any order, and
// asked again, each is what a fresh measure of that format gives.
TEST_F(CharFormatMetricsTest, KeptWidthsAreTheMeasuredWidthsOfEachFormat) {
  struct Case {
    const wchar_t* face;
    int points;
    uint32_t effects;
    int dpi;
  };
  const Case cases[] = {
      {L"Arial", 48, 0, 96},  {L"Arial", 48, CFE_BOLD, 96}, {L"Arial", 48, CFE_ITALIC, 96},  {L"Arial", 36, 0, 96},
      {L"Arial", 48, 0, 144}, {L"Courier New", 48, 0, 96},  {L"Times New Roman", 48, 0, 96},
  };
  for (const char* round : {"first asked", "asked again"}) {
    for (const Case& c : cases) {
      CHARFORMAT2W format = Arial(c.points, c.effects);
      std::wcscpy(format.szFaceName, c.face);
      EXPECT_EQ(AverageCharWidth(format, c.dpi), MeasuredAverageCharWidth(format, c.dpi))
          << round << ": " << c.points << " pt, effects " << c.effects << ", " << c.dpi << " DPI";
    }
  }
}

}  // namespace
}  // namespace RichText
