// The mind-map theme gallery drawn from the shipped list and from a small
// theme of plain colours.
#include <gtest/gtest.h>

#include "GalleryStripSupport.h"
#include "model/render/gallery/MindMapThemeStrip.h"
#include "model/render/mmThemes.h"

namespace {

using gallery::kMindMapThemeCellHeight;
using gallery::kMindMapThemeCellWidth;

// True when the two cells of the strip have the same pixels.
bool SameMapCells(const gallery::Strip& strip, int a, int b) {
  for (int y = 0; y < kMindMapThemeCellHeight; ++y)
    for (int x = 0; x < kMindMapThemeCellWidth; ++x)
      if (gallery_test::PixelAt(strip, a * kMindMapThemeCellWidth + x, y) !=
          gallery_test::PixelAt(strip, b * kMindMapThemeCellWidth + x, y))
        return false;
  return true;
}

ShapeFormat SolidMapTopic(Gdiplus::ARGB fill) {
  ShapeFormat format;
  format.m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(fill)));
  format.m_line.m_paint.SetNone();
  return format;
}

TEST(MindMapThemeStripTest, EachShippedThemeHasACellOfItsOwn) {
  mmThemes themes;
  gallery_test::LoadShipped(themes, "mmThemes.xml");
  ThemeColors colors;
  gallery_test::LoadShipped(colors, "ThemeColors.xml");
  themes.SetThemeColors(&colors);
  ASSERT_GT(themes.Count(), 1);
  const gallery::Strip strip = gallery::CreateMindMapThemeGalleryImage(themes);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetWidth(), static_cast<unsigned>(themes.Count() * kMindMapThemeCellWidth));
  EXPECT_EQ(strip->GetHeight(), static_cast<unsigned>(kMindMapThemeCellHeight));
  for (int cell = 0; cell < themes.Count(); ++cell) {
    // Inside the frame a cell shows more than its background.
    const Gdiplus::ARGB background = gallery_test::PixelAt(strip, cell * kMindMapThemeCellWidth + 70, 8);
    bool drawn = false;
    for (int y = 2; y < kMindMapThemeCellHeight - 2 && !drawn; ++y)
      for (int x = 2; x < kMindMapThemeCellWidth - 2 && !drawn; ++x)
        drawn = gallery_test::PixelAt(strip, cell * kMindMapThemeCellWidth + x, y) != background;
    EXPECT_TRUE(drawn) << "cell " << cell;
    for (int other = 0; other < cell; ++other)
      EXPECT_FALSE(SameMapCells(strip, cell, other)) << "cells " << other << " and " << cell;
  }
}

// The page background, the central topic in level 0's format, the main
// topics in level 1's, and a text bar in each level's font colour.
TEST(MindMapThemeStripTest, ACellShowsTheLevelsOfItsTheme) {
  mmThemes themes;
  mmTheme& theme = *themes.AddMMTheme();
  theme.SetPageBackgndClr(DGColor(Gdiplus::Color(0xFF00FF00)));
  theme.FormatSchemes() = {SolidMapTopic(0xFFFF0000), SolidMapTopic(0xFF0000FF)};
  FontScheme font;
  font.m_color = DGColor(Gdiplus::Color(0xFFFFFF00));
  theme.FontSchemes() = {font};
  const gallery::Strip strip = gallery::CreateMindMapThemeGalleryImage(themes);
  ASSERT_TRUE(strip);
  EXPECT_EQ(gallery_test::PixelAt(strip, 70, 8), 0xFF00FF00u);
  EXPECT_EQ(gallery_test::PixelAt(strip, 55, 30), 0xFFFF0000u);
  EXPECT_EQ(gallery_test::PixelAt(strip, 71, 36), 0xFFFFFF00u);
  for (const auto& [x, y] : {std::pair{10, 16}, {10, 56}, {133, 16}, {133, 56}})
    EXPECT_EQ(gallery_test::PixelAt(strip, x, y), 0xFF0000FFu) << x << ", " << y;
  EXPECT_EQ(gallery_test::PixelAt(strip, 22, 16), 0xFFFFFF00u);
}

TEST(MindMapThemeStripTest, AnEmptyListHasNoStrip) {
  EXPECT_FALSE(gallery::CreateMindMapThemeGalleryImage(mmThemes{}));
}

}  // namespace
