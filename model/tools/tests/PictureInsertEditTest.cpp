// A picture put into the drawing: one undo step between the saved pages,
// centred on the point and shown at most kLargestSide on its longer side;
// a picture that gives nothing files nothing.
#include "model/tools/PictureInsertEdit.h"

#include <gtest/gtest.h>

#include "model/picture/DGImage.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

class PictureInsertEditTest : public saved_state::SavedStateTest {};

TEST_F(PictureInsertEditTest, ABitmapIsOneStepCentredAndShownAtMostTheLargestSide) {
  // The longer side is brought down to 3000 and the other by the same ratio: 6000 by 1500 is
  // halved to 3000 by 750, and 800 by 6000 to 400 by 3000. A picture of 40 by 20 is already within
  // the limit and is not enlarged.
  const struct {
    int width, height;
    float shownWidth, shownHeight;
  } cases[] = {{40, 20, 40, 20}, {6000, 1500, 3000, 750}, {800, 6000, 400, 3000}};
  const Gdiplus::PointF centre(400, 300);
  for (const auto& c : cases) {
    Gdiplus::Bitmap bitmap(c.width, c.height);
    DGImage* inserted = nullptr;
    EXPECT_TRUE(RoundTrip("insert", [&] { inserted = PictureInsertEdit::InsertBitmap(*page, bitmap, centre, false); }))
        << c.width << " by " << c.height;
    Manager().Redo(1);
    ASSERT_NE(inserted, nullptr);
    ASSERT_EQ(Items().size(), 1u);
    const DGItem& shown = *Items().front();
    EXPECT_FLOAT_EQ(shown.GetWidth(), c.shownWidth);
    EXPECT_FLOAT_EQ(shown.GetHeight(), c.shownHeight);
    EXPECT_FLOAT_EQ(shown.GetGlobalPin().X, centre.X);
    EXPECT_FLOAT_EQ(shown.GetGlobalPin().Y, centre.Y);
    // Takes the picture off again, so that the next case also finds exactly one item after its
    // redo.
    Manager().Undo(1);
  }
}

TEST(PictureInsertEditSizes, TheLongerSideIsFittedToTheLimitInWholeUnits) {
  // Sizes are cut to whole units, not rounded: 1001 * 3000 / 4000 is 750.75 and gives 750. A side
  // of exactly 3000 is left alone.
  const struct {
    int width, height, fittedWidth, fittedHeight;
  } cases[] = {{10, 20, 10, 20},
               {3000, 3000, 3000, 3000},
               {4000, 1001, 3000, 750},
               {1001, 4000, 750, 3000},
               {4000, 4000, 3000, 3000}};
  for (const auto& c : cases) {
    int width = c.width;
    int height = c.height;
    PictureInsertEdit::FitLongerSide(width, height, 3000);
    EXPECT_EQ(width, c.fittedWidth) << c.width << " by " << c.height;
    EXPECT_EQ(height, c.fittedHeight) << c.width << " by " << c.height;
  }
}

TEST_F(PictureInsertEditTest, APictureThatGivesNothingFilesNothing) {
  // A bitmap without pixels returns null, and files that cannot be opened return false; none of
  // them may leave an item or a step behind.
  Gdiplus::Bitmap empty(0, 0);
  EXPECT_EQ(PictureInsertEdit::InsertBitmap(*page, empty, {0, 0}, false), nullptr);
  EXPECT_FALSE(PictureInsertEdit::InsertFile(*page, L"/nonexistent/picture.png", {0, 0}));
  EXPECT_FALSE(PictureInsertEdit::InsertFile(*page, L"/nonexistent/picture.EMF", {0, 0}));
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_TRUE(Items().empty());
}

}  // namespace
