// A shape's attachment set, changed and removed: each one undo step that
// restores the page's saved bytes; a change to what is there already, or
// a removal of nothing, files no step.
#include "model/document/AttachmentEdit.h"

#include <string>

#include <gtest/gtest.h>

#include "model/document/DGAttachment.h"
#include "model/testing/EditedPage.h"
#include "model/testing/SavedXml.h"

namespace {

class AttachmentEditTest : public edited_page::EditedPage {
 protected:
  AttachmentEditTest() : box(Box(10, 10)) {}
  DGRect& box;
};

TEST_F(AttachmentEditTest, SettingChangingAndRemovingAreStepsThatUndoRestores) {
  const std::string bare = SavedXml(*page);
  EXPECT_TRUE(AttachmentEdit::Set(box, L"/docs/plan.pdf", L"plan.pdf"));
  ASSERT_NE(box.GetAttachment(), nullptr);
  EXPECT_EQ(box.GetAttachment()->Name, L"plan.pdf");
  const std::string attached = SavedXml(*page);
  EXPECT_TRUE(AttachmentEdit::Set(box, L"/docs/plan.pdf", L"my plan.pdf"));
  EXPECT_EQ(box.GetAttachment()->Name, L"my plan.pdf");
  const std::string renamed = SavedXml(*page);
  EXPECT_TRUE(AttachmentEdit::Remove(box));
  EXPECT_EQ(box.GetAttachment(), nullptr);
  Manager().Undo(1);
  EXPECT_EQ(SavedXml(*page), renamed);
  Manager().Undo(1);
  EXPECT_EQ(SavedXml(*page), attached);
  Manager().Undo(1);
  EXPECT_EQ(SavedXml(*page), bare);
  Manager().Redo(3);
  EXPECT_EQ(box.GetAttachment(), nullptr);
}

TEST_F(AttachmentEditTest, NoChangeFilesNoStep) {
  EXPECT_FALSE(AttachmentEdit::Remove(box)) << "nothing to remove";
  ASSERT_TRUE(AttachmentEdit::Set(box, L"/docs/plan.pdf", L"plan.pdf"));
  EXPECT_FALSE(AttachmentEdit::Set(box, L"/docs/plan.pdf", L"plan.pdf"));
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
}

}  // namespace
