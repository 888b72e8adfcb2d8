// Where a dragged shape would dock: into a mind-map topic's row, onto a
// timeline bar within its reach, into the nearest straight stretch of a
// wall closer than 20 to its centre line; and the connection points a
// quick connection between two flowchart shapes glues to.
#include <gtest/gtest.h>

#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/geometry/DGPathSeg.h"
#include "model/layout/DGLayout.h"
#include "model/render/format/DGColor.h"
#include "model/testing/EditedPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kTopic = ShapeKinds::kCentralTopic;
constexpr int kBar = 25;
constexpr int kWall = 35;

class DockingSearchTest : public edited_page::EditedPage {
 protected:
  DGRect& Kind(DGRect& box, int kind) {
    box.GetMiscSheet().SetShapeType(kind);
    return box;
  }
  // A topic is picked where it is filled.
  DGRect& Topic(float x, float y, int kind) {
    DGRect& topic = Kind(Box(x, y, kind == kTopic ? 200 : 100, 60), kind);
    topic.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    return topic;
  }
  DGDockData& Dock() { return view.tools.GetDockData(); }
  const DGDockData& Search(DGItem& dragged, PointF point) {
    // As the view files them once they are drawn.
    page->GetActiveLayer()->PlaceAllShapes();
    DGLayout::CalcDocking(page, &dragged, point, &view.tools);
    return Dock();
  }
  // A shape of the topic's row with its pin at x in the topic's frame.
  DGRect& InTopic(DGItem& topic, float x) {
    DGRect& shape = Kind(Box(0, 0, 20, 20), ShapeKinds::kShapeInTopic);
    page->GetActiveLayer()->RemoveChild(&shape, false);
    topic.AddChild(&shape, topic.GetLastChild(), true);
    shape.GetDGParentPin().X.SetResultFloat(x);
    shape.GetDGParentPin().Y.SetResultFloat(30);
    shape.UpdateTransform();
    return shape;
  }
  void Turn(DGItem& item, float angle) {
    item.GetDGAngle().SetResultFloat(angle);
    item.UpdateTransform();
    item.UpdateOutline(true);
  }
};

TEST_F(DockingSearchTest, AShapeDroppedOnATopicGoesAfterTheChildLeftOfThePointer) {
  DGRect& topic = Topic(100, 100, kTopic);
  DGRect& first = InTopic(topic, 50);
  DGRect& second = InTopic(topic, 150);
  DGRect& bare = Topic(400, 100, ShapeKinds::kSubTopic);
  DGRect& dragged = Kind(Box(600, 400), ShapeKinds::kShapeInTopic);
  const struct {
    const char* name;
    PointF point;
    DGItem* target;
    unsigned long reference;
  } cases[] = {
      {"left of every child", {120, 130}, &topic, topic.GetID()},
      {"between the children", {200, 150}, &topic, first.GetID()},
      {"right of every child", {290, 110}, &topic, second.GetID()},
      {"a topic without children", {450, 130}, &bare, bare.GetID()},
      {"beside every topic", {350, 130}, nullptr, 0},
      {"on the dragged shape itself", {610, 410}, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dock().reference = -1;
    const DGDockData& dock = Search(dragged, c.point);
    EXPECT_EQ(dock.target, c.target);
    EXPECT_EQ(dock.reference, static_cast<int>(c.reference));
    if (c.target) {
      EXPECT_EQ(dock.kind, DGDockData::kKindTopicOrBar);
    }
  }
}

TEST_F(DockingSearchTest, TheTopmostOfOverlappingTopicsTakesTheShape) {
  Topic(100, 100, kTopic);
  DGRect& over = Topic(150, 120, ShapeKinds::kSubTopic);
  DGRect& dragged = Kind(Box(600, 400), ShapeKinds::kShapeInTopic);
  EXPECT_EQ(Search(dragged, {200, 140}).target, &over);
}

TEST_F(DockingSearchTest, AMarkLandsOnABarWithinItsReach) {
  // A bar from x 100 to 300, y 200 to 220: reached 20 beside its ends and
  // 80 above and below.
  DGRect& bar = Kind(Box(100, 200, 200, 20), kBar);
  DGRect& upright = Kind(Box(500, 200, 200, 20), kBar);
  Turn(upright, 90);
  DGRect& milestone = Kind(Box(600, 600, 10, 10), ShapeKinds::kTimelineMilestone);
  DGRect& interval = Kind(Box(600, 700, 30, 10), ShapeKinds::kTimelineInterval);
  const struct {
    const char* name;
    PointF point;
    DGItem* target;
  } cases[] = {
      {"on the bar", {150, 210}, &bar},
      {"19 left of its end", {81, 210}, &bar},
      {"21 left of its end", {79, 210}, nullptr},
      {"79 below", {150, 299}, &bar},
      {"81 below", {150, 301}, nullptr},
      // 110 left of the upright bar's pin (600, 210) before its turn.
      {"beside the end of a turned bar", {600, 100}, &upright},
      {"where the turned bar stood", {410, 210}, nullptr},
  };
  for (DGItem* mark : {static_cast<DGItem*>(&milestone), static_cast<DGItem*>(&interval)}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const DGDockData& dock = Search(*mark, c.point);
      EXPECT_EQ(dock.target, c.target);
      if (c.target) {
        EXPECT_EQ(dock.kind, DGDockData::kKindTopicOrBar);
      }
    }
  }
}

TEST_F(DockingSearchTest, AnOpeningDocksIntoTheNearestWallStretchCloserThan20) {
  // A wall from x 100 to 300 whose outline runs from its top left corner
  // to the right, 10 thick: its centre line lies at y 105.
  DGRect& wall = Kind(Box(100, 100, 200, 10), kWall);
  DGRect& upright = Kind(Box(500, 100, 200, 10), kWall);
  Turn(upright, 90);
  DGRect& door = Kind(Box(600, 600, 30, 30), ShapeKinds::kWallOpening);
  const struct {
    const char* name;
    PointF point;
    DGItem* target;
    RectF box;  // place along the wall's width and height, angle
    float side;
  } cases[] = {
      {"on the centre line", {150, 105}, &wall, {0.25f, 0, 180, 0}, 1},
      {"19 off the centre line", {150, 124}, &wall, {0.25f, 0, 180, 0}, 1},
      {"20 off the centre line", {150, 125}, nullptr, {}, 0},
      // Beyond the end the opening stands half its width inside.
      {"10 beyond the right end", {310, 105}, &wall, {0.925f, 0, 180, 0}, 1},
      // The turned wall's frame: 50 along from its pin (600, 105) upwards.
      {"in a turned wall", {600, 55}, &upright, {0.25f, 0, 180, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Dock().marker = RectF(7, 7, 100, 16);
    const DGDockData& dock = Search(door, c.point);
    EXPECT_EQ(dock.target, c.target);
    if (!c.target) continue;
    EXPECT_EQ(dock.kind, DGDockData::kKindWall);
    EXPECT_NEAR(dock.box.X, c.box.X, 1e-4);
    EXPECT_NEAR(dock.box.Y, c.box.Y, 1e-4);
    EXPECT_EQ(dock.box.Width, c.box.Width);
    // The opening goes half the wall's thickness in from the outline's
    // edge, onto the centre line.
    EXPECT_EQ(dock.marker.X, 0);
    EXPECT_EQ(dock.marker.Y, c.side);
  }
}

TEST_F(DockingSearchTest, ADiagonalOrShortWallStretchTakesNoOpening) {
  const struct {
    const char* name;
    PointF b;  // where the outline's first stretch ends, from (0, 0)
    PointF onIt;
  } cases[] = {
      // Its middle lies 5 off where a level wall's centre line would run.
      {"diagonal", {200, 20}, {200, 110}},
      {"19 long", {19, 0}, {110, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGRect& wall = Kind(Box(100, 100, 200, 10), kWall);
    wall.GetPathSegAt(0, 1)->SetEndPt(c.b, false);
    DGRect& door = Kind(Box(600, 600, 30, 30), ShapeKinds::kWallOpening);
    EXPECT_EQ(Search(door, c.onIt).target, nullptr);
  }
}

TEST_F(DockingSearchTest, TheSearchForgetsTheLastResultAndLeavesOtherKindsUndocked) {
  DGRect& wall = Kind(Box(100, 100, 200, 10), kWall);
  DGRect& door = Kind(Box(600, 600, 30, 30), ShapeKinds::kWallOpening);
  DGRect& plain = Box(700, 600);
  ASSERT_EQ(Search(door, {150, 105}).target, &wall);
  const DGDockData& dock = Search(plain, {150, 105});
  EXPECT_EQ(dock.target, nullptr);
  EXPECT_EQ(dock.reference, 0);
  EXPECT_EQ(dock.box.Width, 0);
}

TEST_F(DockingSearchTest, DamagedOrMissingPartsGiveNoDocking) {
  DGRect& wall = Kind(Box(100, 100, 200, 10), kWall);
  DGRect& door = Kind(Box(600, 600, 30, 30), ShapeKinds::kWallOpening);
  ASSERT_EQ(Search(door, {150, 105}).target, &wall);
  DGLayout::CalcDocking(nullptr, &door, {150, 105}, &view.tools);
  DGLayout::CalcDocking(page, nullptr, {150, 105}, &view.tools);
  DGLayout::CalcDocking(page, &door, {150, 105}, nullptr);
  // None of them touched the record.
  EXPECT_EQ(Dock().target, &wall);
  // A wall whose outline is a point, or that has no outline at all.
  for (int segment = 1; segment < 3; ++segment)
    if (DGPathSeg* s = wall.GetPathSegAt(0, segment)) s->SetEndPt(PointF(), false);
  EXPECT_EQ(Search(door, {100, 100}).target, nullptr);
  wall.RemovePathSegList(0);
  EXPECT_EQ(Search(door, {150, 105}).target, nullptr);
  EXPECT_EQ(Search(door, {std::nanf(""), 105}).target, nullptr);
}

TEST_F(DockingSearchTest, AQuickConnectionGluesTheSidesTheArrowNames) {
  DGRect& item = Box(100, 100, 80, 60);
  DGRect& other = Box(300, 100, 80, 60);
  const struct {
    int direction;
    int otherSide;  // 0 top, 1 bottom, 2 left, 3 right
    int itemSide;
  } cases[] = {{14, 0, 1}, {15, 1, 0}, {16, 2, 3}, {17, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    DGConnectTo toOther;
    DGConnectTo toItem;
    DGLayout::flowCalcConnection(&item, &other, toOther, toItem, c.direction);
    EXPECT_EQ(toOther.m_nShapeID, other.GetID());
    EXPECT_EQ(toItem.m_nShapeID, item.GetID());
    EXPECT_EQ(toOther.m_nPart, DGConnectTo::kPartInwardBase + other.GetCPointAtDir(c.otherSide, false));
    EXPECT_EQ(toItem.m_nPart, DGConnectTo::kPartInwardBase + item.GetCPointAtDir(c.itemSide, false));
  }
  DGConnectTo toOther;
  toOther.m_nPart = 7;
  DGConnectTo toItem;
  DGLayout::flowCalcConnection(&item, &other, toOther, toItem, 3);
  EXPECT_EQ(toOther.m_nShapeID, other.GetID());
  EXPECT_EQ(toOther.m_nPart, 7);
  DGLayout::flowCalcConnection(nullptr, &other, toOther, toItem, 14);
}

}  // namespace
