// The section's curve, arc and infinite-line drawing commands: the segments
// they append, relative points, the smooth commands' mirrored control points
// and the control point offered for a new curve at a joint.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;

namespace {

// Points stored as size-relative formulas keep six significant digits.
constexpr float kTolerance = 1e-3f;

// The page points that define a segment: its end, then its kind's own.
std::vector<PointF> DefiningPoints(DGPathSeg& segment) {
  std::vector<PointF> points{segment.GetEndPt(true)};
  if (auto* curve = segment.ToCurveTo()) {
    points.push_back(curve->GetFirstCtrlPt(true));
    points.push_back(curve->GetSecondCtrlPt(true));
  }
  if (auto* line = segment.ToInfiniteLine()) points.push_back(line->GetStartPt(true));
  if (auto* arc = segment.ToEllipticalArcTo()) {
    points.push_back(arc->GetCtrlPt(true));
    points.push_back(arc->GetCenterPt(true));
  }
  return points;
}

struct CommandCase {
  const char* name;
  // Issues the command with every point offset by origin.
  std::function<void(DGPathSegList&, PointF origin, bool absolute)> command;
  DGPathSegType type;
  std::vector<PointF> points;  // as DefiningPoints lists them
  float axisRotation = 0;      // arcs only
  float radiusRatio = 0;
};

const CommandCase kCommands[] = {
    {"InfiniteLine",
     [](DGPathSegList& s, PointF o, bool abs) { s.InfiniteLine(o + PointF(10, 0), o + PointF(10, 20), abs); },
     ePathSegInfiniteLine,
     {{110, 120}, {110, 100}}},
    // A circle whatever the axis: its centre is plain, and the numbers must
    // come through without the origin.
    {"ArcToByAngle",
     [](DGPathSegList& s, PointF o, bool abs) { s.ArcTo(o + PointF(20, 0), o + PointF(10, -5), 90, 1, abs); },
     ePathSegEllipticalArcTo,
     {{120, 100}, {110, 95}, {110, 107.5f}},
     90,
     1},
    {"ArcToByCentre",
     [](DGPathSegList& s, PointF o, bool abs) {
       s.ArcTo(o + PointF(20, 0), o + PointF(10, -10), o + PointF(10, 0), abs);
     },
     ePathSegEllipticalArcTo,
     {{120, 100}, {110, 90}, {110, 100}},
     0,
     1},
    {"CurveTo",
     [](DGPathSegList& s, PointF o, bool abs) {
       s.CurveTo(o + PointF(0, 10), o + PointF(10, 10), o + PointF(10, 0), abs);
     },
     ePathSegCurveTo,
     {{110, 100}, {100, 110}, {110, 110}}},
    {"QuadraticCurveTo",
     [](DGPathSegList& s, PointF o, bool abs) { s.QuadraticCurveTo(o + PointF(3, 3), o + PointF(6, 0), abs); },
     ePathSegCurveTo,
     {{106, 100}, {102, 102}, {104, 102}}},
    // After a move-to there is no curve to mirror: the current point serves.
    {"SmoothCurveTo",
     [](DGPathSegList& s, PointF o, bool abs) { s.SmoothCurveTo(o + PointF(5, 5), o + PointF(10, 0), abs); },
     ePathSegCurveTo,
     {{110, 100}, {100, 100}, {105, 105}}},
    {"SmoothQuadraticCurveTo",
     [](DGPathSegList& s, PointF o, bool abs) { s.SmoothQuadraticCurveTo(o + PointF(9, 0), abs); },
     ePathSegCurveTo,
     {{109, 100}, {100, 100}, {103, 100}}},
};

TEST(SectionCommands, AbsoluteAndRelativeCommandsAppendTheSameSegment) {
  const PointF current(100, 100);
  for (const CommandCase& c : kCommands) {
    for (bool absolute : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (absolute ? " absolute" : " relative"));
      DGPathSegList section(nullptr);
      section.MoveTo(current, true);
      c.command(section, absolute ? current : PointF(), absolute);
      ASSERT_EQ(section.GetCount(), 2);
      DGPathSeg* segment = section.GetTail();
      EXPECT_EQ(segment->GetType(), c.type);
      EXPECT_EQ(segment->GetParentList(), &section);
      EXPECT_EQ(segment->GetJointType(), eJointCorner);
      const std::vector<PointF> points = DefiningPoints(*segment);
      ASSERT_EQ(points.size(), c.points.size());
      for (size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(PointNear(points[i], c.points[i])) << "point";
      if (auto* arc = segment->ToEllipticalArcTo()) {
        EXPECT_NEAR(arc->GetAxisRotation(), c.axisRotation, kTolerance);
        EXPECT_NEAR(arc->GetRadiusRatio(), c.radiusRatio, kTolerance);
      }
    }
  }
}

struct CurveCase {
  const char* name;
  // Builds the section; its last segment is the curve under test.
  std::function<void(DGPathSegList&)> build;
  PointF control1, control2, end;
};

const CurveCase kCurves[] = {
    {"QuadraticBecomesCubic",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.QuadraticCurveTo({3, 3}, {6, 0}, true);
     },
     {2, 2},
     {4, 2},
     {6, 0}},
    // The quadratic control point (3, 3) is recovered from the cubic and
    // mirrored through (6, 0) to (9, -3).
    {"SmoothQuadraticAfterQuadratic",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.QuadraticCurveTo({3, 3}, {6, 0}, true);
       s.SmoothQuadraticCurveTo({12, 0}, true);
     },
     {8, -2},
     {10, -2},
     {12, 0}},
    // A chain: (9, -3) mirrored through (12, 0) is (15, 3).
    {"SmoothQuadraticChainRelative",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.QuadraticCurveTo({3, 3}, {6, 0}, true);
       s.SmoothQuadraticCurveTo({12, 0}, true);
       s.SmoothQuadraticCurveTo({6, 0}, false);
     },
     {14, 2},
     {16, 2},
     {18, 0}},
    {"SmoothCubicAfterCubic",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.CurveTo({0, 10}, {10, 10}, {10, 0}, true);
       s.SmoothCurveTo({20, -10}, {20, 0}, true);
     },
     {10, -10},
     {20, -10},
     {20, 0}},
    {"SmoothCubicAfterQuadratic",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.QuadraticCurveTo({3, 3}, {6, 0}, true);
       s.SmoothCurveTo({2, -2}, {6, 0}, false);
     },
     {9, -3},
     {8, -2},
     {12, 0}},
    {"SmoothQuadraticAfterCubic",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.CurveTo({0, 10}, {10, 10}, {10, 0}, true);
       s.SmoothQuadraticCurveTo({20, 0}, true);
     },
     {10, -20.f / 3},
     {40.f / 3, -20.f / 3},
     {20, 0}},
    // A cubic command after a quadratic one makes the next mirror cubic.
    {"CubicAfterQuadraticResetsTheMirror",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.QuadraticCurveTo({3, 3}, {6, 0}, true);
       s.CurveTo({7, 1}, {8, 1}, {9, 0}, true);
       s.SmoothCurveTo({11, -1}, {12, 0}, true);
     },
     {10, -1},
     {11, -1},
     {12, 0}},
    {"SmoothCubicAfterLine",
     [](DGPathSegList& s) {
       s.MoveTo({0, 0}, true);
       s.LineTo({10, 0}, true);
       s.SmoothCurveTo({15, 5}, {20, 0}, true);
     },
     {10, 0},
     {15, 5},
     {20, 0}},
    {"SmoothCubicOnEmptySection",
     [](DGPathSegList& s) {
       s.SmoothCurveTo({5, 5}, {10, 0}, false);
     },
     {0, 0},
     {5, 5},
     {10, 0}},
    {"SmoothQuadraticOnEmptySection",
     [](DGPathSegList& s) {
       s.SmoothQuadraticCurveTo({6, 0}, false);
     },
     {0, 0},
     {2, 0},
     {6, 0}},
    {"RelativeCurveOnEmptySection",
     [](DGPathSegList& s) {
       s.CurveTo({1, 2}, {3, 4}, {5, 6}, false);
     },
     {1, 2},
     {3, 4},
     {5, 6}},
};

TEST(SectionCommands, CurvesTakeTheirControlPoints) {
  for (const CurveCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    DGPathSegList section(nullptr);
    c.build(section);
    DGPathSegCurveTo* curve = section.GetTail() ? section.GetTail()->ToCurveTo() : nullptr;
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(PointNear(curve->GetFirstCtrlPt(true), c.control1)) << "first control point";
    EXPECT_TRUE(PointNear(curve->GetSecondCtrlPt(true), c.control2)) << "second control point";
    EXPECT_TRUE(PointNear(curve->GetEndPt(true), c.end)) << "end point";
  }
}

TEST(SectionCommands, CopiesMirrorTheWayTheOriginalWould) {
  DGPathSegList section(nullptr);
  section.MoveTo({0, 0}, true);
  section.CurveTo({0, 10}, {10, 10}, {10, 0}, true);
  DGPathSegList copy(section);
  copy.SmoothCurveTo({20, -10}, {20, 0}, true);
  // Taken for a quadratic, the last curve would give (10, -15).
  EXPECT_TRUE(PointNear(copy.GetTail()->ToCurveTo()->GetFirstCtrlPt(true), PointF(10, -10))) << "mirrored";
}

// The current point is a page point, so the mirrored control point must be
// one too, even when the shape's local frame is elsewhere on the page.
TEST(SectionCommands, SmoothCurvesMirrorInPageCoordinatesOnAMovedShape) {
  auto shape = ShapeTest::MakeShape(120, 80);
  shape->GetDGParentPin().SetResultPointF({160, 140});  // box now spans (100, 100) to (220, 180)
  shape->UpdateTransform();
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{110, 110}});
  section->QuadraticCurveTo({20, 10}, {30, 0}, false);  // control point (130, 120), end (140, 110)
  section->SmoothCurveTo({160, 100}, {170, 110}, true);
  DGPathSegCurveTo* curve = section->GetTail()->ToCurveTo();
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(PointNear(curve->GetFirstCtrlPt(true), PointF(150, 100))) << "first control point";
  // Stored relative to the shape's size like every drawn point.
  EXPECT_EQ(curve->GetDGFirstCtrlPt().X.GetFormulaU8(), "Width*0.416667");
  EXPECT_EQ(curve->GetDGFirstCtrlPt().X.GetMaster(), shape.get());
  section->SmoothQuadraticCurveTo({200, 110}, true);
  // The quadratic control point (180, 120) mirrors the cubic's (160, 100)
  // through (170, 110).
  EXPECT_TRUE(PointNear(section->GetTail()->ToCurveTo()->GetFirstCtrlPt(true), PointF(530.f / 3, 350.f / 3)))
      << "quadratic";
}

// Exposes the joint query that the curve-drawing tools use.
class JointSection : public DGPathSegList {
 public:
  using DGPathSegList::DGPathSegList;
  using DGPathSegList::GetCurveCtrlPt;
};

struct JointCase {
  const char* name;
  DGPathSegJointType joint;  // of the curve
  int segment;               // index of the segment asked about
  bool atStart;
  PointF expected;
  bool chord;  // expected result: true when the chord rule answered
};

// Section: move-to (0, 0), line-to (10, 0), curve-to through (15, 5) and
// (20, 10) to (30, 10), line-to (30, 20), move-to (40, 40), line-to (50, 40).
const JointCase kJoints[] = {
    {"CornerCurveGivesTheChordRule", eJointCorner, 3, true, {30, 13.2f}, true},
    {"SmoothCurveMirrorsItsSecondControl", eJointSmooth, 3, true, {40, 10}, false},
    {"CollinearCurveKeepsTheDirection", eJointCollinear, 3, true, {33.2f, 10}, false},
    {"SmoothCurveMirrorsItsFirstControl", eJointSmooth, 1, false, {5, -5}, false},
    {"CollinearTowardsTheFirstControl", eJointCollinear, 1, false, {10 - 2.2627417f, -2.2627417f}, false},
    {"UnknownJointGivesNothing", static_cast<DGPathSegJointType>(7), 3, true, {0, 0}, false},
    {"LineAfterLineGivesTheChordRule", eJointSmooth, 1, true, {3.2f, 0}, true},
    // A move-to asked about stands for the segment before it; the move-to
    // after it is skipped on the way to the next neighbour.
    {"MoveToStandsForItsPredecessor", eJointSmooth, 4, false, {30, 16.8f}, true},
    {"MoveToFirstGivesNothing", eJointSmooth, 0, true, {0, 0}, true},
};

TEST(SectionCommands, JointControlPointsFollowTheNeighbouringCurve) {
  for (const JointCase& c : kJoints) {
    SCOPED_TRACE(c.name);
    JointSection section(nullptr);
    section.MoveTo({0, 0}, true);
    section.LineTo({10, 0}, true);
    section.CurveTo({15, 5}, {20, 10}, {30, 10}, true);
    section.LineTo({30, 20}, true);
    section.MoveTo({40, 40}, true);
    section.LineTo({50, 40}, true);
    section.GetAt(2)->SetJointType(c.joint);
    PointF out(-1, -1);
    EXPECT_EQ(section.GetCurveCtrlPt(section.GetAt(c.segment), out, c.atStart), c.chord);
    EXPECT_TRUE(PointNear(out, c.expected)) << "control point";
  }
}

TEST(SectionCommands, JointControlPointsWithoutDirectionOrSegment) {
  JointSection section(nullptr);
  PointF out(-1, -1);
  EXPECT_TRUE(section.GetCurveCtrlPt(nullptr, out, true));
  EXPECT_EQ(out, PointF(0, 0));
  // A collinear curve whose control point sits on the joint leaves no
  // direction to follow: the new control point stays on the joint.
  section.MoveTo({0, 0}, true);
  section.CurveTo({5, 5}, {10, 0}, {10, 0}, true);
  section.LineTo({10, 10}, true);
  section.GetAt(1)->SetJointType(eJointCollinear);
  EXPECT_FALSE(section.GetCurveCtrlPt(section.GetAt(2), out, true));
  EXPECT_EQ(out, PointF(10, 0));
  // A move-to before the segment is passed over on the way to the curve;
  // the joint itself is the move-to's point.
  JointSection moved(nullptr);
  moved.MoveTo({0, 0}, true);
  moved.CurveTo({5, 5}, {10, 5}, {10, 0}, true);
  moved.MoveTo({20, 20}, true);
  moved.LineTo({30, 20}, true);
  moved.GetAt(1)->SetJointType(eJointSmooth);
  EXPECT_FALSE(moved.GetCurveCtrlPt(moved.GetAt(3), out, true));
  EXPECT_EQ(out, PointF(30, 35));
}

}  // namespace
