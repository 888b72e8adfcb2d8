/*
 * Checks how an item maps points between its own box and the page. Tests place an item by size,
 * local pin, page pin, angle and flips, then compare outlines, pins and corners with values worked
 * out by hand. The local pin is the fixed point: flips and the turn happen around it, and it lands
 * on the parent pin. Later tests cover the outline used by tools, filling a new item from a
 * rectangle, and switching between box and connector, where width and pin become formulas over the
 * two end points.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/core/tests/ItemGeometrySupport.h"
#include "model/testing/GeometryPredicates.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kNear = 1e-3f;

// A 100 x 50 box with its pin at the centre, placed at (200, 100).
Placement Box100x50(float angle = 0, bool flipX = false, bool flipY = false) {
  return {100, 50, 50, 25, 200, 100, angle, flipX, flipY};
}

struct FrameCase {
  const char* name;
  Placement at;
  RectF outline;
  PointF origin;  // where the local (0, 0) lands on the page
};

// Flips come before the turn, both around the pin. In the case turned 90 and flipped, the local
// origin lies (-50, -25) from the pin, the flip makes that (50, -25) and the turn (25, 50), so it
// lands at (225, 150). Turning first would give (175, 50). The outline is an upright rectangle, so
// flips leave it alone and a quarter turn swaps its sides.
TEST(ItemTransformTest, FlipsAndTurnsAboutThePin) {
  const FrameCase cases[] = {
      {"plain", Box100x50(), RectF(150, 75, 100, 50), PointF(150, 75)},
      {"flipX", Box100x50(0, true), RectF(150, 75, 100, 50), PointF(250, 75)},
      {"flipY", Box100x50(0, false, true), RectF(150, 75, 100, 50), PointF(150, 125)},
      {"turned 90", Box100x50(90), RectF(175, 50, 50, 100), PointF(225, 50)},
      {"turned 90 and flipped", Box100x50(90, true), RectF(175, 50, 50, 100), PointF(225, 150)},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    PageWithLayer page;
    TestItem& item = AddPlaced(page, c.at);
    EXPECT_TRUE(RectNear(item.GetOutline(), c.outline));
    PointF origin(0, 0);
    item.ToWorld(origin);
    EXPECT_TRUE(PointNear(origin, c.origin));
    EXPECT_TRUE(PointNear(item.GetGlobalPin(), PointF(200, 100)));
    // ToWorld and ToLocal change the point in place; going there and back has to end at the local
    // origin.
    PointF back = origin;
    item.ToLocal(back);
    EXPECT_TRUE(PointNear(back, PointF(0, 0)));
  }
}

// Both results leave out the angle of 30: the top left is pin minus local pin, (200 - 50, 100 -
// 25), although the turned corner lies elsewhere on the page.
TEST(ItemTransformTest, TopLeftAndCentreIgnoreTheTurn) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, Box100x50(30));
  EXPECT_TRUE(PointNear(item.GetTopLeftPt(), PointF(150, 75)));
  EXPECT_TRUE(PointNear(item.GetCenterPt(), PointF(200, 100)));
}

TEST(ItemTransformTest, GroupChainsFramesAnglesAndFlips) {
  PageWithLayer page;
  TestItem& group = AddPlaced(page, {200, 100, 100, 50, 300, 300, 170, true, true}, nullptr, eObjGroup);
  TestItem& member = AddPlaced(page, {20, 10, 10, 5, 100, 50, 30, true}, &group);
  // 170 + 30 is 200, reported as -160. The group flips on both axes, and two mirrorings cancel for
  // the sign of an angle, so the member's 30 is added, not subtracted.
  EXPECT_NEAR(member.GetGlobalAngle(), -160, kNear);
  int flipX = 0, flipY = 0;
  // Flips are counted along the parent chain: group and member both flip in X, only the group in
  // Y. The return value is the sum of both counts.
  EXPECT_EQ(member.GetFlipTimes(flipX, flipY), 3);
  EXPECT_EQ(flipX, 2);
  EXPECT_EQ(flipY, 1);
  // The member's pin sits on the group's pin, so it lands on the group's page pin.
  EXPECT_TRUE(PointNear(member.GetGlobalPin(), PointF(300, 300)));
  PointF corners[4];
  member.GetAbsBoundingBoxPts(corners);
  // Corner 2 is opposite the local origin, so undoing the member's and the group's frames must
  // give the member's full size.
  PointF back = corners[2];
  member.ToLocal(back);
  EXPECT_TRUE(PointNear(back, PointF(20, 10)));
}

// The calls whose results are dropped need only return. The checks at the end require that a
// member of a zero-sized group holds its pin and width as plain values, not as formulas over the
// group.
TEST(ItemTransformTest, FramesWithoutExtentOrWithBadNumbersDoNotBreak) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Placement cases[] = {{0, 50, 0, 25, 10, 10},
                             {100, 0, 50, 0, 10, 10},
                             {nan, 50, 50, 25, 10, 10},
                             {100, 50, 50, 25, inf, 10},
                             {100, 50, 50, 25, 10, 10, nan}};
  for (const Placement& at : cases) {
    PageWithLayer page;
    TestItem& group = AddPlaced(page, {0, 0, 0, 0, 10, 10}, nullptr, eObjGroup);
    TestItem& item = AddPlaced(page, at);
    PointF p(3, 4);
    item.ToLocal(p);
    GraphicsPath path;
    item.GetSelectedRectForTools(path, 2);
    item.GetOutline2(0xB);
    item.GetAvoidBox();
    item.CalcAlginment(true);
    item.SetGlobalAngle(nan);
    // A member of a zero-sized group cannot be expressed relative to it.
    TestItem& member = AddPlaced(page, at, &group);
    member.SetGlobalPin(PointF(5, 6), true);
    EXPECT_TRUE(member.GetDGParentPin().X.IsNoFormula());
    member.SetSize(at.width, at.height, true, true);
    EXPECT_TRUE(member.GetDGWidth().IsNoFormula());
  }
}

// A NaN angle gives a transform without an inverse, and ToLocal then keeps its input instead of
// handing back NaN.
TEST(ItemTransformTest, AFrameThatCannotBeInvertedLeavesPointsAlone) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {100, 50, 50, 25, 10, 10, std::numeric_limits<float>::quiet_NaN()});
  PointF p(3, 4);
  item.ToLocal(p);
  EXPECT_TRUE(PointNear(p, PointF(3, 4)));
}

TEST(ItemTransformTest, PathIsTheBoxOrTheUntransformedBox) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, Box100x50());
  GraphicsPath path;
  item.GetPath(path, true);
  RectF bounds;
  path.GetBounds(&bounds);
  EXPECT_TRUE(RectNear(bounds, RectF(150, 75, 100, 50)));
  item.AddSelFlag(DGItem::kSelUntransformed, false);
  // The path still holds the first box, so GetPath must replace its content. Appending would give
  // bounds from (0, 0) to (250, 125).
  item.GetPath(path, true);
  path.GetBounds(&bounds);
  EXPECT_TRUE(RectNear(bounds, RectF(0, 0, 100, 50)));
}

// A box thin in both directions gives no points, thin in one direction a line of two, otherwise
// four corners. The case with object type 15 gives eight, starting at (4, -2) for a box at (0, 0).
TEST(ItemTransformTest, ToolOutlineInViewPixels) {
  PageWithLayer page;
  page.Page().SetZoom(2);
  const float zoom = page.Page().GetDZFactor();
  struct Case {
    Placement at;
    int objectType;
    int points;
    PointF first;
  } const cases[] = {
      {{0.5f, 0.5f, 0.25f, 0.25f, 10, 10}, 0, 0, {}},        {{10, 0.5f, 5, 0.25f, 100, 100.25f}, 0, 2, {95, 100}},
      {{0.5f, 10, 0.25f, 5, 100.25f, 100}, 0, 2, {100, 95}}, {{10, 10, 5, 5, 100.3f, 100}, 0, 4, {95.3f, 95}},
      {{100, 50, 50, 25, 50, 25}, 15, 8, {4, -2}},
  };
  for (const Case& c : cases) {
    TestItem& item = AddPlaced(page, c.at);
    item.GetMiscSheet().ObjectType = c.objectType;
    GraphicsPath path;
    item.GetSelectedRectForTools(path, 2);
    ASSERT_EQ(path.GetPointCount(), c.points);
    if (c.points == 0) continue;
    const PointF first = path.PathPoints()[0];
    // Expected points are in page units. Scaling comes before rounding; 95.3 shows it, as rounding
    // first would lose the fraction. The results are whole pixels, so exact comparison works.
    EXPECT_EQ(first.X, std::round(c.first.X * zoom));
    EXPECT_EQ(first.Y, std::round(c.first.Y * zoom));
  }
}

TEST(ItemTransformTest, InitDataPlacesTheBoxInTheRectangle) {
  PageWithLayer page;
  TestItem& item = page.Add();
  item.AddSelFlag(DGItem::kSelUntransformed, false);
  item.InitData(RectF(10, 20, 100, 50), false, false);
  EXPECT_EQ(item.GetWidth(), 100);
  EXPECT_EQ(item.GetHeight(), 50);
  // The pin goes to the middle of the rectangle: 10 + 100 / 2 and 20 + 50 / 2.
  EXPECT_TRUE(PointNear(item.GetDGParentPin().ResultPointF(), PointF(60, 45)));
  EXPECT_EQ(item.GetDGLocalPin().X.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(item.GetDGLocalPin().Y.GetFormulaU8(), "Height*0.5");
  EXPECT_TRUE(PointNear(item.GetDGLocalPin().ResultPointF(), PointF(50, 25)));
  EXPECT_TRUE(RectNear(item.GetOutline(), RectF(10, 20, 100, 50)));
  EXPECT_FALSE(item.IsSelFlag(DGItem::kSelUntransformed));
  EXPECT_EQ(item.GetAlignSheet().AlignRight.ResultFloat(), 110);
}

TEST(ItemTransformTest, ConvertConnectorSwitchesOnceEachWay) {
  PageWithLayer page;
  TestItem& item = page.Add();
  item.InitData(RectF(10, 20, 100, 50), false, false);
  item.ConvertConnector(false);
  EXPECT_FALSE(item.IsConnector());
  item.ConvertConnector(true);
  ASSERT_TRUE(item.IsConnector());
  // The line runs along the middle of the box, from its left edge to its right edge at y = 20 + 50
  // / 2.
  EXPECT_TRUE(PointNear(item.GetBeginPt(true), PointF(10, 45)));
  EXPECT_TRUE(PointNear(item.GetEndPt(true), PointF(110, 45)));
  EXPECT_EQ(item.GetDGWidth().GetFormulaU8(), "HYP(EndX-BeginX,EndY-BeginY)");
  EXPECT_EQ(item.GetDGParentPin().X.GetFormulaU8(), "(BeginX+EndX)*0.5");
  EXPECT_TRUE(item.GetDGBeginPt().X.IsDependent(&item.GetDGWidth()));
  // Moving an end first makes a repeated conversion visible: building the line from the box again
  // would lose (0, 0).
  item.SetBeginPt(PointF(0, 0));
  item.ConvertConnector(true);
  EXPECT_TRUE(PointNear(item.GetBeginPt(true), PointF(0, 0)));
  item.ConvertConnector(false);
  EXPECT_FALSE(item.IsConnector());
  EXPECT_TRUE(item.GetDGWidth().IsNoFormula());
  EXPECT_FALSE(item.GetDGBeginPt().X.IsDependent(&item.GetDGWidth()));
}

TEST(ItemTransformTest, TurnedBoxBecomesATurnedLine) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 45, 90});
  item.ConvertConnector(true);
  // The ends lie 50 either side of the pin; the turn makes that vertical, so y is 45 - 50 and 45 +
  // 50.
  EXPECT_TRUE(PointNear(item.GetBeginPt(true), PointF(60, -5)));
  EXPECT_TRUE(PointNear(item.GetEndPt(true), PointF(60, 95)));
}

TEST(ItemTransformTest, ItemsWithoutAPageWorkAlone) {
  TestItem item;
  item.InitData(RectF(10, 20, 100, 50), true, false);
  EXPECT_TRUE(RectNear(item.GetOutline(), RectF(10, 20, 100, 50)));
  GraphicsPath path;
  item.GetSelectedRectForTools(path, 0);
  EXPECT_EQ(path.GetPointCount(), 4);  // no page, no zoom
  EXPECT_EQ(path.PathPoints()[2], PointF(110, 70));
  item.ConvertConnector(true);
  EXPECT_TRUE(PointNear(item.GetEndPt(true), PointF(110, 45)));
  EXPECT_EQ(item.GetDGView(), nullptr);
}

}  // namespace
