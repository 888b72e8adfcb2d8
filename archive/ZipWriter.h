#pragma once
// Writes ZIP archives: stored or deflated entries with their final sizes in
// the local headers (no data descriptors), the extended timestamp field,
// Unix permissions in the external attributes, UTF-8 names flagged as such,
// and ZIP64 records wherever a size, an offset or the entry count needs them.
// Deflating is zlib's, at level 8.
#include <memory>
#include <string>
#include <system_error>

#include "archive/ZipArchive.h"
#include "archive/ZipResult.h"

class ZipWriter {
 public:
  // Creates (or replaces) the archive file; null when it cannot be created.
  static std::unique_ptr<ZipArchive> Create(const std::wstring& path);
  // Appends the file at sourcePath as itemName (backslashes become slashes).
  // An entry that fails leaves nothing of itself in the archive.
  static int AddFile(const std::wstring& itemName, const std::wstring& sourcePath, ZipArchive* handle);
  // Appends every file below base/folder, named folder/..., in name order.
  // Folders get no entries of their own. True when the whole tree was added.
  static bool AddFolder(ZipArchive* handle, const std::wstring& base, const std::wstring& folder);
  // Writes the central directory and the end records and frees the handle
  // (unless it is not a writing handle).
  static int Close(std::unique_ptr<ZipArchive>& handle);

  // The result of the latest call on any thread; meaningful to one thread only.
  // ZR_WRITE_FAILED says the archive file itself could not be written (no
  // room left, an I/O error), and LastWriteError then says why; other
  // failures leave LastWriteError clear.
  static int LastResult();
  static std::error_code LastWriteError();
};
