// The PowerPoint export without a window: the writer's options from the
// settings, absurd zooms included; a written package holds the
// presentation's parts and leaves no work folder behind; a failure is told
// with its reason and leaves no file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/view/export/PowerPointExport.h"
#include "interchange/office/PPTExport.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The writer's work folders go under the documents folder of the test.
class PowerPointExportTest : public ::testing::Test {
 protected:
  // The variable has to be set before an export asks for the documents folder. It is set in the
  // body, when the folder member it points into already exists.
  PowerPointExportTest() {
    setenv("XDG_DOCUMENTS_DIR", Documents().c_str(), 1);
    document.AppendPage(L"One");
  }
  // The environment belongs to the whole process, so the variable would otherwise reach later
  // tests while naming a folder that is gone.
  ~PowerPointExportTest() override { unsetenv("XDG_DOCUMENTS_DIR"); }

  fs::path Documents() const { return folder.Path() / "documents"; }

  // The names in the archive, one a line, as unzip lists them.
  static std::string Listing(const fs::path& archive) {
    std::string out;
    // The complaints of unzip are merged into the output, so a failed listing shows its cause in
    // the test's message. The quotes keep a path with spaces together, and the pointer closes the
    // pipe on return. If the pipe cannot be opened the result is an empty string.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("unzip -Z1 '" + archive.string() + "' 2>&1").c_str(), "r"),
                                               pclose);
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
  }

  // Declared before the document, so the folder outlives it.
  TestFolder folder;
  DGDocument document;
};

TEST_F(PowerPointExportTest, TheSettingsGiveTheOptionsAndAbsurdZoomsKeepTheWritersScale) {
  Config settings;
  settings.OfficeExpAllPages = false;
  settings.OfficeExpBkgrd = true;
  settings.OfficeExpAsGroup = false;
  struct Case {
    int zoom;
    float scale;
  };
  // The zoom is divided by 100: 50 gives 0.5 and 250 gives 2.5, with no upper limit at 200 here.
  // Zero and negative zooms leave the writer at 0.76.
  for (const Case& c : {Case{50, 0.5f}, Case{250, 2.5f}, Case{0, 0.76f}, Case{-20, 0.76f}}) {
    settings.OfficeExpZoom = c.zoom;
    const PowerPointExport::Options options = PowerPointExport::OptionsOf(settings);
    // The setting and the option are opposites: all pages off means only the active page.
    EXPECT_TRUE(options.activePageOnly);
    EXPECT_TRUE(options.background);
    EXPECT_FALSE(options.asGroup);
    PPTExport writer(nullptr);
    writer.SetOptions(options.scale, options.asGroup, options.background, options.activePageOnly);
    float scale = 0;
    bool asGroup = true, background = false;
    // The scale is read back from the writer and not from the options, so the check covers both
    // steps, whichever of them deals with an unusable zoom.
    writer.GetOptions(scale, asGroup, background);
    EXPECT_FLOAT_EQ(scale, c.scale) << c.zoom;
  }
}

TEST_F(PowerPointExportTest, EveryZoomWritesACompletePackageAndLeavesNoWorkFolder) {
  if (std::system("command -v unzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs unzip, which is not installed";
  Config settings;
  for (const int zoom : {76, 0, -20, 250}) {
    settings.OfficeExpZoom = zoom;
    // Each zoom gets its own file, such as deck-20.pptx, so no package is checked in place of
    // another.
    const fs::path target = folder.Path() / ("deck" + std::to_string(zoom) + ".pptx");
    std::string reason;
    ASSERT_TRUE(PowerPointExport::Export(document, PowerPointExport::OptionsOf(settings), target.wstring(), reason))
        << reason;
    const std::string listing = Listing(target);
    // The parts are searched for as text in the listing. Only their presence is checked, neither
    // their order nor what else the package holds.
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "ppt/presentation.xml",
                             "ppt/slides/slide1.xml", "ppt/slides/_rels/slide1.xml.rels"})
      EXPECT_NE(listing.find(part), std::string::npos) << part << " in\n" << listing;
    // The listing only reads the archive's directory. This unpacks every entry in memory and
    // compares its checksum, so damaged data is noticed too.
    EXPECT_EQ(std::system(("unzip -tq '" + target.string() + "' >/dev/null").c_str()), 0) << zoom;
  }
  const fs::path work = Platform::PathFromWide(TempFileManager::GetExportFileDirName());
  // Makes sure the folder examined next is the test's own. If the variable were ignored, the check
  // would look into the user's real documents.
  ASSERT_TRUE(work.string().starts_with(Documents().string())) << work;
  // Either outcome is accepted: the work folder itself may stay as long as nothing is in it.
  EXPECT_TRUE(!fs::exists(work) || fs::is_empty(work)) << "the package folders are removed";
}

TEST_F(PowerPointExportTest, AnExportThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  // The parent folder is not there, so the target cannot be opened. The last check also demands
  // that the export does not create it.
  const fs::path target = folder.Path() / "missing" / "plan.pptx";
  std::string reason;
  EXPECT_FALSE(PowerPointExport::Export(document, {}, target.wstring(), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}

}  // namespace
