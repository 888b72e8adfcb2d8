// Shapes answer whether a page point lies on them and snap points to the
// vertices and straight edges of their geometry.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "model/core/DGConnectTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "model/testing/PageWithLayer.h"

using Gdiplus::PointF;

namespace {

// A shape on the page whose local frame is the page's.
DGShape* PlaceShape(DGObject& parent, float width, float height) {
  auto* shape = new DGShape;
  parent.AppendChild(shape, true);
  shape->GetDGWidth().SetResultFloat(width);
  shape->GetDGHeight().SetResultFloat(height);
  // With equal local and parent pins and no angle, local and page coordinates coincide: local (40,
  // 0) is page (40, 0). The tests below use the two interchangeably.
  shape->GetDGLocalPin().SetResultPointF({width / 2, height / 2});
  shape->GetDGParentPin().SetResultPointF({width / 2, height / 2});
  shape->SetMaster();
  // The transform is computed from the size and pins, so it comes after they are set.
  shape->UpdateTransform();
  return shape;
}

// Returns the new section so that a caller can add segments or set flags on it. Segments added
// later need another UpdateOutline.
DGPathSegList* AddSection(DGShape& shape, std::initializer_list<PointF> points) {
  DGPathSegList* section = ShapeTest::AddPolygon(shape, points);
  // The section arrives after PlaceShape has already called SetMaster on the shape, so it needs
  // its own call.
  section->SetMaster(&shape);
  shape.UpdateOutline(false);
  return section;
}

// A 100 by 100 rectangle from (100, 100) with a solid fill and line.
class ShapeHitTest : public ::testing::Test {
 protected:
  ShapeHitTest() : rect(new DGRect) {
    rect->SetRectSize(PointF(100, 100), PointF(200, 200));
    page.Layer().AppendChild(rect, true);
    rect->GetFillFormat().SetType(Paint::ePaintSolid);
    rect->GetLineFormat().m_paint.SetType(Paint::ePaintSolid);
    // The outline can be hit within half of the line weight plus the pick distance on either side
    // of the edge. A weight of 1 and a pick distance of 3 would give a reach of 2.
    halfPen = (rect->GetLineFormat().m_weight + page.Page().GetPickDist(ePickLineHit)) / 2;
  }
  DGPathSegList& Section() const { return *rect->GetPathSegListAt(0); }

  PageWithLayer page;
  // Belongs to the layer once appended; the pointer is valid as long as page is.
  DGRect* rect;
  float halfPen = 0;
};

TEST_F(ShapeHitTest, FillOutlineAndTolerances) {
  struct Case {
    Paint::PaintType fill;
    Paint::PaintType line;
    // Positive is outside the rectangle, negative inside. The cases stay just below and just above
    // 1, where the pen's reach ends, so they hold for whatever weight and pick distance the page
    // has.
    float outside;  // how far left of the left edge, in half pen widths
    bool hit;
  } cases[] = {
      {Paint::ePaintSolid, Paint::ePaintSolid, -10, true},  // well inside
      {Paint::ePaintNone, Paint::ePaintSolid, -10, false},  {Paint::ePaintNone, Paint::ePaintSolid, -0.8f, true},
      {Paint::ePaintNone, Paint::ePaintSolid, 0.8f, true},  {Paint::ePaintSolid, Paint::ePaintSolid, 1.2f, false},
      {Paint::ePaintSolid, Paint::ePaintNone, 0.8f, false}, {Paint::ePaintSolid, Paint::ePaintNone, -0.8f, true},
      {Paint::ePaintNone, Paint::ePaintNone, -10, false},
  };
  for (const Case& c : cases) {
    rect->GetFillFormat().SetType(c.fill);
    rect->GetLineFormat().m_paint.SetType(c.line);
    // With a half pen of 2, an offset of 0.8 gives x = 98.4, which the line still reaches, 1.2
    // gives 97.6, which it does not, and -10 gives 120, deep in the fill. The fill alone ends at
    // the edge, so 0.8 misses without a line.
    const PointF point(100 - c.outside * halfPen, 150);
    EXPECT_EQ(rect->IsPtOnObj(point, false), c.hit) << c.fill << " " << c.line << " " << c.outside;
  }
  // Beyond the rough box nothing is asked at all.
  EXPECT_FALSE(rect->IsPtOnObj(PointF(90, 150), false));
}

TEST_F(ShapeHitTest, SectionFlagsDecideWhatCounts) {
  // Without a fill the middle no longer counts, but a point on the left edge still does.
  Section().SetGeometryNoFill(true);
  EXPECT_FALSE(rect->IsPtOnObj(PointF(150, 150), false));
  EXPECT_TRUE(rect->IsPtOnObj(PointF(100, 150), false));
  // The fill is switched back on first, so that the misses that follow come from the hidden
  // section alone.
  Section().SetGeometryNoFill(false);
  Section().SetGeometryNoShow(true);
  EXPECT_FALSE(rect->IsPtOnObj(PointF(150, 150), false));
  EXPECT_FALSE(rect->IsPtOnObj(PointF(100, 150), false));
}

TEST_F(ShapeHitTest, LockedHiddenAndPagelessShapesAreNotHit) {
  // The rectangle is filled, so its centre is a hit unless one of the conditions below prevents
  // it. Each condition is undone before the next one is set.
  const PointF centre(150, 150);
  rect->SetLockFlag(DGProtectionSheetU::kLockSelect);
  EXPECT_FALSE(rect->IsPtOnObj(centre, false));
  // Passing true disregards the selection lock.
  EXPECT_TRUE(rect->IsPtOnObj(centre, true));
  rect->SetLockFlag(0);
  rect->GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_FALSE(rect->IsPtOnObj(centre, false));
  rect->GetMiscSheet().HideShape.SetResultBool(false);
  rect->GetMiscSheet().TogglerID = 7;  // in a collapsed branch
  EXPECT_FALSE(rect->IsPtOnObj(centre, false));
  // Has the same box as the fixture's rectangle but was never appended to a layer, so it has no
  // page.
  DGRect loose;
  loose.SetRectSize(PointF(100, 100), PointF(200, 200));
  EXPECT_FALSE(loose.IsPtOnObj(centre, false));
}

// The text block covers the box; it counts once it holds text, unless the
// texts are hidden.
TEST_F(ShapeHitTest, TextsCountUnlessHidden) {
  // Without a fill, and with the outline far from the centre, only the text block can answer for
  // this point.
  rect->GetFillFormat().SetType(Paint::ePaintNone);
  const PointF centre(150, 150);
  EXPECT_FALSE(rect->IsPtOnObj(centre, false));
  ShapeTest::GiveText(*rect->GetTextSheet().GetAt(0), "Label");
  EXPECT_TRUE(rect->IsPtOnObj(centre, false));
  rect->GetMiscSheet().HideText.SetResultBool(true);
  EXPECT_FALSE(rect->IsPtOnObj(centre, false));
}

// Every kind of segment is hit inside its filled area and near its outline,
// and not beyond the pen's reach.
TEST(ShapeHitKinds, FillAndOutlineOfEverySegmentKind) {
  PageWithLayer page;
  // The shapes below keep their line format, so a default-constructed one gives the same weight.
  const float halfPen = (LineFormat().m_weight + page.Page().GetPickDist(ePickLineHit)) / 2;
  // Makes a new shape for each case with an empty section that is closed and filled. The geometry
  // is added afterwards, so the caller must still set the master and refresh the outline.
  const auto closedSection = [&page]() {
    DGShape* shape = PlaceShape(page.Layer(), 100, 100);
    shape->GetFillFormat().SetType(Paint::ePaintSolid);
    auto* section = new DGPathSegList(shape);
    shape->AddPathSegList(section);
    section->SetGeometryClosed(true);
    section->SetGeometryNoFill(false);
    return section;
  };
  const struct {
    const char* kind;
    std::function<void(DGPathSegList&)> build;
    PointF inside;
    PointF nearOutline;  // outside the fill, within half the pen
    PointF beyond;       // outside the fill, beyond the pen
  } cases[] = {
      {"line-to",
       [](DGPathSegList& s) {
         // The section closes from (50, 80) back to (0, 0). At y = 30 that edge is at x = 18.75,
         // so the point (5, 30) is about 11.7 away from it, yet still within the triangle's
         // bounding box.
         s.MoveTo({0, 0}, true);
         s.LineTo({100, 0}, true);
         s.LineTo({50, 80}, true);
       },
       {50, 30},
       {50, -0.8f * halfPen},
       {5, 30}},
      {"curve-to",
       [](DGPathSegList& s) {  // a lens whose top is at (50, 10)
         // The top follows from the cubic at its middle: y = (40 + 3 * 0 + 3 * 0 + 40) / 8 = 10.
         // The point (50, 3) is therefore 7 above the outline.
         s.MoveTo({0, 40}, true);
         s.CurveTo({30, 0}, {70, 0}, {100, 40}, true);
         s.CurveTo({70, 80}, {30, 80}, {0, 40}, true);
       },
       {50, 40},
       {50, 10 - 0.8f * halfPen},
       {50, 3}},
      {"elliptical arc",
       [](DGPathSegList& s) {  // the upper half of a circle of radius 50 around (50, 50)
         // (89.4, 10.6) is 39.4 from the centre in both directions, a distance of about 55.7
         // against the radius of 50. It lies inside the arc's bounding box, so a test of the box
         // alone would accept it.
         s.MoveTo({0, 50}, true);
         s.ArcTo({100, 50}, {50, 0}, {50, 50}, true);
       },
       {50, 30},
       {50, -0.8f * halfPen},
       {89.4f, 10.6f}},
      {"ellipse",
       [](DGPathSegList& s) {  // radii 50 and 30 around (50, 50)
         // For (95, 25) the ellipse equation gives (45/50)² + (25/30)², about 1.5. That is more
         // than 1 and so outside, although the point is within the bounding box.
         s.AddTail(new DGPathSegEllipse(PointF(50, 50), PointF(100, 50), PointF(50, 80), &s));
       },
       {50, 50},
       {50, 20 - 0.8f * halfPen},
       {95, 25}},
  };
  for (const auto& c : cases) {
    DGPathSegList* section = closedSection();
    c.build(*section);
    DGShape& shape = *section->GetParent();
    // Must follow the build step, since the segments did not exist before it; the outline is then
    // measured on the finished geometry.
    section->SetMaster(&shape);
    shape.UpdateOutline(false);
    EXPECT_TRUE(shape.IsPtOnObj(c.inside, false)) << c.kind;
    EXPECT_TRUE(shape.IsPtOnObj(c.nearOutline, false)) << c.kind;
    EXPECT_FALSE(shape.IsPtOnObj(c.beyond, false)) << c.kind;
    // Removing the fill may only take away the inside; the outline must answer as before.
    section->SetGeometryNoFill(true);
    EXPECT_FALSE(shape.IsPtOnObj(c.inside, false)) << c.kind;
    EXPECT_TRUE(shape.IsPtOnObj(c.nearOutline, false)) << c.kind;
  }
}

// Snap cases on one section of a shape whose frame is the page's, d = 5.
struct SnapCase {
  PointF point;
  // Where the point ends up, or nullopt if no target may be found.
  std::optional<PointF> snapped;
};

void CheckSnaps(DGShape& shape, std::initializer_list<SnapCase> cases) {
  for (const SnapCase& c : cases) {
    // A new target for each case, because a search leaves a target that is already found
    // unchanged.
    DGConnectTo target;
    // 5 is the snapping distance, and the final 0 places no restriction on the shape type.
    shape.VertexAt(c.point, target, 5, 0);
    if (!c.snapped) {
      // A shape ID of 0 means that nothing was found.
      EXPECT_EQ(target.m_nShapeID, 0u) << c.point.X << "," << c.point.Y;
      continue;
    }
    EXPECT_EQ(target.m_nShapeID, shape.GetID()) << c.point.X << "," << c.point.Y;
    EXPECT_EQ(target.m_nPart, 5);
    EXPECT_NEAR(target.m_pt.X, c.snapped->X, 1e-3) << c.point.X << "," << c.point.Y;
    EXPECT_NEAR(target.m_pt.Y, c.snapped->Y, 1e-3) << c.point.X << "," << c.point.Y;
  }
}

class ShapeSnapTest : public ::testing::Test {
 protected:
  PageWithLayer page;
};

TEST_F(ShapeSnapTest, StraightEdgesAndVertices) {
  DGShape& flat = *PlaceShape(page.Layer(), 100, 1);
  AddSection(flat, {{0, 0}, {100, 0}});
  // Between the ends a point drops straight onto the edge, so (40, 3) gives (40, 0). Past an end
  // it goes to the vertex: (-4, 2) is about 4.5 from (0, 0). (40, -5) is exactly 5 away and is not
  // taken, so the distance itself is excluded.
  CheckSnaps(flat, {{{40, 3}, PointF(40, 0)},
                    {{-4, 2}, PointF(0, 0)},
                    {{104, 2}, PointF(100, 0)},
                    {{40, 6}, std::nullopt},
                    {{40, -5}, std::nullopt}});
  DGShape& slanted = *PlaceShape(page.Layer(), 100, 100);
  AddSection(slanted, {{0, 0}, {100, 100}});
  // (52, 48) is about 2.8 from the diagonal and drops onto (50, 50); (40, 60) is about 14 away.
  CheckSnaps(slanted, {{{52, 48}, PointF(50, 50)}, {{102, 103}, PointF(100, 100)}, {{40, 60}, std::nullopt}});
  DGShape& upright = *PlaceShape(page.Layer(), 1, 100);
  // Drawn from bottom to top, so the edge must also work when its end point has the smaller Y.
  AddSection(upright, {{0, 100}, {0, 0}});
  CheckSnaps(upright, {{{3, 40}, PointF(0, 40)}, {{2, -4}, PointF(0, 0)}, {{2, 104}, PointF(0, 100)}});
}

TEST_F(ShapeSnapTest, CurvesSnapOnlyAtTheirEnds) {
  DGShape& shape = *PlaceShape(page.Layer(), 100, 50);
  DGPathSegList* section = AddSection(shape, {{0, 50}});
  section->CurveTo({30, 0}, {70, 0}, {100, 50}, true);
  shape.UpdateOutline(false);
  // (50, 12.5) lies on the curve itself, at its middle: y = (50 + 0 + 0 + 50) / 8. (50, 48) is
  // only 2 from the straight line between the ends. Neither snaps, so the curve is not treated as
  // an edge and neither is its chord.
  CheckSnaps(shape, {{{98, 48}, PointF(100, 50)}, {{50, 12.5f}, std::nullopt}, {{50, 48}, std::nullopt}});
}

TEST_F(ShapeSnapTest, ClosingEdgeOnlyWhenSlanted) {
  DGShape& triangle = *PlaceShape(page.Layer(), 100, 80);
  // The closing edge runs from (50, 80) to (0, 0). (26.6, 39) is about 1.9 from it, and its
  // perpendicular meets the edge halfway, at (25, 40).
  AddSection(triangle, {{0, 0}, {100, 0}, {50, 80}})->SetGeometryClosed(true);
  CheckSnaps(triangle, {{{26.6f, 39}, PointF(25, 40)}});
  DGShape& right = *PlaceShape(page.Layer(), 100, 100);
  // Here the closing edge from (0, 100) to (0, 0) is upright. (1, 50) is only 1 away from it but
  // gets no target.
  AddSection(right, {{0, 0}, {100, 100}, {0, 100}})->SetGeometryClosed(true);
  CheckSnaps(right, {{{1, 50}, std::nullopt}});
}

TEST_F(ShapeSnapTest, HiddenOrUnstrokedSectionsAreSkipped) {
  DGShape& shape = *PlaceShape(page.Layer(), 100, 1);
  DGPathSegList* section = AddSection(shape, {{0, 0}, {100, 0}});
  section->SetGeometryNoShow(true);
  // (1, 1) is close to both the edge and the vertex (0, 0), so either would catch it if the
  // section were searched.
  CheckSnaps(shape, {{{1, 1}, std::nullopt}});
  section->SetGeometryNoShow(false);
  section->SetGeometryNoLine(true);
  CheckSnaps(shape, {{{1, 1}, std::nullopt}});
  // The plain vertex snap takes any section.
  PointF point(99, 2);
  // The point is passed by reference and moved onto the vertex. The section still has its line
  // switched off here.
  EXPECT_TRUE(shape.GetVertexAt(point, 5));
  EXPECT_EQ(point, PointF(100, 0));
  point = PointF(50, 2);
  // Near the edge but far from both vertices: the call fails and leaves the point as it was.
  EXPECT_FALSE(shape.GetVertexAt(point, 5));
  EXPECT_EQ(point, PointF(50, 2));
}

// A shape without geometry passes the search on to its members; a found
// target is not replaced.
TEST_F(ShapeSnapTest, ContainersAskTheirMembers) {
  DGShape& group = *PlaceShape(page.Layer(), 100, 100);
  group.UpdateOutline(false);
  // The member is as large as its group and pinned at its middle, so its coordinates are also the
  // page's.
  DGShape& member = *PlaceShape(group, 100, 100);
  AddSection(member, {{0, 0}, {100, 100}});
  DGConnectTo target;
  group.VertexAt(PointF(52, 48), target, 5, 0);
  EXPECT_EQ(target.m_nShapeID, member.GetID());
  EXPECT_EQ(target.m_pt, PointF(50, 50));
  DGConnectTo found;
  // Any ID other than 0 marks the target as found, even one that belongs to no shape here.
  found.m_nShapeID = 77;
  group.VertexAt(PointF(52, 48), found, 5, 0);
  EXPECT_EQ(found.m_nShapeID, 77u);
  // Snapping for walls asks only walls, and still their members.
  member.GetMiscSheet().SetShapeType(35);
  DGConnectTo wall;
  // The group's own type was never set to 35, yet the search passes through it to the member.
  group.VertexAt(PointF(52, 48), wall, 5, 35);
  EXPECT_EQ(wall.m_nShapeID, member.GetID());
  member.GetMiscSheet().SetShapeType(0);
  // The target still holds the member from the search before, which would stop the next one.
  wall.Reset();
  group.VertexAt(PointF(52, 48), wall, 5, 35);
  EXPECT_EQ(wall.m_nShapeID, 0u);
}

}  // namespace
