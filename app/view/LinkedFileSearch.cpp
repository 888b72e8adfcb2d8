/*
 * Looks for a linked file by joining ever shorter tails of the link path to the document's folder
 * and testing each on disk. Separators are unified just before each test, so the search itself
 * works on the paths as written.
 */
#include "app/view/LinkedFileSearch.h"

#include <algorithm>

#include "base/FileHelpers.h"
#include "platform/core/Paths.h"

namespace LinkedFileSearch {

namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// Every separator becomes "/", and runs of them one.
std::wstring NativeSeparators(const std::wstring& path) {
  std::wstring native;
  for (const wchar_t c : path) {
    if (!IsSeparator(c))
      native += c;
    else if (native.empty() || native.back() != L'/')
      native += L'/';
  }
  return native;
}

// The path, with its separators made native, when it names an existing file.
std::optional<std::filesystem::path> ExistingFile(const std::wstring& path) {
  const std::wstring native = NativeSeparators(path);
  if (!IsFileExist(native)) return std::nullopt;
  return Platform::PathFromWide(native);
}

}  // namespace

std::optional<std::filesystem::path> FindBesideDocument(const std::wstring& documentPath,
                                                        const std::wstring& linkPath) {
  if (documentPath.empty() || linkPath.empty()) return std::nullopt;
  const auto lastSeparator = std::find_if(documentPath.rbegin(), documentPath.rend(), IsSeparator);
  // base() points just past the last separator, so the folder keeps it and a name can be appended
  // directly. A document path without a separator gives an empty folder.
  const std::wstring folder(documentPath.begin(), lastSeparator.base());
  std::wstring rest = linkPath;
  if (std::none_of(rest.begin(), rest.end(), IsSeparator)) return ExistingFile(folder + rest);
  for (auto separator = std::find_if(rest.begin(), rest.end(), IsSeparator); separator != rest.end();
       separator = std::find_if(rest.begin(), rest.end(), IsSeparator)) {
    // With the link "D:\a\b\c.png" the rounds try "a\b\c.png", "b\c.png" and "c.png"; the loop
    // ends once no separator is left.
    rest.erase(rest.begin(), separator + 1);
    if (auto found = ExistingFile(folder + rest)) return found;
  }
  return std::nullopt;
}

}  // namespace LinkedFileSearch
