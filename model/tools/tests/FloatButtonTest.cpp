// Where the floating buttons sit on turned and flipped items, where the
// directors point, and which presses hit a button at each view scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/tools/DGFloatButton.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace {

// Checks the geometry and fading of floating buttons through tables of cases, many of them lying
// just on either side of a limit. Hit testing and fading get a fresh FloatButton for each case,
// while the arrow, corner and mirror functions take plain angles, sizes and flags. No state passes
// between tests, so they can run in any order. Numbers that are not finite have expected results
// of their own.
TEST(FloatButtonTest, PressesHitTheButtonByScaleAndMargin) {
  struct Case {
    const char* name;
    // Divides the button's size but not its position: at scale 2 the 16 pixels cover 8 units, from
    // 10 to 18 across.
    float scale;
    // Added around the scaled size without being scaled itself: at scale 2 a margin of 3 reaches
    // to 18 + 3 = 21, so 20.5 still hits.
    float margin;
    PointF point;
    bool hit;
  };
  // A 16-pixel button at (10, 20).
  const Case cases[] = {
      {"left top edge at scale 1", 1, 0, {10, 20}, true},
      {"inside at scale 1", 1, 0, {25.9f, 35.9f}, true},
      {"right edge at scale 1", 1, 0, {26, 30}, false},
      {"bottom edge at scale 1", 1, 0, {15, 36}, false},
      {"left edge with margin", 1, 4, {6, 20}, false},
      {"within margin", 1, 4, {6.5f, 39.5f}, true},
      {"left edge at scale 2", 2, 0, {10, 25}, false},
      {"right edge at scale 2", 2, 0, {18, 25}, false},
      {"inside the halved size", 2, 0, {17.9f, 27.9f}, true},
      {"beyond the halved size", 2, 0, {20, 25}, false},
      {"within margin at scale 2", 2, 3, {20.5f, 30.5f}, true},
      {"a point that is no number", 1, 0, {std::numeric_limits<float>::quiet_NaN(), 25}, false},
      {"a view of no size", 0, 0, {30, 25}, false},
      {"a scale that is no number", std::numeric_limits<float>::quiet_NaN(), 0, {12, 25}, false},
  };
  for (const Case& c : cases) {
    FloatButton button;
    button.rect = RectF(10, 20, 16, 16);
    button.margin = c.margin;
    // The left and top edges count as hits only at scale 1 without a margin; in the other cases a
    // point on the edge misses. A scale of zero or NaN hits nothing, so dividing by it must not
    // produce an endless button.
    EXPECT_EQ(button.IsHit(c.point, c.scale), c.hit) << c.name;
  }
}

// The ranges are not equal quarters. Sideways arrows cover 60 to 120 degrees on either side, both
// ends included, and the upright and upside-down ranges take the rest. At 60 the top director
// already points right, while at -59 it still points up.
TEST(FloatButtonTest, ArrowsPointWhereTheTurnedSideFaces) {
  struct Case {
    float angle;
    int top, right, bottom, left;
  };
  const Case cases[] = {
      {0, eFloatArrowUp, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft},
      {-59, eFloatArrowUp, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft},
      {60, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft, eFloatArrowUp},
      {120, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft, eFloatArrowUp},
      {121, eFloatArrowDown, eFloatArrowLeft, eFloatArrowUp, eFloatArrowRight},
      {-121, eFloatArrowDown, eFloatArrowLeft, eFloatArrowUp, eFloatArrowRight},
      {-60, eFloatArrowLeft, eFloatArrowUp, eFloatArrowRight, eFloatArrowDown},
      {-120, eFloatArrowLeft, eFloatArrowUp, eFloatArrowRight, eFloatArrowDown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectorArrowKind(eDirectorTop, c.angle), c.top) << c.angle;
    EXPECT_EQ(DirectorArrowKind(eDirectorRight, c.angle), c.right) << c.angle;
    EXPECT_EQ(DirectorArrowKind(eDirectorBottom, c.angle), c.bottom) << c.angle;
    EXPECT_EQ(DirectorArrowKind(eDirectorLeft, c.angle), c.left) << c.angle;
  }
}

// Corners are given in the item's own unturned frame. At 90 degrees its top left corner faces the
// upper right of the screen, so the marker moves to (0, 0) and the toggle to the next corner
// clockwise, (40, 0).
TEST(FloatButtonTest, MarkersAndTogglesFollowTheAngle) {
  struct Case {
    float angle;
    PointF marker;
    PointF toggle;
  };
  // Sides of different length, so that a mix-up of width and height shows in the corners.
  const SizeF size(40, 30);
  const Case cases[] = {
      {-25, {40, 0}, {40, 30}}, {74.9f, {40, 0}, {40, 30}}, {75, {0, 0}, {40, 0}},       {164.9f, {0, 0}, {40, 0}},
      {165, {0, 30}, {0, 0}},   {-115, {40, 30}, {0, 30}},  {-25.1f, {40, 30}, {0, 30}}, {-115.1f, {0, 30}, {0, 0}},
  };
  // Ranges begin at -25, 75, 165 and -115, each including its first angle, which makes them 100,
  // 90, 80 and 90 degrees wide. The third one runs across 180, so 165 and -115.1 give the same
  // corners.
  for (const Case& c : cases) {
    EXPECT_EQ(MarkerCorner(c.angle, size), c.marker) << c.angle;
    EXPECT_EQ(ToggleCorner(c.angle, size), c.toggle) << c.angle;
  }
}

TEST(FloatButtonTest, OddFlipsMoveCornersToTheOppositeEdge) {
  const SizeF size(40, 30);
  // The first flag mirrors x within the width and the second y within the height: 40 - 40 = 0
  // here. With both set, (0, 30) becomes (40, 0).
  EXPECT_EQ(MirrorForFlips(PointF(40, 0), size, true, false), PointF(0, 0));
  EXPECT_EQ(MirrorForFlips(PointF(0, 30), size, true, true), PointF(40, 0));
  EXPECT_EQ(MirrorForFlips(PointF(0, 0), size, false, true), PointF(0, 30));
  EXPECT_EQ(MirrorForFlips(PointF(20, 15), size, false, false), PointF(20, 15));
}

TEST(FloatButtonTest, ButtonsFadeWithTheirDistanceFromThePointer) {
  struct Case {
    const char* name;
    int kind;
    // In page units; the scale turns it into pixels, so 15 units at zoom 2 fade like 30 pixels, to
    // 189.
    float distance;
    float scale;
    int alpha;
  };
  const Case cases[] = {
      {"an arrow 100 pixels away", eFloatArrowUp, 100, 1, 125},
      {"an arrow 12 pixels away", eFloatArrowUp, 12, 1, 255},
      {"an arrow on the pointer", eFloatArrowUp, 0, 1, 255},
      {"an arrow 30 pixels away", eFloatArrowUp, 30, 1, 189},
      {"an arrow 15 page units away at zoom 2", eFloatArrowUp, 15, 2, 189},
      {"a collapsed mark far away", eFloatCollapsed, 100, 1, 180},
      {"a collapse button far away", eFloatCollapseDecoration, 100, 1, 180},
      {"a hyperlink marker far away", eFloatHyperlink, 100, 1, 255},
      {"a drilled mark far away", eFloatDrilled, 100, 1, 255},
      {"an arrow at a distance of no number", eFloatArrowUp, std::nanf(""), 1, 125},
  };
  // The kind sets how faint a button may get: 125 for arrows, 180 for the collapse marks, while
  // hyperlink and drilled marks stay at 255. A NaN distance counts as far away.
  for (const Case& c : cases) {
    FloatButton button;
    button.kind = c.kind;
    button.distance = c.distance;
    EXPECT_EQ(FloatButtonAlpha(button, c.scale), c.alpha) << c.name;
  }
}

}  // namespace
