// The pen: clicks and drags building a path, closing it on its first point
// and finishing it, each made shape one undo step.
#include "model/tools/DGDMPenTool.h"
#include "model/tools/tests/DrawingModeTestSupport.h"

using Gdiplus::PointF;

namespace drawing_mode {
namespace {

class PenToolTest : public DrawingModePage {
 protected:
  // The pointer moves to the point, then clicks there.
  static void ClickAt(DGTool& tool, PointF at) {
    // The pointer comes in from 6 to the left and 4 above, so the tool sees a move that ends on
    // the point before the press, as it would from a real mouse.
    tool.MouseMove(PointF(at.X - 6, at.Y - 4), 0);
    tool.MouseMove(at, 0);
    Click(tool, at);
  }
  // The pointer moves to the point, presses, drags to `to` and lets go.
  static void DragAt(DGTool& tool, PointF at, PointF to) {
    tool.MouseMove(PointF(at.X - 6, at.Y - 4), 0);
    tool.MouseMove(at, 0);
    tool.LButtonDown(at, kButton);
    // A stop halfway makes the drag two moves with the button down; the last one lands on the end
    // point, where the button is let go.
    tool.MouseMove(PointF((at.X + to.X) / 2, (at.Y + to.Y) / 2), kButton);
    tool.MouseMove(to, kButton);
    tool.LButtonUp(to, 0);
  }
  // The newest item as a shape, or null on an empty page. Tests check for null before they read
  // its geometry.
  DGShape* Made() const { return Items().empty() ? nullptr : Items().back()->ObjToShape(); }
};

TEST_F(PenToolTest, ClicksMakeStraightSegmentsAndARightClickFinishes) {
  auto& pen = Activate<DGDMPenTool>(eToolDMPen);
  EXPECT_TRUE(RoundTrip("pen path", [&] {
    ClickAt(pen, {100, 100});
    ClickAt(pen, {200, 120});
    ClickAt(pen, {260, 220});
    // The right click falls on the last vertex and adds none: three clicks give one MoveTo and two
    // LineTo segments.
    pen.RButtonUp({260, 220}, 0);
  }));
  Manager().Redo(1);
  ASSERT_NE(Made(), nullptr);
  EXPECT_EQ(Kinds(*Made()), (std::vector<DGPathSegType>{ePathSegMoveTo, ePathSegLineTo, ePathSegLineTo}));
  EXPECT_TRUE(SameVertices(Vertices(*Made()), {{100, 100}, {200, 120}, {260, 220}}));
  EXPECT_FALSE(Made()->GetGeomsList().front()->IsGeometryClosed());
  EXPECT_EQ(pen.GetOperateState(), kOperateReady);
}

TEST_F(PenToolTest, AClickNearTheFirstPointClosesATriangle) {
  auto& pen = Activate<DGDMPenTool>(eToolDMPen);
  // The last click is off by 0.8 of the snap distance across and 0.4 up, about 0.89 of it in a
  // straight line, so it still counts as the first point. The closing vertex is then exactly (100,
  // 100), not the point clicked.
  const float near = page->GetPickDist(ePickVertexSnap) * 0.8f;
  EXPECT_TRUE(RoundTrip("pen triangle", [&] {
    ClickAt(pen, {100, 100});
    ClickAt(pen, {200, 100});
    ClickAt(pen, {150, 200});
    ClickAt(pen, {100 + near, 100 - near / 2});
  }));
  Manager().Redo(1);
  ASSERT_NE(Made(), nullptr);
  DGPathSegList& section = *Made()->GetGeomsList().front();
  EXPECT_TRUE(section.IsGeometryClosed());
  EXPECT_FALSE(section.IsGeometryNoFill());
  EXPECT_TRUE(SameVertices(Vertices(*Made()), {{100, 100}, {200, 100}, {150, 200}, {100, 100}}, 1e-3f));
  EXPECT_EQ(pen.GetOperateState(), kOperateReady);
  EXPECT_TRUE(pen.GetRecords().empty());
}

TEST_F(PenToolTest, ADragPullsLeversOutOfTheVertexJustPlaced) {
  auto& pen = Activate<DGDMPenTool>(eToolDMPen);
  ClickAt(pen, {100, 200});
  // The vertex stays at (200, 100) where the button went down, and the drag places the lever at
  // (240, 100). The lever on the other side mirrors it: 2 * 200 - 240 = 160.
  DragAt(pen, {200, 100}, {240, 100});
  ClickAt(pen, {300, 200});
  pen.RButtonUp({300, 200}, 0);
  ASSERT_NE(Made(), nullptr);
  DGPathSegList& section = *Made()->GetGeomsList().front();
  // One dragged vertex makes curves of the segments on both sides of it. At the ends that were
  // merely clicked, the control points coincide with the vertices.
  ASSERT_EQ(Kinds(*Made()), (std::vector<DGPathSegType>{ePathSegMoveTo, ePathSegCurveTo, ePathSegCurveTo}));
  const DGPathSegCurveTo& into = *section.GetAt(1)->ToCurveTo();
  const DGPathSegCurveTo& out = *section.GetAt(2)->ToCurveTo();
  EXPECT_TRUE(PointNear(into.GetFirstCtrlPt(true), {100, 200}, 1e-2));
  EXPECT_TRUE(PointNear(into.GetSecondCtrlPt(true), {160, 100}, 1e-2)) << "mirrors the dragged lever";
  EXPECT_TRUE(PointNear(out.GetFirstCtrlPt(true), {240, 100}, 1e-2)) << "the dragged lever";
  EXPECT_TRUE(PointNear(out.GetSecondCtrlPt(true), {300, 200}, 1e-2));
  EXPECT_EQ(into.GetJointType(), eJointCollinear);
}

TEST_F(PenToolTest, APathOfOnePointMakesNothing) {
  auto& pen = Activate<DGDMPenTool>(eToolDMPen);
  ClickAt(pen, {100, 100});
  // Finishing with a single point has no segment to make, yet the pen must return to its ready
  // state for the next path.
  pen.RButtonUp({100, 100}, 0);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(pen.GetOperateState(), kOperateReady);
  // Switching tools drops an unfinished path.
  ClickAt(pen, {100, 100});
  ClickAt(pen, {200, 100});
  view.tools.SetActiveTool(eToolSelect);
  EXPECT_TRUE(pen.GetRecords().empty());
  EXPECT_TRUE(Items().empty());
}

TEST_F(PenToolTest, ADoubleClickOnTheFirstPointFinishesAClosedShape) {
  auto& pen = Activate<DGDMPenTool>(eToolDMPen);
  ClickAt(pen, {100, 100});
  ClickAt(pen, {200, 100});
  ClickAt(pen, {200, 200});
  // The first click of the double click on the first point closes it.
  ClickAt(pen, {101, 101});
  // The path is already closed when the double click arrives, so it must neither start a second
  // path nor leave a second item.
  pen.LButtonDblClk({101, 101}, 0);
  pen.LButtonUp({101, 101}, 0);
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_TRUE(Made()->GetGeomsList().front()->IsGeometryClosed());
}

TEST_F(PenToolTest, APathStartedOnTheLastVertexExtendsTheShape) {
  DGShape& path = Polyline({{100, 100}, {200, 100}});
  view.tools.SetActiveTool(eToolSelect);
  view.tools.GetActiveTool()->SelectObject(&path);
  auto& pen = Activate<DGDMPenTool>(eToolDMPen);
  EXPECT_TRUE(RoundTrip("pen extension", [&] {
    // This click lands on the shape's last vertex and picks up the path there. It adds no vertex
    // of its own, so two old points and one new one make three, in the same single item.
    ClickAt(pen, {200, 100});
    ClickAt(pen, {250, 180});
    pen.RButtonUp({250, 180}, 0);
  }));
  Manager().Redo(1);
  EXPECT_EQ(Items().size(), 1u);
  EXPECT_TRUE(SameVertices(Vertices(*Item(path.GetID())->ObjToShape()), {{100, 100}, {200, 100}, {250, 180}}));
}

}  // namespace
}  // namespace drawing_mode
