// The attachment dialog's rules without a window: the stored name and the
// copy's target, copies that never overwrite, and an OK that changes
// nothing under the stored name files no step.
#include <gtest/gtest.h>

#include <string>

#include "app/view/shapedialogs/AttachmentNames.h"
#include "model/document/DGAttachment.h"
#include "model/testing/EditedPage.h"
#include "platform/testing/TestFolder.h"

namespace {

// The name's own extension gives way to the path's: "plan.txt" for plan.pdf is stored as
// "plan.pdf", and "notes.txt" for a file without an extension as "notes". An empty name falls back
// to the path's last part, after a slash or a backslash. The dot in the folder "v1.2" does not
// count as the start of an extension.
TEST(AttachmentNamesTest, TheStoredNameTakesThePathsExtension) {
  const struct {
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* stored;
  } cases[] = {
      {L"/home/u/docs/plan.pdf", L"", L"plan.pdf"},
      {L"/home/u/docs/plan.pdf", L"plan", L"plan.pdf"},
      {L"/home/u/docs/plan.pdf", L"plan.txt", L"plan.pdf"},
      {L"C:\\docs\\plan.pdf", L"", L"plan.pdf"},
      {L"/home/u/docs/readme", L"notes", L"notes"},
      {L"/home/u/docs/readme", L"notes.txt", L"notes"},
      {L"/home/u/v1.2/readme", L"", L"readme"},
      {L"plan.pdf", L"", L"plan.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(AttachmentNames::StoredName(c.path, c.name), c.stored) << c.path << c.name;
}

// Unlike a stored name, a target keeps the extension it was given and gets the attached file's
// behind it, unless it already ends in that one: "report.txt" becomes "report.txt.pdf", while
// "report.pdf" stays.
TEST(AttachmentNamesTest, ACopysTargetTakesTheAttachedFilesExtension) {
  const struct {
    const wchar_t* target;
    const wchar_t* attached;
    const wchar_t* copy;
  } cases[] = {
      {L"/tmp/report.txt", L"/docs/plan.pdf", L"/tmp/report.txt.pdf"},
      {L"/tmp/report", L"/docs/plan.pdf", L"/tmp/report.pdf"},
      {L"/tmp/report.pdf", L"/docs/plan.pdf", L"/tmp/report.pdf"},
      {L"/tmp/report", L"/docs/readme", L"/tmp/report"},
      {L"/tmp.d/report", L"/docs/plan.pdf", L"/tmp.d/report.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(AttachmentNames::CopyTarget(c.target, c.attached), c.copy) << c.target;
}

TEST(AttachmentNamesTest, ACopyNeverOverwritesAFile) {
  TestFolder folder;
  const auto attached = folder.Write("plan.pdf", "new");
  const auto taken = folder.Write("report.pdf", "old");
  EXPECT_FALSE(AttachmentNames::CopyAttachedFile(attached.wstring(), taken.wstring()));
  // The false answer alone would not show that the old file kept its content.
  EXPECT_EQ(TestFolder::Read(taken), "old");
  EXPECT_TRUE(AttachmentNames::CopyAttachedFile(attached.wstring(), (folder.Path() / "copy.pdf").wstring()));
  EXPECT_EQ(TestFolder::Read(folder.Path() / "copy.pdf"), "new");
  // A missing source also answers false, even though the target's name is free.
  EXPECT_FALSE(AttachmentNames::CopyAttachedFile((folder.Path() / "gone.pdf").wstring(),
                                                 (folder.Path() / "other.pdf").wstring()));
}

class AttachmentApplyTest : public edited_page::EditedPage {
 protected:
  AttachmentApplyTest() : box(Box(10, 10)) {}
  DGRect& box;
};

TEST_F(AttachmentApplyTest, OkWithoutAChangeRecordsNoStep) {
  EXPECT_FALSE(AttachmentNames::Apply(box, L"", L"")) << "nothing to remove";
  ASSERT_TRUE(AttachmentNames::Apply(box, L"/docs/plan.pdf", L"plan"));
  // Both names lead to the "plan.pdf" already stored, one typed in full and one taken from the
  // path, so neither call may file a step.
  EXPECT_FALSE(AttachmentNames::Apply(box, L"/docs/plan.pdf", L"plan.pdf"));
  EXPECT_FALSE(AttachmentNames::Apply(box, L"/docs/plan.pdf", L""));
  // This takes back the one step that attached the file; anything still left to undo would have
  // come from the calls that answered false.
  Manager().Undo(1);
  EXPECT_FALSE(Manager().CanUndo());
}

}  // namespace
