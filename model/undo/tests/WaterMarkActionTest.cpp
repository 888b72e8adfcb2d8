// The watermark step: a watermark removed or changed, undone, redone and
// undone again against what the document saves, picture included; a
// preview watermark makes no working step.
#include <gtest/gtest.h>

#include "model/render/DGWatermark.h"
#include "model/undo/WaterMarkAction.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using saved_state::Edit;

namespace {

// Works on the document's own watermark, which Mark returns by reference, so a change made through
// it appears in what the document saves.
class WaterMarkActionTest : public saved_state::SavedStateTest {
 protected:
  DGWatermark& Mark() { return document.GetWatermark(); }
  // Makes the mark a text one first, then fills in its text, font, colour and mode. Two calls
  // differ only in the words.
  void Text(const wchar_t* text) {
    Mark().SetWatermarkText();
    Mark().SetText(text);
    Mark().SetFontName(L"Arial");
    Mark().SetFontSize(40);
    Mark().SetColor(0xFF336699);
    Mark().SetMode(DGWatermark::kModeDiagonal);
  }
};

TEST_F(WaterMarkActionTest, EachWatermarkChangeIsUndoneAndRedoneWhole) {
  // Declared before the edits because their lambdas refer to it and the mark is given its address.
  Gdiplus::Bitmap picture(5, 4);
  Text(L"Draft");
  const Edit edits[] = {
      {"removal", [&] { return new WaterMarkAction(Mark()); }, [&] { Mark().SetWatermarkNone(); }},
      {"new text", [&] { return new WaterMarkAction(Mark()); }, [&] { Text(L"Final"); }},
      {"picture", [&] { return new WaterMarkAction(Mark()); },
       [&] {
         Mark().SetWatermarkPicture();
         Mark().SetImage(&picture);
       }},
  };
  // Each edit ends undone, so all three start from the "Draft" text.
  for (const Edit& edit : edits) EXPECT_TRUE(RoundTrip(edit));
}

TEST_F(WaterMarkActionTest, ARemovedPictureComesBackWithTheDocumentAsOwner) {
  Gdiplus::Bitmap picture(5, 4);
  Mark().SetWatermarkPicture();
  Mark().SetImage(&picture);
  // The step is built while the picture is still set, because undo has nothing else to restore it
  // from once the mark is cleared.
  Manager().AddUndoAction(new WaterMarkAction(Mark()));
  Mark().SetWatermarkNone();
  Manager().Undo(1);
  // Fatal on null, as the next check reads through the pointer.
  ASSERT_NE(Mark().GetImage(), nullptr);
  EXPECT_EQ(Mark().GetImage()->GetWidth(), 5u);
  EXPECT_EQ(Mark().GetOwner(), &document);
}

TEST_F(WaterMarkActionTest, APreviewWatermarkGivesAStepThatFails) {
  DGWatermark preview;
  // A mark that belongs to no document leaves the step without a target, so undoing it reports
  // failure.
  WaterMarkAction step(preview);
  EXPECT_EQ(step.GetDocument(), nullptr);
  EXPECT_FALSE(step.UnExecute());
}

}  // namespace
