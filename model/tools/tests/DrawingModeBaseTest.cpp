// What the drawing-mode tools share: intelligent points, the segment under
// a point, splitting a segment and removing a vertex.
#include <cmath>
#include <iterator>

#include "model/document/settings/Config.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/tools/DGDMVertexTool.h"
#include "model/tools/tests/DrawingModeTestSupport.h"

using Gdiplus::PointF;

namespace drawing_mode {
namespace {

// The snap flags live in the global configuration, which outlasts a test. They are saved when the
// fixture is built and put back when it goes, so a test may switch them off without affecting the
// next.
class DrawingModeBaseTest : public DrawingModePage {
 protected:
  ~DrawingModeBaseTest() override { GetGlobalConfig().SnapFlags = savedSnapFlags; }
  // The page's own pick distance for smart points; probes are scaled by it so that they stay just
  // inside or on the limit whatever its value.
  float Tolerance() const { return page->GetPickDist(ePickSmartPoint); }

  unsigned savedSnapFlags = GetGlobalConfig().SnapFlags;
};

TEST_F(DrawingModeBaseTest, PointsLineUpWithTheAnchorsTheyComeNear) {
  struct Case {
    const char* name;
    std::vector<PointF> anchors;
    PointF point;  // offsets from the first anchor in tolerances
    PointF expected;
    int state;
  };
  // In the crossing case the point is half a tolerance beside the first anchor's vertical line,
  // and at y 139.5 it is half a unit from the second anchor's horizontal line at 140, so it snaps
  // to x 100 and y 140. On a diagonal the point drops square onto the line: (25, 25.5) goes to the
  // mean, 25.25, on both axes. Page y grows downwards, so the rising diagonal has negative y
  // offsets.
  const Case cases[] = {
      {"just inside the vertical line", {{100, 100}}, {0.95f, 25}, {0, 25}, DGDMBaseTool::kMatchVertical},
      {"on the edge of it", {{100, 100}}, {1.0f, 25}, {1.0f, 25}, DGDMBaseTool::kMatchNone},
      {"the horizontal line", {{100, 100}}, {25, -0.5f}, {25, 0}, DGDMBaseTool::kMatchHorizontal},
      {"the anchor itself", {{100, 100}}, {0.5f, -0.5f}, {0, 0}, DGDMBaseTool::kMatchPoint},
      {"a vertical and another's horizontal line",
       {{100, 100}, {160, 140}},
       {0.5f, 39.5f},
       {0, 40},
       DGDMBaseTool::kMatchCrossing},
      {"the falling diagonal", {{100, 100}}, {25, 25.5f}, {25.25f, 25.25f}, DGDMBaseTool::kMatchFalling},
      {"the rising diagonal", {{100, 100}}, {25, -25.5f}, {25.25f, -25.25f}, DGDMBaseTool::kMatchRising},
  };
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  const float t = Tolerance();
  for (const Case& c : cases) {
    // The tool is left and entered again so that each case is judged against its own anchors
    // alone.
    tool.LostActive();
    ASSERT_TRUE(tool.SetActive() || tool.IsToolActive());
    for (PointF anchor : c.anchors) tool.AddIntelliAnchor(anchor);
    const PointF base = c.anchors.front();
    // Offsets along a line are page units, across it tolerances.
    const auto at = [&](PointF offset) {
      // Values up to 1 are tolerances and larger ones page units, so an offset along a line must
      // be larger than 1. Exactly 1.0 becomes one full tolerance, which no longer snaps, while
      // 0.95 does.
      const auto scaled = [t](float v) { return std::fabs(v) <= 1.0f ? v * t : v; };
      return PointF(base.X + scaled(offset.X), base.Y + scaled(offset.Y));
    };
    const PointF snapped = tool.IntelliPointJudge(at(c.point));
    EXPECT_TRUE(PointNear(snapped, at(c.expected), 1e-3)) << c.name << ": " << snapped.X << ", " << snapped.Y;
    EXPECT_EQ(tool.GetSnapState(), c.state) << c.name;
  }
}

TEST_F(DrawingModeBaseTest, WithIntelligentPointsOffEveryPointPassesUnchanged) {
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  ClosedSquare();
  // Bit 0x2 switches intelligent points on; the fixture's destructor restores it.
  GetGlobalConfig().SnapFlags &= ~0x2u;
  tool.AddIntelliAnchor({300, 300});
  // The second point lies half a unit beside the anchor's vertical line and the third almost on
  // the anchor itself, so both would be candidates for a snap with the bit set.
  for (PointF p : {PointF(100.5f, 100.5f), PointF(300.5f, 420), PointF(300.2f, 300.2f)}) {
    EXPECT_TRUE(PointNear(tool.IntelliPointJudge(p), p));
    EXPECT_EQ(tool.GetSnapState(), DGDMBaseTool::kMatchNone);
  }
  // The anchors must not be left marked as matched either, though one was added by hand.
  for (const auto& anchor : tool.GetIntelliAnchors()) EXPECT_EQ(anchor.match, DGDMBaseTool::kMatchNone);
}

TEST_F(DrawingModeBaseTest, APointNearAVertexSnapsOntoItAndBecomesAnAnchor) {
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  ClosedSquare();
  const PointF snapped = tool.IntelliPointJudge(PointF(200 + Tolerance() / 2, 100));
  EXPECT_TRUE(PointNear(snapped, {200, 100}));
  EXPECT_EQ(tool.GetSnapState(), DGDMBaseTool::kMatchPoint);
  // Nothing was added by hand yet, so this anchor comes from the snap itself.
  ASSERT_EQ(tool.GetIntelliAnchors().size(), 1u);
  // An anchor within 1 of another stands for it.
  tool.AddIntelliAnchor({200.9f, 100.9f});
  // The anchor at 200.9, 100.9 is 0.9 away on each axis and is dropped; this one is a full 1 away
  // in x and is kept, which makes two.
  tool.AddIntelliAnchor({201.0f, 100});
  EXPECT_EQ(tool.GetIntelliAnchors().size(), 2u);
}

TEST_F(DrawingModeBaseTest, AClosedRectangleShowsFourVertices) {
  DGShape& square = ClosedSquare();
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  tool.SelectObject(&square);
  int shown = 0;
  // Hidden handles are left out of the count, as a path that closes on its start can hold more
  // joints than corners.
  for (const auto& joint : tool.GetJointPts()) shown += joint->handle->IsCptStyle(DGCtrlPoint::kHidden) ? 0 : 1;
  EXPECT_EQ(shown, 4);
}

TEST_F(DrawingModeBaseTest, SplittingAddsAVertexOnlyWhereThePointLiesOnTheSegment) {
  // The top is the curve's middle: x is (100 + 3 * 130 + 3 * 170 + 200) / 8 = 150 and y is (100 +
  // 3 * 60 + 3 * 60 + 100) / 8 = 70. A point nearest to the segment's end is refused, since a
  // vertex already stands there.
  struct Case {
    const char* name;
    PointF at;
    bool splits;
  };
  // A curve from (100, 100) to (200, 100) whose top is (150, 70).
  const Case curveCases[] = {{"on the curve", {150, 70}, true},
                             {"four units off", {150, 74.5f}, false},
                             {"nearest to its end", {200, 100}, false}};
  for (const Case& c : curveCases) {
    DGShape& shape = Shape(
        [](DGPathSegList& s) {
          s.MoveTo({100, 100}, true);
          s.CurveTo({130, 60}, {170, 60}, {200, 100}, true);
        },
        false);
    auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
    tool.SelectObject(&shape);
    DGPathSeg* curve = shape.GetGeomsList().front()->GetTail();
    EXPECT_EQ(tool.SplitPathSegAt(curve, c.at), c.splits) << c.name;
    // The opening move counts as a segment, so a path with one curve has 2 and a split one 3.
    ASSERT_EQ(shape.GetGeomsList().front()->GetCount(), c.splits ? 3 : 2) << c.name;
    // The new vertex may be a little off the asked point, under 6 for both axes together. Its
    // joint is collinear, which keeps the curve smooth there, and the second half still ends where
    // the curve did.
    if (c.splits) {
      const PointF added = shape.GetGeomsList().front()->GetAt(1)->GetEndPt(true);
      EXPECT_LT(std::fabs(added.X - c.at.X) + std::fabs(added.Y - c.at.Y), 6) << c.name;
      EXPECT_EQ(shape.GetGeomsList().front()->GetAt(1)->GetJointType(), eJointCollinear);
      EXPECT_TRUE(PointNear(shape.GetGeomsList().front()->GetTail()->GetEndPt(true), {200, 100}, 1e-3));
    }
  }
  // At x 150 this line is at y 320, so the asked point lies about 9 units off it and still splits
  // it, unlike the curve at 4.5.
  DGShape& line = Polyline({{100, 300}, {200, 340}});
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  tool.SelectObject(&line);
  ASSERT_TRUE(tool.SplitPathSegAt(line.GetGeomsList().front()->GetTail(), PointF(150, 330)));
  const PointF foot = line.GetGeomsList().front()->GetAt(1)->GetEndPt(true);
  // The expression is 0 for points on the line. The asked point (150, 330) would give 3000 - 2000
  // = 1000, so the vertex must have been moved onto the line.
  EXPECT_NEAR((foot.Y - 300) * 100 - (foot.X - 100) * 40, 0, 1) << "the new vertex lies on the line";
  // This form takes a share of the segment instead of a point. It splits the tail once more,
  // taking the path from 3 segments to 4.
  EXPECT_TRUE(tool.SplitPathSegAt(line.GetGeomsList().front()->GetTail(), 0.5f));
  EXPECT_EQ(line.GetGeomsList().front()->GetCount(), 4);
}

// Both forms refuse, even for a point on the arc's top, and the path keeps its move and its arc.
TEST_F(DrawingModeBaseTest, AnArcIsNotSplit) {
  DGShape& shape = Shape(
      [](DGPathSegList& s) {
        s.MoveTo({100, 100}, true);
        s.ArcTo({200, 100}, {150, 80}, {150, 100}, true);
      },
      false);
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  tool.SelectObject(&shape);
  DGPathSeg* arc = shape.GetGeomsList().front()->GetTail();
  EXPECT_FALSE(tool.SplitPathSegAt(arc, PointF(150, 80)));
  EXPECT_FALSE(tool.SplitPathSegAt(arc, 0.5f));
  EXPECT_EQ(shape.GetGeomsList().front()->GetCount(), 2);
}

// Taking out an inner vertex leaves one segment between its neighbours: a line from two lines, a
// curve as soon as one of the two was a curve. Without the first vertex the path opens with a move
// to the second, (150, 60); without the last it ends at the one before.
TEST_F(DrawingModeBaseTest, RemovingAVertexJoinsItsSegments) {
  struct Case {
    const char* name;
    std::function<void(DGPathSegList&)> draw;
    // Counted from 0, where 0 is the point the path's opening move sets.
    int vertex;
    std::vector<DGPathSegType> kinds;
    std::vector<PointF> ends;
  };
  const Case cases[] = {
      {"between two lines",
       [](DGPathSegList& s) {
         s.MoveTo({100, 100}, true);
         s.LineTo({150, 60}, true);
         s.LineTo({200, 100}, true);
       },
       1,
       {ePathSegMoveTo, ePathSegLineTo},
       {{100, 100}, {200, 100}}},
      {"between a line and a curve whose incoming lever is pulled out",
       [](DGPathSegList& s) {
         s.MoveTo({100, 100}, true);
         s.LineTo({150, 60}, true);
         s.CurveTo({150, 60}, {190, 60}, {200, 100}, true);
       },
       1,
       {ePathSegMoveTo, ePathSegCurveTo},
       {{100, 100}, {200, 100}}},
      {"the first of an open path",
       [](DGPathSegList& s) {
         s.MoveTo({100, 100}, true);
         s.LineTo({150, 60}, true);
         s.LineTo({200, 100}, true);
       },
       0,
       {ePathSegMoveTo, ePathSegLineTo},
       {{150, 60}, {200, 100}}},
      {"the last of an open path",
       [](DGPathSegList& s) {
         s.MoveTo({100, 100}, true);
         s.LineTo({150, 60}, true);
         s.LineTo({200, 100}, true);
       },
       2,
       {ePathSegMoveTo, ePathSegLineTo},
       {{100, 100}, {150, 60}}},
  };
  for (const Case& c : cases) {
    DGShape& shape = Shape(c.draw, false);
    auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
    tool.SelectObject(&shape);
    // The vertices are those of the tool's selected shape, so the shape has to be selected before
    // one is asked for by index.
    tool.RemoveJointPt(tool.GetJptByIndex(c.vertex));
    EXPECT_EQ(Kinds(shape), c.kinds) << c.name;
    EXPECT_TRUE(SameVertices(Vertices(shape), c.ends)) << c.name;
  }
}

// One vertex fewer would leave no segment, so the tool lets go of the shape and its two vertices
// stay as they were.
TEST_F(DrawingModeBaseTest, WithTwoVerticesLeftTheShapeIsOnlyDeselected) {
  DGShape& shape = Polyline({{100, 100}, {200, 100}});
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  tool.SelectObject(&shape);
  tool.RemoveJointPt(tool.GetJptByIndex(1));
  EXPECT_EQ(tool.GetActiveObj(), nullptr);
  EXPECT_TRUE(SameVertices(Vertices(shape), {{100, 100}, {200, 100}}));
}

}  // namespace
}  // namespace drawing_mode
