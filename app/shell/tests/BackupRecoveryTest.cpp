// Backup recovery in the running program: a run writes a backup and ends
// without closing its drawing; the next run's recovery pane lists it with
// its title and time, restores it under a new name (the drawing opens as it
// was backed up) or deletes it; a folder of many backups, other files and
// damaged packages lists every backup and fails cleanly on the damaged.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/frame/CFileRestoreList.h"
#include "app/frame/CFileRestorePane.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CPreviewWnd.h"
#include "app/frame/PaneNames.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;

class BackupRecoveryTest : public EditorAppFixture {
 protected:
  static CFileRestorePane& Pane() { return *CMainFrame::Get()->GetRestorePane(); }
  static CFileRestoreList& List() { return *Pane().GetList(); }
  static bool PaneShown() { return CMainFrame::Get()->IsPaneShown(PaneNames::kRestore); }
  static fs::path AutoSaveFolder() { return Platform::PathFromWide(TempFileManager::GetAutoSaveDirName()); }

  // The single-file text of a package as the model reads it.
  static std::string TextOf(const std::wstring& path) {
    DGDocument document;
    unsigned flags = 0;
    if (document.LoadPackage(path, flags) != DocumentLoadResult::kLoaded) return "unreadable";
    return document.PrintSingleFile(true);
  }

  // The text without the pages' scroll positions, which the view sets
  // anew when it shows a page.
  static std::string WithoutScrolling(const std::string& text) {
    return std::regex_replace(text, std::regex("<Scroll[XY]>[^<]*</Scroll[XY]>"), "");
  }

  // A run that changes a drawing, lets the autosave pass back it up and
  // ends without saving or closing it; the backup's path.
  std::wstring RunThatLeavesABackup() {
    GetGlobalConfig().AutoSaveElapse = 1;
    if (!Start({WritePackage("drawing.dgdx").wstring()})) return {};
    CEditorDoc& document = *ActiveDocument();
    document.AppendPage(L"Added after the save");
    document.SetModified(true);
    const std::wstring backup = document.GetBackupPath();
    const bool written = QuilloGuiTest::PumpEventsUntil([&] { return fs::exists(Platform::PathFromWide(backup)); },
                                                        std::chrono::seconds(15));
    GetGlobalConfig().AutoSaveElapse = 0;
    Stop();
    answers.messages.clear();
    return written ? backup : std::wstring();
  }

  // Backups as another run left them: one per name, each a copy of a package.
  void LeaveBackups(const std::vector<std::string>& names) {
    const fs::path package = WritePackage("left.dgdx");
    fs::create_directories(AutoSaveFolder());
    for (const std::string& name : names) fs::copy_file(package, AutoSaveFolder() / name);
  }
};

TEST_F(BackupRecoveryTest, TheNextRunListsTheBackupAndRestoresItUnderANewName) {
  const std::wstring backup = RunThatLeavesABackup();
  ASSERT_FALSE(backup.empty());
  const std::string backedUp = TextOf(backup);
  ASSERT_NE(backedUp, "unreadable");

  ASSERT_TRUE(Start());
  EXPECT_TRUE(PaneShown());
  EXPECT_EQ(Pane().GetHeader()->GetText(), LoadResString(8265));
  EXPECT_EQ(Pane().GetHeader()->GetStyleValue(), 4);
  ASSERT_EQ(List().GetCount(), 1u);
  EXPECT_EQ(List().GetPath(0), backup);
  const std::wstring text = List().GetText(0);
  EXPECT_TRUE(text.starts_with(L"drawing\n" + LoadResString(8264))) << text;
  EXPECT_EQ(text.size(), std::wstring(L"drawing\n").size() + LoadResString(8264).size() + 16) << text;

  const fs::path restored = folder.Path() / "restored.dgdx";
  answers.filePath = (folder.Path() / "restored").string();
  Pane().RunEntryCommand(0, CFileRestorePane::kRestoreCommand);
  EXPECT_TRUE(answers.messages.empty()) << answers.messages.front();
  EXPECT_EQ(answers.proposedNames.back(), "drawing");
  EXPECT_TRUE(fs::exists(restored));
  EXPECT_FALSE(fs::exists(Platform::PathFromWide(backup))) << "a restored backup goes";
  EXPECT_EQ(List().GetCount(), 0u);
  CEditorDoc* opened = ActiveDocument();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(fs::path(opened->GetFilename().ToStdString()), restored);
  EXPECT_EQ(WithoutScrolling(opened->PrintSingleFile(true)), WithoutScrolling(backedUp));
  EXPECT_EQ(opened->GetPageByIndex(2)->GetName(), L"Added after the save");
}

TEST_F(BackupRecoveryTest, ARestoreCancelledOrNotWrittenKeepsTheBackup) {
  LeaveBackups({"backup_kept_261216101112.dgdx"});
  ASSERT_TRUE(Start());
  ASSERT_EQ(List().GetCount(), 1u);
  const fs::path backup = Platform::PathFromWide(List().GetPath(0));
  answers.filePath.clear();
  Pane().RunEntryCommand(0, CFileRestorePane::kRestoreCommand);
  // A folder where the copy should go cannot be replaced by a file.
  fs::create_directories(folder.Path() / "taken.dgdx");
  answers.filePath = (folder.Path() / "taken.dgdx").string();
  answers.messageAnswer = wxID_OK;
  Pane().RunEntryCommand(0, CFileRestorePane::kRestoreCommand);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"taken.dgdx"), std::wstring::npos) << answers.messages[0];
  EXPECT_TRUE(fs::exists(backup));
  EXPECT_EQ(List().GetCount(), 1u);
}

TEST_F(BackupRecoveryTest, DeleteAsksThenRemovesTheFileAndItsEntry) {
  LeaveBackups({"backup_first_261216101112.dgdx"});
  ASSERT_TRUE(Start());
  ASSERT_EQ(List().GetCount(), 1u);
  const fs::path backup = Platform::PathFromWide(List().GetPath(0));
  answers.messageAnswer = wxID_NO;
  Pane().RunEntryCommand(0, CFileRestorePane::kDeleteCommand);
  EXPECT_TRUE(fs::exists(backup));
  EXPECT_EQ(List().GetCount(), 1u);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(8266));

  // The entry's own menu, opened by a click on the entry.
  answers.messageAnswer = wxID_YES;
  OpenedMenus menus;
  menus.run = "Delete";
  const wxRect entry = List().EntryRect(0);
  wxMouseEvent release(wxEVT_LEFT_UP);
  release.SetPosition(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
  release.SetEventObject(&List());
  List().ProcessWindowEvent(release);
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return List().GetCount() == 0; }, std::chrono::seconds(5)));
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], (std::vector<std::wstring>{L"Restore As...", L"Delete"}));
  EXPECT_FALSE(fs::exists(backup));
}

TEST_F(BackupRecoveryTest, ADoubleClickOpensNothing) {
  LeaveBackups({"backup_first_261216101112.dgdx"});
  ASSERT_TRUE(Start());
  const size_t documents = DocumentWindows();
  const wxRect entry = List().EntryRect(0);
  wxMouseEvent click(wxEVT_LEFT_DCLICK);
  click.SetPosition(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
  click.SetEventObject(&List());
  List().ProcessWindowEvent(click);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(DocumentWindows(), documents);
  EXPECT_EQ(List().GetCount(), 1u);
}

TEST_F(BackupRecoveryTest, EveryBackupIsListedAndOtherFilesArePassedOver) {
  std::vector<std::string> names;
  for (int n = 0; n < 40; ++n) names.push_back("backup_drawing" + std::to_string(n) + "_261216101112.dgdx");
  LeaveBackups(names);
  std::ofstream(AutoSaveFolder() / "notes.dgdx") << "no backup";
  std::ofstream(AutoSaveFolder() / "backup_picture_261216101112.png") << "no document";
  fs::create_directories(AutoSaveFolder() / "backup_folder_261216101112.dgdx");
  std::ofstream(AutoSaveFolder() / "backup_broken_261216101112.dgdx", std::ios::binary) << "PK\x03\x04 cut short";
  ASSERT_TRUE(Start());
  ASSERT_EQ(List().GetCount(), 41u);
  // The last entry is within reach: the list scrolls to it.
  List().ScrollToRow(40);
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(List().IsVisible(40));

  size_t broken = 0;
  while (broken < List().GetCount() && !List().GetText(broken).starts_with(L"broken\n")) ++broken;
  ASSERT_LT(broken, List().GetCount());
  const size_t documents = DocumentWindows();
  answers.messageAnswer = wxID_OK;
  answers.filePath = (folder.Path() / "broken.dgdx").string();
  Pane().RunEntryCommand(broken, CFileRestorePane::kRestoreCommand);
  ASSERT_EQ(answers.messages.size(), 1u) << "the open says the copy is damaged";
  EXPECT_NE(answers.messages[0].find(L"broken.dgdx"), std::wstring::npos) << answers.messages[0];
  EXPECT_EQ(DocumentWindows(), documents);
  EXPECT_TRUE(fs::exists(folder.Path() / "broken.dgdx")) << "the copy keeps what the backup held";
  EXPECT_EQ(List().GetCount(), 40u);
}

}  // namespace
