/*
 * Derives the place of a library's name table from the library's own path: the file name takes an
 * xml ending and is joined to a folder below the program folder.
 */
#include "model/document/support/LibraryNameTables.h"

#include "base/FileHelpers.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Paths.h"

std::wstring NameTableFileName(const std::wstring& libraryPath) {
  std::wstring file = GetFileTitleFromFileName(libraryPath, 1);
  // A name under three characters stays unchanged.
  if (file.size() >= 3) file.replace(file.size() - 3, 3, L"xml");
  return file;
}

std::wstring NameTablePath(const std::wstring& libraryPath) {
  return Platform::WideFromPath(Platform::PathFromWide(GetApplicationCategory()) / "LibNames_cn" /
                                Platform::PathFromWide(NameTableFileName(libraryPath)));
}
