// A library shape brought onto the page for a drop: built from its text on
// the active layer with an ID of its own, moved to the pointer past its
// move locks, and neither files a step, since the drop that follows files
// the insertion; a damaged text builds a whole item or none.
#include "model/library/LibraryShapeDrop.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/testing/DamagedBytes.h"
#include "model/testing/EditedPage.h"

namespace {

class LibraryShapeDropTest : public edited_page::EditedPage {
 protected:
  LibraryShapeDropTest() {
    DGRect& box = Box(100, 100, 60, 80);
    shapeXml = box.ToString();
    sourceID = box.GetID();
  }
  std::string shapeXml;
  unsigned long sourceID = 0;
};

TEST_F(LibraryShapeDropTest, TheShapeIsBuiltOnTheActiveLayerAndMovedWithoutAStep) {
  DGItem* built = LibraryShapeDrop::Build(*page, shapeXml, "Box");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(Items().size(), 2u);
  EXPECT_EQ(Items().back(), built);
  EXPECT_NE(built->GetID(), sourceID);
  built->SetLockFlag(DGProtectionSheetU::kLockMoveX | DGProtectionSheetU::kLockMoveY);
  LibraryShapeDrop::MoveTo(*built, {300, 250});
  EXPECT_FLOAT_EQ(built->GetGlobalPin().X, 300);
  EXPECT_FLOAT_EQ(built->GetGlobalPin().Y, 250);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(LibraryShapeDropTest, ADamagedTextBuildsAWholeItemOrNone) {
  std::mt19937 random(62370);
  for (int round = 0; round < 2000; ++round) {
    const size_t before = Items().size();
    DGItem* built = LibraryShapeDrop::Build(*page, Damaged(shapeXml, random), "Box");
    ASSERT_EQ(Items().size(), before + (built ? 1 : 0)) << round;
  }
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

}  // namespace
