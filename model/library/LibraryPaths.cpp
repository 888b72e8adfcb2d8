/*
 * Turns paths as library lists and library files spell them into paths that can be opened.
 */
#include "model/library/LibraryPaths.h"

#include <algorithm>

#include "model/document/support/ProductStrings.h"
#include "platform/core/Utf.h"

std::wstring ResolveLibraryPath(const std::wstring& path) {
  if (path.empty() || path.front() != L'\\') return path;
  std::wstring native = path;
  // The leading backslash becomes the slash that joins folder and path: "\library\a.dgt" gives the
  // program folder plus "/library/a.dgt".
  std::replace(native.begin(), native.end(), L'\\', L'/');
  return GetApplicationCategory() + native;
}

std::wstring ResolveLibraryPath(const std::string& path) { return ResolveLibraryPath(Platform::Utf8ToWide(path)); }

std::wstring ThumbnailArchivePath(const std::string& reference) {
  std::wstring native = Platform::Utf8ToWide(reference);
  std::replace(native.begin(), native.end(), L'\\', L'/');
  if (native.empty() || native.front() != L'/') native.insert(0, 1, L'/');
  return GetApplicationCategory() + native;
}
