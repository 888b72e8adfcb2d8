#pragma once
// The byte layout both sides of the ZIP layer share: signatures, flags, the
// central directory record of one entry, little-endian fields and DOS times.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace ZipFormat {

inline constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
inline constexpr uint32_t kCentralHeaderSignature = 0x02014b50;
inline constexpr uint32_t kEndRecordSignature = 0x06054b50;
inline constexpr uint32_t kZip64EndRecordSignature = 0x06064b50;
inline constexpr uint32_t kZip64LocatorSignature = 0x07064b50;

inline constexpr size_t kLocalHeaderSize = 30;
inline constexpr size_t kCentralHeaderSize = 46;
inline constexpr size_t kEndRecordSize = 22;
inline constexpr size_t kZip64EndRecordSize = 56;
inline constexpr size_t kZip64LocatorSize = 20;

inline constexpr uint16_t kFlagEncrypted = 0x0001;
inline constexpr uint16_t kFlagMaximumCompression = 0x0002;
inline constexpr uint16_t kFlagDataDescriptor = 0x0008;
inline constexpr uint16_t kFlagUtf8Name = 0x0800;

inline constexpr uint16_t kMethodStored = 0;
inline constexpr uint16_t kMethodDeflated = 8;

inline constexpr uint16_t kExtraZip64 = 0x0001;
inline constexpr uint16_t kExtraTimestamp = 0x5455;  // "UT"

// A 32-bit size or offset field holding this value is continued in the ZIP64 extra field.
inline constexpr uint32_t kZip64Marker = 0xFFFFFFFF;

// The fields of a central directory record, sizes and offset already widened
// from the ZIP64 extra field where the record has one.
struct CentralRecord {
  uint16_t versionMadeBy = 0;
  uint16_t versionNeeded = 0;
  uint16_t flags = 0;
  uint16_t method = 0;
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  uint32_t crc = 0;
  uint64_t compressedSize = 0;
  uint64_t uncompressedSize = 0;
  uint16_t internalAttributes = 0;
  uint32_t externalAttributes = 0;
  uint64_t localHeaderOffset = 0;
  std::string name;   // the stored bytes
  std::string extra;  // the central extra field
};

// Reads little-endian fields from a byte range; reading past its end leaves
// the reader failed and yields zeros, so a caller checks once at the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

  uint16_t U16() { return static_cast<uint16_t>(Field(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Field(4)); }
  uint64_t U64() { return Field(8); }
  std::string_view Bytes(size_t count);
  void Skip(size_t count) { Bytes(count); }

  bool Failed() const { return m_failed; }
  size_t Position() const { return m_position; }
  size_t Remaining() const { return m_bytes.size() - m_position; }

 private:
  uint64_t Field(size_t width);

  std::string_view m_bytes;
  size_t m_position = 0;
  bool m_failed = false;
};

// Appends little-endian fields.
void PutU16(std::string& out, uint16_t value);
void PutU32(std::string& out, uint32_t value);
void PutU64(std::string& out, uint64_t value);

// Finds the data of the extra block with the given identifier; false when there is none.
bool FindExtraBlock(std::string_view extra, uint16_t id, std::string_view& data);

// DOS date and time of a moment in local time (years before 1980 become
// 1 January 1980, the earliest date DOS can hold) and back.
void ToDosDateTime(std::time_t moment, uint16_t& dosDate, uint16_t& dosTime);
std::time_t FromDosDateTime(uint16_t dosDate, uint16_t dosTime);

}  // namespace ZipFormat
