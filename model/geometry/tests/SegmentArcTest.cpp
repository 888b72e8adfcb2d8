// Circular arcs by bulge and elliptical arcs by radii and angles.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/tests/SegmentKindSupport.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using namespace SegmentKindTest;

namespace {

// A detached section starting at `start`, with the arc appended.
struct ArcSection {
  // The section has no shape, so points stay plain numbers without size formulas. The move-to goes
  // in first to give the arc its start point. The arc is handed to the section and kept here only
  // for access; a copy of this struct would still point at the arc of the original.
  ArcSection(PointF start, float bulge, PointF end) : section(nullptr) {
    section.MoveTo(start, true);
    arc = new DGPathSegArcTo(end, bulge, &section, eJointCorner);
    section.AddTail(arc);
  }
  DGPathSegList section;
  DGPathSegArcTo* arc;
};

}  // namespace

// The bulge is the height of the arc over its chord. With half chord 1 and bulge 1 the radius is
// (1 * 1 + 1 * 1) / (2 * 1) = 1 around (1, 0). Angles grow from x towards y, so going from 180 by
// -180 passes 90 degrees, the point (1, 1).
TEST(ArcTo, BulgeOfOneOverAChordOfTwoIsTheHalfCircleThroughOneOne) {
  ArcSection s({0, 0}, 1, {2, 0});
  float radius, start, sweep;
  s.arc->GetPathData(radius, start, sweep);
  EXPECT_FLOAT_EQ(radius, 1);
  EXPECT_NEAR(start, 180, 1e-4);
  EXPECT_NEAR(sweep, -180, 1e-4);
  EXPECT_TRUE(RectNear(Bounds(Draw(*s.arc)), RectF(0, 0, 2, 1), 0.01f));
}

TEST(ArcTo, NegatingTheBulgeMirrorsTheArcAndFlipsTheSweep) {
  ArcSection s({0, 0}, -1, {2, 0});
  float radius, start, sweep;
  s.arc->GetPathData(radius, start, sweep);
  EXPECT_NEAR(sweep, 180, 1e-4);
  EXPECT_TRUE(RectNear(Bounds(Draw(*s.arc)), RectF(0, -1, 2, 1), 0.01f));
}

// The limit applies to the size of the bulge, whatever its sign. NaN needs its own case because
// every ordered comparison with it is false, so a bare "less than one" check would let it through.
TEST(ArcTo, BulgesBelowOneDrawTheChord) {
  for (float bulge : {0.99f, -0.5f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    ArcSection s({0, 0}, bulge, {4, 0});
    // Starting from -1 shows that GetPathData really writes the zeros and does not just leave the
    // outputs alone.
    float radius = -1, start = -1, sweep = -1;
    s.arc->GetPathData(radius, start, sweep);
    EXPECT_EQ(radius, 0) << bulge;
    EXPECT_EQ(start, 0) << bulge;
    EXPECT_EQ(sweep, 0) << bulge;
    EXPECT_EQ(Points(Draw(*s.arc)), (std::vector<PointF>{{0, 0}, {4, 0}})) << bulge;
  }
}

TEST(ArcTo, BulgeAgainstHalfTheChordChoosesTheLargerOrSmallerArc) {
  const struct {
    float chord, bulge;
    bool larger;
  } cases[] = {{2, 1.5f, true}, {4, 1, false}, {4, -3, true}, {6, -1, false}};
  for (const auto& c : cases) {
    ArcSection s({0, 0}, c.bulge, {c.chord, 0});
    float radius, start, sweep;
    s.arc->GetPathData(radius, start, sweep);
    EXPECT_EQ(std::fabs(sweep) > 180, c.larger) << c.chord << " " << c.bulge;
    EXPECT_EQ(sweep<0, c.bulge> 0);
    // The arc stands the bulge away from the chord on its side.
    const RectF bounds = Bounds(Draw(*s.arc));
    // The chord lies on y = 0, so the bottom edge of the bounds, or the negated top edge for a
    // negative bulge, is the height of the arc itself.
    EXPECT_NEAR(c.bulge > 0 ? bounds.GetBottom() : -bounds.Y, std::fabs(c.bulge), 0.01f);
  }
}

// The cases are a chord of zero length, coordinates whose squares exceed the range of float (1e30
// squared is 1e60), and a bulge vastly larger than its chord.
TEST(ArcTo, DegenerateArcsGiveFinitePaths) {
  const float huge = 1e30f;
  const struct {
    PointF start, end;
    float bulge;
  } cases[] = {{{5, 5}, {5, 5}, 2}, {{0, 0}, {huge, huge}, 3}, {{0, 0}, {1, 0}, huge}};
  for (const auto& c : cases) {
    ArcSection s(c.start, c.bulge, c.end);
    Gdiplus::GraphicsPath path = Draw(*s.arc);
    EXPECT_TRUE(AllFinite(path));
    // Flattening computes new points from the curves, so those are checked for overflow as well as
    // the control points.
    path.Flatten();
    EXPECT_TRUE(AllFinite(path));
    float radius, start, sweep;
    s.arc->GetPathData(radius, start, sweep);
    EXPECT_TRUE(std::isfinite(radius) && std::isfinite(start) && std::isfinite(sweep));
  }
}

// Rounding to whole numbers shows in 2.5 becoming 3.00, while the bulge 0.5 is still printed as
// 0.50.
TEST(ArcTo, ThePathStringRoundsThePointButNotTheBulge) {
  DGPathSegArcTo arc(PointF(40, 10), 5.25f, nullptr, eJointCorner);
  EXPECT_EQ(arc.ToPathString(false), "A40.00,10.00,5.25");
  DGPathSegArcTo half(PointF(2.5f, 1), 0.5f, nullptr, eJointCorner);
  EXPECT_EQ(half.ToPathString(true), "A3.00,1.00,0.50");
}

// Without a move-to there is no earlier segment to supply the start, so the origin serves.
TEST(ArcTo, TheFirstArcOfAnOpenSectionStartsAtTheOrigin) {
  DGPathSegList section(nullptr);
  auto* arc = new DGPathSegArcTo(PointF(2, 0), 1, &section, eJointCorner);
  section.AddTail(arc);
  EXPECT_EQ(arc->GetStartPt(false), PointF(0, 0));
  EXPECT_TRUE(RectNear(Bounds(Draw(*arc)), RectF(0, 0, 2, 1), 0.01f));
}

TEST(ArcTo, FreezingConvertsThePointAndKeepsTheBulgesFormula) {
  auto shape = ShapeTest::MakeShape(120, 80);
  MoveShape(*shape, {160, 140});  // box spans (100, 100) to (220, 180)
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{100, 100}});
  auto* arc = new DGPathSegArcTo(PointF(130, 120), 3, section, eJointCorner);
  section->AddTail(arc);
  arc->GetDGDist().SetFormulaForce("1+2");
  // The point is 30 to the right of the box's left edge at 100, and 30 / 120 = 0.25.
  EXPECT_EQ(arc->GetDGEndPt().X.GetFormulaU8(), "Width*0.25");
  shape->ClearSegmentsData();
  // Once frozen, the local point equals the former page point and no longer follows the width. The
  // bulge is a length, not a position, so it keeps its formula, and zooming by 2 leaves it at 3.
  EXPECT_EQ(arc->GetEndPt(false), PointF(130, 120));
  EXPECT_TRUE(arc->GetDGEndPt().X.IsNoFormula());
  EXPECT_EQ(arc->GetDGDist().GetFormulaU8(), "1+2");
  EXPECT_EQ(arc->GetDGDist().GetMaster(), shape.get());
  arc->Zoom3(2);
  EXPECT_FLOAT_EQ(arc->GetDGDist().ResultFloat(), 3);
}

// The first point is the centre, and the angles are those of the ray from it, not the ellipse's
// parameter. At 45 degrees both offsets are therefore equal: 1 / sqrt(1/900 + 1/400) = 16.641.
// Sweeps beyond a full turn wrap, so 540 ends where 180 does.
TEST(ArcTo2, EndPointsOfTheExamples) {
  const struct {
    float start, sweep;
    PointF end;
  } cases[] = {{0, 90, {50, 70}},  {0, 45, {66.641f, 66.641f}}, {0, 540, {20, 50}}, {0, 180, {20, 50}},
               {0, -90, {50, 30}}, {90, 90, {20, 50}},          {0, 0, {80, 50}},   {-30, -150, {20, 50}}};
  for (const auto& c : cases) {
    DGPathSegArcTo2 arc(PointF(50, 50), 30, 20, c.start, c.sweep, nullptr, eJointCorner);
    const PointF end = arc.GetEndPt(false);
    EXPECT_NEAR(end.X, c.end.X, 0.01f) << c.start << " " << c.sweep;
    EXPECT_NEAR(end.Y, c.end.Y, 0.01f) << c.start << " " << c.sweep;
  }
}

// The two flags before the end point are large arc and sweep direction. The first is set only
// above 180 degrees, so exactly 180 still prints 0; the second is 1 for positive sweeps.
TEST(ArcTo2, PathStringsCarryRadiiFlagsAndTheComputedEnd) {
  const struct {
    float sweep;
    const char* text;
  } cases[] = {{90, "A30.00 20.00 0.00 0 1 50.00,70.00"},
               {-90, "A30.00 20.00 0.00 0 0 50.00,30.00"},
               {200, "A30.00 20.00 0.00 1 1 23.67,40.42"},
               {180, "A30.00 20.00 0.00 0 1 20.00,50.00"}};
  for (const auto& c : cases) {
    DGPathSegArcTo2 arc(PointF(50, 50), 30, 20, 0, c.sweep, nullptr, eJointCorner);
    EXPECT_EQ(arc.ToPathString(true), c.text);
  }
}

TEST(ArcTo2, AVanishingYRadiusIsRaisedWhenTheEndIsRead) {
  DGPathSegArcTo2 arc(PointF(0, 0), 10, 0, 0, 45, nullptr, eJointCorner);
  // Reading the end point changes the stored radius, so this call must come before the radius is
  // checked. A radius of 0 would otherwise put a division by zero into the ellipse equation.
  const PointF end = arc.GetEndPt(false);
  EXPECT_FLOAT_EQ(arc.GetYRadius().ResultFloat(), 0.00001f);
  EXPECT_TRUE(std::isfinite(end.X) && std::isfinite(end.Y));
}

TEST(ArcTo2, SetEndPtMovesTheCentreAndZoomLeavesTheRadii) {
  DGPathSegArcTo2 arc(PointF(50, 50), 30, 20, 0, 90, nullptr, eJointCorner);
  arc.SetEndPt(PointF(10, 10), false);
  // GetDGEndPt holds the centre, whereas GetEndPt computes the end of the arc from it: 10 + 20 =
  // 30 in y at 90 degrees.
  EXPECT_EQ(arc.GetDGEndPt().ResultPointF(), PointF(10, 10));
  EXPECT_NEAR(arc.GetEndPt(false).Y, 30, 1e-4);
  arc.Zoom3(2);
  EXPECT_EQ(arc.GetDGEndPt().ResultPointF(), PointF(20, 20));
  EXPECT_FLOAT_EQ(arc.GetXRadius().ResultFloat(), 30);
}

TEST(ArcTo2, DrawsTheGdiplusArcOfItsEllipse) {
  DGPathSegArcTo2 arc(PointF(50, 50), 30, 20, 0, 90, nullptr, eJointCorner);
  const std::vector<PointF> points = Points(Draw(arc));
  ASSERT_FALSE(points.empty());
  EXPECT_NEAR(points.front().X, 80, 1e-3);
  EXPECT_NEAR(points.back().Y, 70, 1e-3);
}

// Radii given in page terms keep their length on a shape away from the page
// origin and turned: only the frame changes, not the distance.
TEST(ArcTo2, PageRadiiOfAMovedTurnedShapeKeepTheirLength) {
  auto shape = ShapeTest::MakeShape(120, 80);
  shape->GetDGAngle().SetResultFloat(30);
  MoveShape(*shape, {500, 300});
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
  auto* arc = new DGPathSegArcTo2(PointF(500, 300), 30, 20, 0, 90, section, eJointCorner);
  section->AddTail(arc);
  // Converting a radius as if it were a point would mix in the shape's offset and rotation, and
  // the lengths would no longer be 30 and 20.
  EXPECT_NEAR(arc->GetXRadius().ResultFloat(), 30, 1e-3);
  EXPECT_NEAR(arc->GetYRadius().ResultFloat(), 20, 1e-3);
}

TEST(ArcTo2, RadiiInAShapeFollowItsSizeAndFreezingKeepsTheArc) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
  auto* arc = new DGPathSegArcTo2(PointF(60, 40), 30, 20, 0, 90, section, eJointCorner);
  section->AddTail(arc);
  // Each radius is stored as a share of its own dimension: 30 / 120 and 20 / 80 both give 0.25.
  EXPECT_EQ(arc->GetXRadius().GetFormulaU8(), "Width*0.25");
  EXPECT_EQ(arc->GetYRadius().GetFormulaU8(), "Height*0.25");
  MoveShape(*shape, {160, 140});  // box now spans (100, 100) to (220, 180)
  const std::vector<PointF> before = Points(Draw(*arc));
  shape->ClearSegmentsData();
  // Freezing turns the centre into its page position, (60, 40) + (100, 100), while the radii keep
  // their formulas.
  EXPECT_EQ(arc->GetDGEndPt().ResultPointF(), PointF(160, 140));
  EXPECT_EQ(arc->GetXRadius().GetFormulaU8(), "Width*0.25");
  // Going back to relative data takes two steps: the frozen flag is dropped, then InitRelativeData
  // derives the factor again, 60 / 120 = 0.5. The drawn arc must match the one recorded before
  // freezing.
  shape->RemoveSelFlag(DGShape::kSelFrozen, false);
  shape->InitRelativeData(true);
  EXPECT_EQ(arc->GetDGEndPt().X.GetFormulaU8(), "Width*0.5");
  const std::vector<PointF> after = Points(Draw(*arc));
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR(after[i].X, before[i].X, 1e-3);
    EXPECT_NEAR(after[i].Y, before[i].Y, 1e-3);
  }
}
