// The gallery strips with text: watermarks, symbols, quick styles and
// theme fonts, over the pinned fonts.
#include <gtest/gtest.h>

#include "GalleryStripSupport.h"
#include "model/render/ThemeTexts.h"
#include "model/render/Themes.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/CaptionStrip.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/render/gallery/SymbolStrip.h"
#include "model/render/gallery/ThemeFontStrip.h"
#include "model/render/gallery/WatermarkStrip.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using gallery_test::AllWhite;
using gallery_test::PixelAt;

// The rows of the rectangle that hold anything but white: first and last.
std::pair<int, int> InkedRows(const gallery::Strip& strip, int left, int width, int top, int height) {
  int first = -1, last = -1;
  for (int y = top; y < top + height; ++y)
    if (!AllWhite(strip, left, y, width, 1)) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

// Orange-red, or nearly so where the glyph's edge is smoothed on white.
bool HasOrangeRed(const gallery::Strip& strip, int left, int width) {
  for (int y = 0; y < static_cast<int>(strip->GetHeight()); ++y)
    for (int x = left; x < left + width; ++x) {
      const Gdiplus::Color pixel(PixelAt(strip, x, y));
      if (pixel.GetR() > 240 && pixel.GetG() < 160 && pixel.GetB() < 120) return true;
    }
  return false;
}

class TextStripTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
};

// Even cells straight, odd cells diagonal: a turned line of text covers
// many more rows than a straight one.
TEST_F(TextStripTest, WatermarksShowEachTextStraightThenDiagonal) {
  std::array<std::wstring, gallery::kWatermarkTexts> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = L"SAMPLE " + std::to_wstring(i);
  const gallery::Strip strip = gallery::CreateWatermarkGalleryImage(texts);
  ASSERT_EQ(strip->GetWidth(), 2400u);
  ASSERT_EQ(strip->GetHeight(), 150u);
  for (int cell = 0; cell < 2 * gallery::kWatermarkTexts; ++cell) {
    // Inside the grey frame.
    const auto [first, last] = InkedRows(strip, 120 * cell + 5, 110, 5, 140);
    ASSERT_GE(first, 0) << cell;
    if (cell % 2 == 0)
      EXPECT_LT(last - first, 30) << cell;
    else
      EXPECT_GT(last - first, 45) << cell;
  }
}

TEST_F(TextStripTest, SymbolsFillTheirCellsWithTwoStandingOut) {
  const gallery::Strip strip = gallery::CreateSymbolGalleryImage();
  ASSERT_EQ(strip->GetWidth(), 188u * 24);
  EXPECT_EQ(gallery::SymbolCodeOfCell(0), 33);
  EXPECT_EQ(gallery::SymbolCodeOfCell(93), 126);
  EXPECT_EQ(gallery::SymbolCodeOfCell(94), 161);
  EXPECT_EQ(gallery::SymbolCodeOfCell(187), 254);
  for (int cell = 0; cell < gallery::kSymbolCells; ++cell) {
    const int code = gallery::SymbolCodeOfCell(cell);
    const bool standsOut = code == 180 || code == 214;
    EXPECT_EQ(HasOrangeRed(strip, 24 * cell, 24), standsOut) << code;
  }
  EXPECT_FALSE(AllWhite(strip, 0, 0, 24, 24));
}

TEST_F(TextStripTest, QuickStylesDrawShapesThenLinesOnly) {
  Themes themes;
  gallery_test::LoadShipped(themes, "Themes.xml");
  const gallery::Strip strip = gallery::CreateQuickStyleGalleryImage(*themes.GetDefaultTheme(-1), L"Abc");
  ASSERT_EQ(strip->GetWidth(), 1960u);
  for (int style = 0; style < gallery::kQuickStyleCells; ++style) {
    const auto [first, last] = InkedRows(strip, 40 * style + 1, 38, 0, 40);
    if (style < gallery::kQuickShapeStyles) {
      EXPECT_LE(first, 3) << style;
      EXPECT_GE(last, 36) << style;
    } else {
      EXPECT_GE(first, 10) << style;
      EXPECT_LE(last, 22) << style;
    }
  }
}

// A document whose quick styles lost their line: the shapes keep their
// fills without outline, the connector styles have nothing to draw.
TEST_F(TextStripTest, QuickStylesWithoutLineDrawNoOutlinesAndNoConnectors) {
  Themes themes;
  gallery_test::LoadShipped(themes, "Themes.xml");
  const Theme& theme = *themes.GetDefaultTheme(-1);
  Paint none;
  none.SetNone();
  const gallery::Strip lined = gallery::CreateQuickStyleGalleryImage(theme, L"");
  const gallery::Strip unlined = gallery::CreateQuickStyleGalleryImage(theme, L"", &none);
  // The left edge of the first style's shape, halfway down.
  EXPECT_NE(PixelAt(unlined, 2, 20), PixelAt(lined, 2, 20));
  EXPECT_EQ(PixelAt(unlined, 20, 20), PixelAt(lined, 20, 20)) << "the fill stays";
  for (int style = gallery::kQuickShapeStyles; style < gallery::kQuickStyleCells; ++style)
    EXPECT_TRUE(AllWhite(unlined, 40 * style, 0, 40, 40)) << style;
}

TEST_F(TextStripTest, ThemeFontsFrameEachSchemesSample) {
  ThemeTexts texts;
  gallery_test::LoadShipped(texts, "ThemeFonts.xml");
  Themes themes;
  gallery_test::LoadShipped(themes, "Themes.xml");
  gallery::Captions builtIn, custom;
  const gallery::Strip strip =
      gallery::CreateThemeTextGalleryImage(texts, &themes.GetDefaultTheme(-1)->GetThemeColor(), builtIn, custom);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetWidth(), static_cast<unsigned>(43 * texts.GetCount()));
  EXPECT_EQ(builtIn.size() + custom.size(), static_cast<size_t>(texts.GetCount()));
  for (int i = 0; i < texts.GetCount(); ++i) {
    EXPECT_EQ(PixelAt(strip, 43 * i + 20, 1), 0xFF616C7Fu) << i;
    EXPECT_FALSE(AllWhite(strip, 43 * i + 4, 19, 28, 19)) << i;
  }
  EXPECT_FALSE(gallery::CreateThemeTextGalleryImage(ThemeTexts{}, nullptr, builtIn, custom));
}

// Each choice's caption inked inside its own frame, so that a longer text
// inks more columns; no captions, no strip.
TEST_F(TextStripTest, CaptionsAreWrittenEachIntoItsFramedCell) {
  const gallery::Captions captions{L"Pie", L"", L"100% Stacked Column"};
  const gallery::Strip strip = gallery::CreateCaptionGalleryImage(captions);
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->GetWidth(), 3u * gallery::kCaptionCellWidth);
  ASSERT_EQ(strip->GetHeight(), static_cast<unsigned>(gallery::kCaptionCellHeight));
  const auto inkedColumns = [&strip](int cell) {
    int columns = 0;
    for (int x = 4; x < gallery::kCaptionCellWidth - 4; ++x)
      if (!AllWhite(strip, gallery::kCaptionCellWidth * cell + x, 4, 1, gallery::kCaptionCellHeight - 8)) ++columns;
    return columns;
  };
  EXPECT_GT(inkedColumns(0), 0);
  EXPECT_EQ(inkedColumns(1), 0) << "an empty caption leaves the frame empty";
  EXPECT_GT(inkedColumns(2), 2 * inkedColumns(0));
  for (int cell = 0; cell < 3; ++cell)
    EXPECT_EQ(PixelAt(strip, gallery::kCaptionCellWidth * cell + 2, 2), gallery::kFrameGrey) << cell;
  EXPECT_FALSE(gallery::CreateCaptionGalleryImage({}));
}

}  // namespace
