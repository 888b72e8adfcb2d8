#pragma once
// Finding symbols of every listed library by a part of their names. The
// search index file ("library/index_cn.xml" under the program folder) lists
// each library with the local names of its symbols, taken from the name
// tables the first time it is needed and used as it stands afterwards; a
// search reads the index and then only the library files with matches.
// Names match when the pattern occurs in them as bytes after both are
// lower-cased in the ASCII range; other letters match in their exact case.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/library/LibraryList.h"
#include "model/library/SymbolLibrary.h"

struct LibraryMatches {
  std::string libraryName;
  // The library file's path as the list names it.
  std::string path;
  // Positions of the matching symbols in the library file.
  std::vector<int> positions;
};

class LibrarySearch {
 public:
  // program folder + "/library/index_cn.xml".
  static std::wstring IndexPath();
  // Writes the index of the libraries of the map, one per display name
  // (the first met); a library whose name table cannot be read is listed
  // without symbols. False when the file cannot be written.
  static bool BuildIndex(const std::wstring& indexPath, const std::map<int, LibraryListEntry>& libraries);
  // The libraries of the index, in its order, each with the positions of
  // its symbols whose names hold the text; libraries without a match are
  // left out, and so is everything when the index cannot be read. `visited`
  // is told each library's name and running number (from 1) as it is
  // searched, for the caller's progress display.
  static std::vector<LibraryMatches> FindInIndex(const std::wstring& indexPath, const std::string& text,
                                                 const std::function<void(const std::string&, int)>& visited = {});
  // Appends the symbols at the positions of the library file at `path` (as
  // the index names it) with their icons to `result`; a matched symbol
  // without an icon is left out. False when the file cannot be read.
  static bool AddResults(const std::string& path, const std::vector<int>& positions, SymbolLibrary& result);
  // The whole search: the index built when it is missing, the matches of
  // every library added to `result`. False when the index can be neither
  // built nor read.
  static bool Run(const std::string& text, const std::map<int, LibraryListEntry>& libraries, SymbolLibrary& result,
                  const std::function<void(const std::string&, int)>& visited = {});
  // The byte substring test of the search.
  static bool NameMatches(std::string_view name, std::string_view lowerPattern);
  static std::string AsciiLowered(std::string_view text);
};

// The index file as read: each library with its symbols' names by
// position.
class SearchIndex {
 public:
  struct Library {
    std::string name;
    std::string path;
    std::vector<std::pair<int, std::string>> symbols;  // position, name
  };

  // Empty when the file cannot be read.
  static SearchIndex Load(const std::wstring& indexPath);
  std::vector<LibraryMatches> Find(const std::string& text,
                                   const std::function<void(const std::string&, int)>& visited = {}) const;

 private:
  std::vector<Library> m_libraries;
};

// The search box's earlier texts, the most recent first, each once.
class SearchHistory {
 public:
  void Add(const std::string& text);
  const std::vector<std::string>& Texts() const { return m_texts; }

 private:
  std::vector<std::string> m_texts;
};
