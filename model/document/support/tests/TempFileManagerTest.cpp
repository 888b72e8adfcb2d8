/*
 * Checks how temporary files and folders are named, registered and removed, and where per-user
 * folders and settings files are found. The fixture steers the code through environment variables,
 * the program folder and a frozen clock, so the expected names can be written out in full. The
 * process's own temporary folder lies under a shared one and is named by its process mark, which
 * is what the clean-up of stale folders goes by. Clock, registry of files and environment are
 * shared by the whole process, so TearDown has to put them back.
 */
#include "model/document/support/TempFileManager.h"

#include <cstdlib>
#include <fstream>

#include "base/FileHelpers.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/ProcessMark.h"
#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

// Points the temporary, documents and program folders into one test folder
// and pins the clock.
class TempFileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set("TMPDIR", m_root.Path() / "tmp");
    Set("XDG_DOCUMENTS_DIR", m_root.Path() / "docs");
    fs::create_directories(m_root.Path() / "tmp");
    // Capital "Config" only: the test of the program's options relies on a lower-case "config"
    // being absent at first.
    fs::create_directories(m_root.Path() / "program" / "Config");
    Platform::SetProgramFolder(m_root.Path() / "program");
    // 13:05:09.042 on 3 July 2026, which gives the stamp "_20260703130509 42" expected throughout.
    TempFileManager::FreezeClock(LocalTime(2026, 7, 3, 13, 5, 9, 42));
  }
  void TearDown() override {
    TempFileManager::FreezeClock(std::nullopt);
    // The registry is static, and names left in it would upset the tests that count its entries.
    TempFileManager::DeleteAllTmpFiles();
    Platform::SetProgramFolder({});
    unsetenv("TMPDIR");
    unsetenv("XDG_DOCUMENTS_DIR");
  }

  static void Set(const char* name, const fs::path& value) { setenv(name, value.c_str(), 1); }

  static Clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second, int millis) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so July 2026 is stored as 126 and 6.
    local.tm_year = year - 1900, local.tm_mon = month - 1, local.tm_mday = day;
    // With -1 mktime works out daylight saving itself, so the local hour comes back unchanged in
    // whatever time zone the test runs.
    local.tm_hour = hour, local.tm_min = minute, local.tm_sec = second, local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(millis);
  }

  fs::path Shared() const { return m_root.Path() / "tmp" / "quillo" / "temp"; }
  // The slash at the end matters: the expected names are appended directly.
  std::wstring Temp() const { return Platform::WideFromPath(Shared() / Platform::OwnProcessMark()) + L"/"; }
  std::wstring UserDir() const { return Platform::WideFromPath(m_root.Path() / "docs" / "Quillo Pluvo") + L"/"; }

  TestFolder m_root;
};

TEST_F(TempFileManagerTest, StampsPadTheMillisecondsWithBlanks) {
  // The 42 milliseconds fill three places as " 42", so stamps keep one length and sort by time.
  EXPECT_EQ(TempFileManager::TimeStamp(), L"_20260703130509 42");
  TempFileManager::FreezeClock(LocalTime(2026, 1, 2, 3, 4, 5, 7));
  EXPECT_EQ(TempFileManager::CreateTempFileName(L"x"), L"x_20260102030405  7");
  TempFileManager::FreezeClock(LocalTime(2026, 1, 2, 3, 4, 5, 999));
  EXPECT_EQ(TempFileManager::TimeStamp(), L"_20260102030405999");
}

// With the clock pinned, the stamp alone cannot tell two names apart; the second gets digits
// appended. Both files exist as soon as their names are returned.
TEST_F(TempFileManagerTest, TmpFilesAreUniqueWithinOneMillisecondAndRegistered) {
  const std::wstring first = TempFileManager::GetTmpFileName(L"~dgdx");
  const std::wstring second = TempFileManager::GetTmpFileName(L"~dgdx");
  EXPECT_EQ(first, Temp() + L"~dgdx_20260703130509 42");
  EXPECT_TRUE(second.starts_with(first));
  EXPECT_NE(second, first);
  // Nothing but digits may follow the first name; the check for inequality above ensures there is
  // at least one.
  EXPECT_EQ(second.find_first_not_of(L"0123456789", first.size()), std::wstring::npos);
  EXPECT_TRUE(IsFileExist(first));
  EXPECT_TRUE(IsFileExist(second));
  EXPECT_EQ(TempFileManager::tempFiles.size(), 2u);
  TempFileManager::DeleteAllTmpFiles();
  EXPECT_FALSE(IsFileExist(first));
  EXPECT_FALSE(IsFileExist(second));
  EXPECT_TRUE(TempFileManager::tempFiles.empty());
}

TEST_F(TempFileManagerTest, UnwritableTempFolderFallsBackToASystemName) {
  fs::remove_all(m_root.Path() / "tmp");
  // A plain file named "quillo" blocks the creation of quillo/temp, so the name has to come from
  // directly inside the temporary directory.
  m_root.Write("tmp/quillo", "a file where the folder belongs");
  const std::wstring name = TempFileManager::GetTmpFileName(L"pre");
  EXPECT_TRUE(name.starts_with(Platform::WideFromPath(m_root.Path() / "tmp" / "pre")));
  EXPECT_TRUE(IsFileExist(name));
  // The fallback file is registered too, so DeleteAllTmpFiles covers it.
  EXPECT_EQ(TempFileManager::tempFiles.back(), name);
}

TEST_F(TempFileManagerTest, GeneratedNamesKeepBaseAndExtension) {
  EXPECT_EQ(TempFileManager::GenTempFileName(L"photo.png"), Temp() + L"photo_20260703130509 42.png");
  // Only the last dot splits off the extension: "archive.tar" keeps its dot and the stamp goes
  // before ".gz".
  EXPECT_EQ(TempFileManager::GenTempFileName(L"archive.tar.gz"), Temp() + L"archive.tar_20260703130509 42.gz");
  EXPECT_EQ(TempFileManager::GenTempFileName(L""), Temp() + L"temp_20260703130509 42");
  EXPECT_EQ(TempFileManager::GenTempFileName(L"noext"), Temp() + L"noext_20260703130509 42");
  // Asked again in the same millisecond, the addition goes between stamp and extension, so the
  // file type stays recognisable.
  const std::wstring again = TempFileManager::GenTempFileName(L"photo.png");
  EXPECT_TRUE(again.starts_with(Temp() + L"photo_20260703130509 42"));
  EXPECT_TRUE(again.ends_with(L".png"));
  EXPECT_NE(again, Temp() + L"photo_20260703130509 42.png");
  // Unlike GetTmpFileName, these names are not registered: DeleteAllTmpFiles will not remove such
  // files.
  EXPECT_TRUE(TempFileManager::tempFiles.empty());
}

TEST_F(TempFileManagerTest, FoldersMadeInOneMillisecondAreDistinctAndOwnedByTheirMaker) {
  const std::wstring first = TempFileManager::GenTempFolder();
  const std::wstring second = TempFileManager::GenTempFolder();
  EXPECT_EQ(first, Temp() + L"_20260703130509 42/");
  EXPECT_NE(first, second);
  ASSERT_TRUE(IsFolderExist(first));
  ASSERT_TRUE(IsFolderExist(second));
  // Each document fills and then deletes its own work folder.
  std::ofstream(Platform::PathFromWide(second + L"document.xml")) << "<Document/>";
  DeleteFolder(first);
  EXPECT_FALSE(IsFolderExist(first));
  EXPECT_TRUE(IsFileExist(second + L"document.xml"));
}

TEST_F(TempFileManagerTest, OnlyTheFoldersOfGoneProcessesAreDeleted) {
  const std::wstring own = TempFileManager::GenTempFolder();
  // 999999999 lies far above the highest process id Linux gives out, so no running process can own
  // this mark.
  m_root.Write("tmp/quillo/temp/999999999-1/_20260703130509 42/pages/page1.xml", "<Page/>");
  m_root.Write("tmp/quillo/temp/999999999-1/~dgdx_20260703130509 42", "scratch");
  // A mark that merely begins with the own one is still foreign, so the marks must be compared
  // whole.
  m_root.Write("tmp/quillo/temp/" + Platform::OwnProcessMark() + "0/_20260703130509 42/document.xml", "<Document/>");
  m_root.Write("tmp/quillo/temp/_20260703130509 42/document.xml", "no mark: whose it is cannot be told");
  m_root.Write("tmp/quillo/temp/999999999-2", "a file, not a folder made here");
  fs::create_directories(m_root.Path() / "elsewhere" / "keep");
  // The link bears the mark of a gone process but is no real folder. It has to stay, and the
  // clean-up must not follow it and empty "elsewhere".
  fs::create_directory_symlink(m_root.Path() / "elsewhere", Shared() / "999999999-3");

  TempFileManager::DeleteStaleTempFolders();
  EXPECT_FALSE(fs::exists(Shared() / "999999999-1"));
  EXPECT_FALSE(fs::exists(Shared() / (Platform::OwnProcessMark() + "0"))) << "a reused process id";
  EXPECT_TRUE(IsFolderExist(own));
  EXPECT_TRUE(fs::exists(Shared() / "_20260703130509 42" / "document.xml"));
  EXPECT_TRUE(fs::exists(Shared() / "999999999-2"));
  EXPECT_TRUE(fs::is_symlink(Shared() / "999999999-3"));
  EXPECT_TRUE(fs::exists(m_root.Path() / "elsewhere" / "keep"));
}

// Asking for these folders also creates them, as the checks for existence show.
TEST_F(TempFileManagerTest, PerUserFoldersLiveUnderTheDocuments) {
  EXPECT_EQ(TempFileManager::GetUserDirName(), UserDir());
  EXPECT_EQ(TempFileManager::GetAutoSaveDirName(), UserDir() + L"Auto Save/");
  EXPECT_EQ(TempFileManager::GetUserConfigDirName(), UserDir() + L"Config/");
  EXPECT_EQ(TempFileManager::GetExportFileDirName(), UserDir() + L"Export Files/");
  EXPECT_TRUE(IsFolderExist(UserDir() + L"Auto Save"));
  // This stamp has a two-digit year and no milliseconds: 3 July 2026, 13:05:09 becomes
  // 260703130509.
  EXPECT_EQ(TempFileManager::GetExportPPTPath(L"Deck"), UserDir() + L"Export Files/Deck_260703130509/");
  EXPECT_TRUE(IsFolderExist(UserDir() + L"Export Files/Deck_260703130509"));
  EXPECT_EQ(TempFileManager::GetRecentTempPathName(), UserDir() + L"Config/RecentTemplates.xml");
  EXPECT_EQ(TempFileManager::GetUserDocDir(), Platform::WideFromPath(m_root.Path() / "docs"));
}

// With false the program's settings.xml is named until the user has one of their own; with true
// the user's path is given even before that file exists. The language file is looked for in the
// program folder.
TEST_F(TempFileManagerTest, SettingsComeFromTheUserOnceTheUserHasThem) {
  const std::wstring program = Platform::WideFromPath(m_root.Path() / "program");
  EXPECT_EQ(TempFileManager::GetLocConfigDirName(), program + L"/Config/");
  EXPECT_EQ(TempFileManager::GetLangPathName(), program + L"/Config/lang.ini");
  EXPECT_EQ(TempFileManager::GetSettingPathName(false), program + L"/Config/settings.xml");
  EXPECT_EQ(TempFileManager::GetSettingPathName(true), UserDir() + L"Config/settings.xml");
  m_root.Write("docs/Quillo Pluvo/Config/settings.xml", "<Settings/>");
  EXPECT_EQ(TempFileManager::GetSettingPathName(false), UserDir() + L"Config/settings.xml");
}

TEST_F(TempFileManagerTest, OptionsGoToTheProgramFolderOnlyWhileItIsWritable) {
  // TearDown does not restore this variable, so the test unsets it itself at the end.
  Set("XDG_CONFIG_HOME", m_root.Path() / "xdg");
  // No "config" folder to write into: the user's configuration folder.
  EXPECT_EQ(TempFileManager::GetProgramSettingPathName(),
            Platform::WideFromPath(m_root.Path() / "xdg" / "Quillo" / "config" / "settings.xml"));
  EXPECT_TRUE(fs::is_directory(m_root.Path() / "xdg" / "Quillo" / "config"));
  fs::create_directories(m_root.Path() / "program" / "config");
  EXPECT_EQ(TempFileManager::GetProgramSettingPathName(),
            Platform::WideFromPath(m_root.Path() / "program" / "config" / "settings.xml"));
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
