// The rounded rectangle of gallery cells: its corners may come in either
// order and its outline stays inside them.
#include <gtest/gtest.h>

#include "model/render/gallery/RoundRectPath.h"

namespace {

struct CornerCase {
  int left, top, right, bottom;
};

class RoundRectCorners : public ::testing::TestWithParam<CornerCase> {};

TEST_P(RoundRectCorners, SwappedCornersGiveTheSameOutline) {
  const CornerCase c = GetParam();
  const auto path = gallery::CreateRoundRectPath(c.left, c.top, c.right, c.bottom);
  Gdiplus::RectF bounds;
  path->GetBounds(&bounds);
  EXPECT_NEAR(bounds.X, 0, 0.01);
  EXPECT_NEAR(bounds.Y, 0, 0.01);
  EXPECT_NEAR(bounds.Width, 39, 0.01);
  EXPECT_NEAR(bounds.Height, 39, 0.01);
  // The middle is inside, the sharp corner is cut away.
  EXPECT_TRUE(path->IsVisible(20, 20));
  EXPECT_FALSE(path->IsVisible(0.5f, 38.5f));
}

INSTANTIATE_TEST_SUITE_P(GalleryStrips, RoundRectCorners,
                         ::testing::Values(CornerCase{0, 0, 39, 39}, CornerCase{39, 0, 0, 39}, CornerCase{0, 39, 39, 0},
                                           CornerCase{39, 39, 0, 0}));

}  // namespace
