// Page sizes and scales of the outputs, and the bounds past which pages
// and pictures are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pdf/PageSizing.h"

namespace {

using Gdiplus::SizeF;

// The longer side decides: 15000 / 30000 gives 0.5 and 15000 / 60000 gives 0.25, while a side of
// exactly 15000 still counts as fitting.
TEST(PageSizing, FitFactorShrinksOnlyPagesAbove15000Pixels) {
  const struct {
    SizeF paper;
    float fit;
  } cases[] = {
      {{794, 1123}, 1.0f},
      {{15000, 15000}, 1.0f},
      {{30000, 10000}, 0.5f},
      {{10000, 60000}, 0.25f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(PageSizing::FitFactor(c.paper), c.fit) << c.paper.Width;
}

TEST(PageSizing, PdfPagesShrinkWhileOtherPagesKeepThePaper) {
  const SizeF paper(30000, 10000);
  // A pixel is 0.75 points, so 30000 pixels at a fit of 0.5 come to 11250 points.
  const auto pdf = PageSizing::PointsOf(paper, PageSizing::FitFactor(paper));
  ASSERT_TRUE(pdf);
  EXPECT_FLOAT_EQ(pdf->Width, 11250);
  EXPECT_FLOAT_EQ(pdf->Height, 3750);
  const auto postScript = PageSizing::PointsOf(paper, 1.0f);
  ASSERT_TRUE(postScript);
  EXPECT_FLOAT_EQ(postScript->Width, 22500);
  EXPECT_FLOAT_EQ(postScript->Height, 7500);
}

TEST(PageSizing, ScaleIsPointsPerPageUnit) {
  // An A4 page at 100 %: paper and page are the same pixels.
  const PageSizing::PageGeometry a4{{793.7f, 1122.5f}, {793.7f, 1122.5f}};
  EXPECT_FLOAT_EQ(PageSizing::ScaleOf(a4, 1.0f), 0.75f);
  // Here two paper pixels cover one page unit: 2 * 0.75 * 0.5 gives 0.75 again.
  const PageSizing::PageGeometry wide{{30000, 10000}, {15000, 5000}};
  EXPECT_FLOAT_EQ(PageSizing::ScaleOf(wide, 0.5f), 0.75f);
}

TEST(PageSizing, PagesBeyondTheLargestAreRefused) {
  EXPECT_FALSE(PageSizing::PointsOf({1e9f, 1000}, 1.0f));
  EXPECT_FALSE(PageSizing::PointsOf({std::numeric_limits<float>::infinity(), 1000}, 1.0f));
  // The same width passes once it is fitted, as it shrinks to 15000 pixels first.
  EXPECT_TRUE(PageSizing::PointsOf({1e9f, 1000}, PageSizing::FitFactor({1e9f, 1000})));
}

TEST(PageSizing, TilesCoverThePageAndTheLastColumnMayBeEmpty) {
  // One tile is added to the whole number of 960-unit steps: 1920 / 960 + 1 is 3 columns. The
  // third starts at 1920, where nothing of the page is left.
  const PageSizing::TileGrid grid = PageSizing::TilesOf({1920, 1000});
  EXPECT_EQ(grid.columns, 3);
  EXPECT_EQ(grid.rows, 2);
  EXPECT_EQ(PageSizing::TileExtent(0, 1920), 960);
  EXPECT_EQ(PageSizing::TileExtent(960, 1920), 960);
  EXPECT_EQ(PageSizing::TileExtent(1920, 1920), 0);
  EXPECT_EQ(PageSizing::TileExtent(960, 1000), 40);
}

TEST(PageSizing, HugePagesGiveTileCountsAboveTheBoundWithoutOverflow) {
  // 3e38 / 960 fits no integer type, so the counts must be limited before they are converted, and
  // low enough that their product still fits.
  const PageSizing::TileGrid grid = PageSizing::TilesOf({3e38f, 3e38f});
  EXPECT_GT(grid.columns * grid.rows, PageSizing::kMostTiles);
}

}  // namespace
