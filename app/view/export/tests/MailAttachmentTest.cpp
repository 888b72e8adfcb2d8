// The document sent by mail: written as "<title>.dgx" and handed to a
// stand-in mail composer, which gets the file as an argument of its own;
// the file outlives the call (the mail program reads it later) and goes
// when the program's end removes what it kept; without a composer it goes
// at once.
#include "app/view/export/MailAttachment.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "model/document/support/TempFileManager.h"
#include "model/testing/ModifiedDocument.h"
#include "platform/core/Utf.h"
#include "platform/testing/StubOpener.h"

namespace {

namespace fs = std::filesystem;

class MailAttachmentTest : public ::testing::Test {
 protected:
  MailAttachmentTest() { document.AppendPage(L"One"); }
  ~MailAttachmentTest() override { TempFileManager::DeleteFoldersKeptUntilExit(); }

  ModifiedDocument document;
};

TEST_F(MailAttachmentTest, TheComposerGetsTheFileWhichStaysUntilTheProgramEnds) {
  const StubOpener composer("xdg-email");
  const std::wstring title = L"Plan \"Q3\" \u00e9t\u00e9 / draft";
  MailAttachment::SendDocument(document, title);
  const std::vector<std::string> arguments = composer.NextCall();
  ASSERT_EQ(arguments.size(), 5u);
  EXPECT_EQ(arguments[0], "--utf8");
  EXPECT_EQ(arguments[1], "--subject");
  EXPECT_EQ(arguments[2], Platform::WideToUtf8(title));
  EXPECT_EQ(arguments[3], "--attach");
  const fs::path attachment = arguments[4];
  EXPECT_EQ(attachment.filename(), "Plan \"Q3\" \xC3\xA9t\xC3\xA9 _ draft.dgx");
  ASSERT_TRUE(fs::is_regular_file(attachment)) << "the mail program reads the file after the call";
  EXPECT_GT(fs::file_size(attachment), 0u);

  TempFileManager::DeleteFoldersKeptUntilExit();
  EXPECT_FALSE(fs::exists(attachment));
  EXPECT_FALSE(fs::exists(attachment.parent_path()));
}

TEST_F(MailAttachmentTest, WithoutAComposerTheFileGoesAtOnce) {
  const fs::path written = MailAttachment::Write(document, L"Plan");
  ASSERT_TRUE(fs::is_regular_file(written));
  EXPECT_EQ(written.filename(), "Plan.dgx");
  const fs::path temporaryFolder = written.parent_path().parent_path();
  fs::remove_all(written.parent_path());
  const auto entries = [&temporaryFolder] {
    return std::distance(fs::directory_iterator(temporaryFolder), fs::directory_iterator());
  };
  const auto before = entries();

  const ScopedPath nowhere("/nonexistent-quillo-folder");
  MailAttachment::SendDocument(document, L"Plan");
  EXPECT_EQ(entries(), before);
}

}  // namespace
