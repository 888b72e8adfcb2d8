// Where the floating arrows of a flowchart shape connect: the shape that
// already lies in the arrow's direction, or a free place beside the shape
// for a new one, clear of the shapes in the way.
#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
