// The application in the running program: the modules' versions recorded
// at every start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/frame/CMainFrame.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "platform/core/Folders.h"

namespace {

namespace fs = std::filesystem;

class ApplicationCommandsTest : public EditorAppFixture {};

TEST_F(ApplicationCommandsTest, EveryStartRecordsTheModulesVersions) {
  const fs::path record = Platform::WritableProgramFile("VersionInfo.txt");
  std::error_code ignored;
  fs::remove(record, ignored);
  ASSERT_TRUE(Start());
  const std::string text = TestFolder::Read(record);
  size_t from = 0;
  for (const char* module : {"quillo.exe=7.9.0.0", "Shapewell.dll=7.9.0.0", "VurIzu.dll=0.0.0.0",
                             "Crossform.dll=", "Folioprint.dll=", "Glimpser.dll=0.0.0.0", "Updater.exe=0.0.0.0"}) {
    const size_t at = text.find(module, from);
    ASSERT_NE(at, std::string::npos) << module << " in order in\n" << text;
    from = at;
  }
  EXPECT_EQ(text.rfind("[VersionInfo]\r\n", 0), 0u) << text;
}

}  // namespace
