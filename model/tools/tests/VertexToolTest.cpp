// The vertex, add-vertex, reduce-vertex and interpolate tools: which
// vertices a gesture selects, how drags move vertices and levers, and that
// each edit is one undo step restoring what the page saves.
#include <chrono>
#include <cmath>

#include "model/tools/DGDMAddVertexTool.h"
#include "model/tools/DGDMInterpolateTool.h"
#include "model/tools/DGDMReduceVertexTool.h"
#include "model/tools/DGDMVertexTool.h"
#include "model/tools/tests/DrawingModeTestSupport.h"

using Gdiplus::PointF;

namespace drawing_mode {
namespace {

class VertexToolTest : public DrawingModePage {
 protected:
  // Goes through the select tool because the vertex tools take over the shape selected there. The
  // result is typed as the vertex tool for each of the four kinds, which lets the tests share
  // Selected().
  DGDMVertexTool& VertexToolOn(DGShape& shape, DGTool_Type type = eToolDMVertex) {
    view.tools.SetActiveTool(eToolSelect);
    view.tools.GetActiveTool()->SelectObject(&shape);
    return Activate<DGDMVertexTool>(type);
  }
  // Indices count from 0 at the starting point and keep the order in which the tool lists its
  // selected joints, so the expected lists depend on that order.
  static std::vector<int> Selected(const DGDMVertexTool& tool) {
    std::vector<int> indices;
    for (auto* joint : tool.GetSelectedJoints()) indices.push_back(tool.GetJptIndex(joint));
    return indices;
  }
  // An open path of a curve into (200, 100) and one out of it, the vertex
  // with its rule.
  DGShape& TwoCurves(DGPathSegJointType rule) {
    return Shape(
        [rule](DGPathSegList& s) {
          s.MoveTo({100, 200}, true);
          s.CurveTo({100, 150}, {160, 100}, {200, 100}, true);
          s.CurveTo({240, 100}, {300, 150}, {300, 200}, true);
          // The rule of a vertex is kept on the segment that ends there, so segment 1 holds the
          // rule for (200, 100).
          s.GetAt(1)->SetJointType(rule);
        },
        false);
  }
};

TEST_F(VertexToolTest, ClicksSelectAndDeselectVertices) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square);
  struct Step {
    PointF at;
    unsigned keys;
    std::vector<int> selected;
  };
  // The steps run in turn on one tool, and each starts from the selection the one before left.
  // Changing their order changes the expected lists.
  const Step steps[] = {
      {{200, 100}, 0, {1}},                   // a click selects the vertex alone
      {{200, 200}, 0, {2}},                   // another click moves the selection
      {{100, 200}, kToolKeyControl, {2, 3}},  // Ctrl adds
      {{200, 200}, kToolKeyShift, {3}},       // Shift removes
      {{100, 200}, 0, {}},                    // the only selected one is deselected
  };
  for (const Step& s : steps) {
    Click(tool, s.at, s.keys);
    EXPECT_EQ(Selected(tool), s.selected) << s.at.X << ", " << s.at.Y;
    EXPECT_EQ(tool.GetOperateState(), kOperateReady);
  }
}

TEST_F(VertexToolTest, ARubberBandSelectsTheVerticesStrictlyInsideIt) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square);
  // The press at (150, 50) is outside the square, so it starts a band instead of moving the shape.
  // The band covers x from 150 to 250 and y from 50 to 150, which holds just vertex 1 at (200,
  // 100).
  Drag(tool, {{150, 50}, {170, 60}, {250, 150}});
  EXPECT_EQ(Selected(tool), std::vector<int>{1});
  Drag(tool, {{150, 50}, {170, 60}, {250, 200}});  // (200, 200) lies on the border
  EXPECT_EQ(Selected(tool), std::vector<int>{1});
  // A band begun on the empty page must not make the tool let go of its shape.
  EXPECT_EQ(tool.GetActiveObj(), &square);
}

TEST_F(VertexToolTest, AClickOnTheOutlineSelectsTheVerticesOfThatSegment) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square);
  // The point is halfway along the side from vertex 2 at (200, 200) to vertex 3 at (100, 200),
  // away from both.
  Click(tool, {150, 200});
  EXPECT_EQ(Selected(tool), (std::vector<int>{2, 3}));
  // The closing point shares its place with the start and is reported as index 0, not 4.
  Click(tool, {100, 150});  // the closing segment ends at the first vertex
  EXPECT_EQ(Selected(tool), (std::vector<int>{0, 3}));
}

TEST_F(VertexToolTest, DraggingOneOfTheSelectedVerticesMovesThemAllAsOneStep) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square);
  Click(tool, {200, 100});
  Click(tool, {200, 200}, kToolKeyControl);
  // The pressed vertex goes from (200, 100) to (230, 110), and the same offset of (30, 10) takes
  // the other selected one from (200, 200) to (230, 210). The point in between must not add to the
  // offset.
  EXPECT_TRUE(RoundTrip("vertex drag", [&] { Drag(tool, {{200, 100}, {210, 105}, {230, 110}}); }));
  Manager().Redo(1);
  DGShape& after = *Item(square.GetID())->ObjToShape();
  EXPECT_TRUE(SameVertices(Vertices(after), {{100, 100}, {230, 110}, {230, 210}, {100, 200}, {100, 100}}));
}

TEST_F(VertexToolTest, ALeverDragFollowsTheRuleOfItsVertex) {
  // The dragged lever ends (-30, -20) from the vertex. A corner leaves the other lever alone; a
  // smooth vertex mirrors it in direction and length, giving (230, 120); a collinear one turns it
  // but keeps its length of 40, giving about (233.3, 122.2).
  struct Case {
    DGPathSegJointType rule;
    PointF opposite;  // where the other lever of the vertex ends
  };
  // The first curve's second lever (160, 100) is dragged to (170, 80); the
  // other lever lies at (240, 100), 40 from the vertex.
  const Case cases[] = {
      {eJointCorner, {240, 100}},
      {eJointSmooth, {230, 120}},
      {eJointCollinear, {200 + 40 * 30 / std::hypot(30.f, 20.f), 100 + 40 * 20 / std::hypot(30.f, 20.f)}}};
  for (const Case& c : cases) {
    // Shapes of the earlier cases stay on the page in the same place, so the tool has to edit the
    // shape it was given.
    DGShape& shape = TwoCurves(c.rule);
    auto& tool = VertexToolOn(shape);
    Click(tool, {200, 100});
    EXPECT_TRUE(RoundTrip("lever drag", [&] { Drag(tool, {{160, 100}, {165, 90}, {170, 80}}); })) << c.rule;
    Manager().Redo(1);
    DGPathSegList& section = *Item(shape.GetID())->ObjToShape()->GetGeomsList().front();
    // The two levers of the vertex belong to different segments: the second control point of the
    // curve coming in and the first of the curve going out.
    EXPECT_TRUE(PointNear(section.GetAt(1)->ToCurveTo()->GetSecondCtrlPt(true), {170, 80}, 1e-2)) << c.rule;
    EXPECT_TRUE(PointNear(section.GetAt(2)->ToCurveTo()->GetFirstCtrlPt(true), c.opposite, 1e-2)) << c.rule;
    view.tools.SetActiveTool(eToolSelect);
  }
}

TEST_F(VertexToolTest, MovingTheWholeShapeIsOneStepEvenWhenItEndsWhereItBegan) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square);
  // (150, 150) is inside the square and away from its vertices and sides, so the drag moves the
  // whole shape by (30, 20), taking its pin from (150, 150) to (180, 170).
  EXPECT_TRUE(RoundTrip("shape move", [&] { Drag(tool, {{150, 150}, {160, 150}, {180, 170}}); }));
  Manager().Redo(1);
  EXPECT_TRUE(PointNear(Item(square.GetID())->GetGlobalPin(), {180, 170}, 1e-2));
  // The depth is read before the tool is set up again, so the count below also shows that
  // selecting the shape records no step.
  const int depth = Manager().GetUndoDepth();
  DGItem& moved = *Item(square.GetID());
  auto& again = VertexToolOn(*moved.ObjToShape());
  // The pointer goes 20 away each way and returns, so the pin ends unchanged, yet the gesture
  // still counts as a step.
  Drag(again, {{180, 170}, {200, 190}, {180, 170}});
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
  EXPECT_TRUE(PointNear(moved.GetGlobalPin(), {180, 170}, 1e-2));
}

TEST_F(VertexToolTest, TheSelectionPassesAmongTheVertexTools) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square);
  Click(tool, {200, 200});
  // The tools are activated directly, not through VertexToolOn(), whose detour by the select tool
  // would break the handover from one vertex tool to the next.
  for (DGTool_Type type : {eToolDMInterpolate, eToolDMAddVertex, eToolDMVertex}) {
    auto& next = Activate<DGDMVertexTool>(type);
    EXPECT_EQ(next.GetActiveObj(), &square);
    EXPECT_EQ(Selected(next), std::vector<int>{2}) << type;
  }
}

TEST_F(VertexToolTest, AnAddedVertexIsOneStepAndAMissAddsNone) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square, eToolDMAddVertex);
  const int depth = Manager().GetUndoDepth();
  // The middle of the square is on no side, so nothing is added. The count stays at 5: four
  // corners and the closing point.
  Click(tool, {150, 150});
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_EQ(Vertices(square).size(), 5u);
  // This point halves the first side, so the new vertex must go in between indices 0 and 1, not at
  // the end of the path.
  EXPECT_TRUE(RoundTrip("add vertex", [&] { Click(tool, {150, 100}); }));
  Manager().Redo(1);
  DGShape& after = *Item(square.GetID())->ObjToShape();
  EXPECT_TRUE(SameVertices(Vertices(after), {{100, 100}, {150, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}));
}

TEST_F(VertexToolTest, ARemovedVertexIsOneStepAndTheLastButOneDeletesTheShape) {
  DGShape& square = ClosedSquare();
  auto& tool = VertexToolOn(square, eToolDMReduceVertex);
  // Taking out one of four corners leaves a closed triangle, whose closing point still returns to
  // (100, 100).
  EXPECT_TRUE(RoundTrip("remove vertex", [&] { Click(tool, {200, 100}); }));
  Manager().Redo(1);
  EXPECT_TRUE(
      SameVertices(Vertices(*Item(square.GetID())->ObjToShape()), {{100, 100}, {200, 200}, {100, 200}, {100, 100}}));

  DGShape& line = Polyline({{100, 300}, {200, 300}});
  // The ID is kept because the line is deleted below: with one of its two vertices gone, no
  // segment is left to draw.
  const unsigned long id = line.GetID();
  auto& reducer = VertexToolOn(line, eToolDMReduceVertex);
  EXPECT_TRUE(RoundTrip("delete by vertex", [&] { Click(reducer, {200, 300}); }));
  Manager().Redo(1);
  EXPECT_EQ(Item(id), nullptr);
}

TEST_F(VertexToolTest, AnInterpolateClickTurnsCurvesWithCollapsedFarLeversIntoLines) {
  DGShape& shape = Shape(
      [](DGPathSegList& s) {
        s.MoveTo({100, 200}, true);
        // The first lever of this curve already lies on its start, and the second lever of the
        // next curve on its end. Once the click collapses the two levers at (200, 100), neither
        // curve has a lever left to bend it, and both become lines.
        s.CurveTo({100, 200}, {160, 100}, {200, 100}, true);
        s.CurveTo({240, 100}, {300, 200}, {300, 200}, true);
        s.LineTo({400, 200}, true);
        s.CurveTo({400, 150}, {420, 120}, {450, 100}, true);
      },
      false);
  auto& tool = VertexToolOn(shape, eToolDMInterpolate);
  EXPECT_TRUE(RoundTrip("corner", [&] { Click(tool, {200, 100}); }));
  Manager().Redo(1);
  DGShape& after = *Item(shape.GetID())->ObjToShape();
  EXPECT_EQ(Kinds(after), (std::vector<DGPathSegType>{ePathSegMoveTo, ePathSegLineTo, ePathSegLineTo, ePathSegLineTo,
                                                      ePathSegCurveTo}));
  auto& again = VertexToolOn(after, eToolDMInterpolate);
  // The curve's far lever at (420, 120) is still away from its end at (450, 100), so the segment
  // stays a curve although its near lever collapses.
  Click(again, {400, 200});  // between a line and a curve: the curve's lever at it collapses
  DGPathSegList& section = *after.GetGeomsList().front();
  EXPECT_EQ(section.GetAt(3)->GetType(), ePathSegLineTo);
  ASSERT_EQ(section.GetAt(4)->GetType(), ePathSegCurveTo);
  EXPECT_TRUE(PointNear(section.GetAt(4)->ToCurveTo()->GetFirstCtrlPt(true), {400, 200}, 1e-2));
}

TEST_F(VertexToolTest, DraggingOutOfAVertexMakesItSmoothAndBackOntoItACorner) {
  DGShape& shape = Polyline({{100, 200}, {200, 100}, {300, 200}});
  auto& tool = VertexToolOn(shape, eToolDMInterpolate);
  // The lever pulled out to (240, 100) belongs to the segment going out, and its mirror image at
  // (160, 100) to the one coming in, so both lines must become curves.
  EXPECT_TRUE(RoundTrip("smooth", [&] { Drag(tool, {{200, 100}, {220, 100}, {240, 100}}); }));
  Manager().Redo(1);
  DGPathSegList& section = *Item(shape.GetID())->ObjToShape()->GetGeomsList().front();
  ASSERT_EQ(Kinds(*Item(shape.GetID())->ObjToShape()),
            (std::vector<DGPathSegType>{ePathSegMoveTo, ePathSegCurveTo, ePathSegCurveTo}));
  EXPECT_TRUE(PointNear(section.GetAt(2)->ToCurveTo()->GetFirstCtrlPt(true), {240, 100}, 1e-2));
  EXPECT_TRUE(PointNear(section.GetAt(1)->ToCurveTo()->GetSecondCtrlPt(true), {160, 100}, 1e-2));
  EXPECT_EQ(section.GetAt(1)->GetJointType(), eJointCollinear);

  DGShape& other = Polyline({{100, 400}, {200, 300}, {300, 400}});
  auto& back = VertexToolOn(other, eToolDMInterpolate);
  // The drag ends 0.2 off the vertex on each axis, which still counts as back on it. The tolerance
  // of 0.01 below shows that the lever is put exactly on the vertex, not left where the pointer
  // was.
  Drag(back, {{200, 300}, {230, 300}, {200.2f, 300.2f}});
  DGPathSegList& corner = *other.GetGeomsList().front();
  EXPECT_EQ(corner.GetAt(1)->GetJointType(), eJointCorner);
  // The segment stays a curve here even with its lever collapsed, unlike after a click.
  EXPECT_TRUE(PointNear(corner.GetAt(2)->ToCurveTo()->GetFirstCtrlPt(true), {200, 300}, 1e-2));
}

// A drag step on a shape of many vertices stays a step: nothing walks
// the vertices once per vertex.
TEST_F(VertexToolTest, AShapeOfAHundredThousandVerticesIsEditedInOneGesture) {
  DGShape& shape = Shape(
      [](DGPathSegList& s) {
        s.MoveTo({0, 0}, true);
        // Integer division puts the points in rows of 1000, and odd ones sit 3 lower. Index 50001
        // gives (10, 503), and neighbours are at least 10 apart, so a press on a vertex is not in
        // doubt between two.
        for (int i = 1; i < 100000; ++i) s.LineTo({(i % 1000) * 10.0f, (i / 1000) * 10.0f + (i % 2) * 3.0f}, true);
      },
      false);
  auto& tool = VertexToolOn(shape);
  // The starting point counts as a joint too: one from the move and 99,999 from the lines.
  ASSERT_EQ(tool.GetJointPts().size(), 100000u);
  const PointF vertex = tool.GetJptByIndex(50001)->handle->GetPos();
  Drag(tool, {vertex, {vertex.X + 3, vertex.Y + 2}, {vertex.X + 5, vertex.Y + 4}});
  EXPECT_TRUE(
      PointNear(shape.GetGeomsList().front()->GetAt(50001)->GetEndPt(true), {vertex.X + 5, vertex.Y + 4}, 0.05f));
}

TEST_F(VertexToolTest, AShapeWithoutGeometryGivesTheToolsNothingToDo) {
  auto* empty = page->CreateObject("Shape", true)->ObjToItem()->ObjToShape();
  page->GetActiveLayer()->AppendChild(empty, true);
  // The shape gets a box but no path, so the gestures below have a place to land yet find no
  // vertices or segments.
  empty->InitData({100, 100, 50, 50}, false, false);
  for (DGTool_Type type : {eToolDMVertex, eToolDMAddVertex, eToolDMReduceVertex, eToolDMInterpolate}) {
    auto& tool = VertexToolOn(*empty, type);
    const int depth = Manager().GetUndoDepth();
    Drag(tool, {{120, 120}, {130, 130}, {140, 140}});
    Click(tool, {100, 100});
    EXPECT_EQ(tool.GetOperateState(), kOperateReady) << type;
    // The drag and the click together may record one step at most; a tool that records nothing
    // passes as well.
    EXPECT_LE(Manager().GetUndoDepth(), depth + 1) << type;
  }
}

}  // namespace
}  // namespace drawing_mode
