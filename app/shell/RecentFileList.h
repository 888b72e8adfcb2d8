#pragma once
// The recent documents as the backstage's Recent page lists them and as
// they are kept between runs: the document manager's file history, most
// recent first, and the files the user pinned, which stay listed above the
// others however many documents are opened after them. A listed file that
// is no longer on disk is marked missing.
#include <string>
#include <vector>

class CRegistryFile;

struct RecentFileRow {
  std::wstring path;
  bool pinned = false;
  bool missing = false;

  bool operator==(const RecentFileRow&) const = default;
};

class RecentFileList {
 public:
  // The pinned files in the order they were pinned, then the history's
  // other files in its order.
  static std::vector<RecentFileRow> Rows(const std::vector<std::wstring>& history,
                                         const std::vector<std::wstring>& pinned);

  // The files of the registry's recent list under the value names
  // prefix + 1, prefix + 2 ..., up to the first that is missing or empty.
  static std::vector<std::wstring> Read(const CRegistryFile& registry, const std::wstring& prefix);
  // Writes the files under those names and empties the names past them
  // that an earlier, longer list filled.
  static void Write(CRegistryFile& registry, const std::wstring& prefix, const std::vector<std::wstring>& files);

  // The registry section and the value names of the two lists.
  static constexpr wchar_t kSection[] = L"Recent File List";
  static constexpr wchar_t kFilePrefix[] = L"File";
  static constexpr wchar_t kPinnedPrefix[] = L"Pinned";
};
