#include "platform/core/Files.h"

#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

size_t EntryCount(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplaceFileContent, WritesNewFilesAndReplacesOldOnesKeepingTheirPermissions) {
  TestFolder folder;
  const fs::path file = folder.Path() / "settings.xml";
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(file, "first", error)) << error.message();
  EXPECT_EQ(TestFolder::Read(file), "first");

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Platform::ReplaceFileContent(file, "second, longer", error));
  EXPECT_EQ(TestFolder::Read(file), "second, longer");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(EntryCount(folder.Path()), 1u) << "no scratch file stays behind";
}

TEST(ReplaceFileContent, FailuresLeaveTheOldFileAndNoScratchFile) {
  TestFolder folder;
  std::error_code error;
  EXPECT_FALSE(Platform::ReplaceFileContent(folder.Path() / "missing" / "settings.xml", "x", error));
  EXPECT_TRUE(error);

  const fs::path blocker = folder.Path() / "taken";
  fs::create_directories(blocker / "inside");
  EXPECT_FALSE(Platform::ReplaceFileContent(blocker, "x", error)) << "a folder is not replaced by a file";
  EXPECT_TRUE(fs::is_directory(blocker / "inside"));
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

}  // namespace

TEST(ReadFileContent, ReadsRegularFilesAndRefusesEverythingElse) {
  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "bytes.bin";
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(file, std::string_view("a\0b", 3), error));
  EXPECT_EQ(Platform::ReadFileContent(file), std::string("a\0b", 3));
  EXPECT_EQ(Platform::ReadFileContent(folder.Path()), std::nullopt) << "a folder";
  EXPECT_EQ(Platform::ReadFileContent(folder.Path() / "missing"), std::nullopt);
  EXPECT_EQ(Platform::ReadFileContent("/dev/null"), std::nullopt) << "a device";
}
