// The vertices of a geometry and the levers of its curves, as the
// drawing-mode vertex tools see them.
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/tests/ToolHandleTestSupport.h"

using Gdiplus::PointF;

namespace tool_handles {
namespace {

// Builds shapes of one section and checks the vertex records and curve levers that the tool makes
// for them. The order matters: SelectObject chooses the shape, SpawnJointPts creates a record with
// a handle for each vertex, and SelectCpt on a vertex handle brings up its levers. Both lists
// belong to the current selection and are emptied when it changes.
class JointPointTest : public ToolPage {
 protected:
  // A shape of one geometry section drawn by the calls on its section.
  template <typename Draw>
  DGShape& Shape(Draw draw, bool closed) {
    auto* shape = new DGShape;
    layer->AppendChild(shape, true);
    auto* section = new DGPathSegList(shape);
    draw(*section);
    // The section is drawn and its closed state set before the shape takes it, so InitData and the
    // BSP placement work on finished geometry.
    section->SetGeometryClosed(closed);
    shape->AddPathSegList(section);
    shape->InitData(false);
    layer->PlaceShapeIntoBSP(shape);
    return *shape;
  }
  // The last LineTo returns to the starting point, so the four corners give five vertices.
  DGShape& ClosedSquare() {
    return Shape(
        [](DGPathSegList& s) {
          s.MoveTo({100, 100}, true);
          s.LineTo({200, 100}, true);
          s.LineTo({200, 200}, true);
          s.LineTo({100, 200}, true);
          s.LineTo({100, 100}, true);
        },
        true);
  }
  DGShape& OpenCurve() {
    return Shape(
        [](DGPathSegList& s) {
          s.MoveTo({100, 100}, true);
          s.CurveTo({120, 50}, {180, 50}, {200, 100}, true);
        },
        false);
  }
};

// Vertices 0 and 4 coincide. The last is hidden and out of hit tests, so a press there finds the
// first, which therefore has to know both neighbours: the closing segment at the tail and the
// head.
TEST_F(JointPointTest, ClosedSectionsLastVertexHidesAndItsFirstTakesTheClosingSegment) {
  DGShape& square = ClosedSquare();
  tool.SelectObject(&square);
  tool.SpawnJointPts();
  DGPathSegList& section = *square.GetGeomsList().front();
  ASSERT_EQ(tool.GetJointPts().size(), 5u);
  const DGTool::DGJointPt& first = *tool.GetJptByIndex(0);
  const DGTool::DGJointPt& last = *tool.GetJptByIndex(4);
  EXPECT_TRUE(last.handle->IsCptStyle(DGCtrlPoint::kHidden));
  EXPECT_TRUE(last.handle->IsCptStyle(DGCtrlPoint::kNoHit));
  EXPECT_EQ(first.segment, section.GetTail());
  EXPECT_EQ(first.secondSeg, section.GetHead());
  EXPECT_EQ(first.prevSeg, last.prevSeg);
  EXPECT_TRUE(PointNear(tool.GetJptByIndex(2)->handle->GetPos(), {200, 200}));
  // Indices outside 0 to 4 give null, and a null record gives index -1, so callers can pass on a
  // failed lookup.
  EXPECT_EQ(tool.GetJptByIndex(-1), nullptr);
  EXPECT_EQ(tool.GetJptByIndex(5), nullptr);
  EXPECT_EQ(tool.GetJptIndex(tool.GetJptByIndex(3)), 3);
  EXPECT_EQ(tool.GetJptIndex(nullptr), -1);
  // A copied record has a handle of its own in the same place and state.
  const DGTool::DGJointPt copy(last);
  EXPECT_NE(copy.handle.get(), last.handle.get());
  EXPECT_EQ(copy.handle->GetCptStyle(), last.handle->GetCptStyle());
  EXPECT_TRUE(PointNear(copy.handle->GetPos(), last.handle->GetPos()));
  // The handle is duplicated but the segment pointer is shared, so a copy still refers to the live
  // geometry.
  EXPECT_EQ(copy.segment, last.segment);
}

// The point {200, 200} is both the bottom right box corner, index 4, and the third vertex, index
// 2. Both are reported, the box corner first.
TEST_F(JointPointTest, VertexHandlesComeLastInPickOrder) {
  DGShape& square = ClosedSquare();
  tool.SelectObject(&square);
  tool.SpawnJointPts();
  std::vector<DGSHitCtrlPoint> hits;
  ASSERT_TRUE(tool.GetCtrlPointsAt(PointF(200, 200), hits));
  EXPECT_EQ(hits.front().hit, DGTool::kHitBoxFirst + 4);
  EXPECT_EQ(hits.back().hit, DGTool::kHitJointFirst + 2);
}

// Each end of the curve has one lever: the start the first control point, kind 3, and the end the
// second, kind 4. Selecting the other vertex replaces the lever instead of adding one, so the list
// stays at one.
TEST_F(JointPointTest, SelectingAVertexShowsItsLeversAndSelectingItAgainDropsThem) {
  DGShape& curve = OpenCurve();
  tool.SelectObject(&curve);
  tool.SpawnJointPts();
  ASSERT_EQ(tool.GetJointPts().size(), 2u);
  DGTool::DGJointPt& start = *tool.GetJptByIndex(0);
  DGTool::DGJointPt& end = *tool.GetJptByIndex(1);
  tool.SelectCpt(start.handle.get());
  ASSERT_EQ(tool.GetShapePts().size(), 1u);
  EXPECT_EQ(tool.GetSptByIndex(0)->kind, 3);
  EXPECT_TRUE(PointNear(tool.GetSptByIndex(0)->handle->GetPos(), {120, 50}));
  // The links work both ways: from a lever to its vertex and from the vertex back to the lever.
  EXPECT_EQ(tool.GetRelativeJointPt(tool.GetSptByIndex(0)), &start);
  EXPECT_EQ(tool.GetRelativeShapePt(&start, true), tool.GetSptByIndex(0));
  tool.SelectCpt(end.handle.get());
  ASSERT_EQ(tool.GetShapePts().size(), 1u);
  EXPECT_EQ(tool.GetSptByIndex(0)->kind, 4);
  EXPECT_TRUE(PointNear(tool.GetSptByIndex(0)->handle->GetPos(), {180, 50}));
  tool.SelectCpt(end.handle.get());
  EXPECT_EQ(tool.GetSelectedCpt(), nullptr);
  EXPECT_TRUE(tool.GetShapePts().empty());
}

TEST_F(JointPointTest, ChangingTheSelectionDropsVerticesAndLevers) {
  DGShape& curve = OpenCurve();
  tool.SelectObject(&curve);
  tool.SpawnJointPts();
  // Selecting the vertex first fills the lever list, so the checks below cover levers that really
  // existed.
  tool.SelectCpt(tool.GetJptByIndex(0)->handle.get());
  tool.SelectObject(nullptr);
  EXPECT_TRUE(tool.GetJointPts().empty());
  EXPECT_TRUE(tool.GetShapePts().empty());
  EXPECT_EQ(tool.GetSelectedCpt(), nullptr);
}

}  // namespace
}  // namespace tool_handles
