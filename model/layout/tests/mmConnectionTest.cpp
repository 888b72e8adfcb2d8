// Where a hierarchy connector joins a super-topic and a sub-topic, by the
// super-topic's layout code, and whether a topic holds an inserted picture.
#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/layout/tests/MindMapPage.h"

namespace {

using namespace mm_test;
using Gdiplus::PointF;
using Gdiplus::RectF;

// Places a sub-topic to the left of, to the right of or below one super-topic and checks the two
// points mmCalcConnection picks for the connector. Both ends come back as DGConnectTo records,
// whose shape ID, point and part number must agree with each other. The boxes are chosen so that
// each edge has its own coordinate: the super-topic has its centre at (450, 320), its sides at x
// 400 and 500 and its bottom at y 340. A separate test covers the conditions for an inserted
// picture.
const RectF kSuperBox(400, 300, 100, 40);
const RectF kLeftSub(200, 300, 80, 20);
const RectF kRightSub(600, 300, 80, 20);
const RectF kSubBelow(420, 400, 60, 20);

// superPoint and subPoint are page coordinates. For layout 5 with kLeftSub, the line leaves the
// bottom middle (450, 340) and meets the sub-topic's near edge at x 200 + 80 = 280, half its
// height down at y 310. Layouts 8 and 9 instead fix the sub-topic's edge, right at 680 and left at
// 200.
struct ConnectionCase {
  int layout;
  bool superIsTop;
  RectF sub;
  PointF superPoint;
  PointF subPoint;
};

class mmConnectionTest : public MindMapPage {};

TEST_F(mmConnectionTest, TheLayoutChoosesThePointsOnBothTopics) {
  const ConnectionCase cases[] = {
      {12, true, kLeftSub, {450, 320}, {280, 310}},    // a top topic joins at its centre
      {0, false, kLeftSub, {400, 320}, {280, 310}},    // 0 counts as 12
      {12, false, kRightSub, {500, 320}, {600, 310}},  //
      {10, false, kLeftSub, {500, 320}, {200, 310}},   // always as on the right
      {11, false, kRightSub, {400, 320}, {680, 310}},  // always as on the left
      {5, false, kLeftSub, {450, 340}, {280, 310}},    // below the super-topic
      {5, false, kRightSub, {450, 340}, {600, 310}},   //
      {8, false, kRightSub, {450, 340}, {680, 310}},   //
      {9, true, kLeftSub, {450, 320}, {200, 310}},     //
      {1, false, kSubBelow, {450, 340}, {450, 400}},   // bottom to top
      {1, true, kSubBelow, {450, 320}, {450, 400}},    //
      {77, false, kSubBelow, {450, 340}, {450, 400}},  // any other code as 1
  };
  for (const ConnectionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << (c.superIsTop ? " top" : ""));
    TestItem& super = AddTopic(kCentral, kSuperBox, c.layout);
    TestItem& sub = AddTopic(kMain, c.sub);
    // Both topics need their connection points before the call, as the part numbers checked below
    // are looked up among them.
    super.AutoSpawnCPoints(true);
    sub.AutoSpawnCPoints(true);
    // A SuperLevel of 0 makes a top topic; the nonzero value stands for having a super-topic
    // above.
    super.GetMiscSheet().SuperLevel = c.superIsTop ? 0 : 9999;
    DGConnectTo superEnd;
    DGConnectTo subEnd;
    mmManager::mmCalcConnection(&sub, &super, superEnd, subEnd);
    EXPECT_EQ(superEnd.m_nShapeID, super.GetID());
    EXPECT_EQ(subEnd.m_nShapeID, sub.GetID());
    EXPECT_EQ(superEnd.m_pt, c.superPoint);
    EXPECT_EQ(subEnd.m_pt, c.subPoint);
    // The part number is kPartInwardBase plus the index of a connection point, so taking the base
    // off gives the index, and that point must lie exactly where m_pt says.
    EXPECT_EQ(super.GetCPointPos(superEnd.m_nPart - DGConnectTo::kPartInwardBase), c.superPoint);
    EXPECT_EQ(sub.GetCPointPos(subEnd.m_nPart - DGConnectTo::kPartInwardBase), c.subPoint);
  }
}

TEST_F(mmConnectionTest, NoTopicNoChange) {
  TestItem& topic = AddTopic(kCentral, kSuperBox);
  DGConnectTo superEnd;
  DGConnectTo subEnd;
  // Both calls share the same two ends, so a write by either one would show in the default values
  // checked afterwards.
  mmManager::mmCalcConnection(nullptr, &topic, superEnd, subEnd);
  mmManager::mmCalcConnection(&topic, nullptr, superEnd, subEnd);
  EXPECT_EQ(superEnd.m_nShapeID, 0U);
  EXPECT_EQ(subEnd.m_nPart, DGConnectTo::kPartNone);
}

TEST_F(mmConnectionTest, OnlyAMarkedPictureCountsAsInserted) {
  TestItem& topic = AddTopic(kMain, kSuperBox);
  auto* picture = new TestItem;
  topic.AppendChild(picture, true);
  picture->GetMiscSheet().SetShapeType(ShapeKinds::kShapeInTopic);
  EXPECT_FALSE(mmManager::mmHasInsertImage(&topic)) << "a shape in the topic without the picture mark";
  picture->GetMiscSheet().AddMiscFlag(0x800);
  EXPECT_TRUE(mmManager::mmHasInsertImage(&topic));
  // The flag set above stays on, so only the kind differs from the case that counted: kind and
  // mark are both required.
  picture->GetMiscSheet().SetShapeType(kSub);
  EXPECT_FALSE(mmManager::mmHasInsertImage(&topic)) << "the mark on another kind";
  EXPECT_FALSE(mmManager::mmHasInsertImage(nullptr));
}

}  // namespace
