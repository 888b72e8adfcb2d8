/*
 * Checks how the program, documents, configuration and temporary folders are chosen from
 * environment variables and an explicit override. Both sources are process-wide state, so
 * ScopedEnv puts variables back at the end of a scope, and tests that call SetProgramFolder finish
 * by passing an empty path.
 */
#include "platform/core/Folders.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // Keeps the name pointer without copying it, so the name must outlive the object; the callers
  // pass literals. A null value unsets the variable for the scope.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) m_old = old, m_had = true;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

 private:
  const char* m_name;
  std::string m_old;
  // Tells a variable that was unset from one that was set to an empty string, so the destructor
  // restores the right state.
  bool m_had = false;
};

TEST(Folders, ProgramFolderIsTheExecutablesFolderUnlessOverridden) {
  EXPECT_TRUE(fs::exists(Platform::ProgramFolder() / "PlatformCoreTests"));
  Platform::SetProgramFolder("/opt/elsewhere");
  EXPECT_EQ(Platform::ProgramFolder(), fs::path("/opt/elsewhere"));
  Platform::SetProgramFolder({});
  EXPECT_TRUE(fs::exists(Platform::ProgramFolder() / "PlatformCoreTests"));
}

TEST(Folders, XdgVariablesWinOverTheHomeDefaults) {
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv docs("XDG_DOCUMENTS_DIR", nullptr);
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    ScopedEnv tmp("TMPDIR", nullptr);
    EXPECT_EQ(Platform::DocumentsFolder(), fs::path("/home/ann/Documents"));
    EXPECT_EQ(Platform::ConfigFolder(), fs::path("/home/ann/.config/Quillo"));
    EXPECT_EQ(Platform::TempFolder(), fs::path("/tmp"));
  }
  ScopedEnv docs("XDG_DOCUMENTS_DIR", "/data/docs");
  ScopedEnv config("XDG_CONFIG_HOME", "/data/conf");
  ScopedEnv tmp("TMPDIR", "/data/tmp");
  EXPECT_EQ(Platform::DocumentsFolder(), fs::path("/data/docs"));
  EXPECT_EQ(Platform::ConfigFolder(), fs::path("/data/conf/Quillo"));
  EXPECT_EQ(Platform::TempFolder(), fs::path("/data/tmp"));
}

TEST(Folders, WritesGoBesideTheProgramWhenPossibleElseToTheConfigurationFolder) {
  const TestFolder folder;
  const fs::path scratch = folder.Path();
  fs::create_directories(scratch / "program");
  ScopedEnv config("XDG_CONFIG_HOME", (scratch / "conf").c_str());

  Platform::SetProgramFolder(scratch / "program");
  EXPECT_EQ(Platform::WritableProgramFile("log.txt"), scratch / "program" / "log.txt");

  // The program folder does not exist, so the file goes to the configuration folder, which the
  // call must create: nothing above made "conf".
  Platform::SetProgramFolder(scratch / "missing");
  EXPECT_EQ(Platform::WritableProgramFile("log.txt"), scratch / "conf" / "Quillo" / "log.txt");
  EXPECT_TRUE(fs::is_directory(scratch / "conf" / "Quillo"));

  Platform::SetProgramFolder({});
}

}  // namespace
