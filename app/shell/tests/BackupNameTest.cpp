// Backup names: the title taken from a file's name alone, a name that no
// other backup of the run or in the folder holds, and the title read back
// out of a backup's name.
#include "app/shell/BackupName.h"

#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <string>

#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

// The slash at the end matters: a backup's path is expected to be this text directly followed by
// "backup_".
std::wstring FolderOf(const TestFolder& folder) { return Platform::WideFromPath(folder.Path()) + L"/"; }

TEST(BackupName, TheTitleOfAFileIsItsNameWithoutTheLastExtension) {
  const struct {
    const wchar_t* path;
    // A name with no dot gives an empty title, not the whole name, and so does ".dgdx", where
    // nothing stands before the dot.
    const wchar_t* title;
  } cases[] = {
      {L"/home/u/drawing.dgdx", L"drawing"},
      {L"/home/u/plan.v2.final.dgx", L"plan.v2.final"},
      {L"/home/u/my.docs/drawing.dgdx", L"drawing"},
      // A dot in a folder does not make an extension of the file name.
      {L"/home/u/my.docs/drawing", L""},
      {L"/home/u/drawing", L""},
      {L"drawing.dgxz", L"drawing"},
      {L"/home/u/.dgdx", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupName::TitleOfFile(c.path), c.title) << c.path;
}

// The expected titles fit a cut after the "backup_" prefix and at the last underscore, so
// "backup_my_long_title_261216101112" gives "my_long_title". A "-3" after the digits goes with
// them. With no second underscore the rest stays whole, extension included, and a "backup_" in a
// folder's name does not count.
TEST(BackupName, TheTitleComesBackOutOfTheName) {
  const struct {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"/a/Auto Save/backup_drawing_261216101112.dgdx", L"drawing"},
      {L"/a/Auto Save/backup_my_long_title_261216101112.dgdx", L"my_long_title"},
      {L"/a/Auto Save/backup__261216101112.dgdx", L""},
      {L"/a/Auto Save/backup_drawing_261216101112-3.dgdx", L"drawing"},
      {L"/a/Auto Save/backup_plain.dgdx", L"plain.dgdx"},
      {L"/a/backup_old/Auto Save/notes.dgdx", L""},
      {L"/a/backup_old/Auto Save/backup_x_261216101112.dgdx", L"x"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupName::TitleOfBackup(c.path), c.title) << c.path;
}

TEST(BackupName, TwoDocumentsNamedInTheSameSecondGetTwoFiles) {
  const TestFolder folder;
  // Read once, before the loop, so that all four calls share one second even if the clock moves
  // on.
  const std::time_t moment = std::time(nullptr);
  std::set<std::wstring> names;
  // The test writes no file between the calls, so the names have to differ without its help.
  for (int n = 0; n < 4; ++n) {
    const std::wstring path = BackupName::Unique(FolderOf(folder), L"Drawing_1", moment);
    EXPECT_TRUE(names.insert(path).second) << path;
    // The title has an underscore of its own, which must not be taken for the one before the time.
    EXPECT_EQ(BackupName::TitleOfBackup(path), L"Drawing_1") << path;
    EXPECT_TRUE(path.starts_with(FolderOf(folder) + L"backup_Drawing_1_")) << path;
    EXPECT_TRUE(path.ends_with(L".dgdx")) << path;
  }
}

TEST(BackupName, AFileLeftInTheFolderKeepsItsName) {
  const TestFolder folder;
  const std::time_t moment = std::time(nullptr) + 3600;
  // The name the first call would give, found as another run left it.
  const TestFolder probe;
  const std::wstring expected = BackupName::Unique(FolderOf(probe), L"left", moment);
  // Only the file name is carried over, because the probe's folder differs from the one under
  // test.
  const std::wstring leftName = Platform::PathFromWide(expected).filename().wstring();
  folder.Write(Platform::PathFromWide(leftName).string(), "a backup of an earlier run");
  const std::wstring path = BackupName::Unique(FolderOf(folder), L"left", moment);
  EXPECT_NE(Platform::PathFromWide(path).filename().wstring(), leftName);
  EXPECT_EQ(BackupName::TitleOfBackup(path), L"left");
}

TEST(BackupName, TheListShowsTheTitleCutAtFourteenAndTheFileTime) {
  const TestFolder folder;
  // Fourteen characters stay whole; the two longer titles have 17 and keep their first 14,
  // followed by three dots.
  const struct {
    const char* name;
    const wchar_t* firstLine;
  } cases[] = {
      {"backup_Exactly14Chars_261216101112.dgdx", L"Exactly14Chars"},
      {"backup_SixteenCharacters_261216101112.dgdx", L"SixteenCharact..."},
      {"backup_with_under_scores_261216101112.dgdx", L"with_under_sco..."},
  };
  for (const auto& c : cases) {
    const std::filesystem::path file = folder.Write(c.name, "x");
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
    const std::wstring text = BackupName::ListText(Platform::WideFromPath(file), L"Saved: ");
    const size_t lineBreak = text.find(L'\n');
    // Stops here when there is no line break: npos + 1 wraps to 0, and the whole text would pass
    // for the second line.
    ASSERT_NE(lineBreak, std::wstring::npos) << c.name;
    EXPECT_EQ(text.substr(0, lineBreak), c.firstLine) << c.name;
    // "Saved: " and a time such as "2026-12-16 10:11".
    const std::wstring second = text.substr(lineBreak + 1);
    EXPECT_TRUE(second.starts_with(L"Saved: ")) << second;
    // Seven characters of label and sixteen of time. Only the shape is checked, with the dash
    // after the year at offset 4 and the colon after the hour at 13, so the result does not hang
    // on the clock.
    EXPECT_EQ(second.size(), 7u + 16u) << second;
    EXPECT_EQ(second[7 + 4], L'-') << second;
    EXPECT_EQ(second[7 + 13], L':') << second;
  }
}

// The line break after the title stays, but the label is left out, and the digits in the name do
// not stand in for the file's time.
TEST(BackupName, AFileWhoseTimeCannotBeReadShowsItsTitleAlone) {
  EXPECT_EQ(BackupName::ListText(L"/no/such/folder/backup_gone_261216101112.dgdx", L"Saved: "), L"gone\n");
}

}  // namespace
