// The autosave pass: at the interval of the settings every open drawing
// writes its backup into the auto-save folder, an interval of 0 (or a
// setting that makes no sense as one) writes none, and the backups that
// earlier runs left there are found at start for the recovery pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame/AutoSaveInterval.h"
#include "app/frame/CMainFrame.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/shell/tests/SteppedAutoSave.h"
#include "app/testing/EventPump.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"

namespace {

class AutoSaveTest : public EditorAppFixture {
 protected:
  static std::filesystem::path AutoSaveFolder() {
    return Platform::PathFromWide(TempFileManager::GetAutoSaveDirName());
  }

  static std::vector<CEditorDoc*> OpenDocuments() {
    std::vector<CEditorDoc*> documents;
    for (wxObject* document : CMainFrame::Get()->GetDocumentManager()->GetDocuments())
      documents.push_back(dynamic_cast<CEditorDoc*>(document));
    return documents;
  }

  static bool BackupWritten(const CEditorDoc& document) {
    return std::filesystem::exists(Platform::PathFromWide(document.GetBackupPath()));
  }

  static bool AnyBackupIn(const std::filesystem::path& folder) {
    // A folder that does not exist holds no backup. The order matters, since is_empty throws on a
    // missing folder.
    return std::filesystem::exists(folder) && !std::filesystem::is_empty(folder);
  }
};

TEST_F(AutoSaveTest, EveryOpenDrawingWritesItsBackupAtTheInterval) {
  // One second, set before the start so that the program comes up with it.
  GetGlobalConfig().AutoSaveElapse = 1;
  ASSERT_TRUE(Start({WritePackage("first.dgdx").wstring(), WritePackage("second.dgdx").wstring()}));
  const std::vector<CEditorDoc*> documents = OpenDocuments();
  ASSERT_EQ(documents.size(), 2u);
  for (CEditorDoc* document : documents) {
    const std::wstring name = Platform::PathFromWide(document->GetBackupPath()).filename().wstring();
    // A backup is named after its drawing: "first.dgdx" gives a name that begins with
    // "backup_first_".
    EXPECT_TRUE(name.starts_with(L"backup_first_") || name.starts_with(L"backup_second_")) << name;
    EXPECT_TRUE(name.ends_with(L".dgdx")) << name;
    // An unchanged drawing has nothing a backup would keep.
    document->SetModified(true);
  }
  SteppedAutoSave autoSave;
  // The clock is stepped by hand: 500 of the 1000 milliseconds must write nothing, and the second
  // 500 complete the interval.
  autoSave.Tick(std::chrono::milliseconds(500));
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(std::ranges::none_of(documents, [](const CEditorDoc* d) { return BackupWritten(*d); }))
      << "half the interval";
  autoSave.Tick(std::chrono::milliseconds(500));
  // Waits for the files themselves, since they need not be on disk when the tick returns.
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil(
      [&] { return std::ranges::all_of(documents, [](const CEditorDoc* d) { return BackupWritten(*d); }); },
      std::chrono::seconds(15)));
  for (const CEditorDoc* document : documents) EXPECT_TRUE(document->IsModified()) << "a backup is no save";
}

TEST_F(AutoSaveTest, ABackupThatCannotBeWrittenIsTold) {
  GetGlobalConfig().AutoSaveElapse = 1;
  answers.messageAnswer = wxID_OK;
  ASSERT_TRUE(Start({WritePackage("blocked.dgdx").wstring()}));
  CEditorDoc& document = *ActiveDocument();
  // A folder where the backup file should be cannot be replaced by a file.
  std::filesystem::create_directories(Platform::PathFromWide(document.GetBackupPath()));
  document.SetModified(true);
  SteppedAutoSave autoSave;
  autoSave.Tick(std::chrono::seconds(1));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !answers.messages.empty(); }, std::chrono::seconds(15)));
  // The message must name the path, so the user knows which backup failed.
  EXPECT_NE(answers.messages.front().find(document.GetBackupPath()), std::wstring::npos) << answers.messages.front();
}

TEST_F(AutoSaveTest, NoIntervalAndAbsurdIntervalsWriteNoBackup) {
  const struct {
    const char* setting;
    unsigned value;
  } cases[] = {{"0", 0}, {"-5", static_cast<unsigned>(-5)}};
  // A negative setting arrives as a huge unsigned number: -5 becomes 4294967291 in 32 bits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    GetGlobalConfig().AutoSaveElapse = c.value;
    ASSERT_TRUE(Start());
    // An unchanged drawing would get no backup anyway, so the missing file proves something only
    // for a changed one.
    ActiveDocument()->SetModified(true);
    EXPECT_FALSE(CMainFrame::Get()->IsAutoSaveRunning());
    QuilloGuiTest::PumpEvents();
    EXPECT_FALSE(AnyBackupIn(AutoSaveFolder()));
    // Ends this run, so that the next setting is tried on a fresh start.
    Stop();
  }
}

// Zero stays zero and values up to the longest interval pass unchanged. Larger ones are cut to it,
// even 2147483647, while those that would be negative as a signed number, such as 4294967295 for
// -1, switch the autosave off.
TEST(AutoSaveIntervalTest, SettingsThatMakeNoSenseAreClamped) {
  const struct {
    unsigned setting;
    unsigned seconds;
  } cases[] = {{0, 0},
               {1, 1},
               {600, 600},
               {AutoSave::kLongestInterval, AutoSave::kLongestInterval},
               {AutoSave::kLongestInterval + 1, AutoSave::kLongestInterval},
               {2147483647u, AutoSave::kLongestInterval},
               {static_cast<unsigned>(-1), 0},
               {static_cast<unsigned>(-86400), 0}};
  for (const auto& c : cases) EXPECT_EQ(AutoSave::IntervalSeconds(c.setting), c.seconds) << c.setting;
}

// A timer may fire slightly early. One millisecond short of the 60000 still counts as due, so the
// pass is not put off by a whole interval; two milliseconds short does not.
TEST(AutoSaveIntervalTest, ATickAMillisecondEarlyStillRunsThePass) {
  using std::chrono::milliseconds;
  const struct {
    milliseconds elapsed;
    bool due;
  } cases[] = {{milliseconds(60000), true},
               {milliseconds(59999), true},
               {milliseconds(59998), false},
               {milliseconds(0), false},
               {milliseconds(90000), true}};
  for (const auto& c : cases) EXPECT_EQ(AutoSave::IsDue(c.elapsed, milliseconds(60000)), c.due) << c.elapsed.count();
}

TEST_F(AutoSaveTest, EveryBackupOfEarlierRunsIsFoundAtStart) {
  const std::filesystem::path backups = AutoSaveFolder();
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the program looks for them.
  for (int n = 0; n < 40; ++n) std::ofstream(backups / ("backup_drawing" + std::to_string(n) + ".dgdx")) << "x";
  // This file lacks the prefix and the next one the extension; of the 42 files, 40 must be found.
  std::ofstream(backups / "notes.dgdx") << "x";
  std::ofstream(backups / "backup_drawing.txt") << "x";
  ASSERT_TRUE(Start());
  const std::vector<std::wstring>& found = CMainFrame::Get()->GetRecoverableBackups().GetPaths();
  EXPECT_EQ(found.size(), 40u);
  for (const std::wstring& path : found) {
    const std::filesystem::path file = Platform::PathFromWide(path);
    // Compares the folders themselves and not their spelling, so a link or another form of the
    // path still matches.
    EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), backups)) << file;
    EXPECT_TRUE(file.filename().string().starts_with("backup_drawing") && file.extension() == ".dgdx") << file;
  }
}

// Scans directly, without starting the program; a missing folder must give an empty list and no
// exception.
TEST_F(AutoSaveTest, AMissingAutoSaveFolderGivesNoBackups) {
  RecoverableBackups backups;
  backups.Scan(folder.Path() / "no such folder");
  EXPECT_TRUE(backups.GetPaths().empty());
}

}  // namespace
