#pragma once
// The backups that earlier runs of the program left in the auto-save
// folder, found at start for the recovery pane to offer. At most 31 are
// kept, in the order the folder lists them.
#include <filesystem>
#include <string>
#include <vector>

class RecoverableBackups {
 public:
  static constexpr size_t kMaxListed = 31;

  // Replaces the list with the backup files ("backup_*.dgdx") of the folder;
  // a folder that is missing or cannot be read leaves the list empty.
  void Scan(const std::filesystem::path& folder);

  const std::vector<std::wstring>& GetPaths() const { return m_paths; }

 private:
  std::vector<std::wstring> m_paths;
};
