// The name of a document's automatic backup: the auto-save folder, then
// "backup_", the document's title and the moment of naming, so that the
// recovery pane can tell the backups of one title apart and read the title
// back out of the name.
#include <ctime>

#include "app/shell/BackupName.h"
#include "app/shell/CEditorDoc.h"
#include "model/document/support/TempFileManager.h"

void CEditorDoc::ComputeBackupName(const std::wstring& path) {
  const std::wstring title = path.empty() ? GetTitle().ToStdWstring() : BackupName::TitleOfFile(path);
  SetBackupPath(BackupName::Unique(TempFileManager::GetAutoSaveDirName(), title, std::time(nullptr)));
}
