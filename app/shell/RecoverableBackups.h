#pragma once
// The backups that earlier runs of the program left in the auto-save
// folder, found at start for the recovery pane to offer: every one, in the
// order the folder lists them, so that none is out of the user's reach.
#include <filesystem>
#include <string>
#include <vector>

class RecoverableBackups {
 public:
  // Replaces the list with the backup files ("backup_*.dgdx") of the folder;
  // folders and other files are passed over, and a folder that is missing
  // or cannot be read leaves the list empty.
  void Scan(const std::filesystem::path& folder);

  const std::vector<std::wstring>& GetPaths() const { return m_paths; }

 private:
  std::vector<std::wstring> m_paths;
};
