// Shapes that sit inside another one, dragged with the pointer: a door
// let go near a wall docks into it, a shape let go on a mind-map topic
// joins its row, each as one undo step that brings back what the page
// saved; let go away from every target they move as any shape does.
#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/tests/SelectToolTestSupport.h"

using Gdiplus::PointF;

namespace {

class DockingDragTest : public select_tool::SelectToolTest {
 protected:
  DGRect& Kind(DGRect& shape, int kind) {
    shape.GetMiscSheet().SetShapeType(kind);
    return shape;
  }
  // A wall from x 100 to 300 whose centre line lies at y + 5.
  DGRect& Wall(float y = 100) {
    DGRect& wall = Kind(Shape(100, y, 200, 10), 35);
    UserCellMadeIfMissing(wall, "hpWT").SetResultDouble(10);
    return wall;
  }
  // A door whose pin stands at (515, y + 15).
  DGRect& Door(float y = 400) {
    DGRect& door = Kind(Shape(500, y, 30, 30), ShapeKinds::kWallOpening);
    UserCellMadeIfMissing(door, "hpWT").SetResultDouble(0);
    UserCellMadeIfMissing(door, "hpAng").SetResultDouble(0);
    return door;
  }
  static int WallOf(DGItem& door) {
    return DGVurIzu::GetIDFromString(door.GetUserSheet().GetByName("hpWT", true)->Value.GetFormulaU8());
  }
};

TEST_F(DockingDragTest, ADoorLetGoNearAWallDocksIntoItInOneStep) {
  // Each case in its own row: the wall's centre line 100 below the last.
  const struct {
    const char* name;
    float offCentre;
  } cases[] = {{"onto the centre line", 0}, {"15 beside it", 15}, {"15 above it", -15}};
  float row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGRect& wall = Wall(100 + row);
    DGRect& door = Door(400 + row);
    const unsigned long id = door.GetID();
    EXPECT_TRUE(RoundTrip(c.name, [&] { Drag(PointF(515, 415 + row), PointF(160, 105 + row + c.offCentre)); }));
    Manager().Redo(1);
    DGItem* docked = Item(id);
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(WallOf(*docked), static_cast<int>(wall.GetID()));
    // On the wall's centre line at the place it was let go.
    EXPECT_TRUE(PointNear(docked->GetDGParentPin().ResultPointF(), {160, 105 + row}, 0.5));
    EXPECT_EQ(pointer.tools.GetDockData().target, nullptr);
    row += 100;
  }
}

TEST_F(DockingDragTest, ADoorLetGoAwayFromEveryWallMovesFreely) {
  Wall();
  DGRect& door = Door();
  EXPECT_TRUE(RoundTrip("away from the wall", [&] { Drag(PointF(515, 415), PointF(160, 200)); }));
  Manager().Redo(1);
  DGItem* moved = Item(door.GetID());
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(WallOf(*moved), 0);
  EXPECT_TRUE(PointNear(moved->GetGlobalPin(), {160, 200}, 0.5));
}

TEST_F(DockingDragTest, AShapeLetGoOnATopicJoinsItsRowInOneStep) {
  DGRect& topic = Kind(Shape(100, 300, 200, 60), ShapeKinds::kCentralTopic);
  DGRect& shape = Kind(Shape(500, 500, 20, 20), ShapeKinds::kShapeInTopic);
  const unsigned long id = shape.GetID();
  EXPECT_TRUE(RoundTrip("into a topic", [&] { Drag(PointF(510, 510), PointF(150, 330)); }));
  Manager().Redo(1);
  DGItem* joined = Item(id);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->GetParent(), Item(topic.GetID()));
}

}  // namespace
