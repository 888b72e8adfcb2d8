#pragma once
// The work folder of one package save or load: a fresh folder in the
// program's temporary folder, deleted with everything in it when the
// holder goes, whichever way the save or load ends.
#include <string>

#include "base/FileHelpers.h"
#include "model/document/support/TempFileManager.h"

class PackageFolder {
 public:
  PackageFolder() : m_path(TempFileManager::GenTempFolder()) {}
  ~PackageFolder() {
    if (IsMade()) DeleteFolder(m_path);
  }
  PackageFolder(const PackageFolder&) = delete;
  PackageFolder& operator=(const PackageFolder&) = delete;

  // False when the folder could not be made.
  bool IsMade() const { return m_path.size() > 1 && IsFolderExist(m_path); }
  // The folder's path, ending in a separator.
  const std::wstring& Path() const { return m_path; }
  // Makes the folder name inside it; true when it exists afterwards.
  bool MakeSubfolder(const wchar_t* name) const { return CreateFolder(m_path + name) || IsFolderExist(m_path + name); }

 private:
  std::wstring m_path;
};
