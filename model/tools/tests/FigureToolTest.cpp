// The drawing mode's figure tool: the eight figures dragged out and made
// by a double click from the stored sizes, Shift, the smallest drag, and
// each figure one undo step.
#include <cmath>

#include "model/document/settings/Config.h"
#include "model/tools/DGDMShapesTool.h"
#include "model/tools/tests/DrawingModeTestSupport.h"

using Gdiplus::PointF;

namespace drawing_mode {
namespace {

// Drags and double-clicks figures onto a page and compares the resulting vertices with positions
// worked out by hand. A test picks a figure with Figure, makes one gesture or more, and reads the
// newest item back through Made and Extent. The global settings are shared state: double clicks
// take their sizes from them and some drags write to them, so a setting has to be in place before
// the gesture that relies on it. The fixture puts the former settings back after each test.
class FigureToolTest : public DrawingModePage {
 protected:
  ~FigureToolTest() override { GetGlobalConfig() = saved; }

  DGDMShapesTool& Figure(DGTool_Sub_Type figure) {
    auto& tool = Activate<DGDMShapesTool>(eToolDMShapes);
    tool.SetToolSubType(figure);
    return tool;
  }
  // A drag from the press to the end, through a point between them.
  static void DragOut(DGTool& tool, PointF from, PointF to, unsigned keys = 0) {
    Drag(tool, {from, {(from.X + to.X) / 2, (from.Y + to.Y) / 2}, to}, keys);
  }
  // Null on an empty page. Extent dereferences the result unchecked, so it may only follow a
  // gesture that made a figure.
  DGShape* Made() const { return Items().empty() ? nullptr : Items().back()->ObjToShape(); }
  // The box around the segment ends alone: a curve that bulges past its ends is not measured.
  Gdiplus::RectF Extent() const {
    const std::vector<PointF> points = Vertices(*Made());
    float left = points.front().X, right = left, top = points.front().Y, bottom = top;
    for (PointF p : points) {
      left = std::min(left, p.X);
      right = std::max(right, p.X);
      top = std::min(top, p.Y);
      bottom = std::max(bottom, p.Y);
    }
    return {left, top, right - left, bottom - top};
  }

  // A copy, taken before the test body runs; a reference would follow the changes and leave
  // nothing to restore.
  Config saved = GetGlobalConfig();
};

TEST_F(FigureToolTest, ADragSmallerThanTheSmallestSizeInBothDirectionsMakesNothing) {
  struct Case {
    float across, down;  // in smallest sizes
    bool makes;
  };
  // Reaching the smallest size in one direction is enough: 0.9 x 1.1 makes a figure, and so does
  // 1.5 x 0.2.
  const Case cases[] = {{0.9f, 0.9f, false}, {0.9f, 1.1f, true}, {1.5f, 0.2f, true}};
  auto& tool = Figure(DGDMShapesTool::kFigureRect);
  const float smallest = page->GetPickDist(ePickMinValidSize);
  for (const Case& c : cases) {
    // Figures from earlier cases stay on the page, so each case counts from its own start.
    const size_t before = Items().size();
    DragOut(tool, {100, 100}, {100 + c.across * smallest, 100 + c.down * smallest});
    EXPECT_EQ(Items().size(), before + (c.makes ? 1 : 0)) << c.across << " x " << c.down;
    EXPECT_EQ(tool.GetOperateState(), kOperateReady);
  }
}

TEST_F(FigureToolTest, EveryDraggedFigureIsOneStepThatUndoRestores) {
  // Steps through the sub types by value, so the figures must stay numbered without gaps from the
  // line to the star.
  for (DGTool_Sub_Type figure = DGDMShapesTool::kFigureLine; figure <= DGDMShapesTool::kFigureStar; ++figure) {
    auto& tool = Figure(figure);
    EXPECT_TRUE(RoundTrip("figure", [&] { DragOut(tool, {300, 300}, {380, 350}); })) << figure;
    // Made takes the last item on the page, so the step is redone first and the vertices checked
    // are those of the redone figure.
    Manager().Redo(1);
    ASSERT_NE(Made(), nullptr) << figure;
    for (PointF p : Vertices(*Made())) EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << figure;
  }
}

TEST_F(FigureToolTest, ADoubleClickMakesTheLastDraggedSizeAtThePoint) {
  auto& tool = Figure(DGDMShapesTool::kFigureEllipse);
  DragOut(tool, {100, 100}, {300, 200});
  tool.LButtonDblClk({500, 400}, 0);
  // The click is the centre: 500 - 200 / 2 = 400 and 400 - 100 / 2 = 350, with the dragged 200 x
  // 100 kept.
  EXPECT_TRUE(RectNear(Extent(), {400, 350, 200, 100}, 1e-2));
}

TEST_F(FigureToolTest, ARoundedRectangleKeepsItsCornersWithinItsSides) {
  GetGlobalConfig().RoundRadius = 16;
  auto& tool = Figure(DGDMShapesTool::kFigureRoundRect);
  DragOut(tool, {100, 100}, {200, 120});
  // The box is 20 high, so a corner can take 10 at most; the drag lowers the stored setting too.
  // The outline then starts 10 along the top edge, at 110.
  EXPECT_FLOAT_EQ(GetGlobalConfig().RoundRadius, 10);
  EXPECT_TRUE(PointNear(Vertices(*Made()).front(), {110, 100}, 1e-2));
}

TEST_F(FigureToolTest, ShiftSquaresBoxesAndStraightensLines) {
  auto& box = Figure(DGDMShapesTool::kFigureRect);
  DragOut(box, {100, 300}, {130, 250}, kToolKeyShift);
  // The drag goes 30 right and 50 up. The longer side counts, and the square grows towards the
  // pointer, from y 300 up to 250.
  EXPECT_TRUE(RectNear(Extent(), {100, 250, 50, 50}, 1e-2));
  auto& line = Figure(DGDMShapesTool::kFigureLine);
  DragOut(line, {300, 300}, {330, 250}, kToolKeyShift);
  // With 50 up against 30 across, the line turns vertical and keeps the start's x.
  EXPECT_TRUE(SameVertices(Vertices(*Made()), {{300, 300}, {300, 250}}));
}

TEST_F(FigureToolTest, StarsAndPolygonsFromTheirCentres) {
  auto& star = Figure(DGDMShapesTool::kFigureStar);
  DragOut(star, {200, 200}, {200, 120});
  EXPECT_FLOAT_EQ(GetGlobalConfig().StarOuterRadius, 80);
  EXPECT_FLOAT_EQ(GetGlobalConfig().StarInterRadius, 40);
  // Five tips, five inner corners and the closing return to the start, since Vertices also counts
  // the opening move.
  EXPECT_EQ(Vertices(*Made()).size(), 2u * 5 + 1);

  auto& polygon = Figure(DGDMShapesTool::kFigurePolygon);
  GetGlobalConfig().PolygonEageNum = 6;
  DragOut(polygon, {500, 200}, {560, 200});
  EXPECT_TRUE(PointNear(Vertices(*Made()).front(), {560, 200}, 1e-2)) << "a dragged polygon starts at the release";
  // Set after the 60-unit drag, so the double click has to read its radius from the settings.
  GetGlobalConfig().PolygonRadius = 50;
  polygon.LButtonDblClk({500, 400}, 0);
  // Six sides are 60 degrees apart, so half a step is 30 and the first vertex lies near (525,
  // 356.7).
  const float half = 30 * 3.14159265f / 180;
  EXPECT_TRUE(PointNear(Vertices(*Made()).front(), {500 + 50 * std::sin(half), 400 - 50 * std::cos(half)}, 1e-2))
      << "half a step right of straight above";
}

TEST_F(FigureToolTest, AHelixOfFourQuarterTurnsWithoutDecreaseIsACircle) {
  GetGlobalConfig().HelixSegNum = 4;
  GetGlobalConfig().HelixDecreasePer = 1;
  GetGlobalConfig().HelixRadius = 70;
  auto& helix = Figure(DGDMShapesTool::kFigureHelix);
  helix.LButtonDblClk({300, 300}, 0);
  const std::vector<PointF> ends = Vertices(*Made());
  // The starting point and one end for each of the four quarter turns.
  ASSERT_EQ(ends.size(), 5u);
  for (PointF p : ends) EXPECT_NEAR(std::hypot(p.X - 300, p.Y - 300), 70, 1e-2);
  EXPECT_TRUE(PointNear(ends.back(), ends.front(), 1e-2));
}

TEST_F(FigureToolTest, AClosedArcOfNegativeRateClosesThroughTheOtherCorner) {
  GetGlobalConfig().ArcClosed = true;
  GetGlobalConfig().ArcRate = -0.5f;
  auto& arc = Figure(DGDMShapesTool::kFigureArc);
  DragOut(arc, {100, 100}, {200, 180});
  // The closing corner takes the start's x and the end's y. Only segment ends are compared, so the
  // arc's bulge is not checked here.
  EXPECT_TRUE(SameVertices(Vertices(*Made()), {{100, 100}, {200, 180}, {100, 180}, {100, 100}}));
  EXPECT_TRUE(Made()->GetGeomsList().front()->IsGeometryClosed());
}

TEST_F(FigureToolTest, SettingsOutsideTheirRangesMakeBoundedFigures) {
  GetGlobalConfig().HelixSegNum = 2000000000;
  GetGlobalConfig().StarVertexNum = -4;
  GetGlobalConfig().PolygonRadius = std::nanf("");
  for (DGTool_Sub_Type figure :
       {DGDMShapesTool::kFigureHelix, DGDMShapesTool::kFigureStar, DGDMShapesTool::kFigurePolygon}) {
    auto& tool = Figure(figure);
    // A double click gives no size of its own, so the figure has to come from the settings above.
    tool.LButtonDblClk({300, 300}, 0);
    ASSERT_NE(Made(), nullptr) << figure;
    // As many ends as a star of 100 tips has: 200 corners and the closing one.
    EXPECT_LE(Vertices(*Made()).size(), 2u * 100 + 1) << figure;
    for (PointF p : Vertices(*Made())) EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << figure;
  }
}

}  // namespace
}  // namespace drawing_mode
