#include <string>

#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/testing/GeometryPredicates.h"

namespace {

// A wall 100 long and 10 thick along the page's x axis; its end meets a
// wall standing across it, whose upper edge is the line x = 95 and whose
// lower edge is x = 105.
class WallCornersTest : public FunctionTest {
 protected:
  WallCornersTest() : wall(&page.AddSized(100, 10)), joined(&page.AddSized(100, 10)) {
    AddUserNumber(*wall, "hpDi", 0);
    AddUserNumber(*joined, "hpDi", 0);
    joined->GetMatrix() = Gdiplus::Matrix(0, 1, -1, 0, 95, -50);
    AddUserNumber(*wall, "EP", 0).Value.SetFormulaForce("Shape" + std::to_string(joined->GetID()) + ".Width");
  }
  Gdiplus::PointF Corner(const std::string& arguments) {
    const Evaluation result = Run("SHAPECMD(" + arguments + ")", wall);
    EXPECT_EQ(result.code, 1) << arguments;
    return {static_cast<float>(result.value.x), static_cast<float>(result.value.y)};
  }

  TestItem* wall;
  TestItem* joined;
};

TEST_F(WallCornersTest, CornerWhereTheJoinedWallsEdgeCrosses) {
  EXPECT_TRUE(PointNear(Corner("\"hpWC\",1"), {95, 0}));
  EXPECT_TRUE(PointNear(Corner("\"hpWC\",2"), {105, 0}));
  EXPECT_TRUE(PointNear(Corner("\"hpWD\",1"), {105, -10}));
  EXPECT_TRUE(PointNear(Corner("\"hpWC\""), {100, 0}));
  EXPECT_TRUE(PointNear(Corner("\"hpWC\",7"), {100, 0}));
  EXPECT_TRUE(PointNear(Corner("\"hpWA\",1"), {0, 0}));  // nothing joined at the begin
  EXPECT_TRUE(PointNear(Corner("\"hpWB\",1"), {0, -10}));
}

TEST_F(WallCornersTest, CornerNearTheEndSnapsToIt) {
  joined->GetMatrix() = Gdiplus::Matrix(0, 1, -1, 0, 100.05f, -50);
  const Gdiplus::PointF corner = Corner("\"hpWC\",1");
  EXPECT_EQ(corner.X, 100);
  EXPECT_EQ(corner.Y, 0);
}

TEST_F(WallCornersTest, WithoutAJoinedWallTheCornerIsTheEnd) {
  joined->GetUserSheet().DeleteVariant(0);  // no longer a wall
  EXPECT_TRUE(PointNear(Corner("\"hpWC\",1"), {100, 0}));
  joined->GetMatrix() = Gdiplus::Matrix();  // parallel again, still no wall
  EXPECT_TRUE(PointNear(Corner("\"hpWD\",2"), {100, -10}));
}

}  // namespace
