/*
 * Checks conversions between rectangles held as edges and as corner with size, and the upright box
 * around a rotated rectangle.
 */
#include "model/document/support/RectHelpers.h"

#include <gtest/gtest.h>

namespace {

using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;

TEST(RectHelpers, ConvertBetweenEdgesAndCornerWithSize) {
  const CRect edges{10, 20, 110, 70};
  EXPECT_EQ(GetRect(edges), Rect(10, 20, 100, 50));
  EXPECT_EQ(GetRectF(edges), RectF(10, 20, 100, 50));
  EXPECT_EQ(GetCRect(Rect(10, 20, 100, 50)), edges);
  // Corner and size are rounded apart, then added: 0.5 becomes 1 and 2.5 becomes 3, so the right
  // edge is 4, though 0.5 + 2.5 is 3.
  EXPECT_EQ(GetCRect(RectF(0.5f, 1.4f, 2.5f, 3.6f)), (CRect{1, 1, 4, 5}));
  // Halves round away from zero: -0.5 to -1, -1.5 to -2.
  EXPECT_EQ(GetCRect(RectF(-0.5f, -1.5f, 1.5f, 0.4f)), (CRect{-1, -2, 1, -2}));
}

TEST(RectHelpers, OutlineOfARotatedRectangle) {
  const RectF rect(0, 0, 100, 50);
  const RectF quarter = GetRectFOutline(rect, 90, PointF(50, 25));
  EXPECT_NEAR(quarter.X, 25, 1e-3);
  EXPECT_NEAR(quarter.Y, -25, 1e-3);
  EXPECT_NEAR(quarter.Width, 50, 1e-3);
  EXPECT_NEAR(quarter.Height, 100, 1e-3);
  EXPECT_EQ(GetRectFOutline(rect, 0, PointF(7, 7)), rect);
  const RectF diamond = GetRectFOutline(RectF(0, 0, 10, 10), 45, PointF(0, 0));
  EXPECT_NEAR(diamond.X, -7.0711f, 1e-3);  // clockwise on screen: the far corner swings left
  EXPECT_NEAR(diamond.Y, 0, 1e-3);
  EXPECT_NEAR(diamond.Width, 14.1421f, 1e-3);
  EXPECT_NEAR(diamond.Height, 14.1421f, 1e-3);
}

}  // namespace
