// Which floating item the pointer is over: the rows of an open menu before
// any button, and of overlapping buttons the topmost.
#include <gtest/gtest.h>

#include <vector>

#include "model/tools/DGFloatMenu.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Checks, on plain data with no page or tool, which menu row or button lies under a point. RowAt
// answers with a row's position in the menu, or -1. FloatHoverHit asks the menu first and then the
// buttons, and answers with a base code plus the position found, or kFloatNoHit.
FloatButton ButtonAt(float left, float top) {
  FloatButton button;
  button.rect = RectF(left, top, 16, 16);
  return button;
}

// An actions menu of three rows (action rows 4, 6 and 9), 22 pixels each.
FloatMenu ThreeRowMenu() {
  FloatMenu menu;
  menu.rect = RectF(100, 50, 180, 66);
  menu.rows = {4, 6, 9};
  return menu;
}

// A row includes its top edge but not its bottom: y 72 = 50 + 22 is already the second row, and
// 116 = 50 + 66 is past the third. The 8 pixels left of the menu count as part of it. At zoom 2 a
// row is 11 high on the page, so 61.5 is in the second. A scale of zero finds no row.
TEST(FloatHoverTest, MenuRowsAreFoundByTheirPixelHeight) {
  struct Case {
    const char* name;
    float scale;
    float dpiFactor;
    PointF point;
    int row;
  };
  const Case cases[] = {
      {"first row at its top", 1, 1, {100, 50}, 0},
      {"second row", 1, 1, {200, 72}, 1},
      {"third row at the bottom edge", 1, 1, {280, 116}, -1},
      {"last pixel of the third row", 1, 1, {280, 115.9f}, 2},
      {"the gap left of the menu", 1, 1, {92, 60}, 0},
      {"beyond the gap", 1, 1, {91.9f, 60}, -1},
      {"beyond the right edge", 1, 1, {280.1f, 60}, -1},
      {"above the menu", 1, 1, {150, 49.9f}, -1},
      {"second row at zoom 2", 2, 1, {150, 61.5f}, 1},
      {"second row on a 150 % screen", 1.5f, 1.5f, {150, 50 + 22.0f + 1}, 1},
      {"a scale of no size", 0, 1, {150, 60}, -1},
  };
  const FloatMenu menu = ThreeRowMenu();
  for (const Case& c : cases) {
    EXPECT_EQ(menu.RowAt(c.point, c.scale, c.dpiFactor), c.row) << c.name;
  }
}

// The point (115, 75) lies in the button and also in the second row, which spans y 72 to 94. With
// a menu that was never filled, the same point reaches the button.
TEST(FloatHoverTest, AnOpenMenuComesBeforeTheButtonsUnderIt) {
  const std::vector<FloatButton> buttons{ButtonAt(110, 70)};
  EXPECT_EQ(FloatHoverHit(ThreeRowMenu(), buttons, PointF(115, 75), 1, 1), kFloatMenuHit + 1);
  EXPECT_EQ(FloatHoverHit(FloatMenu(), buttons, PointF(115, 75), 1, 1), kFloatButtonHit);
}

// Buttons built later lie on top: (10, 10) is inside the first two, and the second is found. (30,
// 30) lies between buttons and hits nothing.
TEST(FloatHoverTest, TheLastBuiltOfOverlappingButtonsWins) {
  const std::vector<FloatButton> buttons{ButtonAt(0, 0), ButtonAt(8, 8), ButtonAt(40, 40)};
  EXPECT_EQ(FloatHoverHit(FloatMenu(), buttons, PointF(10, 10), 1, 1), kFloatButtonHit + 1);
  EXPECT_EQ(FloatHoverHit(FloatMenu(), buttons, PointF(2, 2), 1, 1), kFloatButtonHit);
  EXPECT_EQ(FloatHoverHit(FloatMenu(), buttons, PointF(30, 30), 1, 1), kFloatNoHit);
  EXPECT_EQ(FloatHoverHit(ThreeRowMenu(), {}, PointF(30, 30), 1, 1), kFloatNoHit);
}

}  // namespace
