// The theme galleries drawn from the shipped libraries: themes, colour
// schemes and effect schemes, with their captions.
#include <gtest/gtest.h>

#include "GalleryStripSupport.h"
#include "model/render/ThemeEffects.h"
#include "model/render/Themes.h"
#include "model/render/gallery/ThemeColorStrip.h"
#include "model/render/gallery/ThemeEffectStrip.h"
#include "model/render/gallery/ThemeStrip.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"

namespace {

using gallery::ThemeGalleryKind;

// Draws the gallery strips from the shipped theme, colour and effect libraries and checks their
// size, captions and pixels. gtest builds a new fixture for each test, so SetUp loads the
// libraries afresh and the three caption lists start empty. The strip makers fill those lists by
// reference, and the tests then compare them with what the libraries hold.
class ThemeStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gallery_test::LoadShipped(themes, "Themes.xml");
    gallery_test::LoadShipped(colors, "ThemeColors.xml");
    gallery_test::LoadShipped(effects, "ThemeEffects.xml");
  }
  Themes themes;
  ThemeColors colors;
  ThemeEffects effects;
  gallery::Captions names;
  gallery::Captions custom;
  gallery::Captions builtIn;
};

TEST_F(ThemeStripTest, TheFirstShippedThemeMatchesItsGoldenCell) {
  const gallery::Strip strip =
      gallery::CreateThemeGalleryImage(themes, ThemeGalleryKind::kCurrent, themes.GetThemeAt(0), L"Current", names);
  // Stops the test on a null strip, which the golden comparison would otherwise dereference.
  ASSERT_TRUE(strip);
  EXPECT_EQ(names, gallery::Captions{L"Current"});
  EXPECT_TRUE(MatchesGolden(strip->GetCairoSurface(), "gallery-theme-first"));
}

// Without a given theme the current cell shows the library's first; an
// empty library leaves it white and without caption.
TEST_F(ThemeStripTest, TheCurrentCellFallsBackToTheFirstTheme) {
  const gallery::Strip given =
      gallery::CreateThemeGalleryImage(themes, ThemeGalleryKind::kCurrent, themes.GetThemeAt(0), L"Current", names);
  const gallery::Strip fallback =
      gallery::CreateThemeGalleryImage(themes, ThemeGalleryKind::kCurrent, nullptr, L"Current", names);
  EXPECT_TRUE(gallery_test::SamePixels(given, fallback));
  // Nothing has touched the custom list in this test, so finding it empty afterwards shows that no
  // caption was added.
  const gallery::Strip empty =
      gallery::CreateThemeGalleryImage(Themes{}, ThemeGalleryKind::kCurrent, nullptr, L"Current", custom);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(gallery_test::AllWhite(empty, 0, 0, gallery::kThemeCellWidth, gallery::kThemeCellHeight));
  EXPECT_TRUE(custom.empty());
}

// The shipped themes are the user's own: the built-in strip has none.
TEST_F(ThemeStripTest, EachKindShowsOnlyThemesOfItsFlag) {
  const gallery::Strip customStrip =
      gallery::CreateThemeGalleryImage(themes, ThemeGalleryKind::kCustom, nullptr, L"", names);
  ASSERT_TRUE(customStrip);
  // Holds only while every shipped theme carries the custom flag; a single built-in one would make
  // the strip a cell narrower than the count.
  EXPECT_EQ(customStrip->GetWidth(), static_cast<unsigned>(themes.GetCount() * gallery::kThemeCellWidth));
  EXPECT_EQ(names.front(), themes.GetThemeAt(0)->GetName());
  EXPECT_EQ(names.back(), themes.GetThemeAt(themes.GetCount() - 1)->GetName());
  EXPECT_FALSE(gallery::CreateThemeGalleryImage(themes, ThemeGalleryKind::kBuiltIn, nullptr, L"", builtIn));
  EXPECT_TRUE(builtIn.empty());
}

// Five schemes make a strip of 555 × 13; captions are split by the
// predefined flag and emptied first.
TEST_F(ThemeStripTest, ThemeColorStripHasOneSwatchRowPerScheme) {
  ThemeColors five;
  for (int i = 0; i < 5; ++i) {
    // A copy, so the new name and flag leave the loaded library as it was.
    ThemeColor scheme = *colors.GetThemeClrAt(i);
    scheme.SetName(L"S" + std::to_wstring(i));
    // Schemes 0, 2 and 4 become predefined and land in builtIn; 1 and 3 land in custom.
    scheme.SetPreDefine(i % 2 == 0);
    five.AddClrTheme(scheme);
  }
  // If this entry survived the call, the exact comparison of custom below would fail.
  custom.push_back(L"stale");
  const gallery::Strip strip = gallery::CreateThemeColorGalleryImage(five, custom, builtIn);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetWidth(), 555u);
  EXPECT_EQ(strip->GetHeight(), 13u);
  // Both lists run from the scheme added last to the one added first. The extra parentheses keep
  // the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(custom, (gallery::Captions{L"S3", L"S1"}));
  EXPECT_EQ(builtIn, (gallery::Captions{L"S4", L"S2", L"S0"}));
  // The third swatch of the first cell is the line colour of its scheme.
  const Gdiplus::Color line = five.GetThemeClrAt(0)->GetColorByPos(4, 0).ToColor();
  // Swatches lie 14 pixels apart, so the third starts at column 28 and is probed at column 34. The
  // expected alpha is forced to 255, leaving only the colour to be compared.
  EXPECT_EQ(gallery_test::PixelAt(strip, 2 * 14 + 6, 6), line.GetValue() | 0xFF000000u);
}

TEST_F(ThemeStripTest, EmptyLibrariesGiveNoStrip) {
  EXPECT_FALSE(gallery::CreateThemeColorGalleryImage(ThemeColors{}, custom, builtIn));
  // Each of these two calls lacks just one input, first the schemes and then the theme, so either
  // lack alone must give no strip.
  EXPECT_FALSE(gallery::CreateThemeEffectGalleryImage(ThemeEffects{}, themes.GetDefaultTheme(-1), custom, builtIn));
  EXPECT_FALSE(gallery::CreateThemeEffectGalleryImage(effects, nullptr, custom, builtIn));
}

TEST_F(ThemeStripTest, ThemeEffectStripDrawsEverySchemeInItsCell) {
  const gallery::Strip strip =
      gallery::CreateThemeEffectGalleryImage(effects, themes.GetDefaultTheme(-1), custom, builtIn);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetWidth(), static_cast<unsigned>(effects.GetCount() * gallery::kThemeEffectCellWidth));
  EXPECT_EQ(custom.size() + builtIn.size(), static_cast<size_t>(effects.GetCount()));
  // Scheme 1, for example, is probed at columns 90 to 118 and rows 13 to 34; one pixel that is not
  // white is enough.
  for (int i = 0; i < effects.GetCount(); ++i)
    EXPECT_FALSE(gallery_test::AllWhite(strip, 64 * i + 26, 13, 29, 22)) << "scheme " << i;
}

}  // namespace
