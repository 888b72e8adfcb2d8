/*
 * Names, makes and fills the folders of a package on disk, with file system errors reported as
 * false instead of thrown.
 */
#include "interchange/office/OfficePackageFolder.h"

#include <system_error>

#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace OfficePackageFolder {

namespace {

// A missing folder sets error and so counts as holding nothing.
bool HoldsEntries(const std::wstring& folder) {
  std::error_code error;
  return !fs::is_empty(Platform::PathFromWide(folder), error) && !error;
}

}  // namespace

std::wstring Fresh(const std::wstring& name) {
  std::wstring root = TempFileManager::GetExportPPTPath(name);
  for (int k = 2; k < 100 && HoldsEntries(root); ++k)
    root = TempFileManager::GetExportPPTPath(name + L"-" + std::to_wstring(k));
  return root;
}

bool Make(const std::wstring& folder) {
  std::error_code error;
  // For a folder that already exists this returns false without an error, so its result is ignored
  // and is_directory decides. It makes one level only; the parent must exist.
  fs::create_directory(Platform::PathFromWide(folder), error);
  return !error && fs::is_directory(Platform::PathFromWide(folder), error);
}

bool CopyTemplate(const fs::path& from, const std::wstring& to) {
  std::error_code error;
  return fs::copy_file(from, Platform::PathFromWide(to), fs::copy_options::overwrite_existing, error) && !error;
}

fs::path Templates(const char* kind) {
  return Platform::PathFromWide(TempFileManager::GetLocConfigDirName()) / "ExpMediate" / kind;
}

}  // namespace OfficePackageFolder
