// The reader's walk over the central directory and the entry records it
// hands out.
#include "archive/ZipEntryName.h"
#include "archive/ZipReadState.h"
#include "archive/ZipReader.h"

using ZipFormat::ByteReader;
using ZipFormat::CentralRecord;

namespace {

// Sizes and offset that the record marks as continued get their 64-bit
// values, in the order the ZIP64 block keeps them.
bool WidenFromZip64(CentralRecord& record) {
  std::string_view block;
  if (!ZipFormat::FindExtraBlock(record.extra, ZipFormat::kExtraZip64, block)) return true;
  ByteReader reader(block);
  for (uint64_t* field : {&record.uncompressedSize, &record.compressedSize, &record.localHeaderOffset})
    if (*field == ZipFormat::kZip64Marker) *field = reader.U64();
  return !reader.Failed();
}

// Reads the record at position of the central directory; next is where the
// following one starts.
bool ParseCentralRecord(std::string_view directory, size_t position, CentralRecord& record, size_t& next) {
  ByteReader reader(directory.substr(std::min(position, directory.size())));
  if (reader.U32() != ZipFormat::kCentralHeaderSignature) return false;
  record.versionMadeBy = reader.U16();
  record.versionNeeded = reader.U16();
  record.flags = reader.U16();
  record.method = reader.U16();
  record.dosTime = reader.U16();
  record.dosDate = reader.U16();
  record.crc = reader.U32();
  record.compressedSize = reader.U32();
  record.uncompressedSize = reader.U32();
  const uint16_t nameLength = reader.U16();
  const uint16_t extraLength = reader.U16();
  const uint16_t commentLength = reader.U16();
  const uint16_t disk = reader.U16();
  record.internalAttributes = reader.U16();
  record.externalAttributes = reader.U32();
  record.localHeaderOffset = reader.U32();
  record.name = reader.Bytes(nameLength);
  record.extra = reader.Bytes(extraLength);
  reader.Skip(commentLength);
  if (reader.Failed() || (disk != 0 && disk != 0xFFFF)) return false;
  next = position + reader.Position();
  return WidenFromZip64(record);
}

// Windows attributes from the external attributes: the DOS bits in the low
// byte and, when the writer filled them, the Unix mode in the upper half.
uint32_t AttributesOf(uint32_t external) {
  const bool hasUnixMode = (external >> 16) != 0;
  uint32_t attributes = ZA_NORMAL;
  if ((external & 0x40000000) || (external & 0x10)) attributes |= ZA_DIRECTORY;
  if (external & 0x20) attributes |= ZA_ARCHIVE;
  if (external & 0x02) attributes |= ZA_HIDDEN;
  if (external & 0x04) attributes |= ZA_SYSTEM;
  // An archive that leaves the mode empty says nothing about write permission.
  if ((external & 0x01) || (hasUnixMode && !(external & 0x00800000))) attributes |= ZA_READONLY;
  return attributes;
}

// Checks the entry's local header against its central record and finds
// where its data starts.
int CheckLocalHeader(ZipReadState& state, const CentralRecord& record, uint64_t& dataOffset) {
  std::string bytes;
  const uint64_t headerOffset = state.archiveStart + record.localHeaderOffset;
  if (!state.ReadAt(headerOffset, ZipFormat::kLocalHeaderSize, bytes)) return ZR_HEADER_MISMATCH;
  ByteReader header(bytes);
  const uint32_t signature = header.U32();
  header.Skip(2);  // version needed
  header.Skip(2);  // flags: the central record's count
  const uint16_t method = header.U16();
  header.Skip(4);  // DOS time and date
  const uint32_t crc = header.U32();
  const uint32_t compressedSize = header.U32();
  const uint32_t uncompressedSize = header.U32();
  const uint16_t nameLength = header.U16();
  const uint16_t extraLength = header.U16();
  // A size continued in a ZIP64 block, like all three fields under a data
  // descriptor, is taken from the central record.
  const auto sameSize = [](uint32_t local, uint64_t central) {
    return local == ZipFormat::kZip64Marker || local == central;
  };
  const bool sizesLater = (record.flags & ZipFormat::kFlagDataDescriptor) != 0;
  if (signature != ZipFormat::kLocalHeaderSignature || method != record.method ||
      (method != ZipFormat::kMethodStored && method != ZipFormat::kMethodDeflated) ||
      (!sizesLater && (crc != record.crc || !sameSize(compressedSize, record.compressedSize) ||
                       !sameSize(uncompressedSize, record.uncompressedSize))) ||
      nameLength != record.name.size())
    return ZR_HEADER_MISMATCH;
  const uint64_t extraOffset = headerOffset + ZipFormat::kLocalHeaderSize + nameLength;
  if (!state.ReadAt(extraOffset, extraLength, bytes)) return ZR_LOCAL_UNREADABLE;
  dataOffset = extraOffset + extraLength;
  return ZR_OK;
}

}  // namespace

bool ZipReadState::RecordAt(int index, CentralRecord& record) {
  if (recordStarts.empty()) recordStarts.push_back(0);
  for (size_t next = 0; recordStarts.size() <= static_cast<size_t>(index);) {
    if (!ParseCentralRecord(centralDirectory, recordStarts.back(), record, next)) return false;
    recordStarts.push_back(next);
  }
  size_t ignored = 0;
  return ParseCentralRecord(centralDirectory, recordStarts[static_cast<size_t>(index)], record, ignored);
}

int ZipReader::GetItem(int index, ZipEntry& entry, ZipArchive* handle) {
  if (!handle) return SetReaderResult(ZR_BAD_ARGUMENT);
  if (handle->kind != ZipArchive::reading) return SetReaderResult(ZR_WRONG_KIND);
  auto& state = static_cast<ZipReadState&>(*handle->state);
  if (index < -1 || index >= state.entryCount) return SetReaderResult(ZR_BAD_ARGUMENT);
  if (index == -1) {
    entry = ZipEntry{};
    entry.index = state.entryCount;
    return SetReaderResult(ZR_OK);
  }
  if (index == state.lastIndex) {
    entry = state.lastEntry;
    return SetReaderResult(ZR_OK);
  }
  CentralRecord record;
  if (!state.RecordAt(index, record)) return SetReaderResult(ZR_NOT_SINGLE_DISK);
  uint64_t dataOffset = 0;
  if (const int result = CheckLocalHeader(state, record, dataOffset); result != ZR_OK) return SetReaderResult(result);

  entry.index = index;
  entry.name = ZipEntryName::Decode(record.name, record.flags);
  entry.attributes = AttributesOf(record.externalAttributes);
  entry.time = ZipFormat::FromDosDateTime(record.dosDate, record.dosTime);
  entry.compressedSize = record.compressedSize;
  entry.uncompressedSize = record.uncompressedSize;
  state.lastIndex = index;
  state.lastEntry = entry;
  state.lastRecord = std::move(record);
  state.lastDataOffset = dataOffset;
  return SetReaderResult(ZR_OK);
}

int ZipReader::FindItem(ZipArchive* handle, const std::wstring& name, ZipEntry& entry) {
  for (int index = 0; GetItem(index, entry, handle) == ZR_OK; ++index)
    if (entry.name == name) return ZR_OK;
  return SetReaderResult(LastResult() == ZR_OK ? ZR_BAD_ARGUMENT : LastResult());
}
