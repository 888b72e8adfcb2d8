#pragma once
// The backup-recovery pane: the backups that earlier runs left in the
// auto-save folder, under a message, each with a menu that restores the
// backup under a name the user chooses (and opens it) or deletes it. Every
// backup found is listed; the list scrolls.
#include <wx/panel.h>

#include <string>
#include <vector>

class CFileRestoreList;
class CPreviewWnd;

class CFileRestorePane : public wxPanel {
 public:
  static constexpr int kListId = 4211;
  static constexpr int kHeaderId = 254;
  // The entry menu's first sub-menu and its commands.
  static constexpr unsigned kEntryMenu = 253;
  static constexpr int kRestoreCommand = 4212;
  static constexpr int kDeleteCommand = 4213;

  explicit CFileRestorePane(wxWindow* parent);

  // The backups to list, in the order found; FillBackupList lists them.
  std::vector<std::wstring>& GetBackupPaths() { return m_backupPaths; }
  // Appends one entry per collected backup at the end of the list.
  void FillBackupList();

  // Opens the entry's menu at the list's client point and runs the command
  // chosen, if any.
  void OpenEntryMenu(size_t entry, const wxPoint& at);
  // Runs an entry command: restore asks where to save the backup, copies
  // it there (over a file that is there), opens the copy, then deletes the
  // backup and its entry; a copy that fails is told and keeps both. Delete
  // asks first, then deletes the file and its entry; a file that cannot be
  // deleted is told and keeps its entry.
  void RunEntryCommand(size_t entry, int command);

  CFileRestoreList* GetList() const { return m_list; }
  CPreviewWnd* GetHeader() const { return m_header; }

 private:
  void OnSize(wxSizeEvent& event);
  void Restore(size_t entry);
  void Delete(size_t entry);

  CFileRestoreList* m_list = nullptr;
  CPreviewWnd* m_header = nullptr;
  std::vector<std::wstring> m_backupPaths;
};
