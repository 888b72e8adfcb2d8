// A picture shape given a new picture: one undo step between the saved
// pages, the picture kept at most at twice the resolution its shape shows.
#include "model/tools/PictureReplaceEdit.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/picture/DGImage.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

class PictureReplaceEditTest : public saved_state::SavedStateTest {
 protected:
  // A 100 by 100 shape showing a picture of 30 by 20 pixels.
  PictureReplaceEditTest() {
    auto* picture = new DGImage;
    page->GetActiveLayer()->AppendChild(picture, true);
    picture->SetSize(100, 100, true, true);
    picture->SetBitmap(new Gdiplus::Bitmap(30, 20));
    pictureID = picture->GetID();
  }
  // Undo puts the shape's before-image in its place: found by its ID.
  DGImage& Picture() { return *Item(pictureID)->ObjToImage(); }

  unsigned long pictureID = 0;
};

// r is the larger of the picture's sides over the shape's.
TEST_F(PictureReplaceEditTest, ThePictureIsOneStepAtMostTwiceTheShapesResolution) {
  const struct {
    unsigned width, height, keptWidth, keptHeight;
  } cases[] = {{1000, 500, 200, 100}, {150, 150, 150, 150}, {40, 1000, 8, 200}};
  for (const auto& c : cases) {
    Gdiplus::RectF dirty;
    EXPECT_TRUE(RoundTrip(
        "replace",
        [&] { dirty = PictureReplaceEdit::Replace(Picture(), std::make_unique<Gdiplus::Bitmap>(c.width, c.height)); }))
        << c.width << " by " << c.height;
    EXPECT_EQ(Picture().GetBitmap()->GetWidth(), 30u);
    Manager().Redo(1);
    EXPECT_EQ(Picture().GetBitmap()->GetWidth(), c.keptWidth);
    EXPECT_EQ(Picture().GetBitmap()->GetHeight(), c.keptHeight);
    EXPECT_TRUE(dirty.Contains(Picture().GetOutline()));
    Manager().Undo(1);
  }
}

}  // namespace
