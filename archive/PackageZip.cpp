#include "archive/PackageZip.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "archive/ZipWriter.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

// A failure to write the archive file (a full disk, say) is no fault of the
// package folder, so it is told by its own reason.
bool ArchiveUnwritable(std::error_code& error) {
  if (ZipWriter::LastResult() != ZR_WRITE_FAILED) return false;
  error = ZipWriter::LastWriteError();
  return true;
}

// Fills the archive; false on the first entry that fails, with the reason,
// or with error when the archive could not be written.
bool AddPackageEntries(ZipArchive* archive, const std::wstring& root, const std::vector<std::wstring>& folders,
                       std::string& reason, std::error_code& error) {
  if (ZipWriter::AddFile(L"[Content_Types].xml", root + L"[Content_Types].xml", archive) != ZR_OK) {
    if (!ArchiveUnwritable(error)) reason = "the package has no content-type list";
    return false;
  }
  for (const std::wstring& folder : folders) {
    if (!ZipWriter::AddFolder(archive, root, folder)) {
      if (!ArchiveUnwritable(error))
        reason = "the package folder \"" + Platform::PathFromWide(folder).string() + "\" could not be read whole";
      return false;
    }
  }
  return true;
}

// A full disk is named as such, with the system's own reason after it.
std::string WriteFailureReason(const std::error_code& error) {
  const bool full = error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category());
  return full ? "the disk is full (" + error.message() + ")" : error.message();
}

}  // namespace

bool ZipPackageFolder(const std::wstring& root, const std::vector<std::wstring>& folders, const std::wstring& target,
                      std::string& reason) {
  reason.clear();
  const auto zip = [&](const std::filesystem::path& scratch, std::error_code& error) {
    std::unique_ptr<ZipArchive> archive = ZipWriter::Create(Platform::WideFromPath(scratch));
    if (!archive) return false;
    const bool complete = AddPackageEntries(archive.get(), root, folders, reason, error);
    if (ZipWriter::Close(archive) == ZR_OK || !complete) return complete;
    if (!ArchiveUnwritable(error)) reason = "the archive could not be written whole";
    return false;
  };
  std::error_code error;
  if (Platform::ReplaceFileBy(Platform::PathFromWide(target), zip, error)) return true;
  if (reason.empty()) reason = WriteFailureReason(error);
  return false;
}
