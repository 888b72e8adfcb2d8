#pragma once
// Builds ZIP archives byte by byte, so tests can make the archives other
// writers make, and damaged ones, without a fixture file per case.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "archive/ZipFormat.h"
#include "archive/ZipReader.h"

struct RawEntry {
  std::string name;
  std::string content;
  uint16_t method = ZipFormat::kMethodDeflated;
  uint16_t flags = 0;
  uint32_t externalAttributes = 0x81A40000;  // a Unix file, rw-r--r--
  bool zip64 = false;                        // sizes and offset continued in a ZIP64 block
  bool dataDescriptor = false;               // zero sizes in the local header, a descriptor after the data
  // Overrides of what the headers state; -1 keeps the true value.
  int64_t statedSize = -1;
  int64_t statedCrc = -1;
};

struct RawArchive {
  std::vector<RawEntry> entries;
  std::string prefix;     // bytes in front of the archive
  std::string comment;    // the archive comment
  uint16_t disk = 0;      // the end record's disk numbers
  bool zip64End = false;  // ZIP64 end record and locator, with the classic fields marked as continued
};

inline std::string RawDeflate(const std::string& content) {
  std::string out(compressBound(static_cast<uLong>(content.size())) + 64, '\0');
  z_stream stream{};
  deflateInit2(&stream, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

inline uint32_t Crc(const std::string& content) {
  return static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
}

inline std::string BuildZip(const RawArchive& archive) {
  using namespace ZipFormat;
  std::string body, directory;
  for (const RawEntry& entry : archive.entries) {
    const std::string data = entry.method == kMethodDeflated ? RawDeflate(entry.content) : entry.content;
    const uint64_t size = entry.statedSize >= 0 ? static_cast<uint64_t>(entry.statedSize) : entry.content.size();
    const uint32_t crc = entry.statedCrc >= 0 ? static_cast<uint32_t>(entry.statedCrc) : Crc(entry.content);
    const uint16_t flags = entry.flags | (entry.dataDescriptor ? kFlagDataDescriptor : 0);
    const uint64_t offset = body.size();
    std::string zip64;
    if (entry.zip64) {
      PutU16(zip64, kExtraZip64);
      PutU16(zip64, 24);
      PutU64(zip64, size);
      PutU64(zip64, data.size());
      PutU64(zip64, offset);
    }
    const auto field = [&](uint64_t value) { return entry.zip64 ? kZip64Marker : static_cast<uint32_t>(value); };
    PutU32(body, kLocalHeaderSignature);
    PutU16(body, 20);
    PutU16(body, flags);
    PutU16(body, entry.method);
    PutU32(body, 0x21000000);  // 1 August 1996, midnight
    PutU32(body, entry.dataDescriptor ? 0 : crc);
    PutU32(body, entry.dataDescriptor ? 0 : field(data.size()));
    PutU32(body, entry.dataDescriptor ? 0 : field(size));
    PutU16(body, static_cast<uint16_t>(entry.name.size()));
    PutU16(body, 0);
    body += entry.name + data;
    if (entry.dataDescriptor) {
      PutU32(body, 0x08074b50);
      PutU32(body, crc);
      PutU32(body, static_cast<uint32_t>(data.size()));
      PutU32(body, static_cast<uint32_t>(size));
    }
    PutU32(directory, kCentralHeaderSignature);
    PutU16(directory, 0x0314);
    PutU16(directory, 20);
    PutU16(directory, flags);
    PutU16(directory, entry.method);
    PutU32(directory, 0x21000000);
    PutU32(directory, crc);
    PutU32(directory, field(data.size()));
    PutU32(directory, field(size));
    PutU16(directory, static_cast<uint16_t>(entry.name.size()));
    PutU16(directory, static_cast<uint16_t>(zip64.size()));
    PutU16(directory, 0);
    PutU16(directory, 0);
    PutU16(directory, 0);
    PutU32(directory, entry.externalAttributes);
    PutU32(directory, field(offset));
    directory += entry.name + zip64;
  }
  std::string zip = archive.prefix + body + directory;
  const uint16_t count = archive.zip64End ? 0xFFFF : static_cast<uint16_t>(archive.entries.size());
  if (archive.zip64End) {
    const uint64_t recordOffset = body.size() + directory.size();  // from the archive's start, as stored
    PutU32(zip, kZip64EndRecordSignature);
    PutU64(zip, kZip64EndRecordSize - 12);
    PutU16(zip, 45);
    PutU16(zip, 45);
    PutU32(zip, 0);
    PutU32(zip, 0);
    PutU64(zip, archive.entries.size());
    PutU64(zip, archive.entries.size());
    PutU64(zip, directory.size());
    PutU64(zip, body.size());
    PutU32(zip, kZip64LocatorSignature);
    PutU32(zip, 0);
    PutU64(zip, recordOffset);
    PutU32(zip, 1);
  }
  PutU32(zip, kEndRecordSignature);
  PutU16(zip, archive.disk);
  PutU16(zip, archive.disk);
  PutU16(zip, count);
  PutU16(zip, count);
  PutU32(zip, archive.zip64End ? kZip64Marker : static_cast<uint32_t>(directory.size()));
  PutU32(zip, archive.zip64End ? kZip64Marker : static_cast<uint32_t>(body.size()));
  PutU16(zip, static_cast<uint16_t>(archive.comment.size()));
  return zip + archive.comment;
}

// Every entry's name and content, as our reader gives them; a failure to
// open or extract fails the calling test.
inline std::vector<std::pair<std::wstring, std::string>> ReadZipEntries(const std::wstring& path) {
  std::vector<std::pair<std::wstring, std::string>> entries;
  auto handle = ZipReader::Open(path);
  EXPECT_TRUE(handle) << ZipReader::LastResult();
  if (!handle) return entries;
  ZipEntry entry;
  for (int i = 0; ZipReader::GetItem(i, entry, handle.get()) == ZR_OK; ++i) {
    std::string content;
    EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(handle.get(), i, content));
    entries.emplace_back(entry.name, content);
  }
  return entries;
}
