// The embedded object item: what a new one holds, copies, the undo
// exchange and editing, which is unavailable here.
#include <gtest/gtest.h>

#include <memory>

#include "model/picture/DGOleObject.h"
#include "model/picture/tests/PictureTestSupport.h"

namespace {

class OleObjectTest : public PictureTest::PictureTestPage {
 protected:
  // The item is on the page before its data is set, because the document holds the object's data
  // and an item on no page has none to copy from.
  DGOleObject& AddObject() {
    auto& item = Add<DGOleObject>("OLE");
    item.SetOleData("stored object");
    item.SetPictureFile(PictureTest::PictureFile("image/png"));
    return item;
  }
};

TEST_F(OleObjectTest, ANewObjectHoldsNothingAndPaintsNoFill) {
  // Built directly and on no page, so the checks see what the constructor alone sets up.
  DGOleObject item;
  EXPECT_EQ(item.GetObjectType(), eObjOle);
  EXPECT_EQ(item.GetBitmap(), nullptr);
  EXPECT_EQ(item.GetOleData(), "");
  EXPECT_EQ(item.GetPixelWidth(), 0);
  EXPECT_EQ(item.GetFillFormat().GetType(), Paint::ePaintNone);
}

TEST_F(OleObjectTest, EditingIsUnavailableAndChangesNothing) {
  DGOleObject& item = AddObject();
  Gdiplus::Bitmap* picture = item.GetBitmap();
  // The call reports failure, and the same picture pointer afterwards shows that the picture was
  // not even replaced by an equal one.
  EXPECT_FALSE(item.StartEditOleItem());
  EXPECT_EQ(item.GetBitmap(), picture);
  EXPECT_EQ(item.GetOleData(), "stored object");
}

TEST_F(OleObjectTest, CopiesTakeThePictureByTheFlagsAndTheDataFromAPage) {
  DGOleObject& source = AddObject();
  const struct {
    int flags;
    bool shared;
    bool hasPicture;
  } cases[] = {{0, true, true}, {DGOleObject::kCopyPicture, false, true}, {DGOleObject::kCopyNoPicture, false, false}};
  for (const auto& c : cases) {
    std::unique_ptr<DGObject> copy(source.Clone(c.flags));
    const DGOleObject* item = copy->ObjToOle();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetBitmap() == source.GetBitmap(), c.shared) << c.flags;
    EXPECT_EQ(item->GetBitmap() != nullptr, c.hasPicture) << c.flags;
    // The flags govern only the picture: the object data arrives in all three cases, even with
    // kCopyNoPicture.
    EXPECT_EQ(item->GetOleData(), "stored object") << c.flags;
  }
  // Counterpart on no page: a plain clone still brings the picture along, but its object data
  // comes out empty.
  DGOleObject offPage;
  offPage.SetOleData("stored object");
  offPage.SetPictureFile(PictureTest::PictureFile("image/png"));
  std::unique_ptr<DGObject> copy(offPage.Clone(0));
  EXPECT_EQ(copy->ObjToOle()->GetOleData(), "") << "an item on no page has no document to hold its object";
  EXPECT_NE(copy->ObjToOle()->GetBitmap(), nullptr);
}

TEST_F(OleObjectTest, AssignFromAnotherKindChangesNothing) {
  DGOleObject& item = AddObject();
  Gdiplus::Bitmap* picture = item.GetBitmap();
  // The deep copy flag is given on purpose, since it is the one that would replace the picture if
  // the kind were not checked.
  item.Assign(Add<DGShape>("Shape"), DGOleObject::kCopyPicture);
  EXPECT_EQ(item.GetBitmap(), picture);
  EXPECT_EQ(item.GetOleData(), "stored object");
}

TEST_F(OleObjectTest, UndoExchangeMovesThePictureAndLeavesTheData) {
  DGOleObject& item = AddObject();
  Gdiplus::Bitmap* picture = item.GetBitmap();
  std::unique_ptr<DGObject> backup(item.Clone(DGOleObject::kCopyNoPicture));
  auto* saved = backup->ObjToOle();
  // Only the picture changes hands. The item's data must stay in place, so code that restores an
  // item from such a backup cannot count on this exchange to bring back older object data.
  saved->GetUndoImage(&item);
  EXPECT_EQ(saved->GetBitmap(), picture);
  EXPECT_EQ(item.GetBitmap(), nullptr);
  EXPECT_EQ(item.GetOleData(), "stored object");
}

}  // namespace
