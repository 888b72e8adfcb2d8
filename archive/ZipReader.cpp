#include "archive/ZipReader.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "archive/ZipReadState.h"
#include "platform/core/Paths.h"

using ZipFormat::ByteReader;

namespace {

int s_lastResult = ZR_OK;

// An end record may be followed by a comment of up to 65535 bytes.
constexpr uint64_t kEndRecordSearchSpan = 65535 + ZipFormat::kEndRecordSize;

// Where the central directory is, as the end records state it.
struct Directory {
  uint64_t recordPosition = 0;  // of the end record that counts (the ZIP64 one when present)
  uint64_t entries = 0;
  uint64_t offset = 0;
  uint64_t size = 0;
};

// The end record nearest to the end of the file whose comment fits in it;
// false when there is none in the span an end record can lie in.
bool FindEndRecord(ZipReadState& state, uint64_t& position) {
  const uint64_t span = std::min(state.fileSize, kEndRecordSearchSpan);
  std::string tail;
  if (!state.ReadAt(state.fileSize - span, span, tail)) return false;
  for (size_t at = tail.size() >= ZipFormat::kEndRecordSize ? tail.size() - ZipFormat::kEndRecordSize + 1 : 0;
       at-- > 0;) {
    ByteReader record(std::string_view(tail).substr(at));
    if (record.U32() != ZipFormat::kEndRecordSignature) continue;
    record.Skip(16);
    if (record.U16() <= record.Remaining()) {
      position = state.fileSize - span + at;
      return true;
    }
  }
  return false;
}

// Replaces the directory's fields with those of the ZIP64 end record when a
// locator in front of the end record points to one.
int ReadZip64EndRecord(ZipReadState& state, Directory& directory) {
  std::string bytes;
  if (directory.recordPosition < ZipFormat::kZip64LocatorSize) return ZR_OK;
  if (!state.ReadAt(directory.recordPosition - ZipFormat::kZip64LocatorSize, ZipFormat::kZip64LocatorSize, bytes))
    return ZR_READ_FAILED;
  ByteReader locator(bytes);
  if (locator.U32() != ZipFormat::kZip64LocatorSignature) return ZR_OK;
  const uint32_t disk = locator.U32();
  uint64_t position = locator.U64();
  const uint32_t diskCount = locator.U32();
  if (disk != 0 || diskCount > 1) return ZR_NOT_SINGLE_DISK;
  const auto isRecordAt = [&](uint64_t at) {
    return state.ReadAt(at, ZipFormat::kZip64EndRecordSize, bytes) &&
           ByteReader(bytes).U32() == ZipFormat::kZip64EndRecordSignature;
  };
  if (!isRecordAt(position)) {
    // The stored position counts from the archive's start, so bytes in front
    // of the archive move the record; it usually lies just before the locator.
    const uint64_t span = ZipFormat::kZip64LocatorSize + ZipFormat::kZip64EndRecordSize;
    if (directory.recordPosition < span || !isRecordAt(position = directory.recordPosition - span))
      return ZR_NOT_SINGLE_DISK;
  }
  ByteReader record(bytes);
  record.Skip(16);  // signature, record size, versions
  const uint32_t thisDisk = record.U32();
  const uint32_t directoryDisk = record.U32();
  const uint64_t entriesOnDisk = record.U64();
  directory.entries = record.U64();
  directory.size = record.U64();
  directory.offset = record.U64();
  if (thisDisk != 0 || directoryDisk != 0 || entriesOnDisk != directory.entries) return ZR_NOT_SINGLE_DISK;
  directory.recordPosition = position;
  return ZR_OK;
}

int ReadDirectory(ZipReadState& state, Directory& directory) {
  uint64_t position = 0;
  if (!FindEndRecord(state, position)) return ZR_READ_FAILED;
  std::string bytes;
  if (!state.ReadAt(position, ZipFormat::kEndRecordSize, bytes)) return ZR_READ_FAILED;
  ByteReader record(bytes);
  record.Skip(4);
  const uint16_t thisDisk = record.U16();
  const uint16_t directoryDisk = record.U16();
  const uint16_t entriesOnDisk = record.U16();
  directory = {position, record.U16(), 0, 0};
  directory.size = record.U32();
  directory.offset = record.U32();
  if (thisDisk != 0 || directoryDisk != 0 || entriesOnDisk != directory.entries) return ZR_NOT_SINGLE_DISK;
  return ReadZip64EndRecord(state, directory);
}

int OpenState(ZipReadState& state, const std::wstring& fileName) {
  const std::filesystem::path path = Platform::PathFromWide(fileName);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return ZR_OPEN_FAILED;
  state.file.open(path, std::ios::binary);
  state.fileSize = std::filesystem::file_size(path, error);
  if (!state.file || error) return ZR_OPEN_FAILED;

  Directory directory;
  if (const int result = ReadDirectory(state, directory); result != ZR_OK) return result;
  // Bytes put in front of the archive shift every offset it states.
  if (directory.offset > directory.recordPosition || directory.size > directory.recordPosition - directory.offset)
    return ZR_NOT_SINGLE_DISK;
  // Every record takes at least its fixed part, so a larger count is damage.
  if (directory.entries > directory.size / ZipFormat::kCentralHeaderSize || directory.entries > INT_MAX)
    return ZR_NOT_SINGLE_DISK;
  state.archiveStart = directory.recordPosition - directory.offset - directory.size;
  state.entryCount = static_cast<int>(directory.entries);
  if (!state.ReadAt(directory.recordPosition - directory.size, directory.size, state.centralDirectory))
    return ZR_READ_FAILED;
  ZipFormat::CentralRecord first;
  if (state.entryCount > 0 && !state.RecordAt(0, first)) return ZR_NOT_SINGLE_DISK;
  return ZR_OK;
}

}  // namespace

bool ZipReadState::ReadAt(uint64_t offset, size_t count, std::string& bytes) {
  if (offset > fileSize || count > fileSize - offset) return false;
  bytes.resize(count);
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  return file.gcount() == static_cast<std::streamsize>(count);
}

int SetReaderResult(int result) { return s_lastResult = result; }

std::unique_ptr<ZipArchive> ZipReader::Open(const std::wstring& fileName) {
  auto state = std::make_unique<ZipReadState>();
  if (const int result = OpenState(*state, fileName); result != ZR_OK) {
    SetReaderResult(result);
    return nullptr;
  }
  SetReaderResult(ZR_OK);
  return std::make_unique<ZipArchive>(ZipArchive{ZipArchive::reading, std::move(state)});
}

int ZipReader::Close(std::unique_ptr<ZipArchive>& handle) {
  if (!handle) return SetReaderResult(ZR_BAD_ARGUMENT);
  if (handle->kind != ZipArchive::reading) return SetReaderResult(ZR_WRONG_KIND);
  handle.reset();
  return SetReaderResult(ZR_OK);
}

int ZipReader::LastResult() { return s_lastResult; }
