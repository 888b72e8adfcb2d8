#pragma once
// The XML parts of a package being opened: inflated into memory while the
// archive is checked, and parsed there in place when their turn comes, so
// that no part is written to the work folder and read back. Media and every
// other entry are files in the work folder, where relationship targets
// point.
#include <cstdint>
#include <map>
#include <string>

#include "archive/ZipReader.h"

class PackageParts {
 public:
  // All parts together may hold at most this many bytes. No document comes
  // near it; it keeps a hostile package from filling memory with parts,
  // just as the XML parser refuses a larger file.
  static constexpr uint64_t kMaxSize = uint64_t{512} << 20;

  // True for the names the loader reads as parts: "document.xml",
  // "theme.xml" and those in "pages/" and "rels/".
  static bool IsPart(const std::wstring& name);

  // Keeps the part's text; a later part of the same name replaces it, as a
  // later entry would overwrite the file. False, with nothing kept, when the
  // parts together would hold more than kMaxSize bytes.
  bool Add(const std::wstring& name, ZipText text);
  // Hands the part's text over and forgets it, so that each part's memory
  // goes as soon as its page is built; empty when there is no such part.
  ZipText Take(const std::wstring& name);

 private:
  std::map<std::wstring, ZipText> m_parts;
  uint64_t m_size = 0;
};
