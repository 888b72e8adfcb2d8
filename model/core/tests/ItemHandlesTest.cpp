// Control handles and connection points: the formulas a dragged handle
// writes by its behaviour codes, gluing a handle, and adding, moving and
// deleting connection points with the page's glue records in step.
#include "model/core/tests/EditingTestSupport.h"
#include "model/document/page/DGConnect.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The page side owns the box and the control sheet the handle; both pointers only borrow, so a
// test that deletes the handle can't use m_handle afterwards.
class HandlesTest : public EditingTest {
 protected:
  // A 100 x 50 box at the page origin with one handle "C1".
  void SetUp() override {
    m_box = AddBox(RectF(0, 0, 100, 50));
    m_handle = m_box->GetControlSheet().AutoAddControl();
    m_handle->SetMaster(m_box);
  }
  void SetBehaviour(int x, int y) {
    m_handle->XBehaviour.SetResultFloat(static_cast<float>(x));
    m_handle->YBehaviour.SetResultFloat(static_cast<float>(y));
  }
  ShapeID Id() const { return m_box->GetID(); }

  TestItem* m_box = nullptr;
  DGControl* m_handle = nullptr;
};

// Width is 100. Code 0 writes a ratio (40 / 100), 2 a plain value, 3 the offset from the middle
// (40 = 50 - 10), 4 the offset from the far edge (97 = 100 - 3) and 5 the offset from the anchor
// (25 = 30 - 5). The position's value is set along with the formula.
TEST_F(HandlesTest, BehaviourCodesDecideTheWrittenFormula) {
  struct Case {
    int behaviour;
    float x;
    const char* formula;
  };
  const Case cases[] = {
      {0, 40, "Width*0.4"}, {2, 40, ""},        {3, 40, "Width*0.5-10"},       {3, 60, "Width*0.5+10"},
      {4, 100, "Width+0"},  {4, 97, "Width-3"}, {5, 25, "Controls.C1.DynX-5"},
  };
  for (const Case& c : cases) {
    // Code 5 measures from the anchor, so it is put back to a plain 30 before each case. The
    // vertical code 1 keeps that axis out of the way.
    m_handle->Anchor.X.ClearFormulaForce();
    m_handle->Anchor.X.SetResultFloat(30);
    SetBehaviour(c.behaviour, 1);
    m_box->MoveControlTo(0, PointF(c.x, 10), 0, 0);
    EXPECT_EQ(m_handle->Position.X.GetFormulaU8(), c.formula) << c.behaviour << " " << c.x;
    EXPECT_FLOAT_EQ(m_handle->Position.X, c.x);
  }
}

// Half the height is 25, so 20 becomes -5. X has code 1 and takes no part.
TEST_F(HandlesTest, TheVerticalAxisUsesTheHeight) {
  SetBehaviour(1, 3);
  m_box->MoveControlTo(0, PointF(70, 20), 0, 0);
  EXPECT_EQ(m_handle->Position.Y.GetFormulaU8(), "Height*0.5-5");
  EXPECT_FLOAT_EQ(m_handle->Position.Y, 20);
}

// Code 1 holds an axis still, and so does 9; the old formula survives the drag.
TEST_F(HandlesTest, UnchangedCodesLeaveTheHandleAlone) {
  m_handle->Position.X.SetFormulaForce("Width*0.25");
  for (int code : {1, 9}) {
    SetBehaviour(code, code);
    m_box->MoveControlTo(0, PointF(70, 20), 0, 0);
    EXPECT_EQ(m_handle->Position.X.GetFormulaU8(), "Width*0.25");
  }
}

// The width is only 0.5, so no ratio such as Width*0.4 is written for 0.2: the old formula is
// dropped and the value stored as it is.
TEST_F(HandlesTest, AProportionalHandleOnANarrowItemGetsAPlainValue) {
  TestItem* thin = AddBox(RectF(0, 0, 0.5f, 50));
  DGControl* handle = thin->GetControlSheet().AutoAddControl();
  handle->Position.X.SetFormulaForce("Width*0.25");
  thin->MoveControlTo(0, PointF(0.2f, 10), 0, 0);
  EXPECT_TRUE(handle->Position.X.IsNoFormula());
  EXPECT_FLOAT_EQ(handle->Position.X, 0.2f);
}

TEST_F(HandlesTest, AGluableHandleWithoutTargetLosesItsRecordAndIsPlaced) {
  m_handle->CanGlue.SetResultBool(true);
  SetBehaviour(2, 2);
  // A handle's own part number is its ID plus 100, placed just before the target's part in the
  // record.
  Page().AddConnect(DGConnect{Id(), 7, "", "", m_handle->ID + 100, 103});
  // Target 0 means none: the stale record goes and the handle is placed like any other.
  m_box->MoveControlTo(0, PointF(12, 13), 0, 0);
  EXPECT_TRUE(Page().GetConnects().empty());
  EXPECT_TRUE(PointNear(m_handle->Position, PointF(12, 13)));
}

TEST_F(HandlesTest, AGluableHandleWithATargetFollowsThePoint) {
  m_handle->CanGlue.SetResultBool(true);
  // This call takes the handle's ID, while MoveControlTo takes its index in the sheet.
  m_box->MoveControlToByID(m_handle->ID, PointF(12, 13), 7, 103);
  ASSERT_EQ(Page().GetConnects().size(), 1u);
  EXPECT_EQ(Page().GetConnects()[0], (DGConnect{Id(), 7, "", "", m_handle->ID + 100, 103}));
  // A handle's position is in the box's own frame, so LOCPNT stands without the Parent prefix that
  // line ends need.
  EXPECT_EQ(m_handle->Position.X.GetFormulaU8(), "PNTX(LOCPNT(Shape7.PARPNT(Shape7.CPoints.X3,Shape7.CPoints.Y3)))");
  m_box->MoveControlToByID(99, PointF(0, 0), 7, 103);  // no such handle: nothing
  EXPECT_EQ(Page().GetConnects().size(), 1u);
}

// Index 5 is out of range and changes nothing. Index 0 removes the row together with the record
// that starts at it.
TEST_F(HandlesTest, DeletingAHandleDropsItsGlueRecord) {
  Page().AddConnect(DGConnect{Id(), 7, "", "", m_handle->ID + 100, 103});
  m_box->DeleteControl(5);
  EXPECT_EQ(Page().GetConnects().size(), 1u);
  m_box->DeleteControl(0);
  EXPECT_EQ(m_box->GetControlSheet().GetCount(), 0);
  EXPECT_TRUE(Page().GetConnects().empty());
}

// The new point's ID is 1 and its name is built from it. The last argument sets Dynamic. The
// point's cells get the box as master, the item whose Width and Height the formulas name.
TEST_F(HandlesTest, AddCPointAtTheCentreWritesHalfSizes) {
  EXPECT_EQ(m_box->AddCPoint(PointF(50, 25), false, true), 1);
  const DGCPoint* point = m_box->GetCPointsSheet().GetAt(0);
  EXPECT_EQ(point->Position.X.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(point->Position.Y.GetFormulaU8(), "Height*0.5");
  EXPECT_EQ(point->Name, "Pt1");
  EXPECT_TRUE(point->Dynamic);
  EXPECT_EQ(point->Position.X.GetMaster(), m_box);
}

TEST_F(HandlesTest, AutoSpawnedPointsSitOnTheSideMiddles) {
  m_box->AutoSpawnCPoints(true);
  const DGCPointSheet& points = m_box->GetCPointsSheet();
  ASSERT_EQ(points.GetCount(), 5);
  // In order: left, top, right, bottom, and the centre, which comes only with true. A coordinate
  // of 0 gets no formula text, and the far side is written as a ratio of 1.
  const char* const xs[] = {"", "Width*0.5", "Width*1", "Width*0.5", "Width*0.5"};
  const char* const ys[] = {"Height*0.5", "", "Height*0.5", "Height*1", "Height*0.5"};
  for (int i = 0; i < 5; ++i) {
    const DGCPoint* point = points.GetAt(i);
    EXPECT_EQ(point->ID, i + 1);
    EXPECT_EQ(point->Name, "Pt" + std::to_string(i + 1));
    EXPECT_EQ(point->Position.X.GetFormulaU8(), xs[i]);
    EXPECT_EQ(point->Position.Y.GetFormulaU8(), ys[i]);
  }
  EXPECT_TRUE(PointNear(points.GetAt(0)->Position, PointF(0, 25)));
}

TEST_F(HandlesTest, MovingAPointKeepsItRelativeToTheSize) {
  const int id = m_box->AddCPoint(PointF(0, 0), true, false);
  // The ratios are 25 / 100 and 10 / 50. A later move with the unknown ID 42 leaves the point
  // where it is.
  m_box->MoveCPointTo(id, PointF(25, 10));
  const DGCPoint* point = m_box->GetCPointsSheet().GetAt(0);
  EXPECT_EQ(point->Position.X.GetFormulaU8(), "Width*0.25");
  EXPECT_EQ(point->Position.Y.GetFormulaU8(), "Height*0.2");
  m_box->MoveCPointTo(42, PointF(0, 0));
  EXPECT_TRUE(PointNear(point->Position, PointF(25, 10)));
}

// Without the centre there are points 1 to 4. Records are matched by the shape and part they end
// at, so deleting ID 2 drops the one for part 102 and leaves 103.
TEST_F(HandlesTest, DeletingAPointDropsTheRecordsThatEndThere) {
  m_box->AutoSpawnCPoints(false);
  Page().AddConnect(DGConnect{7, Id(), "", "", 9, 102});
  Page().AddConnect(DGConnect{7, Id(), "", "", 12, 103});
  m_box->DeleteCPointByID(42);
  EXPECT_EQ(m_box->GetCPointsSheet().GetCount(), 4);
  m_box->DeleteCPointByID(2);
  // An index past the end is ignored. The other points keep their IDs after a deletion, though
  // their indexes shift.
  m_box->DeleteCPoint(9);
  ASSERT_EQ(Page().GetConnects().size(), 1u);
  EXPECT_EQ(Page().GetConnects()[0].ToPart, 103);
  m_box->DeleteCPoint(1);  // the point with ID 3
  EXPECT_TRUE(Page().GetConnects().empty());
}

// With no page there are no records to drop, and only the row goes: 4 spawned points less one. The
// item has no handles, so DeleteControl(0) finds nothing to delete.
TEST(HandlesOffPageTest, DeletingFromAnItemOffThePageOnlyDropsTheRow) {
  TestItem item;
  item.GetDGWidth().SetResultFloat(100);
  item.GetDGHeight().SetResultFloat(50);
  item.AutoSpawnCPoints(false);
  item.DeleteCPoint(0);
  item.DeleteControl(0);
  EXPECT_EQ(item.GetCPointsSheet().GetCount(), 3);
}

}  // namespace
