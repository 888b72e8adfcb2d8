// Elliptical arcs through a control point: the two ways of solving the
// ellipse, the degenerate kinds, the arc flags, the lever points and the
// link between the arc and its rotation and ratio formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/tests/SegmentKindSupport.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/undo/UndoItemData.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using namespace SegmentKindTest;

namespace {

// A detached section of a move to `start` and the arc appended to it.
struct EllipticalArcSection {
  explicit EllipticalArcSection(PointF start) : section(nullptr) { section.MoveTo(start, true); }
  // Returns the pointer it was given, so that a test can build and append an arc in one
  // expression. The arc itself must be built with this section as its parent, because that is
  // where it finds its start.
  DGPathSegEllipticalArcTo* Add(DGPathSegEllipticalArcTo* arc) {
    section.AddTail(arc);
    return arc;
  }
  DGPathSegList section;
};

// An arc from (70, 50) through (50, 60) to (30, 50), of ratio 2, in a 100 by
// 100 shape moved to (150, 150) on the page.
struct ArcInMovedShape {
  ArcInMovedShape() : shape(ShapeTest::MakeShape(100, 100)) {
    DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{70, 50}});
    // The constructor takes the end before the control point, unlike the arrays given to
    // CalEllipseParams, which run start, control, end. Half the chord is 20 and the control point
    // is 10 off it, so ratio 2 puts the centre at (50, 50).
    arc = new DGPathSegEllipticalArcTo(PointF(30, 50), PointF(50, 60), 0, 2, section, eJointCorner);
    section->AddTail(arc);
    MoveShape(*shape, {150, 150});
  }
  std::unique_ptr<DGShape> shape;
  DGPathSegEllipticalArcTo* arc = nullptr;
};

// Gives the point at a parameter angle on an ellipse around the origin, then turns it by the
// rotation. The parameter is not the direction seen from the centre unless the radii are equal.
// For radii 20 and 10 turned by 30 degrees, parameter 0 gives (17.32, 10).
PointF OnEllipse(float r1, float r2, float degrees, float parameter) {
  const double a = degrees * M_PI / 180, t = parameter * M_PI / 180;
  const double x = r1 * std::cos(t), y = r2 * std::sin(t);
  return PointF(float(x * std::cos(a) - y * std::sin(a)), float(x * std::sin(a) + y * std::cos(a)));
}

}  // namespace

TEST(EllipseParams, ByRotationAndRatioTheCentreSolvesTheLinearSystem) {
  // Turned back by the angle and stretched across by the ratio, the ellipse becomes a circle, so
  // its centre is equally far from all three points. In the second row (0, 10) stretches to (0,
  // 20), which gives radius 20 around the origin, and r2 is 20 / 2 = 10.
  const struct {
    PointF points[3];
    float angle, ratio;
    PointF centre;
    float r1, r2;
  } cases[] = {
      {{{0, 0}, {10, 10}, {20, 0}}, 0, 1, {10, 0}, 10, 10},
      {{{20, 0}, {0, 10}, {-20, 0}}, 0, 2, {0, 0}, 20, 10},
      // Control point level with the start, off the chord.
      {{{0, 0}, {10, 0}, {20, 20}}, 0, 1, {5, 15}, 15.811f, 15.811f},
      {{{OnEllipse(20, 10, 30, 0)}, {OnEllipse(20, 10, 30, 100)}, {OnEllipse(20, 10, 30, 200)}}, 30, 2, {0, 0}, 20, 10},
  };
  for (const auto& c : cases) {
    float r1, r2;
    PointF centre;
    unsigned char kind = 9;
    DGPathSegEllipticalArcTo::CalEllipseParams(c.points, c.angle, c.ratio, r1, r2, centre, kind);
    // Ratio 1 is reported as an ellipse too. The circle kind comes from the overload that works
    // from the centre.
    EXPECT_EQ(kind, EAK_ELLIPSE);
    EXPECT_NEAR(centre.X, c.centre.X, 1e-3);
    EXPECT_NEAR(centre.Y, c.centre.Y, 1e-3);
    EXPECT_NEAR(r1, c.r1, 1e-3);
    EXPECT_NEAR(r2, c.r2, 1e-3);
  }
}

TEST(EllipseParams, ByRotationAndRatioDegenerateInputBecomesALine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    PointF points[3];
    float ratio;
    unsigned char kind;
  } cases[] = {{{{5, 5}, {9, 9}, {5.005f, 5}}, 1, EAK_COINCIDENT},
               {{{0, 0}, {10, 0}, {20, 0}}, 1, EAK_LINE},
               {{{0, 0}, {0, 0.001f}, {20, 0}}, 1, EAK_LINE},
               {{{0, 0}, {10, 10}, {20, 0}}, 0, EAK_LINE},
               {{{0, 0}, {10, 10}, {20, 0}}, nan, EAK_LINE}};
  for (const auto& c : cases) {
    // The radii start at 7, so the zero expected for r1 can only come from the call.
    float r1 = 7, r2 = 7;
    PointF centre;
    unsigned char kind;
    DGPathSegEllipticalArcTo::CalEllipseParams(c.points, 0, c.ratio, r1, r2, centre, kind);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(r1, 0);
    // With no ellipse to solve, the centre falls back to the middle of the chord, so it stays
    // finite even for a nan ratio.
    EXPECT_NEAR(centre.X, (c.points[0].X + c.points[2].X) / 2, 1e-4);
  }
}

TEST(EllipseParams, FromTheCentreRadiiAndRotation) {
  // This overload takes no centre: the points must already be relative to it. In the first three
  // rows start and end are opposite each other, so they restrict the ellipse in the same way, and
  // the expected axes lie along and across the chord. r1 is the longer radius, so a taller ellipse
  // is reported with rotation 90.
  const struct {
    PointF points[3];
    float r1, r2, angle;
    unsigned char kind;
  } cases[] = {
      {{{20, 0}, {0, 10}, {-20, 0}}, 20, 10, 0, EAK_ELLIPSE},
      {{{10, 0}, {0, 20}, {-10, 0}}, 20, 10, 90, EAK_ELLIPSE},
      {{{10, 0}, {0, 10}, {-10, 0}}, 10, 10, 0, EAK_CIRCLE},
      {{OnEllipse(20, 10, 30, 0), OnEllipse(20, 10, 30, 100), OnEllipse(20, 10, 30, 200)}, 20, 10, 30, EAK_ELLIPSE},
      {{OnEllipse(30, 12, 120, 10), OnEllipse(30, 12, 120, 60), OnEllipse(30, 12, 120, 150)}, 30, 12, 120, EAK_ELLIPSE},
      {{{5, 5}, {9, 9}, {5.2f, 5}}, 0, 0, 0, EAK_COINCIDENT},
      {{{-10, 0}, {0, 0}, {10, 0}}, 0, 0, 180, EAK_LINE},
      {{{10, 0}, {0, 0}, {-10, 0}}, 0, 0, 0, EAK_LINE},
  };
  for (const auto& c : cases) {
    float r1, r2, angle;
    unsigned char kind;
    DGPathSegEllipticalArcTo::CalEllipseParams(c.points, r1, r2, angle, kind);
    EXPECT_EQ(kind, c.kind) << c.r1 << " " << c.angle;
    EXPECT_NEAR(r1, c.r1, 0.01f);
    EXPECT_NEAR(r2, c.r2, 0.01f);
    // For the line rows the angle shows the side of the origin on which the start lies: 180 for
    // (-10, 0) and 0 for (10, 0).
    EXPECT_NEAR(angle, c.angle, 0.01f);
  }
}

TEST(EllipseParams, ArcFlagsFollowTheControlPointsSide) {
  // The sweep flag is 0 when the control point lies on the positive Y side of this left-to-right
  // chord, otherwise 1. The arc is large when the centre is on the control point's side, as with
  // (10, 30) and (10, 5), and also when the centre is on the chord. A centre at (10, -20), across
  // from (10, 4), gives a small arc. A control point on the chord itself gives 0 and 1.
  const struct {
    PointF points[3];
    PointF centre;
    int large, sweep;
  } cases[] = {{{{0, 0}, {10, 10}, {20, 0}}, {10, 0}, 1, 0},
               {{{0, 0}, {10, -10}, {20, 0}}, {10, 0}, 1, 1},
               {{{0, 0}, {10, 4}, {20, 0}}, {10, -20}, 0, 0},
               {{{0, 0}, {10, 30}, {20, 0}}, {10, 5}, 1, 0},
               {{{0, 0}, {10, 0}, {20, 0}}, {10, 0}, 0, 1}};
  for (const auto& c : cases) {
    int large = -1, sweep = -1;
    DGPathSegEllipticalArcTo::CalArcFlags(c.points, c.centre, large, sweep);
    EXPECT_EQ(large, c.large) << c.points[1].X << "," << c.points[1].Y;
    EXPECT_EQ(sweep, c.sweep) << c.points[1].X << "," << c.points[1].Y;
  }
}

TEST(EllipseParams, LeverPointsAndTheirInverse) {
  const PointF points[3] = {{0, 0}, {10, 10}, {20, 0}};
  PointF h1, h2;
  DGPathSegEllipticalArcTo::CalLeverPoint(points, 0, 2, h1, h2);
  // The levers lie on either side of the control point, parallel to the chord. At ratio 2 each is
  // 10 away from it, as far as the control point is from the chord's middle.
  EXPECT_EQ(h1, PointF(20, 10));
  EXPECT_EQ(h2, PointF(0, 10));
  // A ratio this close to 1 counts as 1, and both levers land exactly on the control point.
  DGPathSegEllipticalArcTo::CalLeverPoint(points, 0, 1.001f, h1, h2);
  EXPECT_EQ(h1, points[1]);
  EXPECT_EQ(h2, points[1]);
  float ratio = 0;
  DGPathSegEllipticalArcTo::CalRadiusRatio(points, 20, ratio);
  EXPECT_FLOAT_EQ(ratio, 2);
  const PointF midChord[3] = {{0, 0}, {10, 0}, {20, 0}};
  // The control point is on the middle of the chord, so there is no distance to divide by and the
  // ratio becomes 1. The 2 left over from the previous call has to be overwritten.
  DGPathSegEllipticalArcTo::CalRadiusRatio(midChord, 20, ratio);
  EXPECT_FLOAT_EQ(ratio, 1);
}

TEST(EllipticalArcTo, DrawsTheHalfEllipseAsBezierPieces) {
  EllipticalArcSection s({20, 0});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(-20, 0), PointF(0, 10), 0, 2, &s.section, eJointCorner));
  const Gdiplus::GraphicsPath path = Draw(*arc);
  EXPECT_EQ(path.GetPointCount(), 7);  // two quarter-turn pieces
  const RectF bounds = Bounds(path);
  EXPECT_NEAR(bounds.X, -20, 1e-3);
  EXPECT_NEAR(bounds.Width, 40, 1e-3);
  EXPECT_NEAR(bounds.Height, 10, 1e-3);
  EXPECT_EQ(arc->GetArcKind(), EAK_ELLIPSE);
  EXPECT_EQ(arc->GetCenterPt(false), PointF(0, 0));
  // The vector starts with a stray point, so a size of 7 shows that the call replaces the
  // contents.
  std::vector<PointF> points{{1, 1}};
  arc->GetEllipseArcPoints(points);
  EXPECT_EQ(points.size(), 7u);
  EXPECT_EQ(points.front(), PointF(20, 0));
}

TEST(EllipticalArcTo, ThePathStringWritesTheCachedRadiiAndTheFlags) {
  EllipticalArcSection s({0, 0});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(20, 0), PointF(10, 10), 0, 1, &s.section, eJointCorner));
  // Drawing solves the ellipse and stores the radii that the path string then writes, so it has to
  // come first.
  Draw(*arc);
  EXPECT_EQ(arc->ToPathString(false), "A10.00 10.00 0.00 1 0 20.00,0.00");
  EXPECT_NEAR(Bounds(Draw(*arc)).GetBottom(), 10, 1e-3);
}

TEST(EllipticalArcTo, CoincidingEndsDrawALineToTheControlPoint) {
  EllipticalArcSection s({5, 5});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(5, 5), PointF(15, 25), 0, 1, &s.section, eJointCorner));
  EXPECT_FALSE(arc->IsLine());  // not known before the first drawing
  // The chord has no length, so the line runs to the control point instead. The text form makes no
  // such switch and still begins with an arc command.
  EXPECT_EQ(Points(Draw(*arc)), (std::vector<PointF>{{5, 5}, {15, 25}}));
  EXPECT_EQ(arc->GetArcKind(), EAK_COINCIDENT);
  EXPECT_EQ(arc->ToPathString(false).substr(0, 1), "A");
}

TEST(EllipticalArcTo, AControlPointOnTheChordDrawsTheChord) {
  EllipticalArcSection s({0, 0});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(20, 0), PointF(10, 0.001f), 0, 1, &s.section, eJointCorner));
  // The control point is 0.001 off the chord, which is too little to solve an ellipse, so it is
  // left out of the drawing.
  EXPECT_EQ(Points(Draw(*arc)), (std::vector<PointF>{{0, 0}, {20, 0}}));
  EXPECT_TRUE(arc->IsLine());
}

TEST(EllipticalArcTo, UnsolvableRatiosGiveFinitePaths) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float ratio : {0.0f, nan, inf, -3.0f, 1e-30f, 1e30f}) {
    EllipticalArcSection s({0, 0});
    auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(20, 0), PointF(10, 10), 0, ratio, &s.section, eJointCorner));
    Gdiplus::GraphicsPath path = Draw(*arc);
    // Flattening turns the curves into short lines, so the check covers points along the arc and
    // not just the Bezier control points.
    path.Flatten();
    EXPECT_TRUE(AllFinite(path)) << ratio;
  }
}

TEST(EllipticalArcTo, ByCentreTheRotationAndRatioFollow) {
  EllipticalArcSection s({20, 0});
  auto* arc =
      s.Add(new DGPathSegEllipticalArcTo(PointF(-20, 0), PointF(0, 10), PointF(0, 0), &s.section, eJointCorner));
  // Kind, rotation, ratio and radii can be read without a drawing when the arc is built from its
  // centre. The rotation cell holds a plain value until InitRelativeData writes the linking
  // formula.
  EXPECT_EQ(arc->GetArcKind(), EAK_ELLIPSE);
  EXPECT_FLOAT_EQ(arc->GetAxisRotation(), 0);
  EXPECT_FLOAT_EQ(arc->GetRadiusRatio(), 2);
  EXPECT_FLOAT_EQ(arc->GetRadius1(), 20);
  EXPECT_TRUE(arc->GetDGAxisRotation().IsNoFormula());
}

TEST(EllipticalArcTo, ARatioNearOneBecomesACircle) {
  EllipticalArcSection s({10, 0});
  auto* arc =
      s.Add(new DGPathSegEllipticalArcTo(PointF(-10, 0), PointF(0, 10.04f), PointF(0, 0), &s.section, eJointCorner));
  // The radii 10.04 and 10 have a ratio of 1.004, which is taken as 1. The rotation then becomes
  // 0, although the slightly longer axis is vertical, and both radii are made equal.
  EXPECT_EQ(arc->GetArcKind(), EAK_CIRCLE);
  EXPECT_FLOAT_EQ(arc->GetAxisRotation(), 0);
  EXPECT_FLOAT_EQ(arc->GetRadiusRatio(), 1);
  EXPECT_EQ(arc->GetRadius1(), arc->GetRadius2());
}

TEST(EllipticalArcTo, ALineByCentreMovesItsControlPointToTheMiddle) {
  // With no section to supply it, the start is passed last, after end, control point and centre.
  // The control point (3, 0) lies on the chord and is moved to its middle, (20 + 0) / 2 = 10.
  DGPathSegEllipticalArcTo arc(PointF(20, 0), PointF(3, 0), PointF(10, 5), PointF(0, 0), nullptr, eJointCorner);
  EXPECT_EQ(arc.GetArcKind(), EAK_LINE);
  EXPECT_EQ(arc.GetCtrlPt(false), PointF(10, 0));
}

TEST(EllipticalArcTo, TheRotationFormulaLinksTheArcToItsCentre) {
  auto shape = ShapeTest::MakeShape(100, 100);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{70, 50}});
  auto* arc = new DGPathSegEllipticalArcTo(PointF(30, 50), PointF(50, 60), PointF(50, 50), section, eJointCorner);
  section->AddTail(arc);
  arc->InitRelativeData(false);
  EXPECT_EQ(arc->GetDGAxisRotation().GetFormulaU8(), "ELLIPSEANGLE(1,2)");
  EXPECT_EQ(arc->GetDGRadiusRatio().GetFormulaU8(), "ELLIPSEASPECT(1,2)");
  EXPECT_FLOAT_EQ(arc->_ELLIPSE_ANGLE(), 0);
  EXPECT_FLOAT_EQ(arc->_ELLIPSE_ASPECT(), 2);
  // Turning the control point turns the ellipse the formula follows.
  arc->SetCtrlPt(PointF(50, 80), false);
  // The radii are cached, so the arc must be drawn again before they show the new control point.
  // It is now 30 from the centre and the ends 20, so the long axis turns upright and the ratio is
  // 30 / 20 = 1.5.
  Draw(*arc);
  EXPECT_FLOAT_EQ(arc->GetAxisRotation(), 90);
  EXPECT_FLOAT_EQ(arc->GetRadius1(), 30);
  EXPECT_FLOAT_EQ(arc->GetRadius2(), 20);
  EXPECT_FLOAT_EQ(arc->_ELLIPSE_ASPECT(), 1.5f);
}

TEST(EllipticalArcTo, AnyOtherRotationFormulaFreezesTheLastComputation) {
  EllipticalArcSection s({20, 0});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(-20, 0), PointF(0, 10), 0, 2, &s.section, eJointCorner));
  Draw(*arc);
  // The arc must have been solved once before this formula goes in, since the radii of that
  // solution are the ones kept. Solving again with rotation 0 and ratio 2 for the control point
  // (0, 30) would give about 33.3 and 16.7, so 20 and 10 show that nothing was recomputed.
  arc->GetDGAxisRotation().SetFormulaForce("0*1");
  arc->SetCtrlPt(PointF(0, 30), false);
  Draw(*arc);
  EXPECT_FLOAT_EQ(arc->GetRadius1(), 20);
  EXPECT_FLOAT_EQ(arc->GetRadius2(), 10);
}

TEST(EllipticalArcTo, FreezingAndRestoringKeepsTheArc) {
  ArcInMovedShape s;
  DGShape* shape = s.shape.get();
  DGPathSegEllipticalArcTo* arc = s.arc;
  const std::vector<PointF> before = Points(Draw(*arc));
  shape->ClearSegmentsData();
  EXPECT_EQ(arc->GetCtrlPt(false), PointF(150, 160));
  EXPECT_TRUE(arc->GetDGCenterPt().X.IsNoFormula());
  EXPECT_EQ(arc->GetDGRadiusRatio().GetMaster(), nullptr);
  shape->RemoveSelFlag(DGShape::kSelFrozen, false);
  shape->InitRelativeData(true);
  // The arc was built from a fixed rotation and ratio, but restoring gives it the formula that
  // follows the centre. The drawing may therefore differ by rounding, hence the tolerance below.
  EXPECT_EQ(arc->GetDGAxisRotation().GetFormulaU8(), "ELLIPSEANGLE(1,2)");
  const std::vector<PointF> after = Points(Draw(*arc));
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR(after[i].X, before[i].X, 1e-3);
    EXPECT_NEAR(after[i].Y, before[i].Y, 1e-3);
  }
}

// Like the end point, the control point and the centre are turned into page
// values, so that a shape rebounded on the page keeps its arc.
TEST(EllipticalArcTo, AbsoluteValuesTakeEveryPointToThePage) {
  ArcInMovedShape s;
  DGPathSegEllipticalArcTo* arc = s.arc;
  // The page positions are read before the update, because it overwrites the cells they are worked
  // out from. Afterwards the same figures must come back without asking for page coordinates.
  const PointF control = arc->GetCtrlPt(true);
  const PointF centre = arc->GetCenterPt(true);
  arc->UpdateToAbsValue();
  EXPECT_EQ(arc->GetEndPt(false), PointF(130, 150));
  EXPECT_EQ(arc->GetCtrlPt(false), control);
  EXPECT_EQ(arc->GetCenterPt(false), centre);
}

TEST(EllipticalArcTo, ClonesKeepTheCacheOrRebuildFromPagePoints) {
  EllipticalArcSection s({20, 0});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(-20, 0), PointF(0, 10), 0, 2, &s.section, eJointSmooth));
  Draw(*arc);
  std::unique_ptr<DGPathSeg> cells(arc->Clone(false));
  // The clone has not been drawn, so a radius of 20 shows that the cache was copied along with the
  // cells.
  EXPECT_FLOAT_EQ(cells->ToEllipticalArcTo()->GetRadius1(), 20);
  EXPECT_EQ(cells->GetJointType(), eJointSmooth);
  std::unique_ptr<DGPathSeg> page(arc->Clone(true));
  auto* copy = page->ToEllipticalArcTo();
  // A page clone belongs to no section and so has no earlier segment to start from. Its ratio,
  // radii and centre must be ready as soon as it is made.
  EXPECT_EQ(copy->GetParentList(), nullptr);
  EXPECT_FLOAT_EQ(copy->GetRadiusRatio(), 2);
  EXPECT_FLOAT_EQ(copy->GetRadius2(), 10);
  EXPECT_EQ(copy->GetCenterPt(false), PointF(0, 0));
}

TEST(EllipseArcUndo, RecordsTheCachedRadiiAndKindAfterItsCells) {
  EllipticalArcSection s({0, 0});
  auto* arc = s.Add(new DGPathSegEllipticalArcTo(PointF(20, 0), PointF(10, 10), 0, 1, &s.section, eJointCorner));
  // Fills the cache without a drawing, so that there are radii and a kind to record.
  arc->EvaluateDataFormula();
  ASSERT_EQ(arc->GetArcKind(), EAK_ELLIPSE);
  UndoItemData data;
  // Five flags, the move-to's X and Y, the arc's six cells, two radii, the kind.
  ASSERT_EQ(s.section.GetUndoVals(&data), 16);
  // The flags take 0 to 4, the move-to 5 and 6 and the arc's cells 7 to 12, which leaves 13 and 14
  // for the radii and 15 for the kind. Reading back must follow the same order.
  EXPECT_NEAR(data.numbers[13], 10, 1e-4);
  EXPECT_NEAR(data.numbers[14], 10, 1e-4);
  EXPECT_EQ(data.numbers[15], EAK_ELLIPSE);

  // Moving the end onto the start makes the arc degenerate, and drawing replaces the cached kind.
  // The restore below then has something to undo.
  arc->SetEndPt(PointF(0, 0), false);
  Draw(*arc);
  ASSERT_NE(arc->GetArcKind(), EAK_ELLIPSE);
  int position = 0;
  int remaining = 16;
  s.section.SetUndoVals(&data, position, remaining);
  // The position moves on and the remaining count drops by exactly what was recorded, so whatever
  // is read next starts at its own values.
  EXPECT_EQ(position, 16);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(arc->GetEndPt(false).X, 20);
  EXPECT_EQ(arc->GetRadius1(), data.numbers[13]);
  EXPECT_EQ(arc->GetRadius2(), data.numbers[14]);
  // Radii and kind are right again without another drawing, so they come from the record and not
  // from a new solution.
  EXPECT_EQ(arc->GetArcKind(), EAK_ELLIPSE);
}
