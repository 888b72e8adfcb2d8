// Shapes: sections, paths, outline, cell IDs, undo values, copies, the
// refitting of the box to edited geometry, formula access and XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/testing/GeometryPredicates.h"
#include "model/undo/UndoItemData.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Asking an empty shape for sections or segments gives null or -1 instead of failing, and the
// queries do not create a section. Only GetFirstSegList does that.
TEST(Shape, ANewShapeHasNoSections) {
  DGShape shape;
  EXPECT_EQ(shape.GetObjectType(), eObjShape);
  EXPECT_EQ(shape.ObjToShape(), &shape);
  EXPECT_EQ(shape.GetGeomCount(), 0);
  EXPECT_EQ(shape.GetPathSegListAt(0), nullptr);
  EXPECT_EQ(shape.GetPathSegAt(0, 0), nullptr);
  // Both start at 0, so the -1 values below show that the call wrote them.
  int section = 0, index = 0;
  shape.GetPathSegIndex(nullptr, section, index);
  EXPECT_EQ(section, -1);
  EXPECT_EQ(index, -1);
  DGPathSegList* first = shape.GetFirstSegList();
  EXPECT_EQ(first->GetParent(), &shape);
  // A second call returns the section made by the first rather than adding another.
  EXPECT_EQ(shape.GetFirstSegList(), first);
}

// Adding, removing and repeating sections, across the change between the
// one section a shape keeps in itself and a list of several: the shape
// lists, numbers and owns exactly the sections an ordinary list would hold,
// in the same order.
TEST(Shape, SectionsKeepTheirOrderAsTheyComeAndGo) {
  enum class Step { Add, Remove, RepeatTo };
  // The number beside a step is the section index for Remove and the wanted total for RepeatTo;
  // Add ignores it.
  const struct {
    const char* name;
    int sections;
    std::vector<std::pair<Step, int>> steps;
  } cases[] = {
      {"none, nothing to remove", 0, {{Step::Remove, 0}, {Step::Add, 0}}},
      {"one removed, then added again", 1, {{Step::Remove, 0}, {Step::Add, 0}, {Step::Add, 0}}},
      {"one grows to several", 1, {{Step::Add, 0}, {Step::Add, 0}, {Step::Remove, 1}}},
      {"two, the first removed", 2, {{Step::Remove, 0}, {Step::Remove, 0}, {Step::Remove, 0}}},
      {"two, the last removed", 2, {{Step::Remove, 1}, {Step::Add, 0}}},
      {"several, from the middle and the ends",
       5,
       {{Step::Remove, 2},
        {Step::Remove, 0},
        {Step::Add, 0},
        {Step::Remove, 3},
        {Step::Remove, -1},
        {Step::Remove, 7}}},
      {"one repeated, then cut back", 1, {{Step::RepeatTo, 4}, {Step::RepeatTo, 1}, {Step::Remove, 0}}},
      {"several cut back to one", 5, {{Step::RepeatTo, 1}, {Step::Add, 0}}},
  };
  for (const auto& c : cases) {
    auto shape = ShapeTest::MakeShape(120, 80);
    // A plain vector that takes the same steps as the shape and serves as the reference. It holds
    // borrowed pointers, and entries are erased when the shape removes their sections, so deleted
    // ones are not looked at again.
    std::vector<DGPathSegList*> expected;
    for (int k = 0; k < c.sections; ++k) expected.push_back(ShapeTest::AddPolygon(*shape, {{0, 0}, {10.0f * k, 5}}));
    for (const auto& [step, number] : c.steps) {
      if (step == Step::Add) {
        // Created without a parent, so that the parent check at the end shows that AddPathSegList
        // sets it.
        expected.push_back(new DGPathSegList(nullptr));
        shape->AddPathSegList(expected.back());
      } else if (step == Step::Remove) {
        shape->RemovePathSegList(number);
        // An index outside the list must change nothing. In the case with five sections the count
        // goes 4, 3, 4, 3, and then -1 and 7 leave it at 3.
        if (number >= 0 && number < static_cast<int>(expected.size())) expected.erase(expected.begin() + number);
      } else {
        // The third argument is the total to reach, not the number to add: 4 on a single section
        // appends three, and 1 afterwards cuts the list back to the first.
        ASSERT_TRUE(shape->_FCloneGeoms(0, 0, number, 0)) << c.name;
        // Repetitions are new sections appended behind the ones kept.
        expected.resize(std::min(expected.size(), static_cast<size_t>(number)), nullptr);
        // Runs only when the list has grown. The new sections cannot be predicted, so their
        // pointers are taken from the shape once they prove to be non-null and not listed already.
        for (int k = static_cast<int>(expected.size()); k < number; ++k) {
          DGPathSegList* added = shape->GetPathSegListAt(k);
          ASSERT_NE(added, nullptr) << c.name;
          EXPECT_EQ(std::count(expected.begin(), expected.end(), added), 0) << c.name;
          expected.push_back(added);
        }
      }
    }
    ASSERT_EQ(shape->GetGeomCount(), static_cast<int>(expected.size())) << c.name;
    // Compares the pointers themselves, so a section that was replaced or moved shows up even if
    // the count is right.
    const std::vector<DGPathSegList*> listed(shape->GetGeomsList().begin(), shape->GetGeomsList().end());
    EXPECT_EQ(listed, expected) << c.name;
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(shape->GetPathSegListAt(static_cast<int>(k)), expected[k]) << c.name;
      EXPECT_EQ(expected[k]->GetParent(), shape.get()) << c.name;
      // Section numbers start at 1 and have to close up again after a removal in the middle.
      EXPECT_EQ(expected[k]->GetSectionNumber(), static_cast<int>(k) + 1) << c.name;
    }
    EXPECT_EQ(shape->GetPathSegListAt(static_cast<int>(expected.size())), nullptr) << c.name;
  }
}

// A shape whose sections are all gone is still its box, so it can be hit and drawn.
TEST(Shape, AShapeWithoutSectionsHasTheItemsBoxAsItsPath) {
  auto shape = ShapeTest::MakeShape(120, 80);
  shape->GetDGParentPin().SetResultPointF({100, 50});
  shape->UpdateTransform();
  GraphicsPath local, page;
  shape->GetPath(local, false);
  shape->GetPath(page, true);
  // The checks below index the points, so a wrong count must end the test first.
  ASSERT_EQ(local.GetPointCount(), 4);
  ASSERT_EQ(page.GetPointCount(), 4);
  EXPECT_EQ(local.PathPoints()[2], PointF(120, 80));
  // With the pin at (100, 50) and the local pin in the middle of the box, the corner is at (100 -
  // 60, 50 - 40). The opposite corner is 120 and 80 further on.
  EXPECT_EQ(page.PathPoints()[0], PointF(40, 10));
  EXPECT_EQ(page.PathPoints()[2], PointF(160, 90));
}

TEST(Shape, FillAndLinePathsFollowTheSectionFlags) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* box = ShapeTest::AddPolygon(*shape, {{0, 0}, {100, 0}, {100, 50}});
  box->SetGeometryNoFill(false);
  // Filled but not shown, so that it is the hidden flag alone that keeps this section out of the
  // fill.
  DGPathSegList* hidden = ShapeTest::AddPolygon(*shape, {{0, 0}, {5, 5}});
  hidden->SetGeometryNoShow(true);
  hidden->SetGeometryNoFill(false);

  GraphicsPath whole, fill, line;
  shape->GetPath(whole, false);
  // The whole path ignores the flags and takes 3 + 2 points; the fill and line paths take only the
  // three of the visible section.
  EXPECT_EQ(whole.GetPointCount(), 5);
  EXPECT_TRUE(shape->GetFillPath(fill));
  EXPECT_EQ(fill.GetPointCount(), 3);
  shape->GetLinePath(line);
  EXPECT_EQ(line.GetPointCount(), 3);

  box->SetGeometryNoLine(true);
  GraphicsPath fill2, line2;
  // The result does not say whether there is anything to fill: once the line is switched off it is
  // false, although the fill path still gets its three points.
  EXPECT_FALSE(shape->GetFillPath(fill2));
  EXPECT_EQ(fill2.GetPointCount(), 3);
  shape->GetLinePath(line2);
  EXPECT_EQ(line2.GetPointCount(), 0);
}

TEST(Shape, PagePathsUseTheShapesTransform) {
  auto shape = ShapeTest::MakeShape(120, 80);
  ShapeTest::AddPolygon(*shape, {{0, 0}, {120, 0}});
  // Moves the box so that its top left corner is at (160 - 60, 140 - 40) = (100, 100); local (120,
  // 0) then becomes page (220, 100).
  shape->GetDGParentPin().SetResultPointF({160, 140});
  shape->UpdateTransform();
  GraphicsPath path;
  shape->GetPath(path, true);
  EXPECT_TRUE(PointNear(path.PathPoints()[1], {220, 100}));
  // While a shape is frozen its geometry counts as page coordinates already, so the transform is
  // left out and the stored (120, 0) comes back unchanged.
  shape->AddSelFlag(DGShape::kSelFrozen, false);
  GraphicsPath frozen;
  shape->GetPath(frozen, true);
  EXPECT_TRUE(PointNear(frozen.PathPoints()[1], {120, 0}));
}

TEST(Shape, CellIDsNumberSectionsFromFiftyThousand) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* first = ShapeTest::AddPolygon(*shape, {{0, 0}});
  DGPathSegList* second = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 10}});
  // An ID is 50000 plus 1000 for each section before this one, plus the cell's number within the
  // section. The same flag is thus 50003 in the first section and 51003 in the second.
  EXPECT_EQ(shape->GetValueID(&first->GetDGNoShow()), 50003);
  EXPECT_EQ(shape->GetValueByID(50003), &first->GetDGNoShow());
  EXPECT_EQ(shape->GetValueID(&second->GetDGNoShow()), 51003);
  EXPECT_EQ(shape->GetValueID(&second->GetAt(0)->GetDGEndPt().X), 51010);
  // Within a section, a segment cell is 10 * row + column with rows from 1: 21 is the second
  // segment's Y.
  EXPECT_EQ(shape->GetValueByID(51021), &second->GetAt(1)->GetDGEndPt().Y);
  // One ID below the range, one that no cell uses, and two for sections that do not exist.
  for (int id : {49999, 50005, 52000, 60010}) EXPECT_EQ(shape->GetValueByID(id), nullptr) << id;
  FFloat stranger;
  EXPECT_EQ(shape->GetValueID(&stranger), -1);
  std::vector<FValue*> cells;
  shape->GetGeomsCells(cells);
  // The two sections have three segments with an X and a Y each. The section flags are not part of
  // this list.
  EXPECT_EQ(cells.size(), 6u);
}

TEST(Shape, UndoValuesFollowTheItemAndCheckTheSectionCount) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  UndoItemData data;
  data.kind = 0;
  // Records the values of the only section; the edits that follow are what the undo has to take
  // back.
  shape->GetUndoVals(&data);
  section->GetAt(1)->GetDGEndPt().Y.SetFloatValue(77);
  section->SetGeometryClosed(true);

  // Read positions in the recorded lists, which SetUndoVals advances as it goes.
  int i = 0, j = 0, k = 0;
  shape->SetUndoVals(&data, i, j, k, false);
  EXPECT_EQ(section->GetAt(1)->GetDGEndPt().Y.ResultFloat(), 20);
  EXPECT_FALSE(section->IsGeometryClosed());
  // The positions must end exactly at the end of the lists. Anything that reads from the same
  // record afterwards would otherwise start at the wrong value.
  EXPECT_EQ(static_cast<size_t>(j), data.numbers.size());
  EXPECT_EQ(static_cast<size_t>(i), data.integers.size());

  // Another section count leaves the geometry alone but reads past it.
  section->GetAt(1)->GetDGEndPt().Y.SetFloatValue(77);
  // The shape now has two sections while the record was made with one, so the values no longer fit
  // and the 77 stays.
  ShapeTest::AddPolygon(*shape, {{1, 1}});
  i = j = k = 0;
  shape->SetUndoVals(&data, i, j, k, false);
  EXPECT_EQ(section->GetAt(1)->GetDGEndPt().Y.ResultFloat(), 77);
  EXPECT_EQ(static_cast<size_t>(j), data.numbers.size());
}

TEST(Shape, CopiesTakeTheSectionsWithTheirFormulas) {
  auto shape = ShapeTest::MakeShape(120, 80);
  ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  // Clone returns a new object that the caller has to delete.
  std::unique_ptr<DGObject> copy(shape->Clone(0));
  DGShape* clone = copy->ObjToShape();
  ASSERT_NE(clone, nullptr);
  ASSERT_EQ(clone->GetGeomCount(), 1);
  DGPathSeg* line = clone->GetPathSegAt(0, 1);
  EXPECT_NE(line, shape->GetPathSegAt(0, 1));
  // 30 in a width of 120 is a quarter. The copy keeps the formula and not just the value.
  EXPECT_STREQ(line->GetDGEndPt().X.GetFormula(), "Width*0.25");
  // The formula has to refer to the copy. If it still pointed to the original, resizing the copy
  // would not move its geometry.
  EXPECT_EQ(line->GetDGEndPt().X.GetMaster(), clone);
  EXPECT_EQ(clone->GetPathSegListAt(0)->GetParent(), clone);

  // An object of another type, for assigning something to the shape that has no geometry to give.
  struct NotAShape : DGObject {
    NotAShape() : DGObject(eObjDefs) {}
    DGObject* Clone(int) override { return nullptr; }
  } notAShape;
  clone->Assign(notAShape, 0);
  // The assignment is accepted but leaves the existing section in place.
  EXPECT_EQ(clone->GetGeomCount(), 1);
}

TEST(Shape, PathIntRoundsHalvesAwayFromZero) {
  GraphicsPath path;
  path.SetFillMode(Gdiplus::FillModeWinding);
  path.AddLine(PointF(2.5f, -2.5f), PointF(1.4f, -1.6f));
  DGShape::PathInt(path);
  // Two points in and two out; only their coordinates are rounded.
  ASSERT_EQ(path.GetPointCount(), 2);
  // Halves move away from zero on both sides, 2.5 to 3 and -2.5 to -3. Other values go to the
  // nearest whole number: 1.4 to 1 and -1.6 to -2.
  EXPECT_EQ(path.PathPoints()[0], PointF(3, -3));
  EXPECT_EQ(path.PathPoints()[1], PointF(1, -2));
  // The winding mode set above is not kept: after rounding, the path has the alternate mode.
  EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeAlternate);
}

// A half added in single precision rounds the sum first: a value just below
// a half reached 1, an odd whole number beyond 2^23 the next one.
TEST(Shape, PathIntKeepsValuesBelowAHalfAndLargeWholeNumbers) {
  GraphicsPath path;
  // 0.49999997 is the largest single-precision value below a half. 8388609 is 2^23 + 1, where
  // neighbouring values are already 1 apart, so adding a half has to round to one of them.
  path.AddLine(PointF(0.49999997f, -0.49999997f), PointF(8388609, -8388609));
  DGShape::PathInt(path);
  ASSERT_EQ(path.GetPointCount(), 2);
  EXPECT_EQ(path.PathPoints()[0], PointF(0, 0));
  EXPECT_EQ(path.PathPoints()[1], PointF(8388609, -8388609));
}

TEST(Shape, OutlinesOfHiddenEmptyAndFlatGeometry) {
  auto shape = ShapeTest::MakeShape(120, 80);
  shape->UpdateOutline(false);
  EXPECT_EQ(shape->GetOutline(), RectF(0, 0, 120, 80));  // no sections: the item's box

  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{10, 10}, {110, 70}});
  shape->UpdateOutline(false);
  // The outline follows the geometry rather than the box: from 10 to 110 across and from 10 to 70
  // down.
  EXPECT_EQ(shape->GetOutline(), RectF(10, 10, 100, 60));

  section->GetAt(1)->SetEndPt({110, 10}, false);  // a horizontal line
  shape->UpdateOutline(false);
  // A height of 0 is raised to 1, so a flat line still has an outline with an area.
  EXPECT_EQ(shape->GetOutline(), RectF(10, 10, 100, 1));

  section->GetAt(1)->SetEndPt({10, 10}, false);  // a point
  shape->UpdateOutline(false);
  // When both extents vanish, the outline is not placed at the point (10, 10) but at (60, 40), the
  // middle of the 120 by 80 box, with a size of 1 by 1.
  EXPECT_EQ(shape->GetOutline(), RectF(60, 40, 1, 1));

  shape->GetMiscSheet().HideShape.SetResultBool(true);
  shape->UpdateOutline(false);
  // A hidden shape keeps the same position but gets no size at all.
  EXPECT_EQ(shape->GetOutline(), RectF(60, 40, 0, 0));
}

// Outlines are measured on a path kept from one shape to the next: neither
// the points a shape measured before left in it, nor dropping a path that
// grew large, may show in the next outline.
TEST(Shape, OutlinesKeepNothingOfTheShapeMeasuredBefore) {
  auto large = ShapeTest::MakeShape(5000, 5000);
  DGPathSegList* zigzag = ShapeTest::AddPolygon(*large, {{0, 0}});
  // Odd points are at the bottom and even ones at the top, which gives a path of 5001 points
  // spanning the full 5000 by 5000.
  for (int i = 1; i <= 5000; ++i) zigzag->LineTo(PointF(static_cast<float>(i), i % 2 ? 5000.0f : 0.0f), true);
  auto small = ShapeTest::MakeShape(120, 80);
  // Lies entirely outside the area of the large shape, so a single point left over from that one
  // would visibly stretch this outline.
  ShapeTest::AddPolygon(*small, {{6000, 6000}, {6100, 6060}, {6000, 6060}});
  // The second round measures the small shape right after the large one, which the first round
  // does not do.
  for (int round = 0; round < 2; ++round) {
    small->UpdateOutline(false);
    EXPECT_EQ(small->GetOutline(), RectF(6000, 6000, 100, 60));
    large->UpdateOutline(false);
    EXPECT_EQ(large->GetOutline(), RectF(0, 0, 5000, 5000));
  }
}

TEST(Shape, RunawayPathsMeasureEmpty) {
  auto shape = ShapeTest::MakeShape(120, 80);
  GraphicsPath path;
  path.AddLine(PointF(0, 0), PointF(200000, 300000));
  // Coordinates this large do not give a large outline but an empty one at the origin.
  EXPECT_EQ(shape->GetPathOutline(path), RectF(0, 0, 0, 0));
}

TEST(Shape, InitDataTurnsPageGeometryIntoABox) {
  DGShape shape;
  DGPathSegList* section = shape.GetFirstSegList();
  // Frozen while there is no box yet, so that the page points below are stored as they are.
  shape.AddSelFlag(DGShape::kSelFrozen, false);
  section->MoveTo({100, 100}, true);
  section->LineTo({220, 180}, true);
  shape.InitData(false);
  // The box is the extent of the points: 220 - 100 wide and 180 - 100 high, with its pin in the
  // middle at (160, 140).
  EXPECT_EQ(shape.GetWidth(), 120);
  EXPECT_EQ(shape.GetHeight(), 80);
  EXPECT_FALSE(shape.IsSelFlag(DGShape::kSelFrozen));
  EXPECT_STREQ(shape.GetDGLocalPin().X.GetFormula(), "Width*0.5");
  EXPECT_EQ(shape.GetDGParentPin().ResultPointF(), PointF(160, 140));
  // The first point is at the left edge of the new box, where X is 0, and gets no formula. The
  // second is at the right edge and becomes the full width.
  EXPECT_TRUE(section->GetAt(0)->GetDGEndPt().X.IsNoFormula());
  EXPECT_STREQ(section->GetAt(1)->GetDGEndPt().X.GetFormula(), "Width*1");
  EXPECT_EQ(section->GetAt(1)->GetEndPt(true), PointF(220, 180));

  shape.GetDGWidth().SetResultFloat(240);
  // Changing the width does not move the geometry by itself; the formulas have to be evaluated. X
  // then follows to 240 while Y stays at 80.
  shape.EvaluateDataFormula();
  EXPECT_EQ(section->GetAt(1)->GetEndPt(false), PointF(240, 80));
}

TEST(Shape, InitDataFromARectangle) {
  DGShape shape;
  DGPathSegList* section = shape.GetFirstSegList();
  shape.AddSelFlag(DGShape::kSelFrozen, false);
  section->MoveTo({10, 20}, true);
  section->LineTo({40, 60}, true);
  shape.InitData(RectF(10, 20, 60, 40), false, false);
  // The factors refer to the given rectangle and not to the extent of the line: (40 - 10) / 60 =
  // 0.5 across and (60 - 20) / 40 = 1 down.
  EXPECT_STREQ(section->GetAt(1)->GetDGEndPt().X.GetFormula(), "Width*0.5");
  EXPECT_STREQ(section->GetAt(1)->GetDGEndPt().Y.GetFormula(), "Height*1");
  // The outline is still measured on the line, so it is 30 wide although the box is 60.
  EXPECT_EQ(shape.GetOutline(), RectF(10, 20, 30, 40));
}

// Both forms of InitData and the refitting leave the alignment cells on the
// new box; connection points come only when asked for.
TEST(Shape, NewAndRefittedBoxesCarryAlignmentAndRequestedPoints) {
  for (bool fromRect : {false, true}) {
    for (bool spawn : {false, true}) {
      SCOPED_TRACE(testing::Message() << "fromRect " << fromRect << " spawn " << spawn);
      DGShape shape;
      DGPathSegList* section = shape.GetFirstSegList();
      shape.AddSelFlag(DGShape::kSelFrozen, false);
      section->MoveTo({10, 20}, true);
      section->LineTo({70, 60}, true);
      // The rectangle equals the extent of the line, so both forms must arrive at the same box and
      // the same alignment values.
      if (fromRect)
        shape.InitData(RectF(10, 20, 60, 40), spawn, false);
      else
        shape.InitData(spawn);
      EXPECT_EQ(shape.GetCPointsSheet().GetCount(), spawn ? 4 : 0);
      // Alignment values are page positions: the line runs from x = 10 to x = 70, with its lower
      // end at y = 60.
      EXPECT_FLOAT_EQ(shape.GetAlignSheet().AlignLeft.ResultFloat(), 10);
      EXPECT_FLOAT_EQ(shape.GetAlignSheet().AlignRight.ResultFloat(), 70);
      EXPECT_FLOAT_EQ(shape.GetAlignSheet().AlignBottom.ResultFloat(), 60);

      // Takes the formulas off the segments and freezes the shape, so the point can be set in page
      // coordinates before the box is fitted again.
      shape.ClearSegmentsData();
      section->GetAt(1)->SetEndPt({110, 60}, true);
      shape.ReBoundShape(false);
      EXPECT_FLOAT_EQ(shape.GetAlignSheet().AlignRight.ResultFloat(), 110);
      // The middle of the new extent, (10 + 110) / 2.
      EXPECT_FLOAT_EQ(shape.GetAlignSheet().AlignCenter.ResultFloat(), 60);
    }
  }
}

// Drags the second point of a frozen shape's line and refits the box; the
// geometry must stay where it was dragged to on the page.
struct ReboundCase {
  // In degrees; the test converts it to radians for its own calculation.
  float angle;
  bool flipX;
  bool flipY;
};

class Rebound : public ::testing::TestWithParam<ReboundCase> {};

TEST_P(Rebound, KeepsTheEditedGeometryInPlace) {
  const ReboundCase c = GetParam();
  auto shape = ShapeTest::MakeShape(120, 80);
  shape->GetDGParentPin().SetResultPointF({300, 200});
  // The local pin is relative to the size. When the box grows, the pin moves within it, so
  // refitting also has to correct the pin on the page or the geometry would shift.
  shape->GetDGLocalPin().X.SetWidthFormula(0.5f, false);
  shape->GetDGLocalPin().Y.SetHeightFormula(0.5f, false);
  shape->GetDGAngle().SetResultFloat(c.angle);
  shape->SetFlipX(c.flipX);
  shape->SetFlipY(c.flipY);
  shape->UpdateTransform();
  DGPathSegList* section = new DGPathSegList(shape.get());
  shape->AddPathSegList(section);
  section->MoveTo({0, 0}, true);
  section->LineTo({0, 0}, true);
  // The points are set again in local coordinates, because the shape may be turned or flipped. The
  // line then runs across the whole box from corner to corner.
  section->GetAt(0)->SetEndPt({0, 0}, false);
  section->GetAt(1)->SetEndPt({120, 80}, false);
  // Called once the segments exist, so that their cells are included.
  shape->SetMaster();
  shape->BuildDependents();

  // Both page positions are noted before the shape is frozen, as the reference for what must not
  // move.
  const PointF start = section->GetAt(0)->GetEndPt(true);
  const PointF end = section->GetAt(1)->GetEndPt(true);
  shape->ClearSegmentsData();
  EXPECT_TRUE(shape->IsSelFlag(DGShape::kSelFrozen));
  // Drag the end point by (30, 10) in the shape's own frame.
  const float a = c.angle * 3.14159265f / 180;
  // A flip reverses the axis on the page, so a drag to the right in the shape's own frame starts
  // out as -30.
  const float dx = (c.flipX ? -30.f : 30.f), dy = (c.flipY ? -10.f : 10.f);
  // Turns the drag by the shape's angle. At 30 degrees and without flips, (30, 10) becomes about
  // (21.0, 23.7) on the page.
  const PointF moved(end.X + dx * std::cos(a) - dy * std::sin(a), end.Y + dx * std::sin(a) + dy * std::cos(a));
  section->GetAt(1)->SetEndPt(moved, true);
  shape->ReBoundShape(false);

  EXPECT_FALSE(shape->IsSelFlag(DGShape::kSelFrozen));
  // The box grows by exactly the drag in its own frame, 120 + 30 by 80 + 10, whatever the angle
  // and flips. A box fitted to the page axes would have another size.
  EXPECT_NEAR(shape->GetWidth(), 150, 1e-3);
  EXPECT_NEAR(shape->GetHeight(), 90, 1e-3);
  EXPECT_EQ(shape->GetDGAngle().ResultFloat(), c.angle);
  EXPECT_TRUE(PointNear(section->GetAt(0)->GetEndPt(true), start));
  EXPECT_TRUE(PointNear(section->GetAt(1)->GetEndPt(true), moved));
  // The dragged point is again the far corner of the box, so its factor is 1 and not 150 / 120.
  EXPECT_STREQ(section->GetAt(1)->GetDGEndPt().X.GetFormula(), "Width*1");
}

// Covers no change, a turn alone, each flip alone, and both flips together with a turn in the
// other direction.
INSTANTIATE_TEST_SUITE_P(Shape, Rebound,
                         ::testing::Values(ReboundCase{0, false, false}, ReboundCase{30, false, false},
                                           ReboundCase{0, true, false}, ReboundCase{0, false, true},
                                           ReboundCase{-45, true, true}));

TEST(Shape, ReboundingAFlatLineGivesATenthOfAUnit) {
  auto shape = ShapeTest::MakeShape(120, 80);
  // Both points have the same Y, so the geometry has no height to fit the box to.
  ShapeTest::AddPolygon(*shape, {{0, 40}, {120, 40}});
  shape->ClearSegmentsData();
  shape->ReBoundShape(false);
  EXPECT_NEAR(shape->GetHeight(), 0.1f, 1e-6);
  EXPECT_NEAR(shape->GetWidth(), 120, 1e-3);
  // The replacement height must not move the line away from y = 40 on the page.
  EXPECT_TRUE(PointNear(shape->GetPathSegAt(0, 1)->GetEndPt(true), {120, 40}));
}

TEST(Shape, AbsoluteReboundingUnturnsTheBox) {
  auto shape = ShapeTest::MakeShape(100, 100);
  shape->GetDGAngle().SetResultFloat(90);
  shape->UpdateTransform();
  ShapeTest::AddPolygon(*shape, {{0, 0}, {100, 20}});
  // AddPolygon ran on a shape that was already turned, so both points are set once more in its own
  // frame.
  shape->GetPathSegAt(0, 0)->SetEndPt({0, 0}, false);
  shape->GetPathSegAt(0, 1)->SetEndPt({100, 20}, false);
  const PointF end = shape->GetPathSegAt(0, 1)->GetEndPt(true);
  shape->ClearSegmentsData();
  // With true the box is fitted along the page axes and the angle dropped. The line is 100 by 20
  // in its own frame; turned by 90 degrees it covers 20 by 100 on the page, which becomes the new
  // size.
  shape->ReBoundShape(true);
  EXPECT_EQ(shape->GetDGAngle().ResultFloat(), 0);
  EXPECT_NEAR(shape->GetWidth(), 20, 1e-3);
  EXPECT_NEAR(shape->GetHeight(), 100, 1e-3);
  EXPECT_TRUE(PointNear(shape->GetPathSegAt(0, 1)->GetEndPt(true), end));
}

TEST(Shape, FormulasReachGeometryCells) {
  auto shape = ShapeTest::MakeShape(120, 80);
  ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  ShapeTest::AddPolygon(*shape, {{0, 0}});
  ShapeTest::AddPolygon(*shape, {{0, 0}})->SetGeometryClosed(true);
  float value = -1;
  // Section and segment both count from 1 here: this is the X cell of the second segment in the
  // first section.
  EXPECT_TRUE(shape->_FSegmentParams(1, 2, 10114, value));
  EXPECT_EQ(value, 30);
  EXPECT_TRUE(shape->_FSegmentParams(1, 2, 10115, value));
  EXPECT_EQ(value, 20);
  // The closed flag of the third section, which reads as 1 when set.
  EXPECT_TRUE(shape->_FSegmentParams(3, 1, 10149, value));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(shape->_FSegmentParams(2, 99, 10147, value));  // flags need only the section
  EXPECT_EQ(value, 1);
  value = -1;
  // In turn: a section and a segment past the end, a cell that a line-to lacks, and 0 as section
  // and as segment, which lies below the first number.
  for (const auto& args : {std::array<int, 3>{4, 1, 10149}, {1, 3, 10114}, {1, 2, 10116}, {0, 1, 10114}, {1, 0, 10115}})
    EXPECT_FALSE(shape->_FSegmentParams(args[0], args[1], args[2], value));
  EXPECT_EQ(value, -1);

  FFloat reader;
  EXPECT_TRUE(shape->_FSegmentDep(1, 2, 10114, &reader));
  // The reader is registered with the end point's X cell itself, so a change of that cell can
  // reach it.
  EXPECT_TRUE(shape->GetPathSegAt(0, 1)->GetDGEndPt().X.IsDependent(&reader));
  EXPECT_FALSE(shape->_FSegmentDep(1, 2, 10116, &reader));
}

TEST(Shape, GeometryTravelsThroughTheShapeElement) {
  auto shape = ShapeTest::MakeShape(120, 80);
  rapidxml::xml_document<> document;
  auto* element = document.allocate_node(rapidxml::node_element, "Shape");
  document.append_node(element);
  shape->SaveTo(element, 0);
  // A shape without sections writes no "Geometries" element at all, not even an empty one.
  EXPECT_EQ(element->first_node("Geometries"), nullptr);

  ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  ShapeTest::AddPolygon(*shape, {{1, 1}});
  // Saves into the same element again. Since the first save left no "Geometries" behind, the one
  // found below comes from this call.
  shape->SaveTo(element, 0);
  const auto* geometries = element->first_node("Geometries");
  ASSERT_NE(geometries, nullptr);
  int count = 0;
  for (auto* child = geometries->first_node(); child; child = child->next_sibling()) ++count;
  EXPECT_EQ(count, 2);

  DGShape copy;
  // The shape reads a child element at a time and is handed the "Geometries" node directly.
  copy.OnBuildChild(geometries, 0, 0);
  ASSERT_EQ(copy.GetGeomCount(), 2);
  // The copy was never given the original's size, so the factor must come from the saved formula
  // rather than be calculated again.
  EXPECT_STREQ(copy.GetPathSegAt(0, 1)->GetDGEndPt().X.GetFormula(), "Width*0.25");
  EXPECT_EQ(copy.GetPathSegListAt(1)->GetParent(), &copy);
}

TEST(Shape, EveryGeometriesChildAndTheOlderPathBecomeSections) {
  // Not const, because the parser writes into the text and the nodes keep pointing into it.
  std::string text =
      "<Shape><Geometries><Geometry/><Other><MoveTo/></Other></Geometries>"
      "<path><move-to x=\"1\" y=\"2\"/></path></Shape>";
  rapidxml::xml_document<> document;
  document.parse<0>(text.data());
  DGShape shape;
  // Passes the children on in document order, which decides the section numbers: the two from
  // "Geometries" come first and the one from "path" last.
  for (auto* child = document.first_node()->first_node(); child; child = child->next_sibling())
    shape.OnBuildChild(child, 0, 0);
  ASSERT_EQ(shape.GetGeomCount(), 3);
  // The element named "Other" counts as a section like any other child, and its move-to is read.
  EXPECT_EQ(shape.GetPathSegListAt(1)->GetCount(), 1);
  // In the older form the coordinates are attributes of the segment rather than cells of their
  // own.
  EXPECT_EQ(shape.GetPathSegAt(2, 0)->GetEndPt(false), PointF(1, 2));
}

}  // namespace
