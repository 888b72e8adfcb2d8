// The clipping frame: a locked, unaligned box over a page region.
#include <gtest/gtest.h>

#include <memory>

#include "model/core/DGClipObj.h"
#include "model/testing/PageWithLayer.h"
#include "model/testing/TestItem.h"

using Gdiplus::PointF;

namespace {

// The corners come in as bottom right, then top left. Left is 4 and top is 2, the size is 10 - 4 =
// 6 by 20 - 2 = 18, and the pin sits in the middle at 4 + 3 = 7 and 2 + 9 = 11.
TEST(ClipObj, CornersInAnyOrderSpanTheFrame) {
  PageWithLayer page;
  DGClipObj frame(PointF(10, 20), PointF(4, 2), &page.Page());
  EXPECT_EQ(frame.GetObjectType(), eObjClip);
  EXPECT_EQ(frame.GetPage(), &page.Page());
  const Gdiplus::RectF outline = frame.GetOutline();
  EXPECT_FLOAT_EQ(outline.X, 4);
  EXPECT_FLOAT_EQ(outline.Y, 2);
  EXPECT_FLOAT_EQ(frame.GetWidth(), 6);
  EXPECT_FLOAT_EQ(frame.GetHeight(), 18);
  EXPECT_EQ(frame.GetGlobalPin(), PointF(7, 11));
  EXPECT_FLOAT_EQ(frame.GetDGAngle().ResultFloat(), 0);
}

TEST(ClipObj, LockedAgainstTurnsGlueAndAlignmentOnly) {
  const DGClipObj frame;
  const TestItem plain(eObjShape);
  const unsigned locks = DGProtectionSheetU::kLockRotate | DGProtectionSheetU::kLockConnector;
  const unsigned misc = DGMiscSheet::kNoAlignBox | DGMiscSheet::kIgnoreExtend;
  // Comparing whole words with those of a plain shape, not just testing the expected bits, makes
  // one flag too many fail as well.
  EXPECT_EQ(frame.GetLockFlag(), plain.GetLockFlag() | locks);
  EXPECT_EQ(frame.GetMiscSheet().Flags, plain.GetMiscSheet().Flags | misc);
  EXPECT_EQ(frame.ObjToItem(), &frame);
  EXPECT_EQ(frame.ObjToShape(), nullptr);
  EXPECT_EQ(frame.ObjToGroup(), nullptr);
  EXPECT_EQ(frame.ObjToLine(), nullptr);
}

TEST(ClipObj, DynamicFrameTogglesAndCopiesKeepTheKind) {
  // The frame also has to work without a page.
  DGClipObj frame(PointF(0, 0), PointF(30, 40), nullptr);
  EXPECT_FALSE(frame.IsDynamicFrame());
  frame.UpdateDynmicFrame();
  EXPECT_TRUE(frame.IsDynamicFrame());
  frame.UpdateDynmicFrame();
  EXPECT_FALSE(frame.IsDynamicFrame());

  std::unique_ptr<DGObject> copy(frame.Clone(0));
  // The object type alone could be copied by a base class Clone; the cast proves that the copy
  // really is a DGClipObj.
  ASSERT_NE(dynamic_cast<DGClipObj*>(copy.get()), nullptr);
  EXPECT_EQ(copy->GetObjectType(), eObjClip);
  EXPECT_FLOAT_EQ(copy->ObjToItem()->GetWidth(), 30);
}

}  // namespace
