// Where a flowchart shape's arrows sit around it at each zoom, while it is
// selected, and where they point once it is turned.
#include <cmath>
#include <vector>

#include "model/tools/DGFloatDirectors.h"
#include "model/tools/tests/ToolHandleTestSupport.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace tool_handles {
namespace {

// Checks the rectangles, kinds and distances that AppendFlowchartArrows gives for one 80 by 60
// box, calling it directly with no pointer tool between. Each test builds a new list through
// ArrowsAt, varying the zoom, the screen's scale, the selection or the box's angle. The arrows
// come in the order of the box's own top, right, bottom and left sides, and the tests index them
// by that order.
class FloatDirectorsTest : public ToolPage {
 protected:
  // A shape from (100, 100) of 80 by 60.
  FloatDirectorsTest() : shape(Box(100, 100, 80, 60)) {}

  // The pointer is fixed at the page's origin, so each arrow's distance is measured from (0, 0).
  std::vector<FloatButton> ArrowsAt(FloatUnits units) {
    std::vector<FloatButton> buttons;
    AppendFlowchartArrows(shape, PointF(0, 0), units, buttons);
    return buttons;
  }

  DGRect& shape;
};

TEST_F(FloatDirectorsTest, ArrowsSitOutsideTheMiddleOfEachSide) {
  struct Case {
    const char* name;
    FloatUnits units;
    bool selected;
    RectF top, right, bottom, left;
  };
  // The box's centre is (140, 130). At 100 % the top arrow is at 140 - 8 = 132 and 100 - 5 - 16 =
  // 79. At zoom 2 the gap and the size halve on the page: 140 - 4 = 136 and 100 - 2.5 - 8 = 89.5,
  // while the stored size stays 16. The 150 % screen changes the stored size to 24 but no
  // position. Selection shifts the top arrow alone, by 11.
  const Case cases[] = {
      {"at 100 %", {1, 1}, false, {132, 79, 16, 16}, {185, 122, 16, 16}, {132, 165, 16, 16}, {79, 122, 16, 16}},
      {"at 200 %",
       {2, 1},
       false,
       {136, 89.5f, 16, 16},
       {182.5f, 126, 16, 16},
       {136, 162.5f, 16, 16},
       {89.5f, 126, 16, 16}},
      {"on a 150 % screen",
       {1, 1.5f},
       false,
       {132, 79, 24, 24},
       {185, 122, 24, 24},
       {132, 165, 24, 24},
       {79, 122, 24, 24}},
      {"selected", {1, 1}, true, {143, 79, 16, 16}, {185, 122, 16, 16}, {132, 165, 16, 16}, {79, 122, 16, 16}},
  };
  for (const Case& c : cases) {
    if (c.selected) shape.AddSelFlag(DGItem::kSelSelected, false);
    const std::vector<FloatButton> arrows = ArrowsAt(c.units);
    // Cleared as soon as the arrows are built, so the flag does not reach another case.
    shape.RemoveSelFlag(DGItem::kSelSelected, false);
    ASSERT_EQ(arrows.size(), 4u) << c.name;
    const RectF expected[] = {c.top, c.right, c.bottom, c.left};
    const int kinds[] = {eFloatArrowUp, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(arrows[i].rect.X, expected[i].X, 1e-3) << c.name << " arrow " << i;
      EXPECT_NEAR(arrows[i].rect.Y, expected[i].Y, 1e-3) << c.name << " arrow " << i;
      EXPECT_EQ(arrows[i].rect.Width, expected[i].Width) << c.name << " arrow " << i;
      EXPECT_EQ(arrows[i].rect.Height, expected[i].Height) << c.name << " arrow " << i;
      EXPECT_EQ(arrows[i].kind, kinds[i]) << c.name << " arrow " << i;
      EXPECT_EQ(arrows[i].item, &shape) << c.name;
      EXPECT_EQ(arrows[i].margin, 0) << c.name;
    }
  }
}

// The distance runs to an arrow's middle: the top one is at (132 + 8, 79 + 8) = (140, 87), the
// left one at (79 + 8, 122 + 8) = (87, 130).
TEST_F(FloatDirectorsTest, EachArrowRecordsThePointersDistance) {
  const std::vector<FloatButton> arrows = ArrowsAt({1, 1});
  EXPECT_NEAR(arrows[0].distance, std::hypot(140.0f, 87.0f), 1e-3);
  EXPECT_NEAR(arrows[3].distance, std::hypot(87.0f, 130.0f), 1e-3);
}

// The order still follows the box's own sides, but the kind follows the direction a side faces.
// After 90 degrees the top side faces right, so the first arrow is a right arrow.
TEST_F(FloatDirectorsTest, ATurnedShapesArrowsPointWhereItsSidesFace) {
  shape.GetDGAngle().SetResultFloat(90);
  const std::vector<FloatButton> arrows = ArrowsAt({1, 1});
  ASSERT_EQ(arrows.size(), 4u);
  EXPECT_EQ(arrows[0].kind, eFloatArrowRight);
  EXPECT_EQ(arrows[1].kind, eFloatArrowDown);
  EXPECT_EQ(arrows[2].kind, eFloatArrowLeft);
  EXPECT_EQ(arrows[3].kind, eFloatArrowUp);
}

}  // namespace
}  // namespace tool_handles
