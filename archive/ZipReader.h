#pragma once
// Reads ZIP archives: single-disk archives with stored or deflated entries,
// ZIP64 sizes and offsets, comments, data descriptors and bytes in front of
// the archive. Callers open an archive, ask for entries by index from 0
// upwards until a call fails past the last one, extract them, and close it.
//
// Extraction is guarded, since archives come from anywhere: a name that could
// lead outside the destination folder, an encrypted entry, an entry larger
// than the limits of ZipLimits.h, a CRC-32 mismatch and truncated data are
// all refused with their own result, and a failed extraction leaves no
// partial file behind.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "archive/ZipArchive.h"
#include "archive/ZipResult.h"

// The Windows attribute bits an entry record reports.
enum ZipFileAttribute : uint32_t {
  ZA_READONLY = 0x01,
  ZA_HIDDEN = 0x02,
  ZA_SYSTEM = 0x04,
  ZA_DIRECTORY = 0x10,
  ZA_ARCHIVE = 0x20,
  ZA_NORMAL = 0x80,
};

struct ZipEntry {
  int index = 0;
  std::wstring name;  // with slashes as separators
  uint32_t attributes = 0;
  std::time_t time = 0;  // the stored DOS date and time; it stands for creation, access and change alike
  uint64_t compressedSize = 0;
  uint64_t uncompressedSize = 0;
};

// An entry's content with a zero byte after it, for parsers that read text
// in place.
struct ZipText {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;  // of the content, without the zero byte
};

class ZipReader {
 public:
  // Null when the archive cannot be opened; LastResult() says why.
  static std::unique_ptr<ZipArchive> Open(const std::wstring& fileName);
  // Index -1 fills only the index, with the number of entries.
  static int GetItem(int index, ZipEntry& entry, ZipArchive* handle);
  // The first entry named exactly name; ZR_BAD_ARGUMENT when there is none.
  static int FindItem(ZipArchive* handle, const std::wstring& name, ZipEntry& entry);
  // Writes the entry to destination, an absolute path; a directory entry
  // creates that folder. Missing parent folders of a file are created.
  static int ExtractItem(ZipArchive* handle, int index, const std::wstring& destination);
  // The entry's content in memory, under the same checks as ExtractItem.
  static int ExtractItemToMemory(ZipArchive* handle, int index, std::string& content);
  // The entry's content and a zero byte after it, under the same checks, in
  // a buffer that is not cleared before the content is inflated into it:
  // every open of a package inflates all its parts, to be parsed in place.
  static int ExtractItemToText(ZipArchive* handle, int index, ZipText& text);
  // Hands the entry's content to take piece by piece as it is inflated,
  // under the same checks, until take answers false: it has what it wants,
  // and the rest is neither inflated nor checked. ZR_OK then, or when the
  // whole content was taken.
  static int ReadItemStart(ZipArchive* handle, int index, const std::function<bool(const char*, size_t)>& take);
  // Frees the handle unless it is not a reading handle.
  static int Close(std::unique_ptr<ZipArchive>& handle);

  // The result of the latest call on any thread; meaningful to one thread only.
  static int LastResult();
};
