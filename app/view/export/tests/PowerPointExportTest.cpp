// The PowerPoint export without a window: the writer's options from the
// settings, absurd zooms included, and a failure told with its reason
// and leaving nothing at the target.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/view/export/PowerPointExport.h"
#include "interchange/office/PPTExport.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "platform/testing/TestFolder.h"

namespace {

TEST(PowerPointExport, TheSettingsGiveTheOptionsAndAbsurdZoomsKeepTheWritersScale) {
  Config settings;
  settings.OfficeExpAllPages = false;
  settings.OfficeExpBkgrd = true;
  settings.OfficeExpAsGroup = false;
  struct Case {
    int zoom;
    float scale;
  };
  for (const Case& c : {Case{50, 0.5f}, Case{250, 2.5f}, Case{0, 0.76f}, Case{-20, 0.76f}}) {
    settings.OfficeExpZoom = c.zoom;
    const PowerPointExport::Options options = PowerPointExport::OptionsOf(settings);
    EXPECT_TRUE(options.activePageOnly);
    EXPECT_TRUE(options.background);
    EXPECT_FALSE(options.asGroup);
    PPTExport writer(nullptr);
    writer.SetOptions(options.scale, options.asGroup, options.background, options.activePageOnly);
    float scale = 0;
    bool asGroup = true, background = false;
    writer.GetOptions(scale, asGroup, background);
    EXPECT_FLOAT_EQ(scale, c.scale) << c.zoom;
  }
}

TEST(PowerPointExport, AnExportThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  TestFolder folder;
  DGDocument document;
  const std::filesystem::path target = folder.Path() / "missing" / "plan.pptx";
  std::string reason;
  EXPECT_FALSE(PowerPointExport::Export(document, {}, target.wstring(), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

}  // namespace
