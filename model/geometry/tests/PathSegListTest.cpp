// Geometry sections: flags, figures, drawing commands, neighbours, cell
// numbers, undo values and copies.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/undo/UndoItemData.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Exercises a geometry section as five flag cells followed by an ordered list of segments that the
// section owns. The flags change how the same segments behave: the closed flag joins the figure
// when it is drawn and lets neighbour lookups wrap round the ends. Cell numbers and undo records
// both put the flags first and the segments after them in list order. Most tests place the section
// in a 120 by 80 shape, since coordinates are stored there as ratios of the size, while a section
// with a null parent serves where only flags or list links matter.
TEST(PathSegList, NewSectionsAreOpenUnfilledStrokedShownAndUnsnapped) {
  DGPathSegList section(nullptr);
  EXPECT_FALSE(section.IsGeometryClosed());
  EXPECT_TRUE(section.IsGeometryNoFill());
  EXPECT_FALSE(section.IsGeometryNoLine());
  EXPECT_FALSE(section.IsGeometryNoShow());
  EXPECT_TRUE(section.IsGeometryNoSnap());
  EXPECT_TRUE(section.IsEmpty());
  EXPECT_EQ(section.GetHead(), nullptr);
  EXPECT_EQ(section.GetPathSegAt(-1), nullptr);
  EXPECT_EQ(section.GetPathSegIndex(nullptr), -1);
}

TEST(PathSegList, GuardedFlagsIgnoreEverySetter) {
  DGPathSegList section(nullptr);
  // The forced call puts the guard in place; the setter and Clear after it must both leave formula
  // and value alone.
  section.GetDGNoFill().SetFormulaForce("GUARD(TRUE)");
  section.SetGeometryNoFill(false);
  section.Clear();
  EXPECT_TRUE(section.IsGeometryNoFill());
  EXPECT_STREQ(section.GetDGNoFill().GetFormula(), "GUARD(TRUE)");
  // A plain reference is no guard, so ClosePath may replace it. NoFill is true at this point, so
  // the closed result alone would prove nothing; the vanished formula shows that the cell was
  // written.
  section.GetDGClosed().SetFormulaForce("NoFill");
  section.ClosePath();
  EXPECT_TRUE(section.IsGeometryClosed());
  EXPECT_TRUE(section.GetDGClosed().IsNoFormula());
}

TEST(PathSegList, FiguresCloseWithTheClosedFlag) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  for (bool closed : {false, true}) {
    section->SetGeometryClosed(closed);
    GraphicsPath path;
    section->AddToPath(path, nullptr);
    // The count is 4 in both passes: closing adds a mark to the last point's type and no fifth
    // point.
    ASSERT_EQ(path.GetPointCount(), 4);
    EXPECT_EQ(path.PathPoints()[2], PointF(100, 50));
    EXPECT_EQ((path.PathTypes()[3] & Gdiplus::PathPointTypeCloseSubpath) != 0, closed);
  }
}

TEST(PathSegList, EveryMoveStartsAFigureAndClosePathsCloseIt) {
  auto shape = ShapeTest::MakeShape(120, 80);
  // One corner gives a section with just a move, which the next move makes a figure of no lines.
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
  section->MoveTo({10, 10}, true);
  section->LineTo({20, 10}, true);
  section->LineTo({20, 20}, true);
  section->AddTail(new DGPathSegClosePath(section));
  section->MoveTo({50, 50}, true);
  section->LineTo({60, 50}, true);
  GraphicsPath path;
  // This matrix only shifts X by 5, so the point (10, 10) arrives as (15, 10).
  Gdiplus::Matrix shift(1, 0, 0, 1, 5, 0);
  section->AddToPath(path, &shift);
  // Three points come from the first figure and two from the second; neither the lone move nor the
  // close-path adds one. Index 2 therefore ends the closed figure and index 3 begins the next.
  ASSERT_EQ(path.GetPointCount(), 5);
  EXPECT_EQ(path.PathPoints()[0], PointF(15, 10));  // the first move adds no point
  EXPECT_EQ(path.PathTypes()[0] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeStart);
  EXPECT_NE(path.PathTypes()[2] & Gdiplus::PathPointTypeCloseSubpath, 0);
  EXPECT_EQ(path.PathTypes()[3] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeStart);
}

TEST(PathSegList, RelativeCommandsOffsetFromTheCurrentPoint) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList section(shape.get());
  // With no current point the missing X counts as 0.
  section.VertLineTo(50, true);
  EXPECT_EQ(section.GetTail()->GetEndPt(true), PointF(0, 50));
  section.MoveTo({100, 100}, true);
  // False means relative to the last end point: 100 + 10 = 110 and 100 + 0 = 100.
  section.LineTo({10, 0}, false);
  EXPECT_EQ(section.GetTail()->GetEndPt(true), PointF(110, 100));
  // Only X moves, 110 - 20 = 90; the Y of 100 is carried over. The vertical command below does the
  // reverse, 100 + 5 = 105.
  section.HoriLineTo(-20, false);
  EXPECT_EQ(section.GetTail()->GetEndPt(true), PointF(90, 100));
  section.VertLineTo(5, false);
  EXPECT_EQ(section.GetTail()->GetEndPt(true), PointF(90, 105));
  PointF last;
  EXPECT_TRUE(section.GetLastPt(last));
  EXPECT_EQ(last, PointF(90, 105));
  DGPathSegList empty(nullptr);
  EXPECT_FALSE(empty.GetLastPt(last));
  empty.LineTo({3, 4}, false);  // no current point yet: taken as absolute
  EXPECT_EQ(empty.GetTail()->GetEndPt(true), PointF(3, 4));
}

TEST(PathSegList, NeighboursWrapOnlyWhileClosed) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 0}, {10, 10}});
  DGPathSeg* first = section->GetHead();
  DGPathSeg* last = section->GetTail();
  // While the section is open its ends have no outer neighbours.
  EXPECT_EQ(section->GetNextSeg(last), nullptr);
  EXPECT_EQ(section->GetPrevSeg(first), nullptr);
  section->SetGeometryClosed(true);
  EXPECT_EQ(section->GetNextSeg(last), first);
  EXPECT_EQ(section->GetPrevSeg(first), last);
  // A segment that is not in the list is not an error here: the next one is the head and the
  // previous one the tail.
  DGPathSegLineTo stranger(PointF(0, 0), nullptr, eJointCorner);
  EXPECT_EQ(section->GetNextSeg(&stranger), first);
  EXPECT_EQ(section->GetPrevSeg(&stranger), last);
  // The second argument is the index where the search starts. From 3 it begins past the last
  // segment and finds nothing; from 1 it reaches the segment at 2.
  EXPECT_EQ(section->Find(last, 3), -1);
  EXPECT_EQ(section->Find(last, 1), 2);
}

TEST(PathSegList, CellNumbersAddressFlagsAndSegmentCells) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 0}, {10, 10}});
  section->AddTail(new DGPathSegClosePath(section));
  FValue* y3 = &section->GetAt(2)->GetDGEndPt().Y;
  // A segment cell is numbered ten times its one-based position, plus 0 for X or 1 for Y: the
  // third segment's Y is 3 * 10 + 1 = 31.
  EXPECT_EQ(section->GetValueID(y3), 31);
  EXPECT_EQ(section->GetValueByID(31), y3);
  EXPECT_EQ(section->GetValueID(&section->GetDGNoSnap()), 4);
  EXPECT_EQ(section->GetValueByID(3), &section->GetDGNoShow());
  // The gaps must give null: 5 to 9 lie after the five flags, 12 is past a segment's X and Y, 40
  // and 41 would be the close-path, 51 and 999 point past the last segment, and 1000 is beyond the
  // range.
  for (int number : {-1, 5, 7, 9, 12, 40, 41, 51, 999, 1000})
    EXPECT_EQ(section->GetValueByID(number), nullptr) << number;
  EXPECT_EQ(section->GetValueID(&section->GetAt(3)->GetDGEndPt().X), -1);
  EXPECT_EQ(section->GetFValueSegIndex(y3), 2);
  std::vector<FValue*> cells;
  section->GetGeomCells(cells);
  // Three drawn segments with two cells each make 6.
  EXPECT_EQ(cells.size(), 6u);
  std::vector<FValue*> values;
  section->GetValues(values);
  EXPECT_EQ(values.size(), 8u);  // the close-path's own cells count here
}

TEST(PathSegList, SegmentsBeyondTheNumberRangeGetNoCellIDs) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
  // Together with the first move this makes 120 segments, more than three-digit numbers can
  // address.
  for (int i = 1; i < 120; ++i) section->LineTo({static_cast<float>(i), 1}, true);
  // Index 98 is the 99th segment, so its Y is 99 * 10 + 1 = 991. The next segment would start at
  // 1000 and therefore gets no number.
  EXPECT_EQ(section->GetValueID(&section->GetAt(98)->GetDGEndPt().Y), 991);
  EXPECT_EQ(section->GetValueID(&section->GetAt(99)->GetDGEndPt().X), -1);
  EXPECT_EQ(section->GetValueByID(991), &section->GetAt(98)->GetDGEndPt().Y);
}

TEST(PathSegList, UndoValuesRestoreResultsWithoutTouchingFormulas) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  section->AddTail(new DGPathSegClosePath(section));
  UndoItemData data;
  EXPECT_EQ(section->GetUndoVals(nullptr), 0);
  // Five flags and two coordinates for each of two segments make 5 + 2 * 2 = 9; the close-path
  // stores nothing.
  EXPECT_EQ(section->GetUndoVals(&data), 9);
  // The flags come in the order closed, no fill, no line, no show, no snap, followed by (0, 0) and
  // (30, 20). A change of this order would break reading a record back.
  EXPECT_EQ(data.numbers, (std::vector<float>{0, 1, 0, 0, 1, 0, 0, 30, 20}));

  section->SetGeometryClosed(true);
  // This changes the value only and leaves Width*0.25 in the cell, so the restore can be checked
  // for value and formula apart.
  section->GetAt(1)->GetDGEndPt().X.SetFloatValue(99);
  int position = 0;
  int remaining = 9;
  // Position and remaining are passed by reference and move on by what was read, so that a caller
  // can continue with the next section in the same record.
  section->SetUndoVals(&data, position, remaining);
  EXPECT_EQ(position, 9);
  EXPECT_EQ(remaining, 0);
  EXPECT_FALSE(section->IsGeometryClosed());
  EXPECT_EQ(section->GetAt(1)->GetDGEndPt().X.ResultFloat(), 30);
  EXPECT_STREQ(section->GetAt(1)->GetDGEndPt().X.GetFormula(), "Width*0.25");
}

TEST(PathSegList, UndoValuesStopWhereTheRecordRunsOut) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  UndoItemData data;
  // Five flags, one full segment, then a single leftover number.
  data.numbers = {1, 0, 0, 0, 0, 5, 6, 7};  // the second segment's Y is missing
  int position = 0;
  int remaining = 4;
  section->SetUndoVals(&data, position, remaining);
  EXPECT_FALSE(section->IsGeometryClosed());  // four numbers or fewer: nothing
  remaining = 100;                            // more than the record holds
  // The record's real length wins over the 100. After 5 flags and 2 coordinates the position is 7,
  // and the single number left cannot fill an X and Y pair, so the second segment keeps its 30.
  section->SetUndoVals(&data, position, remaining);
  EXPECT_TRUE(section->IsGeometryClosed());
  EXPECT_EQ(section->GetAt(0)->GetDGEndPt().X.ResultFloat(), 5);
  EXPECT_EQ(section->GetAt(1)->GetDGEndPt().X.ResultFloat(), 30);
  EXPECT_EQ(position, 7);
}

TEST(PathSegList, CopiesOwnTheirOwnSegments) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  section->GetDGNoShow().SetFormulaForce("GUARD(FALSE)");
  {
    // The inner scope makes both copies die before the original is read again, which would expose
    // shared segments.
    DGPathSegList copy(*section);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy.GetAt(1), section->GetAt(1));
    // The copied segments must name the copy as their list; still naming the original would give
    // them its neighbours and closed flag.
    EXPECT_EQ(copy.GetAt(1)->GetParentList(), &copy);
    // The copy constructor leaves the parent null, whereas assignment below takes over the
    // source's shape.
    EXPECT_EQ(copy.GetParent(), nullptr);
    EXPECT_STREQ(copy.GetAt(1)->GetDGEndPt().X.GetFormula(), "Width*0.25");
    EXPECT_STREQ(copy.GetDGNoShow().GetFormula(), "GUARD(FALSE)");

    DGPathSegList assigned(nullptr);
    // Gives the target a segment of its own, so that the assignment has something to replace.
    assigned.MoveTo({1, 1}, true);
    assigned = *section;
    const DGPathSegList& itself = assigned;
    assigned = itself;  // assigning a list to itself keeps it
    ASSERT_EQ(assigned.GetCount(), 2);
    EXPECT_NE(assigned.GetAt(0), section->GetAt(0));
    EXPECT_EQ(assigned.GetAt(0)->GetParentList(), &assigned);
    EXPECT_EQ(assigned.GetParent(), shape.get());
  }
  // The copies are gone; the original still owns working segments.
  EXPECT_EQ(section->GetAt(1)->GetEndPt(false), PointF(30, 20));
  std::unique_ptr<DGPathSegList> clone(section->Clone());
  EXPECT_EQ(clone->GetCount(), 2);
}

#ifdef QUILLO_ASSERTIONS
// A segment that names another section as its list would be drawn, numbered
// and renumbered against the wrong rows: the strict build stops at the first
// look at it.
TEST(PathSegListDeathTest, ASegmentOfAnotherSectionIsCaught) {
  // In this style GoogleTest starts the test program afresh for the death check instead of going
  // on from a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DGPathSegList section(nullptr);
  DGPathSegList other(nullptr);
  // The segment is made without a list; the Validate that follows passes only because AddTail
  // makes the section its list.
  section.AddTail(new DGPathSegLineTo(PointF(1, 1), nullptr, eJointCorner));
  section.Validate();
  section.GetHead()->SetParentList(&other);
  // The death happens in a child process, so the parent goes on with the section still in its
  // mismatched state. The brackets are escaped because the message is matched as a regular
  // expression.
  EXPECT_DEATH(section.Validate(), "assertion failed: segment && segment->GetParentList\\(\\) == this");
  EXPECT_DEATH(section.GetPathSegAt(0), "assertion failed: segment && segment->GetParentList\\(\\) == this");
  // Puts the link right again before the section is destroyed.
  section.GetHead()->SetParentList(&section);
}
#endif

}  // namespace
