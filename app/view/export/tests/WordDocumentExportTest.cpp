// The Word export without a window: the writer's options from the
// settings, absurd zooms included; a written package holds the Word
// document's parts and leaves no work folder behind; a failure is told
// with its reason and leaves no file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/view/export/WordDocumentExport.h"
#include "interchange/office/WordExport.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Points the user's documents folder into the test's own folder, so the work folders of an export
// land there, and offers a document of one page.
class WordDocumentExportTest : public ::testing::Test {
 protected:
  WordDocumentExportTest() {
    setenv("XDG_DOCUMENTS_DIR", Documents().c_str(), 1);
    document.AppendPage(L"One");
  }
  // Later tests in the same process must not inherit a path into this test's folder.
  ~WordDocumentExportTest() override { unsetenv("XDG_DOCUMENTS_DIR"); }

  fs::path Documents() const { return folder.Path() / "documents"; }

  TestFolder folder;
  DGDocument document;
};

// The Word zoom is a percentage, so 50 gives a scale of 0.5, while zero and negative values fall
// back to 0.6. The general office zoom is set to 300 to show that it has no say here. The
// all-pages flag arrives inverted, as activePageOnly.
TEST_F(WordDocumentExportTest, TheWordZoomAndTheOfficeFlagsGiveTheOptions) {
  Config settings;
  settings.OfficeExpAllPages = false;
  settings.OfficeExpBkgrd = true;
  settings.OfficeExpAsGroup = false;
  settings.OfficeExpZoom = 300;
  for (const auto& [zoom, scale] : {std::pair{50, 0.5f}, {250, 2.5f}, {0, 0.6f}, {-20, 0.6f}}) {
    settings.WordExpZoom = zoom;
    const WordDocumentExport::Options options = WordDocumentExport::OptionsOf(settings);
    EXPECT_TRUE(options.activePageOnly);
    EXPECT_TRUE(options.background);
    EXPECT_FALSE(options.asGroup);
    // The scale makes a round trip through a real writer. It starts at 0 below, so a getter that
    // wrote nothing would fail the comparison.
    WordExport writer(nullptr);
    writer.SetOptions(options.scale, options.asGroup, options.background, options.activePageOnly);
    float written = 0;
    bool asGroup = true, background = false;
    writer.GetOptions(written, asGroup, background);
    EXPECT_FLOAT_EQ(written, scale) << zoom;
  }
}

TEST_F(WordDocumentExportTest, APackageIsWrittenWholeAndLeavesNoWorkFolder) {
  if (std::system("command -v unzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs unzip, which is not installed";
  const fs::path target = folder.Path() / "report.docx";
  std::string reason;
  ASSERT_TRUE(WordDocumentExport::Export(document, WordDocumentExport::OptionsOf(Config()), target.wstring(), reason))
      << reason;
  // A pipeline's exit status is that of its last command, so 0 means grep found the part in the
  // listing. The brackets of the content types part are escaped because grep would take them for a
  // character set.
  const std::string list = "unzip -l '" + target.string() + "' | grep -q ";
  for (const char* part : {"\\[Content_Types\\].xml", "_rels/.rels", "docProps/core.xml", "word/document.xml",
                           "word/_rels/document.xml.rels", "word/theme/theme1.xml"})
    EXPECT_EQ(std::system((list + "'" + part + "'").c_str()), 0) << part;
  // Tests the stored checksums of the entries, which the listing alone does not.
  EXPECT_EQ(std::system(("unzip -tq '" + target.string() + "' >/dev/null").c_str()), 0);
  const fs::path work = Platform::PathFromWide(TempFileManager::GetExportFileDirName());
  // Without this the next check could pass by looking at some unrelated folder.
  ASSERT_TRUE(work.string().starts_with(Documents().string())) << work;
  EXPECT_TRUE(!fs::exists(work) || fs::is_empty(work)) << "the package folders are removed";
}

// The target's parent folder does not exist, and the export must not create it.
TEST_F(WordDocumentExportTest, AnExportThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  const fs::path target = folder.Path() / "missing" / "report.docx";
  std::string reason;
  EXPECT_FALSE(WordDocumentExport::Export(document, {}, target.wstring(), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
  // The parts themselves failing: the export folder cannot be made.
  setenv("XDG_DOCUMENTS_DIR", folder.Write("not-a-folder", "a file").c_str(), 1);
  // A plain file now stands where the documents folder should be, so nothing can be made beneath
  // it. The reason still holds the first failure's text, so the exact comparison also shows that
  // it is replaced.
  EXPECT_FALSE(WordDocumentExport::Export(document, {}, (folder.Path() / "b.docx").wstring(), reason));
  EXPECT_EQ(reason, "the Word document's parts could not be written");
  EXPECT_FALSE(fs::exists(folder.Path() / "b.docx"));
}

}  // namespace
