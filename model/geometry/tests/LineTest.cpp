// Lines, arcs, Beziers and curves built between two points.
#include <gtest/gtest.h>

#include <memory>

#include "model/geometry/DGLine.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/geometry/tests/ShapeTestSupport.h"

using Gdiplus::PointF;

namespace {

// Builds each kind of line from page points and reads back what follows from them: size, angle and
// pin first, then segments, text handles and texts. Formulas are compared as exact strings, while
// most computed points go through ExpectNearWithin, which allows a small error on X and Y
// separately because angles and transforms do not come out exact in floats. Where a test changes a
// cell by hand, it runs the evaluation calls itself before it reads dependent values.
void ExpectNearWithin(PointF actual, PointF expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

TEST(Line, StraightLineFollowsItsEnds) {
  DGLine line;
  line.SetLineSize(PointF(0, 0), PointF(100, 0));
  EXPECT_EQ(line.GetName8(), "Line");
  EXPECT_EQ(line.GetObjectType(), eObjLine);
  EXPECT_FLOAT_EQ(line.GetWidth(), 100);
  EXPECT_FLOAT_EQ(line.GetHeight(), 0);
  EXPECT_FLOAT_EQ(line.GetDGAngle().ResultFloat(), 0);
  // The pin lies halfway between the ends: (0 + 100) / 2 = 50.
  ExpectNearWithin(line.GetDGParentPin().ResultPointF(), PointF(50, 0));
  EXPECT_EQ(line.GetDGWidth().GetFormulaU8(), "HYP(EndX-BeginX,EndY-BeginY)");
  EXPECT_EQ(line.GetDGAngle().GetFormulaU8(), "FlipX*180+ATAN2(EndY-BeginY,EndX-BeginX)");
  const DGPathSegList* section = line.GetPathSegListAt(0);
  ASSERT_EQ(section->GetCount(), 2);
  ExpectNearWithin(section->GetAt(0)->GetEndPt(false), PointF(0, 0));
  EXPECT_EQ(section->GetAt(1)->GetDGEndPt().X.GetFormulaU8(), "Width*1");
  // Passing true asks for page coordinates and false for the line's own; here the local X of
  // Width*1 = 100 lands on the page at (100, 0).
  ExpectNearWithin(section->GetAt(1)->GetEndPt(true), PointF(100, 0));

  // Moving an end moves the line; the formulas stay.
  line.GetDGEndPt().SetResultPointF(PointF(0, 80));
  // The order matters: width and angle are worked out from the ends, then the matrix from them,
  // then the segment cells that use Width. The page point checked below depends on both the matrix
  // and those cells, so leaving out a step would mix old and new values.
  line.EvaluateTransFormula();
  line.UpdateTransform();
  line.EvaluateDataFormula();
  EXPECT_FLOAT_EQ(line.GetWidth(), 80);
  // ATAN2(80 - 0, 0 - 0) is 90 degrees and FlipX adds nothing, so the local end (80, 0) turns to
  // (0, 80) on the page.
  EXPECT_NEAR(line.GetDGAngle().ResultFloat(), 90, 1e-3);
  ExpectNearWithin(section->GetAt(1)->GetEndPt(true), PointF(0, 80));
}

TEST(Line, ThreeTextPositionsEnabledByTheirTexts) {
  DGLine line;
  line.SetLineSize(PointF(0, 0), PointF(100, 0));
  const DGControlSheet& handles = line.GetControlSheet();
  ASSERT_EQ(handles.GetCount(), 3);
  ASSERT_EQ(line.GetTextSheet().GetCount(), 3);
  const char* names[] = {"TxtPos1", "TxtPos2", "TxtPos3"};
  for (int k = 0; k < 3; ++k) {
    DGControl* row = handles.GetAt(k);
    EXPECT_EQ(row->Name, names[k]);
    EXPECT_TRUE(row->Disabled.ResultBool()) << k;  // every text is empty
    EXPECT_TRUE(row->IsAnchorXSame()) << k;
    EXPECT_TRUE(row->IsAnchorYSame()) << k;
    EXPECT_EQ(row->XBehaviour.ResultFloat(), 2);
    DGText* text = line.GetTextSheet().GetAt(k);
    EXPECT_EQ(text->GetTextName(), "T" + std::to_string(k + 1));
    EXPECT_TRUE(text->IsTextMode(DGText::kModeExtend));
    // The text turns back by the line's own angle, which keeps it level.
    EXPECT_EQ(text->GetDGAngle().GetFormulaU8(), "-Angle");
    // The guard ties the text to its handle: moving the handle moves the text, while a plain write
    // to the pin is refused.
    EXPECT_EQ(text->GetDGParentPin().X.GetFormulaU8(), std::string("GUARD(Controls.") + names[k] + ".X)");
  }
  ExpectNearWithin(handles.GetAt(1)->Position.ResultPointF(), PointF(50, 0));
  // The handle marks the centre of the text, so it stops half a text width before the end. With a
  // text 40 wide it would stand at 100 - 20 = 80, and the text would reach 80 + 20 = 100.
  EXPECT_EQ(handles.GetAt(2)->Position.X.GetFormulaU8(), "Width-Text.T3.Width*0.5");

  ShapeTest::GiveText(*line.GetTextSheet().GetAt(2), "end");
  line.EvaluateDataFormula();
  // The text's width is measured after the handles are evaluated: a second
  // pass lets the handle, and the text's pin, follow it.
  line.EvaluateDataFormula();
  EXPECT_FALSE(handles.GetAt(2)->Disabled.ResultBool());
  // Each handle looks at its own text, so filling the third leaves the first disabled.
  EXPECT_TRUE(handles.GetAt(0)->Disabled.ResultBool());
  // Text 3 is placed so that its right edge is the end point.
  DGText* third = line.GetTextSheet().GetAt(2);
  EXPECT_NEAR(third->GetDGParentPin().X.ResultFloat() + third->GetDGWidth().ResultFloat() * 0.5f, 100, 1e-3);
}

TEST(Line, TextsStayLevelWhenTheLineTurns) {
  DGLine line;
  line.SetLineSize(PointF(0, 0), PointF(0, 100));
  EXPECT_NEAR(line.GetDGAngle().ResultFloat(), 90, 1e-3);
  // The line's 90 and the text's -90 add up to 0 on the page.
  EXPECT_NEAR(line.GetTextSheet().GetAt(0)->GetDGAngle().ResultFloat(), -90, 1e-3);
}

// A half circle from (0, 0) to (100, 0) around (50, 0), bulging to either
// side of its chord.
TEST(Line, ArcsSitOnTheSideOfTheirControlPoint) {
  for (float bulge : {50.f, -50.f}) {
    DGLine arc(eObjArc);
    const PointF control(50, bulge);
    arc.SetArcSize(PointF(0, 0), PointF(100, 0), control, PointF(50, 0));
    // The expected side comes from the geometry helper, so the test does not fix by hand which
    // sign belongs to which bulge.
    const int side = PlaneGeometry::PointSideOfLine(0, 0, 100, 0, control.X, control.Y);
    // The radius is the distance from (50, 0) to (0, 0), which is 50, and a half circle rises by
    // exactly its radius on either side.
    EXPECT_NEAR(arc.GetHeight(), 50, 0.05) << bulge;
    if (side == 1)
      EXPECT_EQ(arc.GetDGLocalPin().Y.GetFormulaU8(), "Height*1") << bulge;
    else
      EXPECT_TRUE(arc.GetDGLocalPin().Y.IsNoFormula()) << bulge;
    // The side must be recoverable from the shape itself; the formula in the local pin, present
    // for one side only, is the visible difference between the two arcs.
    EXPECT_EQ(arc.RaduisSide(), side) << bulge;
    // The arc stays where it was drawn.
    DGPathSegEllipticalArcTo* segment = arc.GetPathSegAt(0, 1)->ToEllipticalArcTo();
    ASSERT_NE(segment, nullptr);
    // Checking the control point in page coordinates would catch an arc mirrored to the wrong
    // side, which the height alone would not show.
    ExpectNearWithin(segment->GetCtrlPt(true), control, 0.01f);
    ExpectNearWithin(segment->GetEndPt(true), PointF(100, 0), 0.01f);

    // Squeezed flat, it still tells its side and keeps its height.
    arc.GetDGHeight().SetResultFloat(0.5f);
    arc.EvaluateDataFormula();
    EXPECT_EQ(arc.RaduisSide(), side) << bulge;
    EXPECT_FLOAT_EQ(arc.GetHeight(), 0.5f);
    // CurveSide answers on-line for an arc, even a bulging one, so callers need RaduisSide here.
    EXPECT_EQ(arc.CurveSide(), eLineSideOnLine);
    // Clone hands back a new object through a base pointer, and the unique_ptr frees it at the end
    // of each pass.
    std::unique_ptr<DGObject> copy(arc.Clone(0));
    EXPECT_EQ(copy->GetObjectType(), eObjArc);
    EXPECT_NE(copy->ObjToLine(), nullptr);
  }
  DGLine line;
  line.SetLineSize(PointF(0, 0), PointF(10, 0));
  // A straight line has no bulge, so it reports neither side.
  EXPECT_EQ(line.RaduisSide(), eLineSideOnLine);
}

TEST(Line, BeziersTakeTheirControlPointsFromThePoints) {
  DGLine bezier(eObjBezier);
  bezier.SetBezierSize({PointF(0, 0), PointF(50, 40), PointF(100, 0)}, 3);
  DGPathSegCurveTo* curve = bezier.GetPathSegAt(0, 1)->ToCurveTo();
  ASSERT_NE(curve, nullptr);
  // A single middle point serves as both control points of the cubic. At its midpoint each control
  // point weighs 3/8, so the top lies at 40 * 3/8 + 40 * 3/8 = 30.
  ExpectNearWithin(curve->GetFirstCtrlPt(true), PointF(50, 40), 0.01f);
  ExpectNearWithin(curve->GetSecondCtrlPt(true), PointF(50, 40), 0.01f);
  ExpectNearWithin(curve->GetEndPt(true), PointF(100, 0), 0.01f);
  EXPECT_NEAR(bezier.GetHeight(), 30, 0.05);  // three quarters of the control's height

  DGLine four(eObjBezier);
  // The count of 9 exceeds the five points given. The end is then the last point, (500, 500), and
  // not the fourth, while the second control point is still the third, (80, 30).
  four.SetBezierSize({PointF(0, 0), PointF(20, 30), PointF(80, 30), PointF(100, 0), PointF(500, 500)}, 9);
  curve = four.GetPathSegAt(0, 1)->ToCurveTo();
  ExpectNearWithin(curve->GetSecondCtrlPt(true), PointF(80, 30), 0.01f);
  ExpectNearWithin(curve->GetEndPt(true), PointF(500, 500), 0.01f);  // the count is bounded by the points

  DGLine none(eObjBezier);
  // One point cannot make a curve, so no geometry section is added.
  none.SetBezierSize({PointF(1, 1)}, 1);
  EXPECT_EQ(none.GetGeomCount(), 0);
}

TEST(Line, CurvesBendThroughTwoHandles) {
  DGLine curve(eObjCurve);
  curve.SetCurveSize(PointF(0, 0), PointF(200, 0));
  EXPECT_TRUE(curve.GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoAlignBox));
  const DGControlSheet& handles = curve.GetControlSheet();
  // The two bending handles come first, which puts the handle of the only text at index 2 instead
  // of 0.
  ASSERT_EQ(handles.GetCount(), 3);
  EXPECT_EQ(handles.GetAt(0)->Name, "C1");
  EXPECT_EQ(handles.GetAt(1)->Name, "C2");
  EXPECT_EQ(handles.GetAt(2)->Name, "TxtPos1");
  // With a length of 200 the handles stand at 0.2 * 200 = 40 and 0.88 * 200 = 176 along the line,
  // both 100 off it.
  ExpectNearWithin(handles.GetAt(0)->Position.ResultPointF(), PointF(40, -100));
  ExpectNearWithin(handles.GetAt(1)->Position.ResultPointF(), PointF(176, -100));
  // The second handle is anchored at the line's end.
  ExpectNearWithin(handles.GetAt(1)->Anchor.ResultPointF(), PointF(200, 0));
  DGPathSegCurveTo* segment = curve.GetPathSegAt(0, 1)->ToCurveTo();
  ASSERT_NE(segment, nullptr);
  // The first control point has the same local position as handle C1, which is how dragging the
  // handle bends the curve.
  ExpectNearWithin(segment->GetFirstCtrlPt(false), PointF(40, -100));
  ExpectNearWithin(segment->GetEndPt(false), PointF(200, 0));
  EXPECT_EQ(curve.GetTextSheet().GetAt(0)->GetTextMode(), DGText::kModeExtend);
  EXPECT_EQ(curve.CurveSide(), eLineSideOnLine);
}

}  // namespace
