// Cubic Beziers, ellipses, infinite lines, and the poly-line and NURBS rows
// kept from imported drawings.
#include <gtest/gtest.h>

#include <memory>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegNURBSTo.h"
#include "model/geometry/DGPathSegPolyLineTo.h"
#include "model/geometry/PathUtil.h"
#include "model/geometry/tests/SegmentKindSupport.h"
#include "model/geometry/tests/ShapeTestSupport.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using namespace SegmentKindTest;

namespace {

std::string Formula(const FFloat& cell) { return cell.GetFormulaU8(); }

// Puts one cubic curve into a 100 by 50 shape, in a section whose single polygon point (0, 0)
// serves as the curve's start. The shape is held by the smart pointer, while section and curve are
// plain pointers into it and must not be used once it is gone.
class CurveInShape : public ::testing::Test {
 protected:
  void SetUp() override {
    shape = ShapeTest::MakeShape(100, 50);
    section = ShapeTest::AddPolygon(*shape, {{0, 0}});
    // The two control points come first and the end point last, so the expected ratios below are
    // these figures over 100 and 50.
    curve = new DGPathSegCurveTo(PointF(25, 10), PointF(50, 25), PointF(100, 50), section, eJointCorner);
    section->AddTail(curve);
  }

  std::unique_ptr<DGShape> shape;
  DGPathSegList* section = nullptr;
  DGPathSegCurveTo* curve = nullptr;
};

}  // namespace

TEST_F(CurveInShape, ControlPointsBecomeRatiosOfTheSizeLikeTheEndPoint) {
  // Each X is divided by the shape's width and each Y by its height: 25 / 100 gives 0.25, and 10 /
  // 50 gives 0.2.
  EXPECT_EQ(Formula(curve->GetDGFirstCtrlPt().X), "Width*0.25");
  EXPECT_EQ(Formula(curve->GetDGFirstCtrlPt().Y), "Height*0.2");
  EXPECT_EQ(Formula(curve->GetDGSecondCtrlPt().X), "Width*0.5");
  EXPECT_EQ(Formula(curve->GetDGSecondCtrlPt().Y), "Height*0.5");
  EXPECT_EQ(Formula(curve->GetDGEndPt().X), "Width*1");
  EXPECT_EQ(curve->GetDGSecondCtrlPt().X.GetMaster(), shape.get());
}

TEST_F(CurveInShape, GuardedControlPointsSurviveSettingFreezingAndRestoring) {
  FFloat& x = curve->GetDGFirstCtrlPt().X;
  // The formula is forced in and the value set beside it to the 7 that it yields, so that formula
  // and value can be checked separately at the end.
  x.SetFormulaForce("GUARD(7)");
  x.SetFloatValue(7);
  // An ordinary set to (40, 40) must not get past the guard. X is expected to be 7 still, after
  // this call and after the freeze and restore that follow.
  curve->SetFirstCtrlPt(PointF(40, 40), false);
  shape->ClearSegmentsData();
  // The frozen flag comes off before InitRelativeData rebuilds the formulas. The other tests that
  // restore a shape keep the same order.
  shape->RemoveSelFlag(DGShape::kSelFrozen, false);
  shape->InitRelativeData(true);
  EXPECT_EQ(Formula(x), "GUARD(7)");
  EXPECT_EQ(x.ResultFloat(), 7);
}

TEST_F(CurveInShape, FreezingAndRestoringDrawsTheCurveWhereItWas) {
  MoveShape(*shape, {150, 125});  // box now spans (100, 100) to (200, 150)
  Gdiplus::GraphicsPath before;
  curve->GetLocalSegPath(before, true);
  shape->ClearSegmentsData();
  // Freezing replaces the ratios with plain page values: the local point (25, 10) plus the box
  // corner (100, 100) is (125, 110). The cell then has neither formula nor master.
  EXPECT_EQ(curve->GetFirstCtrlPt(false), PointF(125, 110));
  EXPECT_TRUE(curve->GetDGFirstCtrlPt().X.IsNoFormula());
  EXPECT_EQ(curve->GetDGFirstCtrlPt().X.GetMaster(), nullptr);
  shape->RemoveSelFlag(DGShape::kSelFrozen, false);
  shape->InitRelativeData(true);
  Gdiplus::GraphicsPath after;
  curve->GetLocalSegPath(after, true);
  // Both paths were taken with the same flag, one before freezing and one after restoring, so
  // every point has to match exactly.
  EXPECT_EQ(Points(after), Points(before));
  EXPECT_EQ(Formula(curve->GetDGFirstCtrlPt().X), "Width*0.25");
}

TEST_F(CurveInShape, ZoomDoublesOnlyCellsWithoutFormula) {
  // Clearing the formula leaves the value in place, so the first X is still 25 and the second Y
  // still 25 when the zoom arrives. Both become 50, while cells that kept a ratio of the size stay
  // at 10 and 100.
  curve->GetDGFirstCtrlPt().X.ClearFormula();
  curve->GetDGSecondCtrlPt().Y.ClearFormula();
  curve->Zoom3(2);
  EXPECT_FLOAT_EQ(curve->GetDGFirstCtrlPt().X.ResultFloat(), 50);
  EXPECT_FLOAT_EQ(curve->GetDGFirstCtrlPt().Y.ResultFloat(), 10);
  EXPECT_FLOAT_EQ(curve->GetDGSecondCtrlPt().Y.ResultFloat(), 50);
  EXPECT_FLOAT_EQ(curve->GetDGEndPt().X.ResultFloat(), 100);
}

TEST(CurveTo, PathStringAndDrawingFromTheOriginOfAnOpenSection) {
  // The section has no shape and no move-to, so the curve has no earlier point to start from and
  // is drawn from (0, 0).
  DGPathSegList section(nullptr);
  auto* curve = new DGPathSegCurveTo(PointF(10, 0), PointF(20, 5.5f), PointF(30, 10), &section, eJointCorner);
  section.AddTail(curve);
  EXPECT_EQ(curve->ToPathString(false), "C10.00,0.00 20.00,5.50 30.00,10.00");
  // Passing true rounds the coordinates to whole numbers but still writes two decimals, so 5.5
  // becomes 6.00. Drawing is not rounded and keeps 5.5.
  EXPECT_EQ(curve->ToPathString(true), "C10.00,0.00 20.00,6.00 30.00,10.00");
  EXPECT_EQ(Points(Draw(*curve)), (std::vector<PointF>{{0, 0}, {10, 0}, {20, 5.5f}, {30, 10}}));
}

TEST(CurveTo, SplittingAndMeasuringItsBezier) {
  DGPathSegList section(nullptr);
  section.MoveTo(PointF(0, 0), true);
  auto* curve = new DGPathSegCurveTo(PointF(0, 10), PointF(10, 10), PointF(10, 0), &section, eJointCorner);
  section.AddTail(curve);
  const std::vector<PointF> bezier = Points(Draw(*curve));
  // The split reads four points through a raw pointer, so the test has to stop here if the drawing
  // gave fewer.
  ASSERT_EQ(bezier.size(), 4u);
  PointF left[4], right[4];
  PathUtil::BezierSplit(bezier.data(), left, right);
  // At the halfway parameter the weights are 1, 3, 3 and 1 over 8: X is (0 + 0 + 30 + 10) / 8 = 5
  // and Y is (0 + 30 + 30 + 0) / 8 = 7.5. The right half has to begin at exactly this point, or
  // the two pieces would not join.
  EXPECT_EQ(left[3], PointF(5, 7.5f));
  EXPECT_EQ(right[0], left[3]);
  const float length = PathUtil::GetBezierLength(bezier.data(), 0.001f);
  EXPECT_NEAR(length, PathUtil::GetBezierLength(left, 0.001f) + PathUtil::GetBezierLength(right, 0.001f), 1e-3);
  EXPECT_GT(length, 20);
  // A Bezier is no longer than its control polygon, which measures 10 + 10 + 10 = 30 here.
  EXPECT_LT(length, 30);
}

TEST(Ellipse, RadiiAreTheLargestOffsetsOfEitherPoint) {
  // Each radius is the larger distance from the centre (50, 40) along its own axis, whichever
  // point supplies it. For (80, 45) and (60, 30) the X offsets are 30 and 10 and the Y offsets 5
  // and 10, so the radii are 30 and 10 and the rectangle is (20, 30, 60, 20). The third row swaps
  // the two points and expects the same result.
  const struct {
    PointF a, b;
    RectF rect;
  } cases[] = {{{80, 40}, {50, 60}, {20, 20, 60, 40}},
               {{80, 45}, {60, 30}, {20, 30, 60, 20}},
               {{60, 30}, {80, 45}, {20, 30, 60, 20}},
               {{60, 50}, {45, 30}, {40, 30, 20, 20}}};
  for (const auto& c : cases) {
    DGPathSegEllipse ellipse(PointF(50, 40), c.a, c.b, nullptr);
    RectF rect;
    ellipse.GetEllipseRect(rect);
    EXPECT_EQ(rect.X, c.rect.X);
    EXPECT_EQ(rect.Y, c.rect.Y);
    EXPECT_EQ(rect.Width, c.rect.Width);
    EXPECT_EQ(rect.Height, c.rect.Height);
  }
}

TEST(Ellipse, PathStringIsAMoveAndTwoHalfArcs) {
  DGPathSegEllipse ellipse(PointF(50, 40), PointF(80, 40), PointF(50, 60), nullptr);
  // An SVG arc that ends where it starts draws nothing, so a full ellipse needs two halves: from
  // 50 + 30 = 80 across to 50 - 30 = 20 and back. All the numbers are whole, so rounding must not
  // change the text.
  const char* text =
      "M80.00,40.00 A30.00 20.00 0.00 1 1 20.00,40.00 A30.00 "
      "20.00 0.00 1 1 80.00,40.00";
  EXPECT_EQ(ellipse.ToPathString(false), text);
  EXPECT_EQ(ellipse.ToPathString(true), text);
  float cx, cy, rx, ry;
  ellipse.GetPathStringDate(cx, cy, rx, ry);
  EXPECT_EQ(cx, 50);
  EXPECT_EQ(cy, 40);
  EXPECT_EQ(rx, 30);
  EXPECT_EQ(ry, 20);
}

TEST(Ellipse, DrawsItsRectanglesEllipseAndNoLocalFigure) {
  DGPathSegEllipse ellipse(PointF(50, 40), PointF(80, 40), PointF(50, 60), nullptr);
  const RectF bounds = Bounds(Draw(ellipse));
  EXPECT_NEAR(bounds.X, 20, 1e-3);
  EXPECT_NEAR(bounds.Height, 40, 1e-3);
  Gdiplus::GraphicsPath path;
  // The path is given a line beforehand, so a count of zero proves that the call empties it and
  // does not merely add nothing.
  path.AddLine(0, 0, 1, 1);
  ellipse.GetLocalSegPath(path, false);
  EXPECT_EQ(path.GetPointCount(), 0);
}

TEST(Ellipse, ZoomMovesTheCentreOnly) {
  DGPathSegEllipse ellipse(PointF(50, 40), PointF(80, 40), PointF(50, 60), nullptr);
  ellipse.Zoom3(2);
  // For an ellipse the end point is the centre, and zooming doubles it from (50, 40) to (100, 80).
  // Point A keeps its value, so the offsets that make the radii change with the zoom.
  EXPECT_EQ(ellipse.GetEndPt(false), PointF(100, 80));
  EXPECT_EQ(ellipse.GetDGPointA().ResultPointF(), PointF(80, 40));
}

TEST(Ellipse, FreezingAndRestoringKeepsTheEllipse) {
  auto shape = ShapeTest::MakeShape(100, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
  auto* ellipse = new DGPathSegEllipse(PointF(50, 40), PointF(80, 40), PointF(50, 60), section);
  section->AddTail(ellipse);
  MoveShape(*shape, {150, 140});
  RectF before;
  ellipse->GetEllipseRect(before);
  shape->ClearSegmentsData();
  // Moving the centre of the 100 by 80 shape to (150, 140) puts its corner at (100, 100), so point
  // A goes from (80, 40) to (180, 140).
  EXPECT_EQ(ellipse->GetDGPointA().ResultPointF(), PointF(180, 140));
  EXPECT_TRUE(ellipse->GetDGPointB().Y.IsNoFormula());
  shape->RemoveSelFlag(DGShape::kSelFrozen, false);
  shape->InitRelativeData(true);
  RectF after;
  ellipse->GetEllipseRect(after);
  EXPECT_NEAR(after.X, before.X, 1e-4);
  EXPECT_NEAR(after.Width, before.Width, 1e-4);
  EXPECT_NEAR(after.Height, before.Height, 1e-4);
  EXPECT_EQ(Formula(ellipse->GetDGPointA().X), "Width*0.8");
}

TEST(InfiniteLine, ItsStartIsItsOwnFirstPoint) {
  DGPathSegList section(nullptr);
  section.MoveTo(PointF(7, 7), true);
  auto* line = new DGPathSegInfiniteLine(PointF(0, 100), PointF(500, 100), &section);
  section.AddTail(line);
  // The preceding move to (7, 7) is ignored. Other segments start where the one before them ends,
  // but this one carries its own start, which is why its text opens with a move.
  EXPECT_EQ(line->GetStartPt(false), PointF(0, 100));
  EXPECT_EQ(line->ToPathString(false), "M0.00,100.00L500.00,100.00");
  EXPECT_EQ(Points(Draw(*line)), (std::vector<PointF>{{0, 100}, {500, 100}}));
  DGPathSegInfiniteLine slanted(PointF(0.4f, -2.5f), PointF(9.5f, 3), nullptr);
  // Halves round away from zero: -2.5 gives -3 and 9.5 gives 10, while 0.4 drops to 0.
  EXPECT_EQ(slanted.ToPathString(true), "M0.00,-3.00L10.00,3.00");
}

// On a page 800 by 600 whose top-left point is the origin, a vertical line
// reaches (600 + 5) / zoom beyond both its points, a horizontal one
// (800 + 5) / zoom; a slanted line keeps its two points.
TEST(InfiniteLine, OnAPageAxisLinesAreLengthenedAcrossIt) {
  // In the first row 20 - 605 = -585 and 50 + 605 = 655, and at zoom 2 the reach is 302.5. The
  // second row shows that a Y difference of 0.05 still counts as horizontal and that both Y values
  // are kept.
  const struct {
    PointF first, second;
    float zoom;
    PointF drawnFirst, drawnSecond;
  } cases[] = {
      {{10, 20}, {10, 50}, 1, {10, -585}, {10, 655}},
      {{10, 20}, {40, 20.05f}, 1, {-795, 20}, {845, 20.05f}},
      {{10, 20}, {10, 50}, 2, {10, -282.5f}, {10, 352.5f}},
      {{10, 20}, {40, 50}, 1, {10, 20}, {40, 50}},
  };
  for (const auto& c : cases) {
    DGPage page(nullptr);
    page.GetDGWidth().SetResultFloat(800);
    page.GetDGHeight().SetResultFloat(600);
    page.SetZoom(c.zoom);
    page.SetPageZero({0, 0});
    // The expected figures hold only while the page's top-left point is the origin, so this is
    // checked before anything is drawn.
    ASSERT_EQ(page.GetTopLeftPt(), PointF(0, 0));
    auto* shape = new DGShape;
    page.AppendChild(shape, true);
    shape->GetDGWidth().SetResultFloat(100);
    shape->GetDGHeight().SetResultFloat(80);
    shape->SetMaster();
    DGPathSegList* section = shape->GetFirstSegList();
    section->AddTail(new DGPathSegInfiniteLine(c.first, c.second, section));
    Gdiplus::GraphicsPath path;
    section->AddToPath(path, nullptr);
    const std::vector<PointF> points = Points(path);
    ASSERT_EQ(points.size(), 2u);
    const PointF expected[2] = {c.drawnFirst, c.drawnSecond};
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(points[k].X, expected[k].X, 1e-3);
      EXPECT_NEAR(points[k].Y, expected[k].Y, 1e-3);
    }
  }
}

TEST(InfiniteLine, ZoomScalesTheSecondPointOnly) {
  DGPathSegInfiniteLine line(PointF(1, 2), PointF(3, 4), nullptr);
  // The first point stays at (1, 2) although its cells have no formula here either. Code that
  // zooms such a line must not expect both points to scale.
  line.Zoom3(2);
  EXPECT_EQ(line.GetStartPt(false), PointF(1, 2));
  EXPECT_EQ(line.GetEndPt(false), PointF(6, 8));
}

TEST(InfiniteLine, FreezingAndRestoringKeepsBothPoints) {
  auto shape = ShapeTest::MakeShape(100, 80);
  DGPathSegList* section = new DGPathSegList(shape.get());
  shape->AddPathSegList(section);
  auto* line = new DGPathSegInfiniteLine(PointF(0, 40), PointF(100, 40), section);
  section->AddTail(line);
  MoveShape(*shape, {150, 140});
  shape->ClearSegmentsData();
  // The box corner is at (100, 100) after the move, so the local line from (0, 40) to (100, 40)
  // becomes (100, 140) to (200, 140) in plain page values.
  EXPECT_EQ(line->GetStartPt(false), PointF(100, 140));
  EXPECT_EQ(line->GetEndPt(false), PointF(200, 140));
  shape->RemoveSelFlag(DGShape::kSelFrozen, false);
  shape->InitRelativeData(true);
  EXPECT_EQ(line->GetStartPt(false), PointF(0, 40));
  // With true the point is asked for in page coordinates, with false in the shape's own, so the
  // restored end is (200, 140) here while the start above reads (0, 40).
  EXPECT_EQ(line->GetEndPt(true), PointF(200, 140));
  EXPECT_EQ(Formula(line->GetDGStartPt().Y), "Height*0.5");
}

TEST(ImportedRows, PolyLinesAndNurbsDrawNothingAndWriteNoPathText) {
  DGPathSegPolyLineTo polyline(PointF(10, 10), "POLYLINE(0,0,1,1,2)", nullptr, eJointCollinear);
  // The text holds an overflowing number, a nan and empty fields on purpose. It has to be carried
  // along unparsed, as the last check of this test shows.
  DGPathSegNURBSTo nurbs(PointF(10, 10), 1, 1, 0, 1, "NURBS(1e308,3,0,0,nan,,)", nullptr, eJointCollinear);
  for (DGPathSeg* segment : {static_cast<DGPathSeg*>(&polyline), static_cast<DGPathSeg*>(&nurbs)}) {
    Gdiplus::GraphicsPath path;
    path.AddLine(0, 0, 1, 1);
    segment->GetLocalSegPath(path, true);
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(segment->ToPathString(false), "");
    for (bool page : {false, true}) {
      std::unique_ptr<DGPathSeg> clone(segment->Clone(page));
      // Both sources are collinear, yet either kind of clone comes back with a corner joint, so
      // the joint type cannot be relied on after cloning these rows.
      EXPECT_EQ(clone->GetJointType(), eJointCorner);
      EXPECT_EQ(clone->GetType(), segment->GetType());
      EXPECT_EQ(clone->GetEndPt(false), PointF(10, 10));
    }
  }
  EXPECT_EQ(nurbs.GetDGE().ResultStringU8(), "NURBS(1e308,3,0,0,nan,,)");
}

TEST(ImportedRows, FreezingConvertsThePointAndKeepsTheData) {
  auto shape = ShapeTest::MakeShape(100, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
  auto* polyline = new DGPathSegPolyLineTo(PointF(50, 40), "POLYLINE(0,0)", section, eJointCorner);
  auto* nurbs = new DGPathSegNURBSTo(PointF(100, 80), 4, 1, 0, 1, "NURBS(4,3)", section, eJointCorner);
  section->AddTail(polyline);
  section->AddTail(nurbs);
  // Three kinds of formula meet the freeze: a quoted text and a plain product, which are dropped
  // with their values kept, and a guarded one, which stays.
  polyline->GetDGA().SetFormulaForce("\"POLYLINE(0,0)\"");
  nurbs->GetDGB().SetFormulaForce("GUARD(1)");
  nurbs->GetDGC().SetFormulaForce("0*1");
  // The three trailing spaces fit one after each segment, the move-to and the two rows whose own
  // text is empty.
  EXPECT_EQ(section->ToPathString(false), "M0.00,0.00   ");
  MoveShape(*shape, {150, 140});
  shape->ClearSegmentsData();
  EXPECT_EQ(polyline->GetEndPt(false), PointF(150, 140));
  EXPECT_EQ(polyline->GetDGA().ResultStringU8(), "POLYLINE(0,0)");
  EXPECT_TRUE(polyline->GetDGA().IsNoFormula());
  EXPECT_EQ(nurbs->GetDGB().GetFormulaU8(), "GUARD(1)");
  EXPECT_TRUE(nurbs->GetDGC().IsNoFormula());
  EXPECT_EQ(nurbs->GetDGA().ResultFloat(), 4);
  EXPECT_EQ(nurbs->GetDGE().ResultStringU8(), "NURBS(4,3)");
  // Even a cell that holds plain data loses its link to the shape when the segment is frozen.
  EXPECT_EQ(nurbs->GetDGA().GetMaster(), nullptr);
}
