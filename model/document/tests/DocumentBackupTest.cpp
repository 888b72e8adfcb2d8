// The automatic backup: written as a package without its thumbnail while
// the document is modified, into a backup folder made when missing.
#include <cstdlib>

#include <gtest/gtest.h>

#include "model/document/support/TempFileManager.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "model/testing/ModifiedDocument.h"
#include "platform/core/Paths.h"

namespace {

using namespace document_file_test;

// The temporary and documents folders live in the test's folder.
class DocumentBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument makes the call replace a value already set in the environment.
    setenv("TMPDIR", (m_folder.Path() / "tmp").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (m_folder.Path() / "docs").c_str(), 1);
    // Only the temporary folder is made here. The documents folder stays missing, so the tests can
    // see whether a backup creates it.
    fs::create_directories(m_folder.Path() / "tmp");
    m_document.AppendPage(L"One");
  }
  void TearDown() override {
    // The environment belongs to the whole process and would otherwise go on naming a folder that
    // is gone once this test's members are destroyed.
    unsetenv("TMPDIR");
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  std::wstring Backup() const { return Platform::WideFromPath(m_folder.Path() / "backup_1.dgdx"); }

  TestFolder m_folder;
  ModifiedDocument m_document;
};

TEST_F(DocumentBackupTest, NoBackupPathWritesNothingAndFails) {
  // Marking the document as modified leaves the missing path as the only cause of the failure.
  m_document.SetModified(true);
  EXPECT_FALSE(m_document.SaveBackup());
  EXPECT_FALSE(fs::exists(m_folder.Path() / "docs"));
}

TEST_F(DocumentBackupTest, AnUnmodifiedDocumentNeedsNoBackup) {
  m_document.SetBackupPath(Backup());
  // True here means that nothing was left unsaved, not that a file was written.
  EXPECT_TRUE(m_document.SaveBackup());
  EXPECT_FALSE(fs::exists(Platform::PathFromWide(Backup())));
}

TEST_F(DocumentBackupTest, AModifiedDocumentIsWrittenAsAPackageWithoutThumbnail) {
  m_document.SetBackupPath(Backup());
  m_document.SetModified(true);
  ASSERT_TRUE(m_document.SaveBackup());
  const auto entries = EntryMap(Platform::PathFromWide(Backup()));
  EXPECT_TRUE(entries.count("pages/page1.xml"));
  // The thumbnail is left out of a backup, while the pages are stored as in any package.
  EXPECT_FALSE(entries.count("thumbnail.jpeg"));
  EXPECT_TRUE(fs::is_directory(Platform::PathFromWide(TempFileManager::GetAutoSaveDirName())))
      << "the backup folder is made";
}

TEST_F(DocumentBackupTest, AnUnwritableBackupPathFails) {
  // The parent folder does not exist, and saving reports failure and does not create it.
  m_document.SetBackupPath(Platform::WideFromPath(m_folder.Path() / "no such folder" / "backup.dgdx"));
  m_document.SetModified(true);
  EXPECT_FALSE(m_document.SaveBackup());
}

}  // namespace
