// Dynamic glue: a connector end glued to a whole shape meets it on the side
// that faces the other end, turned with the shape, at the shape's own point
// near that side's middle when it has one; the end's formulas ask for it.
#include <memory>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/core/tests/ItemGeometrySupport.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A 100 x 60 box turned by the angle about its centre, which lies at
// (200, 100).
TestItem& TurnedBox(PageWithLayer& page, float angle) { return AddPlaced(page, {100, 60, 50, 30, 200, 100, angle}); }

// The position is in the item's own frame, not the page's. The sheet takes ownership of the point.
void AddLocalCPoint(DGItem& item, PointF at) {
  auto point = std::make_unique<DGCPoint>();
  point->Position.SetResultPointF(at);
  item.GetCPointsSheet().AppendCPoint(std::move(point));
}

// The point is taken by value because ToWorld converts it in place.
PointF OnPage(const DGItem& item, PointF local) {
  item.ToWorld(local);
  return local;
}

// On this 100 x 60 box, 0 is the side at y = 0, 1 at y = 60, 2 at x = 0, 3 at x = 100, and 4 means
// no side is near enough. (10, 20) lies 10 from x = 0 and gives 2; (30, 20) is too far from them
// all. The corners tried go to side 2 or 3, and a point slightly outside still counts.
TEST(DynamicGlueTest, TheSideNearestALocalPoint) {
  PageWithLayer page;
  TestItem& box = TurnedBox(page, 0);
  struct Case {
    PointF local;
    int side;
  } const cases[] = {
      {{50, 30}, 4}, {{0, 0}, 2},    {{50, 1}, 0},  {{50, 59}, 1}, {{99, 30}, 3},
      {{1, 30}, 2},  {{100, 60}, 3}, {{30, 20}, 4}, {{10, 20}, 2}, {{50, -9}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(box.GetCPointDir(c.local), c.side) << c.local.X << ", " << c.local.Y;
}

// The direction to the other end picks the side, and exact diagonals go to the left or right one.
// Turned by 90, the box shows its x = 0 side upwards, so an end above it meets local (0, 30),
// which is (200, 50) on the page. At 59 the y = 0 side still answers, and at 121 the y = 60 side
// does.
TEST(DynamicGlueTest, TheSideFacingTheOtherEndTurnsWithTheShape) {
  struct Case {
    float angle;
    PointF other;
    PointF local;  // where on the box the end meets it
  } const cases[] = {
      {0, {200, 0}, {50, 0}},    {0, {200, 300}, {50, 60}},  {0, {0, 120}, {0, 30}},
      {0, {400, 90}, {100, 30}}, {0, {300, 200}, {100, 30}}, {0, {100, 200}, {0, 30}},  // diagonals
      {90, {200, 0}, {0, 30}},   {90, {400, 100}, {50, 0}},  {-90, {200, 0}, {100, 30}},
      {180, {200, 0}, {50, 60}}, {59, {200, 0}, {50, 0}},    {121, {200, 0}, {50, 60}},
  };
  for (const Case& c : cases) {
    PageWithLayer page;
    TestItem& box = TurnedBox(page, c.angle);
    const PointF met = box.GetAutoCPoint(RectF(), c.other, box.GetCenterPt());
    EXPECT_TRUE(PointNear(met, OnPage(box, c.local))) << c.angle << " from " << c.other.X << ", " << c.other.Y;
  }
}

// The middle of the facing side is (50, 0). The accepted zone is narrow along the side and deep
// across it: 0.5 sideways with 27.9 inwards is taken, but 1 sideways or 28.5 inwards isn't. A
// point that is refused leaves the end at the side's middle.
TEST(DynamicGlueTest, AConnectionPointNearTheSideMiddleIsPreferred) {
  struct Case {
    PointF point;
    bool taken;
  } const cases[] = {
      {{50, 5}, true},  {{50.5f, 27.9f}, true}, {{50, 28.5f}, false},
      {{51, 0}, false}, {{50, -5}, true},       {{0, 0}, false},
  };
  for (const Case& c : cases) {
    PageWithLayer page;
    TestItem& box = TurnedBox(page, 0);
    AddLocalCPoint(box, c.point);
    const PointF met = box.GetAutoCPoint(RectF(), PointF(200, 0), box.GetCenterPt());
    EXPECT_EQ(met, OnPage(box, c.taken ? c.point : PointF(50, 0))) << c.point.X << ", " << c.point.Y;
  }
}

// Two boxes 100 x 60 centred at (100, 100) and (400, 100) and a connector
// between them.
struct TwoBoxes : PageWithLayer {
  // Members are built in this order and after the page base, which must exist first because they
  // are added to it.
  TestItem& left = AddPlaced(*this, {100, 60, 50, 30, 100, 100});
  TestItem& right = AddPlaced(*this, {100, 60, 50, 30, 400, 100});
  TestItem& line = Add(nullptr, eObjConnectLine);
};

TEST(DynamicGlueTest, EndsOnWholeShapesFaceEachOther) {
  TwoBoxes page;
  page.line.MoveBeginPtTo(PointF(100, 100), page.left.GetID(), DGConnectTo::kPartWholeShape);
  page.line.MoveEndPtTo(PointF(400, 100), page.right.GetID(), DGConnectTo::kPartWholeShape);
  // The boxes reach 50 to either side of their centres, so the ends land at 100 + 50 and 400 - 50.
  // After the move below the half height of 30 counts instead: 100 + 30 and 400 - 30.
  EXPECT_EQ(page.line.UpdateAutoConPoint(true), PointF(150, 100));
  EXPECT_EQ(page.line.UpdateAutoConPoint(false), PointF(350, 100));
  EXPECT_EQ(page.line.GetBeginPt(true), PointF(150, 100));  // stored in the end's cells
  Place(page.right, {100, 60, 50, 30, 100, 400});           // now straight below
  EXPECT_EQ(page.line.UpdateAutoConPoint(true), PointF(100, 130));
  EXPECT_EQ(page.line.UpdateAutoConPoint(false), PointF(100, 370));
}

TEST(DynamicGlueTest, AFreeOrPointGluedEndIsAimedAtByItsPoint) {
  TwoBoxes page;
  page.line.MoveEndPtTo(PointF(100, -200), 0, 0);
  page.line.MoveBeginPtTo(PointF(100, 100), page.left.GetID(), DGConnectTo::kPartWholeShape);
  // The free end lies straight above, so the glued end meets the upper side at 100 - 30 = 70.
  EXPECT_EQ(page.line.UpdateAutoConPoint(true), PointF(100, 70));
  EXPECT_EQ(page.line.UpdateAutoConPoint(false), PointF(100, -200));  // not dynamic: kept
  // An unglued line without a page simply returns its stored end.
  TestItem loose(eObjConnectLine);
  loose.SetEndsVal(PointF(3, 4), true);
  EXPECT_EQ(loose.UpdateAutoConPoint(true), PointF(3, 4));
}

TEST(DynamicGlueTest, InAGroupTheEndIsStoredInTheGroupsFrame) {
  TwoBoxes page;
  // The group's origin lies at (50, 50) on the page. The meeting point (150, 100) therefore comes
  // back as (100, 50) in the group's frame, while GetBeginPt(true) gives page coordinates.
  TestItem& group = AddPlaced(page, {200, 100, 0, 0, 50, 50}, nullptr, eObjGroup);
  TestItem& line = page.Add(&group, eObjConnectLine);
  line.SetEndsVal(PointF(400, 100), false);
  line.MoveBeginPtTo(PointF(100, 100), page.left.GetID(), DGConnectTo::kPartWholeShape);
  EXPECT_EQ(line.UpdateAutoConPoint(true), PointF(100, 50));
  EXPECT_EQ(line.GetBeginPt(true), PointF(150, 100));
}

TEST(DynamicGlueTest, TheEndFormulasPlaceTheEndOnceForBothCells) {
  TwoBoxes page;
  page.line.MoveBeginPtTo(PointF(100, 100), page.left.GetID(), DGConnectTo::kPartWholeShape);
  page.line.MoveEndPtTo(PointF(400, 100), page.right.GetID(), DGConnectTo::kPartWholeShape);
  FPoint& begin = page.line.GetDGBeginPt();
  FPoint& end = page.line.GetDGEndPt();
  begin.Y.Evaluate();  // the y cell reads what is stored, it places nothing
  EXPECT_EQ(begin.ResultPointF(), PointF(0, 0));
  // Evaluating the x cell works out the meeting point and stores both coordinates, so it must run
  // before y. The other order would leave y reading the earlier value.
  begin.X.Evaluate();
  begin.Y.Evaluate();
  end.X.Evaluate();
  end.Y.Evaluate();
  EXPECT_EQ(begin.ResultPointF(), PointF(150, 100));
  EXPECT_EQ(end.ResultPointF(), PointF(350, 100));
}

TEST(DynamicGlueTest, APreviewAimsEachTargetAtTheOther) {
  TwoBoxes page;
  DGConnectTo a;
  a.m_nShapeID = page.left.GetID();
  a.m_nPart = DGConnectTo::kPartWholeShape;
  DGConnectTo b;
  b.m_pt = PointF(100, 400);
  // Works on two bare targets without a connector. The free one keeps its point and serves as the
  // aim for the glued one.
  DGItem::UpdateAutoConPoint2(&page.Page(), a, b);
  EXPECT_EQ(a.m_pt, PointF(100, 130));
  EXPECT_EQ(b.m_pt, PointF(100, 400));
  b.m_nShapeID = page.right.GetID();
  b.m_nPart = DGConnectTo::kPartWholeShape;
  // Once both are glued, the points from the first call don't influence the result; the shapes
  // decide.
  DGItem::UpdateAutoConPoint2(&page.Page(), a, b);
  EXPECT_EQ(a.m_pt, PointF(150, 100));
  EXPECT_EQ(b.m_pt, PointF(350, 100));
  DGConnectTo untouched = a;
  untouched.m_pt = PointF(1, 1);
  // Without a page no shape can be looked up, so the targets keep their points.
  DGItem::UpdateAutoConPoint2(nullptr, untouched, b);
  EXPECT_EQ(untouched.m_pt, PointF(1, 1));
}

}  // namespace
