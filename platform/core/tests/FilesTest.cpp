/*
 * Exercises whole-file replacement, scratch file cleanup and guarded reading against real files in
 * a TestFolder. Replacement is judged by three things together: the content, the permissions, and
 * the number of entries left in the folder, since a forgotten scratch file would show up as one
 * more entry. Cleanup is judged by names: a scratch name carries the mark of the process that made
 * it, and the tests pair marks of gone and running processes with near-miss names. The reading
 * tests show how missing files, folders and devices are told apart from regular files.
 */
#include "platform/core/Files.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ProcessMark.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Counts direct children only, without descending. Names with a leading dot count too, so hidden
// scratch files are seen.
size_t EntryCount(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplaceFileContent, WritesNewFilesAndReplacesOldOnesKeepingTheirPermissions) {
  TestFolder folder;
  const fs::path file = folder.Path() / "settings.xml";
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(file, "first", error)) << error.message();
  EXPECT_EQ(TestFolder::Read(file), "first");

  // Owner read and write plus group read (0640) differs from the 0644 a new file gets under the
  // common umask 022, so a replacement that forgot to copy the mode would be noticed.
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

  // The folder is not empty, so neither a rename over it nor a plain remove could take its place.
  const fs::path blocker = folder.Path() / "taken";
  fs::create_directories(blocker / "inside");
  EXPECT_FALSE(Platform::ReplaceFileContent(blocker, "x", error)) << "a folder is not replaced by a file";
  EXPECT_TRUE(fs::is_directory(blocker / "inside"));
  // The one entry is "taken" itself; "inside" lies a level deeper and is not counted.
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(ReplaceFileBy, TheWriterFillsAScratchFileThatReplacesTheFileOnlyOnSuccess) {
  TestFolder folder;
  const fs::path file = folder.Path() / "deck.pptx";
  folder.Write("deck.pptx", "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::error_code error;
  // Writes part of the content and then reports failure without setting the error code, so the
  // code checked below has to come from ReplaceFileBy.
  const auto failing = [](const fs::path& scratch, std::error_code&) {
    std::ofstream(scratch) << "half";
    return false;
  };
  EXPECT_FALSE(Platform::ReplaceFileBy(file, failing, error));
  EXPECT_TRUE(error) << "a writer that gives no reason still fails with one";
  EXPECT_EQ(TestFolder::Read(file), "old");
  EXPECT_EQ(EntryCount(folder.Path()), 1u);

  // Filled from inside the writer, which shows that the scratch file already exists with the old
  // file's permissions before any content goes into it.
  fs::perms scratchPermissions{};
  const auto writing = [&](const fs::path& scratch, std::error_code&) {
    scratchPermissions = fs::status(scratch).permissions();
    std::ofstream(scratch) << "new";
    return true;
  };
  ASSERT_TRUE(Platform::ReplaceFileBy(file, writing, error)) << error.message();
  EXPECT_EQ(TestFolder::Read(file), "new");
  EXPECT_EQ(scratchPermissions, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(RemoveStaleScratchFiles, RemovesThoseOfGoneProcessesBesideTheFileOnly) {
  TestFolder folder;
  const std::string own = Platform::OwnProcessMark();
  // A well-formed mark whose process id is above Linux's limit for ids, so no running process can
  // own it.
  const std::string gone = "999999999-1";
  // Appending "0" to the own mark keeps the process id but changes the start time, as "1234-567"
  // would become "1234-5670". The id is in use, yet the owner counts as gone.
  const std::vector<std::string> removed = {".drawing.dgdx." + gone + ".Ab3xYz", ".drawing.dgdx." + own + "0.Qq1wEe"};
  const std::vector<std::string> kept = {
      "drawing.dgdx",
      ".drawing.dgdx." + own + ".Ab3xYz",  // this process's own save
      ".drawing.dgdx.Ab3xYz",              // no mark: whose it is cannot be told
      ".drawing.dgdx." + gone + ".Ab3xY",  // not made by the save
      ".drawing.dgdx.x." + gone + ".Ab3xYz",
      ".other.dgdx." + gone + ".Ab3xYz",  // another file's
      "drawing.dgdx." + gone + ".Ab3xYz",
  };
  for (const std::string& name : removed) folder.Write(name, "partial");
  for (const std::string& name : kept) folder.Write(name, "kept");
  // "Folder" has six characters like the other suffixes, so the name matches fully and only being
  // a directory keeps it from removal.
  fs::create_directory(folder.Path() / (".drawing.dgdx." + gone + ".Folder"));

  Platform::RemoveStaleScratchFiles(folder.Path() / "drawing.dgdx");
  for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder.Path() / (".drawing.dgdx." + gone + ".Folder")));
}

}  // namespace

TEST(ReadFileStart, GivesAtMostTheBytesAsked) {
  TestFolder folder;
  // The length is passed explicitly so that the control bytes and the text after them are taken as
  // 8 bytes: two letters, two control bytes and "rest".
  const fs::path file = folder.Write("bytes.bin", std::string("PK\x03\x04rest", 8));
  EXPECT_EQ(Platform::ReadFileStart(file, 4), std::string("PK\x03\x04", 4));
  EXPECT_EQ(Platform::ReadFileStart(file, 100), std::string("PK\x03\x04rest", 8));
  EXPECT_EQ(Platform::ReadFileStart(folder.Path() / "missing", 4), "");
  EXPECT_EQ(Platform::ReadFileStart(folder.Path(), 4), "") << "a folder";
}

TEST(ReadFileContent, ReadsRegularFilesAndRefusesEverythingElse) {
  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "bytes.bin";
  std::error_code error;
  // The view is given its length because the content holds a zero byte, which would end a C string
  // after "a".
  ASSERT_TRUE(Platform::ReplaceFileContent(file, std::string_view("a\0b", 3), error));
  EXPECT_EQ(Platform::ReadFileContent(file), std::string("a\0b", 3));
  EXPECT_EQ(Platform::ReadFileContent(folder.Path()), std::nullopt) << "a folder";
  EXPECT_EQ(Platform::ReadFileContent(folder.Path() / "missing"), std::nullopt);
  // The null device can be opened and reads as empty, so nullopt here means refused, which an
  // empty string would not.
  EXPECT_EQ(Platform::ReadFileContent("/dev/null"), std::nullopt) << "a device";
}
