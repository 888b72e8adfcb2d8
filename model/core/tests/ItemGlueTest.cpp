/*
 * Runs the geometry side of gluing on small pages built for each test: alignment cells that track
 * an item's box and let go of guides, line ends that glue to shapes or come free, and the searches
 * that offer places to glue to. A glue lives in two places that have to agree, a record on the
 * page and formulas in the item's cells, so many tests check both after a call. Part numbers tie
 * them together: 100 plus a point's ID names a connection point for an incoming glue, 50000 plus
 * the ID an outward one. Expected positions follow from Place, where an unturned box starts at the
 * parent pin minus the local pin.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/core/DGConnectTo.h"
#include "model/core/tests/ItemGeometrySupport.h"

using Gdiplus::PointF;

namespace {

// Cell values in the order the expected arrays use: left, centre, right, then top, middle, bottom.
std::array<float, 6> AlignValues(DGItem& item) {
  DGAlignmentSheet& a = item.GetAlignSheet();
  return {a.AlignLeft, a.AlignCenter, a.AlignRight, a.AlignTop, a.AlignMiddle, a.AlignBottom};
}

// Adds only the page's record and writes no formula, so a test that needs a glued cell sets its
// formula itself. In these tests part 1 goes with AlignLeft, 4 with AlignBottom and 6 with
// AlignTop.
void Glue(DGPage& page, DGItem& item, int part, unsigned guide) {
  DGConnect record;
  record.FromShape = item.GetID();
  record.ToShape = guide;
  record.FromPart = part;
  page.AddConnect(record);
}

// The unturned box starts at (60 - 50, 45 - 25) = (10, 20) and ends at (110, 70), which gives the
// six numbers. Turned by 30 degrees the cells follow the upright box around the outline: its half
// width is 50 cos 30 + 25 sin 30, about 55.8, so the left edge moves out from 10 to about 4.2.
TEST(ItemAlignmentTest, CellsFollowTheBox) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 45});
  item.CalcAlginment(false);
  EXPECT_EQ(AlignValues(item), (std::array<float, 6>{10, 60, 110, 20, 45, 70}));
  Place(item, {100, 50, 50, 25, 60, 45, 30});
  item.CalcAlginment(false);
  const Gdiplus::RectF box = item.GetOutline();
  EXPECT_EQ(AlignValues(item), (std::array<float, 6>{box.X, box.X + box.Width / 2, box.X + box.Width, box.Y,
                                                     box.Y + box.Height / 2, box.Y + box.Height}));
  EXPECT_LT(box.X, 10);
}

// The guide cell holds 10. A pin at 60.4 puts the left edge at 10.4, close enough to keep the
// formula, the record and the old value 10. A pin at 61 puts it at 11, and the checked call then
// drops record and formula and stores the real edge.
TEST(ItemAlignmentTest, AnEdgeMovedOffItsGuideComesLoose) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 45});
  FFloat& left = item.GetAlignSheet().AlignLeft;
  left.SetFormula("Shape7.GPinX");
  left = 10.0f;
  Glue(page.Page(), item, 1, 7);
  Place(item, {100, 50, 50, 25, 60.4f, 45});
  item.CalcAlginment(true);
  EXPECT_EQ(left.GetFormulaU8(), "Shape7.GPinX");
  EXPECT_TRUE(item.IsConnected(1));
  EXPECT_EQ(left.ResultFloat(), 10);
  Place(item, {100, 50, 50, 25, 61, 45});
  item.CalcAlginment(false);  // without the check formulas are left alone
  EXPECT_TRUE(item.IsConnected(1));
  item.CalcAlginment(true);
  EXPECT_FALSE(item.IsConnected(1));
  EXPECT_TRUE(left.IsNoFormula());
  EXPECT_EQ(left.ResultFloat(), 11);
}

// The box's bottom is 50 + 25 = 75 while the guarded cell says 70. Without a record the guard wins
// and 70 stays; with a record for part 4 the glue counts as broken, so even a guarded formula is
// cleared and 75 is written.
TEST(ItemAlignmentTest, GuardedEdgesComeLooseOnlyWithARecord) {
  for (bool glued : {false, true}) {
    PageWithLayer page;
    TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 50});
    FFloat& bottom = item.GetAlignSheet().AlignBottom;
    bottom.SetFormulaForce("GUARD(70)");
    bottom.SetFloatValue(70);
    if (glued) Glue(page.Page(), item, 4, 7);
    item.CalcAlginment(true);
    EXPECT_EQ(bottom.IsNoFormula(), glued);
    EXPECT_EQ(bottom.ResultFloat(), glued ? 75 : 70);
    EXPECT_FALSE(item.IsConnected(4));
  }
}

// RemoveConnect answers whether a record was there, and touches the cells only if so: the first
// call returns false and leaves the guarded formula. With the record it clears the guard and also
// the pin's Y formula, which would otherwise go on depending on AlignTop.
TEST(ItemAlignmentTest, RemovingAGuideGlueClearsTheCellAndThePin) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 50});
  item.GetAlignSheet().AlignTop.SetFormulaForce("GUARD(Shape7.GPinY)");
  item.GetDGParentPin().Y.SetFormula("AlignTop+LocPinY");
  EXPECT_FALSE(item.RemoveConnect(6));
  EXPECT_FALSE(item.GetAlignSheet().AlignTop.IsNoFormula());
  Glue(page.Page(), item, 6, 7);
  EXPECT_TRUE(item.RemoveConnect(6));
  EXPECT_TRUE(item.GetAlignSheet().AlignTop.IsNoFormula());
  EXPECT_TRUE(item.GetDGParentPin().Y.IsNoFormula());
  EXPECT_FALSE(item.RemoveConnect(42));
  // An item on no page has no records to look up, so both calls have to cope without one.
  TestItem loose;
  EXPECT_FALSE(loose.RemoveConnect(6));
  loose.CalcAlginment(true);
}

// Type 0 takes incoming glue, 1 outgoing, 2 both. With id 0 the sheet picks the ID; the first
// point added that way gets 1. The sheet owns the point, and the returned pointer only borrows it.
DGCPoint* AddPoint(DGItem& item, float x, float y, int type, int id = 0) {
  auto point = std::make_unique<DGCPoint>();
  point->ID = id;
  point->Type = type;
  point->Position.SetResultPointF(PointF(x, y));
  return item.GetCPointsSheet().AppendCPoint(std::move(point));
}

// A group 200 x 100 whose local frame is the page's.
struct LineInGroup : PageWithLayer {
  // The base page is built before the members, so it can be used here. The group has to stay
  // declared ahead of the line, whose initialiser takes its address.
  TestItem& group = AddPlaced(*this, {200, 100, 100, 50, 100, 50}, nullptr, eObjGroup);
  TestItem& line = Add(&group, eObjConnectLine);
};

// Setting an end replaces a formula in its cells by a plain value. The layer adds no offset, so
// the page and parent readings agree.
TEST(ItemLineEndsTest, OnALayerEndsArePlainPagePoints) {
  PageWithLayer page;
  TestItem& line = page.Add(nullptr, eObjConnectLine);
  line.GetDGBeginPt().X.SetFormula("7");
  line.SetBeginPt(PointF(10, 20));
  EXPECT_EQ(line.GetBeginPt(true), PointF(10, 20));
  EXPECT_EQ(line.GetBeginPt(false), PointF(10, 20));
  EXPECT_TRUE(line.GetDGBeginPt().X.IsNoFormula());
}

TEST(ItemLineEndsTest, InAGroupEndsAreRelativeToIt) {
  LineInGroup page;
  // 50 of the group's width 200 is 0.25, and 50 of its height 100 is 0.5. Stored as ratios, the
  // end moves and scales with the group.
  page.line.SetEndPt(PointF(50, 50));
  EXPECT_EQ(page.line.GetDGEndPt().X.GetFormulaU8(), "Parent.Width*0.25");
  EXPECT_EQ(page.line.GetDGEndPt().Y.GetFormulaU8(), "Parent.Height*0.5");
  Place(page.group, {200, 100, 100, 50, 110, 70});  // the group moves by (10, 20)
  // The end's place in the group is unchanged, while its page position gains the group's move:
  // (50, 50) + (10, 20) = (60, 70).
  EXPECT_EQ(page.line.GetEndPt(false), PointF(50, 50));
  EXPECT_EQ(page.line.GetEndPt(true), PointF(60, 70));
  // Values only: the formulas stay until the next evaluation.
  page.line.SetEndsVal(PointF(70, 30), false);
  // The point is given in page coordinates: (70, 30) less the group's offset (10, 20) is (60, 10).
  EXPECT_EQ(page.line.GetEndPt(false), PointF(60, 10));
  EXPECT_EQ(page.line.GetDGEndPt().X.GetFormulaU8(), "Parent.Width*0.25");
  // Evaluating brings back 200 * 0.25 and 100 * 0.5, so a value set without its formula is lost
  // here.
  page.line.EvaluateTransFormula();
  EXPECT_EQ(page.line.GetEndPt(false), PointF(50, 50));
}

TEST(ItemLineEndsTest, DraggingEndsGluesOrFreesThem) {
  PageWithLayer page;
  TestItem& shape = AddPlaced(page, {100, 50, 50, 25, 60, 45});
  AddPoint(shape, 0, 0, 0, 3);
  AddPoint(shape, 100, 0, 0, 4);
  TestItem& whole = AddPlaced(page, {100, 50, 50, 25, 260, 45});
  const std::string s = Shape(shape.GetID());
  TestItem& line = page.Add(nullptr, eObjConnectLine);
  // Part 103 is the connection point with ID 3, not the third in the sheet.
  line.MoveBeginPtTo(PointF(1, 2), shape.GetID(), 103);
  const DGConnect* record = page.Page().GetConnectFrom(line.GetID(), DGConnectTo::kPartBegin);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ToShape, shape.GetID());
  EXPECT_EQ(record->ToPart, 103);
  // Read from the inside out: the point in the shape's frame, taken to the shape's parent, then
  // into the line's parent, and of that the X. The tag cell refers to the shape's XTrans.
  EXPECT_EQ(line.GetDGBeginPt().X.GetFormulaU8(),
            "PNTX(Parent.LOCPNT(" + s + ".PARPNT(" + s + ".CPoints.X3," + s + ".CPoints.Y3)))");
  EXPECT_EQ(line.GetDGBeginTag().GetFormulaU8(), s + ".XTrans");
  EXPECT_EQ(line.GetBeginPt(true), PointF(0, 0));  // the glue formulas place it

  line.MoveBeginPtTo(PointF(1, 2), whole.GetID(), 3);  // onto a whole shape
  // The new glue replaces the old record, since an end has at most one. A whole shape has no fixed
  // point, so the formula works the place out from the tags of both ends.
  EXPECT_EQ(page.Page().GetConnects().size(), 1u);
  EXPECT_EQ(line.GetDGBeginPt().Y.GetFormulaU8(), "AUTOBEGINPNT(BeginTag,EndTag)");

  // Shape 0 means no target: record and formulas go, the tag falls back to the line's own BeginX,
  // and the drop point is stored as a plain value.
  line.MoveBeginPtTo(PointF(5, 6), 0, 0);
  EXPECT_FALSE(line.IsConnected(DGConnectTo::kPartBegin));
  EXPECT_TRUE(line.GetDGBeginPt().X.IsNoFormula());
  EXPECT_EQ(line.GetDGBeginTag().GetFormulaU8(), "BeginX");
  EXPECT_EQ(line.GetBeginPt(true), PointF(5, 6));

  // The lock covers the end point only: its glue is refused, while the begin point can still be
  // glued.
  line.SetLockFlag(DGProtectionSheetU::kLockEnd);
  line.MoveEndPtTo(PointF(5, 6), shape.GetID(), 103);
  line.MoveBeginPtTo(PointF(8, 9), shape.GetID(), 104);
  EXPECT_FALSE(line.IsConnected(DGConnectTo::kPartEnd));
  EXPECT_TRUE(line.IsConnected(DGConnectTo::kPartBegin));
  EXPECT_TRUE(line.RemoveConnect(DGConnectTo::kPartBegin));
  EXPECT_TRUE(line.GetDGBeginPt().X.IsNoFormula());
}

// Targets a tool may still hold after their shape or point went, and
// records of damaged files: the end stays (or comes) free where it was
// dropped, and no record names the missing target.
TEST(ItemLineEndsTest, AnEndGluesOnlyToAPlaceOnAShapeOfThePage) {
  // The values index targets[] below, so both lists have to keep the same order.
  enum Target { kGone, kShape, kLayer, kItself };
  struct Case {
    const char* what;
    Target target;
    int part;
  } const cases[] = {
      {"a shape that is gone", kGone, 3},   {"a point of a shape that is gone", kGone, 101},
      {"a missing point", kShape, 109},     {"the layer", kLayer, 3},
      {"the connector itself", kItself, 3}, {"an outward point", kShape, 50001},
      {"a guide part", kShape, 1},
  };
  for (const Case& c : cases) {
    for (const bool wasGlued : {false, true}) {
      PageWithLayer page;
      TestItem& shape = AddPlaced(page, {100, 50, 50, 25, 60, 45});
      // Type 2 works in both directions and ID 1 exists, so part 50001 is refused for being an
      // outward part and not for want of a point. Part 109 is the missing one.
      AddPoint(shape, 0, 0, 2, 1);
      TestItem& line = page.Add(nullptr, eObjConnectLine);
      // Starting from a real glue shows that a refused target also ends the old one, leaving
      // neither its record nor its formulas behind.
      if (wasGlued) line.MoveEndPtTo(PointF(10, 20), shape.GetID(), 101);
      const ShapeID targets[] = {9999, shape.GetID(), page.Layer().GetID(), line.GetID()};
      line.MoveEndPtTo(PointF(7, 8), targets[c.target], c.part);
      EXPECT_FALSE(line.IsConnected(DGConnectTo::kPartEnd)) << c.what << wasGlued;
      EXPECT_TRUE(page.Page().GetConnects().empty()) << c.what << wasGlued;
      EXPECT_TRUE(line.GetDGEndPt().X.IsNoFormula()) << c.what << wasGlued;
      EXPECT_EQ(line.GetEndPt(true), PointF(7, 8)) << c.what << wasGlued;
    }
  }
}

// Part 5 asks for a new point where the end is dropped. The page point (10, 45) is (0, 25) in the
// shape, and the record then names the added point as 100 + 1 instead of keeping 5.
TEST(ItemLineEndsTest, AGlueToPart5AddsAPointThatGoesWithTheLastGlue) {
  PageWithLayer page;
  TestItem& shape = AddPlaced(page, {100, 50, 50, 25, 60, 45});  // box (10, 20)-(110, 70)
  TestItem& line = page.Add(nullptr, eObjConnectLine);
  TestItem& other = page.Add(nullptr, eObjConnectLine);
  line.MoveBeginPtTo(PointF(10, 45), shape.GetID(), 5);
  const DGCPoint* added = shape.GetCPointsSheet().GetByID(1);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->Dynamic);
  EXPECT_EQ(added->Position.ResultPointF(), PointF(0, 25));
  EXPECT_EQ(page.Page().GetConnectFrom(line.GetID(), DGConnectTo::kPartBegin)->ToPart, 101);
  EXPECT_EQ(line.GetDGBeginPt().X.GetFormulaU8(),
            "PNTX(Parent.LOCPNT(Shape" + std::to_string(shape.GetID()) + ".PARPNT(Shape" +
                std::to_string(shape.GetID()) + ".CPoints.X1,Shape" + std::to_string(shape.GetID()) + ".CPoints.Y1)))");

  // The point stays while another glue ends there, and goes with the last.
  other.MoveEndPtTo(PointF(10, 45), shape.GetID(), 101);
  // Frees the first line, but the other one still ends at part 101, so the point has to stay.
  line.MoveBeginPtTo(PointF(0, 0), 0, 0);
  EXPECT_NE(shape.GetCPointsSheet().GetByID(1), nullptr);
  // Gluing to the whole shape gives up the last record that names the point, which removes it.
  other.MoveEndPtTo(PointF(60, 45), shape.GetID(), DGConnectTo::kPartWholeShape);
  EXPECT_EQ(shape.GetCPointsSheet().GetByID(1), nullptr);

  // Points made by hand stay when their glue ends.
  const int kept = shape.AddCPoint(PointF(0, 0), true, false);
  // This point was added with false as the last argument, so the end of its only glue does not
  // take it along.
  line.MoveBeginPtTo(PointF(10, 20), shape.GetID(), 100 + kept);
  line.MoveBeginPtTo(PointF(0, 0), 0, 0);
  EXPECT_NE(shape.GetCPointsSheet().GetByID(kept), nullptr);
}

// With part 0 the end simply moves, although a shape ID is given. Asking for a point without a
// page does nothing at all, so the end stays at (3, 4); on a page a missing target would free it
// at the drop point.
TEST(ItemLineEndsTest, WithoutAPageAFreeEndStillMoves) {
  TestItem line(eObjConnectLine);
  line.MoveEndPtTo(PointF(3, 4), 7, 0);
  EXPECT_EQ(line.GetEndPt(true), PointF(3, 4));
  line.MoveEndPtTo(PointF(9, 9), 7, 103);
  EXPECT_EQ(line.GetEndPt(true), PointF(3, 4));
}

// The box is (10, 10)-(110, 60). Only a plain shape with the point strictly inside is offered as a
// whole; the edge, this flag, the connector lock and the line type each rule it out.
TEST(ItemConnectToTest, WholeShapeTargets) {
  struct Case {
    PointF at;
    unsigned miscFlags;
    unsigned lock;
    DGObject_Type type;
    bool offered;
  } const cases[] = {
      {{60, 35}, 0, 0, eObjShape, true},       {{10, 35}, 0, 0, eObjShape, false},  // on the edge
      {{60, 35}, 0x2000, 0, eObjShape, false}, {{60, 35}, 0, DGProtectionSheetU::kLockConnector, eObjShape, false},
      {{60, 35}, 0, 0, eObjLine, false},
  };
  for (const Case& c : cases) {
    PageWithLayer page;
    TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 35}, nullptr, c.type);
    item.GetMiscSheet().AddMiscFlag(c.miscFlags);
    item.GetMiscSheet().ObjectType = 20;
    item.SetLockFlag(c.lock);
    std::vector<DGConnectTo> out;
    item.AllConnectionsAt(c.at, out, 5, true);
    ASSERT_EQ(out.size(), c.offered ? 1u : 0u);
    if (!c.offered) continue;
    EXPECT_EQ(out[0].m_nPart, DGConnectTo::kPartWholeShape);
    EXPECT_EQ(out[0].m_pt, PointF(60, 35));
    EXPECT_EQ(out[0].m_nShapeID, item.GetID());
    EXPECT_EQ(out[0].m_nShapeType, 20);
  }
}

// The pointer (82, 17) is inside both boxes and 2 units off the member's corner on each axis. The
// group gives its box and the member its corner point; the member's own box is left out because
// one of its points matched. Entries of the group come before those of its member.
TEST(ItemConnectToTest, ConnectionPointsNearAPagePoint) {
  PageWithLayer page;
  TestItem& group = AddPlaced(page, {100, 50, 50, 25, 60, 35}, nullptr, eObjGroup);
  TestItem& member = AddPlaced(page, {20, 20, 10, 10, 80, 15}, &group);  // page box (80, 15)-(100, 35)
  AddPoint(member, 0, 0, 0)->Name = "Corner";
  AddPoint(member, 20, 20, 1);  // outward only: never a target
  std::vector<DGConnectTo> out;
  group.AllConnectionsAt(PointF(82, 17), out, 3, true);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].m_nPart, DGConnectTo::kPartWholeShape);  // the group's own box
  EXPECT_EQ(out[0].m_nShapeID, group.GetID());
  EXPECT_EQ(out[1].m_nShapeID, member.GetID());
  EXPECT_EQ(out[1].m_nPart, 101);
  EXPECT_EQ(out[1].m_strName, "Corner");
  EXPECT_EQ(out[1].m_pt, PointF(80, 15));
  // A point of the group's own that matches keeps its whole box out.
  AddPoint(group, 72, 7, 2, 5);
  out.clear();
  group.AllConnectionsAt(PointF(82, 17), out, 3, true);
  ASSERT_EQ(out.size(), 2u);
  // The point's local (72, 7) is page (82, 17), right under the pointer. It replaces only the
  // group's box entry, and the member is still searched.
  EXPECT_EQ(out[0].m_nPart, 105);
  EXPECT_EQ(out[1].m_nShapeID, member.GetID());
  // The tolerance is a square in local units.
  out.clear();
  // Off by 3 on both axes is about 4.2 in a straight line and still matches. Off by 3.5 on one
  // axis does not, even with the other exact.
  member.AllConnectionsAt(PointF(83, 18), out, 3, false);
  EXPECT_EQ(out.size(), 1u);
  out.clear();
  member.AllConnectionsAt(PointF(83.5f, 15), out, 3, false);
  EXPECT_EQ(out.size(), 0u);
}

// IDs 1, 3 and 4 take incoming glue, and 2, 3 and 4 outgoing, so the two-way points appear in both
// lists. The part's base tells the lists apart: 101 is ID 1 inward, 50002 is ID 2 outward.
TEST(ItemConnectToTest, AllPointsInwardOrOutward) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, {100, 50, 50, 25, 60, 35});
  AddPoint(item, 0, 0, 0, 1);
  AddPoint(item, 100, 0, 1, 2);
  AddPoint(item, 100, 50, 2, 3);
  AddPoint(item, 0, 50, 2, 4);
  std::vector<DGConnectTo> inward, outward;
  item.AllConnections(inward, true);
  item.AllConnections(outward, false);
  ASSERT_EQ(inward.size(), 3u);
  EXPECT_EQ(inward[0].m_nPart, 101);
  EXPECT_EQ(inward[0].m_pt, PointF(10, 10));
  EXPECT_EQ(inward[0].m_nShapeType, 0);
  ASSERT_EQ(outward.size(), 3u);
  EXPECT_EQ(outward[0].m_nPart, 50002);
  EXPECT_EQ(outward[0].m_pt, PointF(110, 10));
  EXPECT_EQ(item.OutwardCntPointNum(), 3);
  EXPECT_EQ(TestItem().OutwardCntPointNum(), 0);
}

// Here m_nPart is the bare point ID, without the 100 added elsewhere. The group's points lie at
// page (60, 30) and (64, 30), both 2 from the pointer, and the later one wins. The name is left as
// the caller had it.
TEST(ItemConnectToTest, PointUnderThePointer) {
  PageWithLayer page;
  TestItem& group = AddPlaced(page, {100, 50, 50, 25, 60, 35}, nullptr, eObjGroup);
  TestItem& member = AddPlaced(page, {20, 20, 10, 10, 80, 15}, &group);
  AddPoint(member, 0, 0, 0, 1);
  AddPoint(group, 50, 20, 0, 1);
  AddPoint(group, 54, 20, 0, 2);
  DGConnectTo out;
  out.m_strName = "kept";
  ASSERT_TRUE(group.GetCPointAt(PointF(62, 30), out));
  EXPECT_EQ(out.m_nPart, 2);  // the later of two points in reach
  EXPECT_EQ(out.m_pt, PointF(64, 30));
  EXPECT_EQ(out.m_strName, "kept");
  ASSERT_TRUE(group.GetCPointAt(PointF(84, 19), out));
  EXPECT_EQ(out.m_nShapeID, member.GetID());
  EXPECT_EQ(out.m_nPart, 1);
  EXPECT_FALSE(group.GetCPointAt(PointF(300, 300), out));
  group.GetMiscSheet().TogglerID = 4;
  EXPECT_FALSE(group.GetCPointAt(PointF(84, 19), out));  // its children are not asked
}

// A 100 x 60 box with its pin at the centre, turned by the angle, with a
// point at each side's middle (IDs 1 top, 2 bottom, 3 left, 4 right) when
// asked.
TestItem& BoxFacing(PageWithLayer& page, float angle, bool withPoints) {
  // Unturned, the box covers (150, 70)-(250, 130) on the page.
  TestItem& box = AddPlaced(page, {100, 60, 50, 30, 200, 100, angle});
  if (withPoints) {
    AddPoint(box, 50, 0, 0, 1);
    AddPoint(box, 50, 60, 0, 2);
    AddPoint(box, 0, 30, 0, 3);
    AddPoint(box, 100, 30, 0, 4);
  }
  return box;
}

// Directions 0 to 3 mean up, down, left and right on the page, whatever the turn. A turn of 90
// brings the left side up, so direction 0 answers ID 3. Below 60 degrees the box counts as
// unturned, from 60 to 120 as a quarter turn and from 121 as a half turn, and negative angles
// mirror this. The count of 4 shows that a point already there is reused.
TEST(ItemCPointAtDirTest, SideFacingThePageDirection) {
  struct Case {
    float angle;
    int dir;
    int id;
  };
  const Case cases[] = {
      {0, 0, 1},   {0, 1, 2},   {0, 2, 3},   {0, 3, 4},    {59, 0, 1},  {60, 0, 3},
      {90, 0, 3},  {90, 1, 4},  {90, 2, 2},  {90, 3, 1},   {120, 0, 3}, {121, 0, 2},
      {-90, 0, 4}, {-90, 2, 1}, {-60, 0, 4}, {-121, 3, 3}, {180, 0, 2}, {180, 2, 4},
  };
  for (const Case& c : cases) {
    PageWithLayer page;
    TestItem& box = BoxFacing(page, c.angle, true);
    EXPECT_EQ(box.GetCPointAtDir(c.dir, false), c.id) << c.angle << " " << c.dir;
    EXPECT_EQ(box.GetCPointsSheet().GetCount(), 4) << c.angle << " " << c.dir;
  }
}

TEST(ItemCPointAtDirTest, MissingPointIsAddedWhereItWasLookedFor) {
  PageWithLayer page;
  TestItem& box = BoxFacing(page, 0, false);
  // The distance adds up both axes, 5 + 5; a point 6 away is still accepted in the corner test
  // below.
  AddPoint(box, 55, 5, 0, 1);  // 10 from the top middle: not near enough
  const int top = box.GetCPointAtDir(0, false);
  EXPECT_NE(top, 1);
  EXPECT_EQ(box.GetCPointsSheet().GetByID(top)->Position.ResultPointF(), PointF(50, 0));
  EXPECT_EQ(box.GetCPointPos(top), PointF(200, 70));
  EXPECT_EQ(box.GetCPointAtDir(0, false), top);  // asked again: found
  // Direction 4 asks for the centre, and adds a point there too. Together with the first point and
  // the top one that makes three.
  const int centre = box.GetCPointAtDir(4, false);
  EXPECT_EQ(box.GetCPointsSheet().GetByID(centre)->Position.ResultPointF(), PointF(50, 30));
  EXPECT_EQ(box.GetCPointsSheet().GetCount(), 3);
  EXPECT_EQ(box.GetCPointPos(999), PointF(0, 0));
}

TEST(ItemCPointAtDirTest, CornersLookAtTheBottomCornerOfASide) {
  PageWithLayer page;
  TestItem& box = BoxFacing(page, 0, false);
  AddPoint(box, 0, 24, 0, 1);    // 6 from the left middle
  AddPoint(box, 0, 58, 0, 2);    // 2 from the bottom left corner
  AddPoint(box, 100, 50, 0, 3);  // 10 from the bottom right corner
  // Without the flag the side's middle decides. With it the bottom corner is tried as well, and a
  // point found there wins over the one near the middle.
  EXPECT_EQ(box.GetCPointAtDir(2, false), 1);
  EXPECT_EQ(box.GetCPointAtDir(2, true), 2);
  // On the right the middle search found nothing near, nor did the corner:
  // the new point goes to the corner, the last place looked at.
  const int right = box.GetCPointAtDir(3, true);
  EXPECT_EQ(box.GetCPointsSheet().GetByID(right)->Position.ResultPointF(), PointF(100, 60));
}

// The answer 1 names no point here, as none is added to so small an item. A caller can't take the
// returned ID as proof that the point exists.
TEST(ItemCPointAtDirTest, TinyItemWithoutPointsAnswersTheFirstID) {
  PageWithLayer page;
  TestItem& dot = AddPlaced(page, {4, 4, 2, 2, 10, 10});
  EXPECT_EQ(dot.GetCPointAtDir(0, false), 1);
  EXPECT_EQ(dot.GetCPointsSheet().GetCount(), 0);
}

}  // namespace
