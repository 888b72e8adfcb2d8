/*
 * Merges pinned files and history into rows, and keeps a list in the registry as values numbered
 * from 1 and ended by the first empty one. Write calls Read to learn how many earlier values it
 * must clear.
 */
#include "app/shell/RecentFileList.h"

#include <algorithm>
#include <filesystem>

#include "app/shell/CRegistryFile.h"
#include "platform/core/Paths.h"

namespace {

// With the error code given, a failed check does not throw; it answers false and the row is marked
// missing.
bool IsOnDisk(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::exists(Platform::PathFromWide(path), error);
}

}  // namespace

std::vector<RecentFileRow> RecentFileList::Rows(const std::vector<std::wstring>& history,
                                                const std::vector<std::wstring>& pinned) {
  std::vector<RecentFileRow> rows;
  for (const std::wstring& path : pinned) rows.push_back({path, true, !IsOnDisk(path)});
  for (const std::wstring& path : history)
    if (std::find(pinned.begin(), pinned.end(), path) == pinned.end()) rows.push_back({path, false, !IsOnDisk(path)});
  return rows;
}

std::vector<std::wstring> RecentFileList::Read(const CRegistryFile& registry, const std::wstring& prefix) {
  std::vector<std::wstring> files;
  for (size_t n = 1;; ++n) {
    std::wstring path = registry.GetProfileString(kSection, prefix + std::to_wstring(n), L"");
    if (path.empty()) return files;
    files.push_back(std::move(path));
  }
}

void RecentFileList::Write(CRegistryFile& registry, const std::wstring& prefix,
                           const std::vector<std::wstring>& files) {
  const size_t earlier = Read(registry, prefix).size();
  // With five files stored and three given, values 1 to 3 are written and 4 and 5 emptied, so the
  // next Read stops at 4.
  for (size_t n = 0; n < std::max(earlier, files.size()); ++n)
    registry.WriteProfileString(kSection, prefix + std::to_wstring(n + 1), n < files.size() ? files[n] : L"");
}
