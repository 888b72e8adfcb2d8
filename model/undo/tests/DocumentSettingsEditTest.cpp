// The document's settings from the view's commands: each change is one
// step that undo takes back to the setting before and redo gives again.
#include "model/undo/DocumentSettingsEdit.h"

#include <gtest/gtest.h>

#include "model/render/DGWatermark.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class DocumentSettingsEditTest : public saved_state::SavedStateTest {
 protected:
  DGWatermark& Mark() { return document.GetWatermark(); }
};

TEST_F(DocumentSettingsEditTest, AWatermarkChangedAndRemovedAreOneStepEach) {
  EXPECT_TRUE(RoundTrip("text", [&] {
    DocumentSettingsEdit::ChangeWatermark(document, [](DGWatermark& mark) {
      mark.SetWatermarkText();
      mark.SetText(L"Draft");
      mark.SetMode(DGWatermark::kModeDiagonal);
    });
  }));
  // RoundTrip ends with the step undone, so the text is brought back first; otherwise the removal
  // would start from a document without it.
  Manager().Redo(1);
  EXPECT_TRUE(RoundTrip("removal", [&] { DocumentSettingsEdit::RemoveWatermark(document); }));
  Manager().Redo(1);
  EXPECT_EQ(Mark().GetType(), DGWatermark::kTypeNone);
}

TEST_F(DocumentSettingsEditTest, PageNumberingIsOneStep) {
  // Reads the values in force rather than assuming defaults, so the check after undo holds
  // whatever a new document starts with.
  const int style = document.GetPageNumberStyle();
  const int position = document.GetPageNumberPos();
  DocumentSettingsEdit::SetPageNumbering(document, 3, 4);
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(document.GetPageNumberStyle(), 3);
  EXPECT_EQ(document.GetPageNumberPos(), 4);
  Manager().Undo(1);
  EXPECT_EQ(document.GetPageNumberStyle(), style);
  EXPECT_EQ(document.GetPageNumberPos(), position);
  Manager().Redo(1);
  EXPECT_EQ(document.GetPageNumberStyle(), 3);
  EXPECT_EQ(document.GetPageNumberPos(), 4);
}

TEST_F(DocumentSettingsEditTest, TheDefaultQuickStyleIsOneStepAndAStyleOutsideTheGalleryNone) {
  // A reference to the setting itself, so each later check reads the value the step has just
  // written.
  int& style = document.GetDocConfig().DefaultQuickFmt;
  style = 2;
  // One below zero and one past the last cell: either is refused with false, leaves the style at 2
  // and files no step.
  for (const int refused : {-1, gallery::kQuickStyleCells}) {
    EXPECT_FALSE(DocumentSettingsEdit::SetDefaultQuickStyle(document, refused)) << refused;
    EXPECT_EQ(style, 2);
  }
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  // Cells count from zero, so the highest accepted style is one less than the count.
  const int last = gallery::kQuickStyleCells - 1;
  ASSERT_TRUE(DocumentSettingsEdit::SetDefaultQuickStyle(document, last));
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(style, last);
  Manager().Undo(1);
  EXPECT_EQ(style, 2);
  Manager().Redo(1);
  EXPECT_EQ(style, last);
}

}  // namespace
