/*
 * Evaluates the angle, point and geometry formulas against a page and checks both the returned
 * code and the number, since a refused call must fail with its own code rather than give a wrong
 * value. The first tests use the plain 100 by 50 item of the base fixture; setting its cells or
 * moving its matrix is how they feed in special input. The later ones use a DGShape with two path
 * sections, because section and segment functions answer only for such a shape. There the tests
 * also watch a reader cell on the same shape, whose formula must follow rows as they are inserted
 * and removed.
 */
#include "model/formula/engine/functions/tests/FunctionTestPage.h"

#include <limits>
#include <vector>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

namespace {

using GeometryFunctionsTest = FunctionTest;

TEST_F(GeometryFunctionsTest, AnglesComeIntoTheirRanges) {
  // ANG360 gives 0 up to but not including 360: -720.25 leaves a remainder of -0.25, which becomes
  // 359.75. ANG180 keeps both ends, so -180 and 180 stay as they are and 540 comes to 180. For
  // 1e300 a loop that subtracts 360 would never end, as the difference is lost in a double; the
  // expected value is therefore the fmod remainder.
  CheckNumbers({
      {"ANG360(-90)", 1, 270},
      {"ANG360(720)", 1, 0},
      {"ANG360(359.5)", 1, 359.5},
      {"ANG360(-720.25)", 1, 359.75},
      {"ANG360(1e300)", 1, std::fmod(1e300, 360.0)},
      {"ANG180(270)", 1, -90},
      {"ANG180(-180)", 1, -180},
      {"ANG180(180)", 1, 180},
      {"ANG180(540)", 1, 180},
      {"ANG180(-1e300)", 1, std::fmod(-1e300, 360.0)},
      {"ANG180(-190)", 1, 170},
  });
  // Another number of arguments succeeds without a value of its own.
  EXPECT_EQ(Run("ANG360(1,2)").code, 1);
  EXPECT_EQ(Run("ANG360()").code, 1);
}

TEST_F(GeometryFunctionsTest, AnglesThatAreNotFiniteAreRefused) {
  // The formula reads the item's own Width cell, which is a way to bring a value into it that
  // cannot be written as a literal.
  shape->GetDGWidth().SetResultFloat(std::numeric_limits<float>::infinity());
  EXPECT_EQ(Run("ANG360(Width)").code, 9);
  EXPECT_EQ(Run("ANG180(Width)").code, 9);
  shape->GetDGWidth().SetResultFloat(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Run("ANG360(Width)").code, 9);
}

TEST_F(GeometryFunctionsTest, PointsAreBuiltAndTakenApart) {
  // Numbers given as text are converted, so PNTF("3","4") is a point. Code 9 answers an argument
  // of the wrong kind, such as a number where a point is needed, and code 8 a wrong number of
  // arguments.
  CheckNumbers({
      {"PNTX(PNTF(\"3\",\"4\"))", 1, 3},
      {"PNTY(PNTF(\"3\",\"4\"))", 1, 4},
      {"PNTX(PNTF(1,2))", 1, 1},
      {"PNTX(5)", 9, 0},
      {"PNTX()", 8, 0},
      {"PNTF(1)", 8, 0},
      {"PNTY(PNTF(1,2),1)", 8, 0},
  });
}

TEST_F(GeometryFunctionsTest, RotPntTurnsAboutTheCentre) {
  // Positive angles turn from the x axis towards the y axis: (10, 0) by 90 lands on (0, 10). In
  // the third case the offset from the centre is (10, 0), half a turn makes it (-10, 0), and x
  // becomes 10 - 10 = 0.
  CheckNumbers({
      {"PNTX(ROTPNT(PNTF(10,0),90,PNTF(0,0)))", 1, 0},
      {"PNTY(ROTPNT(PNTF(10,0),90,PNTF(0,0)))", 1, 10},
      {"PNTX(ROTPNT(PNTF(20,10),180,PNTF(10,10)))", 1, 0},
      {"ROTPNT(1,90,PNTF(0,0))", 9, 0},
      {"ROTPNT(PNTF(1,1),90)", 8, 0},
  });
}

TEST_F(GeometryFunctionsTest, EllipsePointMeetsTheInscribedEllipse) {
  // The first four arguments are a box, not a centre and radii: 0, 0, 100, 50 has its centre at
  // (50, 25), so angle 0 meets (100, 25) and angle 90 meets (50, 50). A box without height still
  // gives a point, at y 0.1.
  CheckNumbers({
      {"PNTX(ELLIPSEPOINT(0,0,100,50,0))", 1, 100},
      {"PNTY(ELLIPSEPOINT(0,0,100,50,0))", 1, 25},
      {"PNTX(ELLIPSEPOINT(0,0,100,50,90))", 1, 50},
      {"PNTY(ELLIPSEPOINT(0,0,100,50,90))", 1, 50},
      {"PNTY(ELLIPSEPOINT(0,0,100,0,90))", 1, 0.1},
      {"PNTX(ELLIPSEPOINT(0,0,100,50,720))", 1, 100},
      {"ELLIPSEPOINT(0,0,100,50)", 8, 0},
  });
}

// An item at GPin (100, 100) with local pin (10, 10), unrotated.
TEST_F(GeometryFunctionsTest, PointsConvertBetweenPageAndItem) {
  // This offset is what the conversions undo or apply: page x 100 is local 100 - 90 = 10, and
  // local y 5 is page 5 + 90 = 95.
  shape->GetMatrix().Translate(90, 90);
  CheckNumbers({
      {"LOCALX(100,100)", 1, 10},
      {"LOCALY(100,120)", 1, 30},
      {"WORLDX(0,0)", 1, 90},
      {"WORLDY(0,5)", 1, 95},
      {"PNTX(LOCPNT(PNTF(100,100)))", 1, 10},
      {"PNTY(PARPNT(0,0))", 1, 90},
      {"LOCALX(1)", 8, 0},
      {"LOCPNT(1)", 9, 0},
      {"LOCPNT(1,2,3)", 8, 0},
      {"LOCALX(\"a\",1)", 9, 0},
  });
  // A layer hands the point back as it is.
  (&page.Layer())->GetMatrix().Translate(50, 50);
  // Had the layer's offset been applied, x would be 7 - 50 = -43.
  CheckNumbers({{"LOCALX(7,8)", 1, 7}}, (&page.Layer()));
}

TEST_F(GeometryFunctionsTest, InnerCommands) {
  shape->GetDGParentPin().X.SetResultFloat(10);
  CheckNumbers({
      {"PNTX(INNERCMD(\"PtRat\",90,20,0))", 1, 10},
      {"PNTY(INNERCMD(\"PtRat\",90,20,0))", 1, 10},
      {"INNERCMD(\"PtRat\",90,20)", 7, 0},
      {"INNERCMD(\"Other\",1)", 7, 0},
      {"INNERCMD(1,2)", 7, 0},
      {"INNERCMD()", 7, 0},
  });
  // The position is held between 0 and 1 and written to two gradient stops at once: 1.5 arrives as
  // 1 at stops 1 and 2, and -3 arrives as 0.
  EXPECT_EQ(Run("INNERCMD(\"LiquidPos\",1.5)").code, 1);
  EXPECT_FLOAT_EQ(shape->GetFillFormat().GetOffsetAt(1), 1);
  EXPECT_FLOAT_EQ(shape->GetFillFormat().GetOffsetAt(2), 1);
  EXPECT_EQ(Run("INNERCMD(\"LiquidPos\",-3)").code, 1);
  EXPECT_FLOAT_EQ(shape->GetFillFormat().GetOffsetAt(1), 0);
}

TEST_F(GeometryFunctionsTest, FunctionsWorkOnTheItemThePathReaches) {
  TestItem* group = &page.AddSized(100, 100, nullptr, eObjGroup);
  TestItem* member = &page.AddSized(10, 10, group, eObjShape);
  group->GetMatrix().Translate(30, 0);
  // The formula runs in the member's cell, but the path makes the group the item acted for, so the
  // group's offset counts: 40 - 30 = 10.
  CheckNumbers({{"Parent.LOCALX(40,0)", 1, 10}}, member);
}

}  // namespace

namespace {

// A shape with two sections: a move-to and two relative line-tos through
// (10, 0) and (20, 10), and a move-to with an elliptical
// arc of axis rotation 0 and radius ratio 2.
class ShapeGeometryFunctionsTest : public FunctionTest {
 protected:
  // The layer takes ownership of the shape, so the fixture keeps a plain pointer and never deletes
  // it. The points after each move-to are relative, which is why (10, 10) ends at (20, 10).
  ShapeGeometryFunctionsTest() : geometry(new DGShape()) {
    (&page.Layer())->AppendChild(geometry, true);
    geometry->SetMaster();
    auto* square = new DGPathSegList(geometry);
    geometry->AddPathSegList(square);
    square->MoveTo({0, 0}, false);
    square->LineTo({10, 0}, false);
    square->LineTo({10, 10}, false);
    auto* arcs = new DGPathSegList(geometry);
    geometry->AddPathSegList(arcs);
    arcs->MoveTo({0, 0}, false);
    arcs->ArcTo({-20, 0}, {0, 10}, 0, 2, false);
  }
  // Returns the first cell of a segment, to evaluate a formula as if it stood there. Both indexes
  // count from zero, unlike the numbers the formulas use.
  FValue* CellOf(int section, int segment) {
    std::vector<FValue*> cells;
    geometry->GetPathSegAt(section, segment)->GetValues(cells);
    return cells.front();
  }

  DGShape* geometry;
};

TEST_F(ShapeGeometryFunctionsTest, CellsKnowTheirSectionAndSegment) {
  // Formulas count from one: section index 1 reads as 2, and segment index 2 as 3.
  EXPECT_EQ(Evaluate("GEOMINDEX()", CellOf(1, 1)).value.x, 2);
  EXPECT_EQ(Evaluate("SEGINDEX()", CellOf(0, 2)).value.x, 3);
  CheckNumbers({{"GEOMINDEX()", 1, 0}, {"SEGINDEX()", 1, 0}}, geometry);  // a cell of no segment
  // Code 22 is the answer for an item that is not a geometry shape; a geometry cell outside the
  // segments succeeds with 0 instead.
  CheckNumbers({{"GEOMINDEX()", 22, 0}, {"SEGINDEX()", 22, 0}, {"ELLIPSEANGLE(1,1)", 22, 0}});
}

TEST_F(ShapeGeometryFunctionsTest, EllipseOfAnArc) {
  // Only section 2, segment 2 is an arc. The numbers are rounded, so 1.95 finds it too, while a
  // line-to at (1,2), a segment past the end and a huge index all give 17.
  CheckNumbers({{"ELLIPSEASPECT(2,2)", 1, 2},
                {"ELLIPSEASPECT(1.95,1.95)", 1, 2},
                {"ELLIPSEASPECT(1,2)", 17, 0},
                {"ELLIPSEASPECT(2,3)", 17, 0},
                {"ELLIPSEASPECT(-1,1e300)", 17, 0},
                {"ELLIPSEANGLE(2)", 8, 0}},
               geometry);
  EXPECT_EQ(Run("ELLIPSEANGLE(2,2)", geometry).code, 1);
}

}  // namespace

namespace {

// ADDSEGMENT splits the square's last side at a new control; formulas that
// name later rows keep naming the same cells.
TEST_F(ShapeGeometryFunctionsTest, SegmentsFollowAddedControls) {
  // The row starts disabled because there is no control to remove yet; adding a segment has to
  // enable it.
  DGAction* removeSeg = geometry->GetActionSheet().AutoAddAction();
  removeSeg->Name = "RemoveSeg";
  removeSeg->SetMaster(geometry);
  removeSeg->Disabled.SetResultBool(true);
  FFloat& reader = geometry->GetDGWidth();
  // Y3 belongs to the third row, index 2, which is just where the new segment goes in.
  ASSERT_EQ(Link(reader, "Geometry1.Y3*2"), 1u);
  CheckNumbers({{"ADDSEGMENT()", 1, 1}}, geometry);
  DGPathSegList* first = geometry->GetPathSegListAt(0);
  ASSERT_EQ(first->GetCount(), 4);
  EXPECT_EQ(first->GetAt(2)->GetEndPt(false).X, 15);  // the middle of (10, 0) to (20, 10)
  EXPECT_EQ(first->GetAt(2)->GetEndPt(false).Y, 5);
  EXPECT_EQ(geometry->GetControlSheet().GetCount(), 1);
  // The old third row is now the fourth, so the formula text is rewritten to keep reading the same
  // cell.
  EXPECT_EQ(reader.GetFormulaU8(), "Geometry1.Y4*2");
  EXPECT_FALSE(removeSeg->Disabled.ResultBool());
  // The new vertex follows its control.
  geometry->GetControlSheet().GetAt(0)->Position.X.SetResultFloat(3);
  // The vertex takes the control's position through its formula, so the section must be evaluated
  // before the new value can be seen.
  first->EvaluateDataFormula();
  EXPECT_EQ(first->GetAt(2)->GetEndPt(false).X, 3);

  // Removal undoes the insertion entirely: the segment and its control go, and the reader's
  // reference moves back from row 4 to row 3.
  EXPECT_EQ(Run("REMOVESEGMENT()", geometry).code, 1);
  EXPECT_EQ(first->GetCount(), 3);
  EXPECT_EQ(geometry->GetControlSheet().GetCount(), 0);
  EXPECT_EQ(reader.GetFormulaU8(), "Geometry1.Y3*2");
  // Without a control row left nothing more goes.
  EXPECT_EQ(Run("REMOVESEGMENT()", geometry).code, 1);
  EXPECT_EQ(first->GetCount(), 3);
  CheckNumbers({{"ADDSEGMENT()", 22, 0}, {"REMOVESEGMENT()", 22, 0}});
}

}  // namespace

namespace {

// Removing the row a formula reads leaves the formula's last value as a
// constant, even under GUARD.
TEST_F(ShapeGeometryFunctionsTest, RemovedRowsLeaveConstants) {
  FFloat& reader = geometry->GetDGHeight();
  ASSERT_EQ(Link(reader, "GUARD(Geometry1.X2+1)"), 1u);
  // This evaluation stores the value that must survive: X2 is 10, so the cell holds 11 before its
  // source row goes.
  reader.Evaluate();
  // Index 1 is the row the formula calls 2.
  geometry->GetPathSegListAt(0)->RemoveAt(1, true);
  EXPECT_TRUE(reader.IsNoFormula());
  EXPECT_EQ(reader.ResultFloat(), 11);
  geometry->GetPathSegListAt(0)->RemoveAt(7, true);  // out of range: nothing
  EXPECT_EQ(geometry->GetPathSegListAt(0)->GetCount(), 2);
}

}  // namespace

namespace {

// The first section: a move-to and two line-tos; repeating its line-tos
// into the second section behind its first segment, then the sections.
TEST_F(ShapeGeometryFunctionsTest, SetGeomNumberRepeatsSegmentsAndSections) {
  const auto count = [this](int section) { return geometry->GetPathSegListAt(section)->GetCount(); };
  // Asks for three repeats of section 1 from segment 2 on, placed in section 2: 2 rows there plus
  // 3 times 2 gives 8.
  CheckNumbers({{"SETGEOMNUMBER(1,2,3,2)", 1, 1}}, geometry);
  EXPECT_EQ(count(1), 8);  // the move-to and the arc, then three pairs of line-tos
  // Asking for the count already present changes nothing and gives 0. Going down to one repeat
  // leaves 2 + 2 = 4 rows.
  CheckNumbers({{"SETGEOMNUMBER(1,2,3,2)", 1, 0}, {"SETGEOMNUMBER(1,2,1,2)", 1, 1}}, geometry);
  EXPECT_EQ(count(1), 4);
  // Segment 0 stands for the whole section, so the count now applies to sections.
  CheckNumbers({{"SETGEOMNUMBER(1,0,4,1)", 1, 1}}, geometry);
  EXPECT_EQ(geometry->GetGeomCount(), 4);
  CheckNumbers({{"SETGEOMNUMBER(1,0,1,1)", 1, 1}}, geometry);
  EXPECT_EQ(geometry->GetGeomCount(), 1);
  CheckNumbers({{"SETGEOMNUMBER(3,1,1,1)", 1, 0},
                {"SETGEOMNUMBER(1,0,-1,1)", 1, 0},
                {"SETGEOMNUMBER(1,2,3)", 7, 0},
                {"SETGEOMNUMBER(1,2,3,\"1\")", 7, 0}},
               geometry);
  // Counts that would fill memory are refused.
  CheckNumbers({{"SETGEOMNUMBER(1,0,1e9,1)", 1, 0},
                {"SETGEOMNUMBER(-1e300,2,1,1)", 1, 0},
                {"SETGEOMNUMBER(1,-1e300,1,-1e300)", 1, 0},
                {"SETGEOMNUMBER(1e300,1e300,1e300,1e300)", 1, 0}},
               geometry);
  EXPECT_EQ(geometry->GetGeomCount(), 1);
  // The kind of item is checked before the arguments: three of them give 7 on a geometry shape but
  // 22 here.
  CheckNumbers({{"SETGEOMNUMBER(1,1,1)", 22, 0}});
}

}  // namespace
