// Where the floating arrows of a flowchart shape connect: the shape that
// already lies in the arrow's direction, or a free place beside the shape
// for a new one, clear of the shapes in the way.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/layout/DGLayout.h"
#include "model/testing/EditedPage.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kUp = 14;
constexpr int kDown = 15;
constexpr int kLeft = 16;
constexpr int kRight = 17;

class FlowPlacementTest : public edited_page::EditedPage {
 protected:
  // The shape the arrows belong to, from (100, 100) of 80 by 60.
  FlowPlacementTest() : shape(Box(100, 100, 80, 60)) {}

  // A connector glued from one shape to the other.
  void Join(DGItem& from, DGItem& to) {
    DGConnectLine* line = page->CreateObject("ConnectLine", true)->ObjToConnectLine();
    page->GetActiveLayer()->AppendChild(line, true);
    DGConnectTo begin = WholeShape(from);
    DGConnectTo end = WholeShape(to);
    line->ConnectToCPoint(begin, true);
    line->ConnectToCPoint(end, false);
  }
  static DGConnectTo WholeShape(DGItem& item) {
    DGConnectTo end;
    end.m_nShapeID = item.GetID();
    end.m_nPart = DGConnectTo::kPartWholeShape;
    end.m_pt = item.GetCenterPt();
    return end;
  }

  void Clear() {
    for (DGItem* item : Items())
      if (item != &shape) page->DeleteObject(item);
  }

  DGRect& shape;
};

TEST_F(FlowPlacementTest, TheNearestShapeInTheArrowsDirectionIsJoined) {
  struct Case {
    const char* name;
    int direction;
    std::vector<RectF> others;
    int joined;  // position in others, -1 for none
  };
  const Case cases[] = {
      {"one to the right", kRight, {{250, 110, 40, 40}}, 0},
      {"the better aligned of two", kRight, {{220, 150, 40, 40}, {250, 110, 40, 40}}, 1},
      {"beyond the reach", kRight, {{420, 110, 40, 40}}, -1},
      {"on the other side", kRight, {{20, 110, 40, 40}}, -1},
      {"one below", kDown, {{110, 250, 60, 40}}, 0},
      {"one above", kUp, {{110, 10, 60, 40}}, 0},
      {"one to the left", kLeft, {{10, 100, 40, 40}}, 0},
      {"no direction of an arrow", 3, {{250, 110, 40, 40}}, -1},
  };
  for (const Case& c : cases) {
    std::vector<DGItem*> others;
    for (const RectF& r : c.others) others.push_back(&Box(r.X, r.Y, r.Width, r.Height));
    DGItem* expected = c.joined < 0 ? nullptr : others[static_cast<size_t>(c.joined)];
    EXPECT_EQ(DGLayout::flowConNearShape(&shape, c.direction), expected) << c.name;
    Clear();
  }
}

TEST_F(FlowPlacementTest, ANewShapeGoesBesideTheShapeClearOfTheOthers) {
  struct Case {
    const char* name;
    int direction;
    std::vector<RectF> others;
    PointF pin;
  };
  const Case cases[] = {
      {"right, free", kRight, {}, {280, 130}},
      {"left, free", kLeft, {}, {0, 130}},
      {"below, free", kDown, {}, {140, 250}},
      {"above, free", kUp, {}, {140, 10}},
      {"right, one shape far below", kRight, {{250, 300, 40, 40}}, {280, 130}},
      {"right, one shape in the way", kRight, {{250, 90, 40, 40}}, {280, 180}},
      {"right, between two shapes with no room", kRight, {{250, 60, 40, 50}, {250, 140, 40, 60}}, {280, 250}},
      {"below, one shape in the way", kDown, {{150, 230, 40, 40}}, {90, 250}},
  };
  for (const Case& c : cases) {
    for (const RectF& r : c.others) Box(r.X, r.Y, r.Width, r.Height);
    DGRect& placed = Box(600, 500, 80, 60);
    PointF pin;
    EXPECT_TRUE(DGLayout::flowBestConPos(&shape, &placed, pin, c.direction)) << c.name;
    EXPECT_TRUE(PointNear(pin, c.pin, 1e-3)) << c.name;
    Clear();
  }
}

TEST_F(FlowPlacementTest, NoPlaceWithoutItemsOrADirection) {
  DGRect& placed = Box(600, 500, 80, 60);
  PointF pin(-1, -1);
  EXPECT_FALSE(DGLayout::flowBestConPos(&shape, nullptr, pin, kRight));
  EXPECT_FALSE(DGLayout::flowBestConPos(nullptr, &placed, pin, kRight));
  EXPECT_FALSE(DGLayout::flowBestConPos(&shape, &placed, pin, 18));
  EXPECT_TRUE(PointNear(pin, {-1, -1}));
}

TEST_F(FlowPlacementTest, TheArrowsPassOverShapesThatTakeNoPartAndShapesAlreadyJoined) {
  // Each candidate lies where the arrow to the right would join it.
  const struct {
    const char* name;
    std::function<void(DGItem&)> exclude;
  } cases[] = {
      {"hidden", [](DGItem& c) { c.GetMiscSheet().HideShape.SetResultBool(true); }},
      {"kept out by its flags", [](DGItem& c) { c.GetMiscSheet().AddMiscFlag(0x1000); }},
      {"locked against connectors", [](DGItem& c) { c.SetLockFlag(c.GetLockFlag() | 0x10000); }},
      {"glued to the shape", [this](DGItem& c) { Join(shape, c); }},
      // Connectors both ways between the two shapes.
      {"glued in a loop",
       [this](DGItem& c) {
         Join(shape, c);
         Join(c, shape);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGRect& near = Box(250, 110, 40, 40);
    c.exclude(near);
    EXPECT_EQ(DGLayout::flowConNearShape(&shape, kRight), nullptr);
    // The next shape beyond it is joined instead.
    DGRect& beyond = Box(320, 110, 40, 40);
    EXPECT_EQ(DGLayout::flowConNearShape(&shape, kRight), &beyond);
    Clear();
  }
}

TEST_F(FlowPlacementTest, OverlappingShapesAndTheShapeItselfAreNeverJoined) {
  // Its near edge lies inside the shape, not in the box beyond it.
  Box(150, 110, 80, 40);
  EXPECT_EQ(DGLayout::flowConNearShape(&shape, kRight), nullptr);
  Clear();
  // A copy exactly over the shape.
  Box(100, 100, 80, 60);
  for (const int direction : {kUp, kDown, kLeft, kRight})
    EXPECT_EQ(DGLayout::flowConNearShape(&shape, direction), nullptr) << direction;
}

TEST_F(FlowPlacementTest, AShapeInTheWayMovesTheNewOneToTheNearerSideOrIntoAGapThatFits) {
  // To the right the new shape's box wants y 100 to 160; the shapes in the
  // way stand in its column, each given by its top and bottom.
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> spans;
    float pinY;
  };
  const Case cases[] = {
      {"starts more than 20 below", {{181, 220}}, 130},
      {"starts 10 below, so goes above", {{170, 210}}, 120},
      {"equally near both sides goes after", {{110, 150}}, 200},
      {"centred in a gap that just fits", {{20, 95}, {175, 260}}, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [top, bottom] : c.spans) Box(250, top, 40, bottom - top);
    DGRect& placed = Box(600, 500, 80, 60);
    PointF pin;
    EXPECT_TRUE(DGLayout::flowBestConPos(&shape, &placed, pin, kRight));
    EXPECT_TRUE(PointNear(pin, {280, c.pinY}, 1e-3)) << pin.X << ", " << pin.Y;
    Clear();
  }
}

}  // namespace
