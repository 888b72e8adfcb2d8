/*
 * Rebuilds the list from one pass over the folder without entering its subfolders; an error while
 * advancing ends the pass and keeps the paths found so far.
 */
#include "app/shell/RecoverableBackups.h"

#include <system_error>

#include "platform/core/Paths.h"

namespace {

bool IsBackupName(const std::string& name) {
  return name.size() >= 12 && name.starts_with("backup_") && name.ends_with(".dgdx");
}

}  // namespace

void RecoverableBackups::Scan(const std::filesystem::path& folder) {
  m_paths.clear();
  std::error_code error;
  // A failed file check skips just that entry, since increment sets the error anew before the
  // condition reads it.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error) || !IsBackupName(entry->path().filename().string())) continue;
    m_paths.push_back(Platform::WideFromPath(entry->path()));
  }
}
