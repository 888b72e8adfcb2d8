#pragma once
// The library list file ("library/library_pluvo.xml" under the program
// folder, never written): groups of libraries, each entry a library's
// universal name, its file's path (a leading backslash: under the program
// folder) and where a missing file would be fetched from. The library menu
// and the pane's map of known libraries are built from it; every entry
// that is no separator takes the command id 7000 + n, n counting such
// entries over all groups in document order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/library/SymbolLibrary.h"

struct LibraryListEntry {
  // 0 for a separator line, which is nothing else, and for entries past
  // the end of the command range.
  int commandId = 0;
  std::string name;
  std::string path;
  std::string download;

  bool IsSeparator() const { return name == "SEPARATOR"; }
};

struct LibraryListGroup {
  std::string name;
  std::vector<LibraryListEntry> entries;
};

class LibraryList {
 public:
  static constexpr int kFirstCommand = 7000;
  static constexpr int kLastCommand = 7999;

  // The groups of the file; none when it is missing or does not parse.
  static std::vector<LibraryListGroup> Read(const std::wstring& path);
  // The entries that can be opened by their command id: entries with a
  // path (an entry without one shows in the menu but opens nothing).
  static std::map<int, LibraryListEntry> MapOf(const std::vector<LibraryListGroup>& groups);
  // True when one of the open libraries' paths is the entry's file: both
  // resolved under the program folder, compared ignoring ASCII case.
  static bool IsOpen(const LibraryListEntry& entry, const std::vector<std::wstring>& openPaths);
  // Opens the entry's library file, named after the entry. A missing file
  // is reported as missing (fetching it is the program's business), any
  // other failure as the reader gives it; null then, with the message.
  static std::unique_ptr<SymbolLibrary> Open(const LibraryListEntry& entry, std::string& error);
};
