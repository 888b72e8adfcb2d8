// Ellipses, Beziers, elliptical arcs and free-hand lines built from page
// points, and the side of a line on which its pin lies.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGBezier.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGEllipticalArc.h"
#include "model/geometry/DGFreeLine.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/PageWithLayer.h"

using Gdiplus::PointF;

namespace {

// The copy goes into a unique_ptr at once because the caller owns what Clone returns. The cast
// fails both for a null copy and for one sliced down to a base class, so the type comparison after
// it may dereference the copy. That comparison still matters: a class derived from T would pass
// the cast.
template <class T>
::testing::AssertionResult ClonesItsClass(T& shape) {
  std::unique_ptr<DGObject> copy(shape.Clone(0));
  if (!dynamic_cast<T*>(copy.get())) return ::testing::AssertionFailure() << "the copy is not of the shape's class";
  if (copy->GetObjectType() != shape.GetObjectType())
    return ::testing::AssertionFailure() << "the copy is of type " << copy->GetObjectType() << ", not "
                                         << shape.GetObjectType();
  return ::testing::AssertionSuccess();
}

TEST(Ellipse, DraggedBackwardsFillsTheBoxOfBothCorners) {
  DGEllipse ellipse;
  EXPECT_EQ(ellipse.GetName8(), "Ellipse");
  EXPECT_EQ(ellipse.GetObjectType(), eObjEllipse);
  // The corners come in reverse order, the larger first. The width is 100 - 20 = 80, the height 50
  // - 10 = 40, and the page pin lands in the middle, ((100 + 20) / 2, (50 + 10) / 2) = (60, 30).
  ellipse.SetEllipseSize(PointF(100, 50), PointF(20, 10));
  EXPECT_FLOAT_EQ(ellipse.GetWidth(), 80);
  EXPECT_FLOAT_EQ(ellipse.GetHeight(), 40);
  EXPECT_TRUE(PointNear(ellipse.GetDGParentPin().ResultPointF(), PointF(60, 30)));
  // The pin is held as a formula, not as the number 40, so it stays centred when the width
  // changes.
  EXPECT_EQ(ellipse.GetDGLocalPin().X.GetFormulaU8(), "Width*0.5");
  EXPECT_FALSE(ellipse.IsSelFlag(DGShape::kSelFrozen));

  const DGPathSegList* section = ellipse.GetPathSegListAt(0);
  ASSERT_NE(section, nullptr);
  EXPECT_TRUE(section->IsGeometryClosed());
  EXPECT_FALSE(section->IsGeometryNoFill());
  // One move-to and four curves, one for each quarter. This has to stop the test on failure, since
  // the loop below indexes all five.
  ASSERT_EQ(section->GetCount(), 5);
  // From the left middle through the top, right and bottom back to the start.
  const PointF ends[] = {{20, 30}, {60, 10}, {100, 30}, {60, 50}, {20, 30}};
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(PointNear(section->GetAt(k)->GetEndPt(true), ends[k])) << "end";
  DGPathSegCurveTo* first = section->GetAt(1)->ToCurveTo();
  ASSERT_NE(first, nullptr);
  // A control point lies 0.5522848 of the half axis along the tangent from its end of the quarter.
  // Vertically that is 20 * 0.5522848, about 11.05, giving (20, 18.95); horizontally it is about
  // 22.09, giving (37.91, 10).
  EXPECT_TRUE(PointNear(first->GetFirstCtrlPt(true), PointF(20, 30 - 20 * 0.5522848f))) << "control 1";
  EXPECT_TRUE(PointNear(first->GetSecondCtrlPt(true), PointF(60 - 40 * 0.5522848f, 10))) << "control 2";

  EXPECT_EQ(ellipse.GetTextSheet().GetCount(), 1);
  EXPECT_EQ(ellipse.GetCPointsSheet().GetCount(), 4);
  EXPECT_TRUE(ClonesItsClass(ellipse));
}

TEST(Bezier, KeepsAnEmptyNameAndClonesItsClass) {
  DGBezier bezier;
  EXPECT_EQ(bezier.GetName8(), "");
  EXPECT_EQ(bezier.GetObjectType(), eObjBezier);
  // With only two points there are no control points to take, so they fall on the ends of the
  // curve and it runs straight.
  bezier.SetBezierSize({PointF(0, 0), PointF(100, 0)}, 2);
  // Segment 0 of a section is the move-to; the curve itself is segment 1.
  DGPathSegCurveTo* curve = bezier.GetPathSegAt(0, 1)->ToCurveTo();
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(PointNear(curve->GetFirstCtrlPt(true), PointF(0, 0)));
  EXPECT_TRUE(PointNear(curve->GetSecondCtrlPt(true), PointF(100, 0)));
  EXPECT_TRUE(ClonesItsClass(bezier));
}

// A level Bezier from (0, 100) to (100, 100) whose control points lie at
// controlY: its box spans the bulge, and the chord is its top or bottom.
TEST(Bezier, PinSitsOnTheChordOnEitherSideOfTheBulge) {
  const struct {
    float controlY;
    const char* pinFormula;
    float pinY;
    DGLine_Side side;
  } cases[] = {
      {60, "Height*1", 30, eLineSide1},  // bulges towards smaller y
      {140, "", 0, eLineSide2},          // bulges towards larger y
  };
  for (const auto& c : cases) {
    DGBezier bezier;
    // The middle of such a curve covers three quarters of the way from the chord to the control
    // points: 0.75 * 40 = 30. With controlY 60 the box spans y 70 to 100 and the chord is its
    // bottom edge, so the local pin is at 30. With 140 it spans 100 to 130 and the chord is the
    // top edge, so the pin is at 0.
    bezier.SetBezierSize({PointF(0, 100), PointF(30, c.controlY), PointF(70, c.controlY), PointF(100, 100)}, 4);
    EXPECT_NEAR(bezier.GetHeight(), 30, 0.05f) << c.controlY;
    EXPECT_EQ(bezier.GetDGLocalPin().Y.GetFormulaU8(), c.pinFormula) << c.controlY;
    EXPECT_NEAR(bezier.GetDGLocalPin().Y.ResultFloat(), c.pinY, 0.05f) << c.controlY;
    EXPECT_EQ(bezier.GetAlignSide(), c.side) << c.controlY;
    EXPECT_TRUE(PointNear(bezier.GetPathSegAt(0, 1)->GetEndPt(true), PointF(100, 100))) << "end";
  }
}

// A level line has height 0, so all three pin formulas evaluate to 0 and the value alone cannot
// tell the sides apart. GetAlignSide has to give the line a height while it reads the pin, and the
// last two checks make sure that height and pin are back at 0 afterwards.
TEST(Line, AlignSideReadsThePinWithTheHeightLifted) {
  const struct {
    const char* pinFormula;
    DGLine_Side side;
  } cases[] = {{"Height*1", eLineSide1}, {"Height*0.5", eLineSideOnLine}, {"Height*0", eLineSide2}};
  for (const auto& c : cases) {
    DGLine line;
    line.SetLineSize(PointF(0, 0), PointF(100, 0));
    line.GetDGLocalPin().Y.SetFormula(c.pinFormula);
    EXPECT_EQ(line.GetAlignSide(), c.side) << c.pinFormula;
    EXPECT_FLOAT_EQ(line.GetHeight(), 0) << c.pinFormula;
    EXPECT_FLOAT_EQ(line.GetDGLocalPin().Y.ResultFloat(), 0) << c.pinFormula;
  }
}

TEST(Line, AlignSideLeavesAGuardedHeight) {
  DGLine line;
  line.SetLineSize(PointF(0, 0), PointF(100, 0));
  line.GetDGHeight().SetFormula("GUARD(4)");
  // Brings the height's result to 4 before the pin formula that refers to it is set.
  line.GetDGHeight().Evaluate();
  line.GetDGLocalPin().Y.SetFormula("Height*1");
  // The pin stays at the guarded height 4, near neither edge of a 20 high box.
  EXPECT_EQ(line.GetAlignSide(), eLineSideOnLine);
  // The query must leave both the value and the GUARD formula in place; writing a trial height
  // over them would lose the user's formula.
  EXPECT_FLOAT_EQ(line.GetHeight(), 4);
  EXPECT_EQ(line.GetDGHeight().GetFormulaU8(), "GUARD(4)");
}

// The centre is one of the two corners of the chord's box that the chord does not touch, and the
// control point lies across the chord from it, at 0.3 or 0.7 of the width and height. Swapping the
// ends and flipping the side gives the same arc: (0, 0) to (100, 50) with false and (100, 50) to
// (0, 0) with true both yield control (30, 35) and centre (100, 0).
TEST(EllipticalArc, AuxiliaryPointsByTheChordsDirection) {
  const struct {
    PointF begin;
    PointF end;
    bool side;
    PointF control;
    PointF centre;
  } cases[] = {
      {{0, 0}, {100, 50}, false, {30, 35}, {100, 0}},
      {{0, 0}, {100, 50}, true, {70, 15}, {0, 50}},
      {{100, 0}, {0, 50}, false, {30, 15}, {100, 50}},
      {{100, 0}, {0, 50}, true, {70, 35}, {0, 0}},
      {{100, 50}, {0, 0}, false, {70, 15}, {0, 50}},
      {{100, 50}, {0, 0}, true, {30, 35}, {100, 0}},
      {{0, 50}, {100, 0}, false, {70, 35}, {0, 0}},
      {{0, 50}, {100, 0}, true, {30, 15}, {100, 50}},
      // A level chord matches every case; the last one wins.
      {{0, 0}, {100, 0}, false, {70, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    PointF centre;
    PointF control;
    // The centre is filled in before the control point, the reverse of the table's columns. Both
    // are PointF, so a mix-up would still compile.
    DGEllipticalArc::CalculateArcParams(c.begin, c.end, c.side, centre, control);
    EXPECT_TRUE(PointNear(control, c.control)) << "control";
    EXPECT_TRUE(PointNear(centre, c.centre)) << "centre";
  }
}

TEST(EllipticalArc, BulgesToTheChosenSide) {
  for (bool side : {false, true}) {
    DGEllipticalArc arc;
    EXPECT_EQ(arc.GetObjectType(), eObjArc);
    EXPECT_EQ(arc.GetName8(), "");
    arc.SetArcSize(PointF(0, 0), PointF(100, 50), side);
    ASSERT_EQ(arc.GetGeomCount(), 1);
    DGPathSegEllipticalArcTo* segment = arc.GetPathSegAt(0, 1)->ToEllipticalArcTo();
    ASSERT_NE(segment, nullptr);
    EXPECT_TRUE(PointNear(segment->GetEndPt(true), PointF(100, 50))) << "end";
    PointF centre;
    PointF control;
    DGEllipticalArc::CalculateArcParams(PointF(0, 0), PointF(100, 50), side, centre, control);
    // The expected side is worked out from the control point, not written down. At x = 30 the
    // chord is at y = 15, so control (30, 35) lies below it on the page; at x = 70 it is at 35, so
    // (70, 15) lies above.
    const int expected = PlaneGeometry::PointSideOfLine(0, 0, 100, 50, control.X, control.Y);
    EXPECT_EQ(arc.RaduisSide(), expected) << side;
    EXPECT_EQ(arc.GetDGLocalPin().Y.GetFormulaU8(), expected == eLineSide1 ? "Height*1" : "") << side;
    EXPECT_TRUE(ClonesItsClass(arc));
  }
}

TEST(EllipticalArc, ExplicitPointsOnAPageGetAFreshId) {
  PageWithLayer page;
  auto* arc = new DGEllipticalArc;
  // The arc joins the layer before it gets its size, and the test never deletes it. After sizing,
  // the page must find this same object under its nonzero ID.
  page.Layer().AppendChild(arc, true);
  arc->SetArcSize(PointF(0, 0), PointF(100, 0), PointF(50, -20), PointF(50, 0));
  EXPECT_NE(arc->GetID(), 0u);
  EXPECT_EQ(page.Page().GetObjectByID(arc->GetID()), arc);
}

TEST(FreeLine, ChainsOnePiecePerThreePoints) {
  // The first point starts the chain and each piece takes three more, two controls and an end: 1 +
  // 2 * 3 = 7 points, which leaves (99, 99) over.
  const std::vector<PointF> points = {{0, 0}, {10, -10}, {20, -10}, {30, 0}, {40, 10}, {50, 10}, {60, 0}, {99, 99}};
  DGFreeLine line;
  EXPECT_EQ(line.GetName8(), "FreeLine");
  EXPECT_EQ(line.ObjToFreeLine(), &line);
  line.SetFreeLineSize(points);
  const DGPathSegList* section = line.GetPathSegListAt(0);
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetCount(), 3);  // the left-over last point is not used
  for (int k = 0; k < 3; ++k) EXPECT_EQ(section->GetAt(k)->GetJointType(), eJointCollinear) << k;
  EXPECT_TRUE(PointNear(section->GetAt(1)->GetEndPt(true), PointF(30, 0))) << "first piece";
  EXPECT_TRUE(PointNear(section->GetAt(2)->GetEndPt(true), PointF(60, 0))) << "second piece";
  // The ends are those of the chain, so the shape does not stretch.
  EXPECT_TRUE(PointNear(line.GetDGEndPt().ResultPointF(), PointF(60, 0))) << "end cell";
  // Had the left-over point counted, the width would be 99.
  EXPECT_FLOAT_EQ(line.GetWidth(), 60);
  EXPECT_EQ(line.GetTextSheet().GetCount(), 1);
  EXPECT_TRUE(ClonesItsClass(line));
}

TEST(FreeLine, FewerThanFourPointsBuildNothing) {
  DGFreeLine line;
  // The smallest chain needs a start and one full piece, four points; with three not even an empty
  // section is added.
  line.SetFreeLineSize({PointF(0, 0), PointF(1, 1), PointF(2, 2)});
  EXPECT_EQ(line.GetGeomCount(), 0);
}

}  // namespace
