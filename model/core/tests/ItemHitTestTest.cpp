// Hit tests and change messages: the quick test and the box test, locks and
// hidden items, the order of collected hits, and messages travelling down
// the subtree and up to the layer with their pass flags.
#include <vector>

#include "model/core/tests/EditingTestSupport.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Boxes are put on a layer and asked whether a point or a selection rectangle hits them, first as
// they are and then turned, locked or hidden. The second half sends messages into small trees and
// checks where they arrive and what they change. Listener items write their calls into one shared
// log, so the order of delivery can be compared directly. Other message tests empty an outline
// beforehand and read a refreshed one as proof that the item reacted.
class HitTest : public EditingTest {};

TEST_F(HitTest, ThePointTestUsesTheBoxAfterTheQuickTest) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  struct Case {
    PointF point;
    bool hit;
  };
  // Points 3 units off the left or right edge miss, so passing a wider quick test is not enough.
  // The corner at 0, 0 belongs to the box.
  const Case cases[] = {
      {{50, 25}, true},  {{0, 0}, true},         {{-3, 25}, false},  // in the margin, off the box
      {{-7, 25}, false}, {{99.5f, 49.5f}, true}, {{103, 25}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(box->IsPtOnObj(c.point, false), c.hit) << c.point.X << "," << c.point.Y;
}

TEST_F(HitTest, ATurnedBoxIsHitInItsOwnFrame) {
  TestItem* box = AddBox(RectF(0, 0, 100, 20));
  // Turned about its centre at 50, 10, the box covers 40 to 60 across and -40 to 60 down. The
  // point 50, 50 is now inside, while 90, 10, which the unturned box held, is outside.
  box->GetDGAngle().SetResultFloat(90);
  Settle(*box);
  EXPECT_TRUE(box->IsPtOnObj(PointF(50, 50), false));
  EXPECT_FALSE(box->IsPtOnObj(PointF(90, 10), false));
}

TEST_F(HitTest, TheSelectLockAndHidingRefuseHits) {
  TestItem* box = AddBox(RectF(0, 0, 100, 50));
  // The last argument of both tests overrides the select lock.
  box->SetLockFlag(DGProtectionSheetU::kLockSelect);
  EXPECT_FALSE(box->IsPtOnObj(PointF(50, 25), false));
  EXPECT_TRUE(box->IsPtOnObj(PointF(50, 25), true));
  EXPECT_FALSE(box->IsInSelectRect(RectF(-10, -10, 200, 200), false));
  EXPECT_TRUE(box->IsInSelectRect(RectF(-10, -10, 200, 200), true));
  // Hiding is stronger than the lock: the override does not help, and collecting hits reports
  // false and adds nothing.
  box->GetMiscSheet().TogglerID = 5;
  EXPECT_FALSE(box->IsPtOnObj(PointF(50, 25), true));
  std::vector<DGItem*> hits;
  EXPECT_FALSE(box->GetObjectsAt(PointF(50, 25), hits));
  EXPECT_TRUE(hits.empty());

  TestItem loose;  // on no page
  loose.GetDGWidth().SetResultFloat(100);
  loose.GetDGHeight().SetResultFloat(50);
  EXPECT_FALSE(loose.IsPtOnObj(PointF(0, 0), true));
}

TEST_F(HitTest, TheSelectRectMustHoldTheWholeOutline) {
  TestItem* box = AddBox(RectF(10, 20, 100, 50));
  EXPECT_TRUE(box->IsInSelectRect(RectF(10, 20, 100, 50), false));
  // An equal rectangle is enough, but this one ends at 109 while the outline ends at 110. The next
  // one is wide enough yet starts 1 unit too far right.
  EXPECT_FALSE(box->IsInSelectRect(RectF(10, 20, 99, 50), false));
  EXPECT_FALSE(box->IsInSelectRect(RectF(11, 20, 100, 50), false));
}

TEST_F(HitTest, CollectedHitsPutTheTopMostFirst) {
  std::vector<TestItem*> boxes;
  for (int i = 0; i < 3; ++i) boxes.push_back(AddBox(RectF(0, 0, 100, 50)));
  std::vector<DGItem*> hits;
  // The boxes are asked from the bottom up, and each new hit goes to the front of the list, so the
  // last box added comes out first.
  for (TestItem* box : boxes) EXPECT_TRUE(box->GetObjectsAt(PointF(10, 10), hits));
  EXPECT_EQ(hits, (std::vector<DGItem*>{boxes[2], boxes[1], boxes[0]}));
}

TEST_F(HitTest, CaughtMarksGroupsWholeButLayersAlone) {
  constexpr unsigned kCaught = 0x10000000;
  TestItem* group = AddBox(RectF(0, 0, 200, 100), eObjGroup);
  TestItem* member = AddBox(*group, RectF(0, 0, 10, 10));
  // A layer marks only itself, so catching it does not catch its contents. A group passes the mark
  // on to its members, and UnCaught clears it from both.
  Layer().Caught();
  EXPECT_TRUE(Layer().IsSelFlag(kCaught));
  EXPECT_FALSE(group->IsSelFlag(kCaught));
  group->Caught();
  EXPECT_TRUE(member->IsSelFlag(kCaught));
  group->UnCaught();
  EXPECT_FALSE(member->IsSelFlag(kCaught));
  EXPECT_FALSE(group->IsSelFlag(kCaught));
}

// An item that records the messages it receives.
class Listener : public TestItem {
 public:
  // The log is held by reference, so that several listeners write into one common order.
  explicit Listener(DGObject_Type type, std::vector<std::pair<const DGItem*, int>>& log) : TestItem(type), m_log(log) {}
  void ProcessEvents(DGMessage_Type msg, int flags) override {
    // Logged before the base class handles the message, because that call passes it on. Logging
    // afterwards would put receivers ahead of the sender.
    m_log.emplace_back(this, flags);
    TestItem::ProcessEvents(msg, flags);
  }

 private:
  std::vector<std::pair<const DGItem*, int>>& m_log;
};

class MessageTest : public EditingTest {
 protected:
  Listener* AddListener(DGItem& parent, RectF rect, DGObject_Type type = eObjGroup) {
    auto* item = new Listener(type, m_log);
    // The page and the parent are set before InitData places the item inside that parent.
    item->SetPage(&Page());
    parent.AppendChild(item, true);
    item->InitData(rect, false, false);
    return item;
  }

  std::vector<std::pair<const DGItem*, int>> m_log;
};

TEST_F(MessageTest, AMoveTravelsDownTheSubtreeAndUpToTheLayer) {
  Listener* outer = AddListener(Layer(), RectF(0, 0, 400, 400));
  Listener* inner = AddListener(*outer, RectF(0, 0, 200, 200));
  Listener* member = AddListener(*inner, RectF(0, 0, 100, 100));
  Listener* child = AddListener(*member, RectF(0, 0, 50, 50), eObjShape);
  // Drops anything logged while the tree was built, so that only the call under test remains.
  m_log.clear();
  member->ProcessEvents(eMsgMove, 0);
  // The member gets the message first, then its child, then the groups above from the inside out.
  // The member appears once: a message coming from a child is not sent back down to it. The layer
  // is no Listener and so does not show up.
  const std::vector<std::pair<const DGItem*, int>> expected = {
      {member, 0}, {child, kMsgFromParent}, {inner, kMsgFromChild}, {outer, kMsgFromChild}};
  EXPECT_EQ(m_log, expected);
}

TEST_F(MessageTest, EveryItemOnTheWayRefreshesItsOutlineAndAlignment) {
  TestItem* group = AddBox(RectF(0, 0, 100, 100), eObjGroup);
  TestItem* member = AddBox(*group, RectF(0, 0, 100, 100));
  member->Move(50, 0, false);
  Settle(*member);
  // Emptied so that a filled outline afterwards can only come from the message. The box from 0 to
  // 100 moved by 50 then aligns at 50 and 150.
  member->SetOutline(RectF());
  group->SetOutline(RectF());
  member->ProcessEvents(eMsgMove, 0);
  EXPECT_NEAR(member->GetOutline().X, 50, 1e-3);
  EXPECT_FLOAT_EQ(member->GetAlignSheet().AlignLeft, 50);
  EXPECT_FLOAT_EQ(member->GetAlignSheet().AlignRight, 150);
  EXPECT_FALSE(group->GetOutline().IsEmptyArea());
}

TEST_F(MessageTest, PassFlagsSeparateShapesFromConnectors) {
  struct Case {
    DGObject_Type type;
    int flags;
    bool reacts;
  };
  // A pass flag names the kind that is let through. An item of the other kind leaves its emptied
  // outline empty.
  const Case cases[] = {
      {eObjConnectLine, kMsgShapesPass, false},
      {eObjConnectLine, kMsgConnectorsPass, true},
      {eObjShape, kMsgShapesPass, true},
      {eObjShape, kMsgConnectorsPass, false},
  };
  for (const Case& c : cases) {
    TestItem* item = AddBox(RectF(0, 0, 10, 10), c.type);
    item->SetOutline(RectF());
    item->ProcessEvents(eMsgMove, c.flags);
    EXPECT_EQ(item->GetOutline().IsEmptyArea(), !c.reacts) << c.type << " " << c.flags;
  }
}

TEST_F(MessageTest, UnknownAndQuietMessagesDoNothing) {
  Listener* group = AddListener(Layer(), RectF(0, 0, 100, 100));
  AddListener(*group, RectF(0, 0, 10, 10), eObjShape);
  m_log.clear();
  // A message passed on to the child would add a sixth entry to the log.
  for (int msg : {8, 12, 26, 52, 99}) group->ProcessEvents(static_cast<DGMessage_Type>(msg), 0);
  EXPECT_EQ(m_log.size(), 5u);  // only the calls themselves
}

TEST_F(MessageTest, DeletionDropsEveryRecordFromAndToTheItem) {
  TestItem* line = AddLine(PointF(0, 0), PointF(100, 0), eObjConnectLine);
  const ShapeID id = line->GetID();
  // Two records start at the line and one points to it; the last names it on neither side and is
  // the one that has to stay.
  Page().AddConnect(DGConnect{id, 7, "", "", 9, 103});
  Page().AddConnect(DGConnect{id, 8, "", "", 12, 104});
  Page().AddConnect(DGConnect{9, id, "", "", 9, 3});
  Page().AddConnect(DGConnect{9, 7, "", "", 12, 101});
  line->ProcessEvents(eMsgDeleting, 0);
  ASSERT_EQ(Page().GetConnects().size(), 1u);
  EXPECT_EQ(Page().GetConnects()[0].ToShape, 7u);
}

TEST_F(MessageTest, PartMessagesKeepTheSegmentCount) {
  struct Case {
    DGMessage_Type msg;
    int special;
    double count;
  };
  // Each row starts from a count of 4: a removal gives 3, a removal during the special operation
  // leaves 4, and a restore gives 5.
  const Case cases[] = {{eMsgPartRemoved, 0, 3}, {eMsgPartRemoved, 1, 4}, {eMsgPartRestored, 0, 5}};
  for (const Case& c : cases) {
    TestItem* box = AddBox(RectF(0, 0, 100, 50));
    DGVariant* row = box->GetUserSheet().AutoAddVariant();
    // The count is kept in a user row under exactly this name, spelling included.
    row->Name = "SegAmout";
    row->SetMaster(box);
    row->Value.SetResultDouble(4);
    DGOpeAssist::s_nSpecialOpe = c.special;
    box->ProcessEvents(c.msg, kMsgShapesPass);
    // The value is static and shared, so it is put back before it can reach the next row or
    // another test.
    DGOpeAssist::s_nSpecialOpe = 0;
    EXPECT_EQ(row->Value.ResultDouble(), c.count);
  }
}

}  // namespace
