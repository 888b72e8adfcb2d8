// Segments: relative storing of points, frozen shapes, neighbours, cloning,
// XML frame and path-string numbers of move-to, line-to and close-path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// Checks single segments, mostly through the two cells of their end point. Inside a shape a local
// point is stored as a ratio of the size, page points pass through the shape's transform, and a
// start point is the end of the segment before. Without a section a segment holds plain numbers
// and has no neighbours. The SegmentInShape fixture supplies a 120 by 80 shape with a move to (0,
// 0) and a line to (10, 10), and its tests work on that line. Formula gives a cell's text for
// comparison.
std::string Formula(const FFloat& cell) { return cell.GetFormulaU8(); }

class SegmentInShape : public ::testing::Test {
 protected:
  void SetUp() override {
    shape = ShapeTest::MakeShape(120, 80);
    section = new DGPathSegList(shape.get());
    // The section is now reached through the shape; the two raw pointers of the fixture delete
    // nothing and are valid only while the shape lives.
    shape->AddPathSegList(section);
    section->MoveTo({0, 0}, true);
    section->LineTo({10, 10}, true);
    line = section->GetAt(1);
  }

  std::unique_ptr<DGShape> shape;
  DGPathSegList* section = nullptr;
  DGPathSeg* line = nullptr;
};

TEST_F(SegmentInShape, LocalPointsBecomeRatiosOfTheSize) {
  // The ratio is the coordinate over the size: 30 / 120 = 0.25 and 20 / 80 = 0.25. Points outside
  // the box are allowed, so -30 gives -0.25 and 100 / 80 gives 1.25.
  const struct {
    PointF point;
    const char* x;
    const char* y;
  } cases[] = {
      {{30, 20}, "Width*0.25", "Height*0.25"},
      {{60, 80}, "Width*0.5", "Height*1"},
      {{60.05f, 79.95f}, "Width*0.5", "Height*1"},  // within 0.001 of 0.5 and 1
      {{-30, 100}, "Width*-0.25", "Height*1.25"},
  };
  for (const auto& c : cases) {
    line->SetEndPt(c.point, false);
    EXPECT_EQ(Formula(line->GetDGEndPt().X), c.x);
    EXPECT_EQ(Formula(line->GetDGEndPt().Y), c.y);
    // The value keeps the exact point even where the ratio was rounded: 60.05 is stored beside
    // Width*0.5, which would give 60 when evaluated.
    EXPECT_FLOAT_EQ(line->GetDGEndPt().X.ResultFloat(), c.point.X);
    // The cell needs the shape as its master so that Width and Height in the formula mean this
    // shape's size.
    EXPECT_EQ(line->GetDGEndPt().X.GetMaster(), shape.get());
    EXPECT_EQ(line->GetDGEndPt().Y.GetMaster(), shape.get());
  }
}

TEST_F(SegmentInShape, SizesOfOneOrLessAndTinyRatiosStorePlainNumbers) {
  // Width and height are judged separately: with a width of 1 the X is stored as the plain number
  // 30, while the Y still becomes a ratio of 80.
  shape->GetDGWidth().SetResultFloat(1);
  line->SetEndPt({30, 20}, false);
  EXPECT_TRUE(line->GetDGEndPt().X.IsNoFormula());
  EXPECT_FLOAT_EQ(line->GetDGEndPt().X.ResultFloat(), 30);
  EXPECT_EQ(Formula(line->GetDGEndPt().Y), "Height*0.25");

  shape->GetDGWidth().SetResultFloat(100);
  // 0.05 / 100 = 0.0005 is too small a ratio to keep, so the cell becomes a plain 0.
  line->SetEndPt({0.05f, 20}, false);
  EXPECT_TRUE(line->GetDGEndPt().X.IsNoFormula());
  EXPECT_EQ(line->GetDGEndPt().X.ResultFloat(), 0);
}

TEST_F(SegmentInShape, PagePointsNearTheAxesSnapToThem) {
  // A size of 1 keeps plain numbers, so that only the axis snap acts.
  shape->GetDGWidth().SetResultFloat(1);
  // Here 0.004 is pulled onto the axis and 0.01 below is not, so the limit lies between the two.
  line->SetEndPt({0.004f, 50}, true);
  EXPECT_EQ(line->GetDGEndPt().X.ResultFloat(), 0);
  EXPECT_TRUE(line->GetDGEndPt().X.IsNoFormula());
  line->SetEndPt({0.01f, 50}, true);
  EXPECT_FLOAT_EQ(line->GetDGEndPt().X.ResultFloat(), 0.01f);
}

TEST_F(SegmentInShape, PagePointsGoThroughTheShapeTransform) {
  shape->GetDGParentPin().SetResultPointF({160, 140});  // box now spans (100, 100) to (220, 180)
  // The new pin counts for page points only after the matrix is rebuilt.
  shape->UpdateTransform();
  // Taking off the box corner gives 130 - 100 = 30 and 120 - 100 = 20, which are then stored as 30
  // / 120 and 20 / 80.
  line->SetEndPt({130, 120}, true);
  EXPECT_EQ(Formula(line->GetDGEndPt().X), "Width*0.25");
  EXPECT_EQ(Formula(line->GetDGEndPt().Y), "Height*0.25");
  EXPECT_EQ(line->GetEndPt(true), PointF(130, 120));
  EXPECT_EQ(line->GetEndPt(false), PointF(30, 20));
}

TEST_F(SegmentInShape, GuardedCellsKeepFormulaAndValue) {
  FFloat& x = line->GetDGEndPt().X;
  // Formula and value are set separately, so that both can be checked after the three writers
  // below.
  x.SetFormulaForce("GUARD(7)");
  x.SetFloatValue(7);
  // Setting a point, turning cells into absolute values and clearing segment data must each stop
  // at the guard.
  line->SetEndPt({0, 20}, false);
  line->UpdateToAbsValue();
  line->ClearSegmentData();
  EXPECT_EQ(Formula(x), "GUARD(7)");
  EXPECT_EQ(x.ResultFloat(), 7);
}

TEST_F(SegmentInShape, FrozenShapesReadAndWriteRawPageValues) {
  shape->GetDGParentPin().SetResultPointF({160, 140});
  shape->UpdateTransform();
  line->SetEndPt({30, 20}, false);
  // Freezing replaces the local point (30, 20) by its page position and drops formula and master,
  // so later size changes no longer reach the cell.
  shape->ClearSegmentsData();
  EXPECT_EQ(line->GetEndPt(true), PointF(130, 120));  // frozen to page values
  EXPECT_TRUE(line->GetDGEndPt().X.IsNoFormula());
  EXPECT_EQ(line->GetDGEndPt().X.GetMaster(), nullptr);
  // Once frozen, the flag for page or local makes no difference: (5, 6) is stored and read raw,
  // although the box still starts at (100, 100).
  line->SetEndPt({5, 6}, true);
  EXPECT_EQ(line->GetEndPt(true), PointF(5, 6));
  EXPECT_EQ(line->GetEndPt(false), PointF(5, 6));
}

TEST_F(SegmentInShape, StartPointsFollowTheSectionsClosing) {
  section->LineTo({100, 0}, true);
  DGPathSeg* move = section->GetAt(0);
  // A move has nothing before it in an open section, so it starts where it ends.
  EXPECT_EQ(move->GetStartPt(false), move->GetEndPt(false));
  EXPECT_EQ(line->GetStartPt(false), PointF(0, 0));
  EXPECT_EQ(section->GetAt(2)->GetStartPt(false), PointF(10, 10));
  // A segment stores no start of its own; setting one writes the end point of the segment before
  // it.
  section->GetAt(2)->SetStartPt({20, 20}, false);
  EXPECT_EQ(line->GetEndPt(false), PointF(20, 20));

  EXPECT_EQ(line->GetPrevSeg(), move);
  EXPECT_EQ(move->GetPrevSeg(), nullptr);
  section->SetGeometryClosed(true);
  // Closing makes the ends neighbours, yet IsLastSeg still goes by the place in the list.
  EXPECT_EQ(move->GetPrevSeg(), section->GetTail());
  EXPECT_EQ(section->GetTail()->GetNextSeg(), move);
  EXPECT_TRUE(section->GetTail()->IsLastSeg());
  EXPECT_FALSE(move->IsLastSeg());
}

TEST(PathSeg, DetachedSegmentsHoldPlainValuesAndHaveNoNeighbours) {
  DGPathSegLineTo line(PointF(30, 20), nullptr, eJointSmooth);
  EXPECT_TRUE(line.GetDGEndPt().X.IsNoFormula());
  EXPECT_EQ(line.GetEndPt(true), PointF(30, 20));
  // With no list to look in, the start falls back to the origin.
  EXPECT_EQ(line.GetStartPt(true), PointF(0, 0));
  EXPECT_FALSE(line.IsLastSeg());
  EXPECT_EQ(line.GetJointType(), eJointSmooth);
  EXPECT_EQ(line.GetType(), ePathSegLineTo);
  EXPECT_EQ(line.GetTypeAsLetter(), L'L');
  EXPECT_EQ(line.ToCurveTo(), nullptr);
  EXPECT_EQ(line.ToNURBSTo(), nullptr);
}

TEST_F(SegmentInShape, ClonesKeepFormulasOrTakePageValues) {
  shape->GetDGParentPin().SetResultPointF({160, 140});
  shape->UpdateTransform();
  line->SetEndPt({30, 20}, false);
  line->SetJointType(eJointCollinear);
  std::unique_ptr<DGPathSeg> cells(line->Clone(false));
  // The formula text is copied, but list and master stay null: until the clone is added to a
  // section, Width refers to no shape.
  EXPECT_EQ(Formula(cells->GetDGEndPt().X), "Width*0.25");
  EXPECT_EQ(cells->GetParentList(), nullptr);
  EXPECT_EQ(cells->GetDGEndPt().X.GetMaster(), nullptr);
  EXPECT_EQ(cells->GetJointType(), eJointCollinear);
  std::unique_ptr<DGPathSeg> page(line->Clone(true));
  EXPECT_TRUE(page->GetDGEndPt().X.IsNoFormula());
  // This clone carries page values in its cells, so even a local read gives 100 + 30 and 100 + 20.
  EXPECT_EQ(page->GetEndPt(false), PointF(130, 120));
  EXPECT_EQ(page->GetType(), ePathSegLineTo);
  EXPECT_EQ(page->GetJointType(), eJointCollinear);
}

TEST_F(SegmentInShape, ZoomScalesOnlyCellsWithoutFormula) {
  line->SetEndPt({30, 20}, false);
  // Without its formula Y is a plain 20, which zoom doubles to 40. X follows the width, and
  // scaling it as well would count the zoom twice once the shape itself is scaled.
  line->GetDGEndPt().Y.ClearFormula();
  line->Zoom3(2);
  EXPECT_FLOAT_EQ(line->GetDGEndPt().X.ResultFloat(), 30);
  EXPECT_FLOAT_EQ(line->GetDGEndPt().Y.ResultFloat(), 40);
}

TEST_F(SegmentInShape, FormulasFollowTheSize) {
  line->SetEndPt({30, 20}, false);
  shape->GetDGWidth().SetResultFloat(240);
  // The new width reaches the segment only through this pass, which gives 240 * 0.25 = 60.
  section->EvaluateDataFormula();
  EXPECT_FLOAT_EQ(line->GetDGEndPt().X.ResultFloat(), 60);
}

TEST(PathSeg, PathStringsUseTwoDecimalsAndRoundHalfAwayFromZero) {
  DGPathSegMoveTo move(PointF(10, 20.257f), nullptr, eJointCorner);
  EXPECT_EQ(move.ToPathString(false), "M10.00,20.26");
  // True rounds to whole numbers, yet the text still shows two decimals.
  EXPECT_EQ(move.ToPathString(true), "M10.00,20.00");
  // Halves go away from zero on both sides: 2.5 to 3 and -2.5 to -3.
  DGPathSegLineTo line(PointF(2.5f, -2.5f), nullptr, eJointCorner);
  EXPECT_EQ(line.ToPathString(false), "L2.50,-2.50");
  EXPECT_EQ(line.ToPathString(true), "L3.00,-3.00");
  // Both values break rounding by adding 0.5 in single precision: the sum for the first rounds up
  // to 1, and the second, just above 2 to the power 23, would step to 8388610.
  DGPathSegLineTo belowAHalf(PointF(0.49999997f, 8388609), nullptr, eJointCorner);
  EXPECT_EQ(belowAHalf.ToPathString(true), "L0.00,8388609.00");
  DGPathSegClosePath close(nullptr);
  EXPECT_EQ(close.ToPathString(true), "");
  EXPECT_EQ(close.ToPathString(), "z");
}

TEST(PathSeg, LocalPathsOfTheKinds) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {100, 0}});
  section->AddTail(new DGPathSegClosePath(section));
  Gdiplus::GraphicsPath path;
  // The path starts with points in it, to show that each call replaces the contents and does not
  // append.
  path.AddLine(PointF(1, 1), PointF(2, 2));
  // A move draws nothing, so the path comes back empty.
  section->GetAt(0)->GetLocalSegPath(path, false);
  EXPECT_EQ(path.GetPointCount(), 0);
  section->GetAt(1)->GetLocalSegPath(path, false);
  ASSERT_EQ(path.GetPointCount(), 2);
  EXPECT_EQ(path.PathPoints()[1], PointF(100, 0));
  // Open section: the close-path has no next segment and ends at (0, 0).
  section->GetAt(2)->GetLocalSegPath(path, false);
  ASSERT_EQ(path.GetPointCount(), 2);
  EXPECT_EQ(path.PathPoints()[0], PointF(100, 0));
  EXPECT_EQ(path.PathPoints()[1], PointF(0, 0));
}

TEST(PathSeg, ClosePathTakesTheNextSegmentsEndPoint) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{10, 10}, {100, 10}, {100, 60}});
  auto* close = new DGPathSegClosePath(section);
  section->AddTail(close);
  // In an open section nothing follows the close-path, so it falls back to the origin.
  EXPECT_EQ(close->GetEndPt(false), PointF(0, 0));
  close->SetEndPt({5, 5}, false);  // no next segment: ignored
  EXPECT_EQ(section->GetAt(0)->GetEndPt(false), PointF(10, 10));

  section->SetGeometryClosed(true);
  // With the wrap the next segment is the opening move, whose end (10, 10) is where the figure
  // closes.
  EXPECT_EQ(close->GetEndPt(false), PointF(10, 10));
  EXPECT_FALSE(close->IsPathEmpty());
  // The close-path has no point to change, so the write lands on the first segment and moves the
  // figure's start.
  close->SetEndPt({20, 30}, false);
  EXPECT_EQ(section->GetAt(0)->GetEndPt(false), PointF(20, 30));
  // The last corner is now 0.005 away from the start on each axis, near enough for the closing
  // edge to count as nothing.
  section->GetAt(2)->SetEndPt({20.005f, 30.005f}, false);
  EXPECT_TRUE(close->IsNoEntity());
}

TEST(PathSeg, ClosePathsWithoutOtherSegmentsEndAtTheOrigin) {
  auto shape = ShapeTest::MakeShape(120, 80);
  auto* section = new DGPathSegList(shape.get());
  shape->AddPathSegList(section);
  // In a closed section these two are each other's next segment. As a close-path takes its end
  // from the next one, the lookup must stop at (0, 0) instead of going round for ever.
  section->AddTail(new DGPathSegClosePath(section));
  section->AddTail(new DGPathSegClosePath(section));
  section->SetGeometryClosed(true);
  EXPECT_EQ(section->GetAt(0)->GetEndPt(false), PointF(0, 0));
  EXPECT_EQ(section->GetAt(1)->GetStartPt(true), PointF(0, 0));
  // With no other segment there is no target for the write; the test only needs both calls to
  // return.
  section->GetAt(0)->SetEndPt({1, 1}, true);
  section->GetAt(0)->UpdateToAbsValue();
}

}  // namespace
