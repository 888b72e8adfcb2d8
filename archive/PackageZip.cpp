#include "archive/PackageZip.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "archive/ZipWriter.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

// Fills the archive; false with the reason on the first entry that fails.
bool AddPackageEntries(ZipArchive* archive, const std::wstring& root, const std::vector<std::wstring>& folders,
                       std::string& reason) {
  if (ZipWriter::AddFile(L"[Content_Types].xml", root + L"[Content_Types].xml", archive) != ZR_OK) {
    reason = "the package has no content-type list";
    return false;
  }
  for (const std::wstring& folder : folders) {
    if (!ZipWriter::AddFolder(archive, root, folder)) {
      reason = "the package folder \"" + Platform::PathFromWide(folder).string() + "\" could not be read whole";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ZipPackageFolder(const std::wstring& root, const std::vector<std::wstring>& folders, const std::wstring& target,
                      std::string& reason) {
  reason.clear();
  const auto zip = [&](const std::filesystem::path& scratch, std::error_code&) {
    std::unique_ptr<ZipArchive> archive = ZipWriter::Create(Platform::WideFromPath(scratch));
    if (!archive) return false;
    const bool complete = AddPackageEntries(archive.get(), root, folders, reason);
    if (ZipWriter::Close(archive) == ZR_OK || !complete) return complete;
    reason = "the archive could not be written whole";
    return false;
  };
  std::error_code error;
  if (Platform::ReplaceFileBy(Platform::PathFromWide(target), zip, error)) return true;
  if (reason.empty()) reason = error.message();
  return false;
}
