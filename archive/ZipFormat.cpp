/*
 * Reads and appends the little-endian fields of ZIP records and converts DOS times. Every read
 * ends in Bytes, which either advances the position or marks the reader failed for good.
 * FindExtraBlock walks its blocks with the same reader, and both time conversions work in local
 * time.
 */
#include "archive/ZipFormat.h"

#include "platform/core/LocalTime.h"

namespace ZipFormat {

std::string_view ByteReader::Bytes(size_t count) {
  if (m_failed || count > Remaining()) {
    m_failed = true;
    return {};
  }
  const std::string_view bytes = m_bytes.substr(m_position, count);
  m_position += count;
  return bytes;
}

uint64_t ByteReader::Field(size_t width) {
  const std::string_view bytes = Bytes(width);
  uint64_t value = 0;
  // Starts at the last byte, the highest: 50 4B gives 0x4B50. After a failed read the range is
  // empty and the value stays 0.
  for (size_t i = bytes.size(); i > 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i - 1]);
  return value;
}

namespace {

void PutLittleEndian(std::string& out, uint64_t value, size_t width) {
  char bytes[8];
  for (size_t i = 0; i < width; ++i, value >>= 8) bytes[i] = static_cast<char>(value & 0xFF);
  out.append(bytes, width);
}

}  // namespace

void PutU16(std::string& out, uint16_t value) { PutLittleEndian(out, value, 2); }
void PutU32(std::string& out, uint32_t value) { PutLittleEndian(out, value, 4); }
void PutU64(std::string& out, uint64_t value) { PutLittleEndian(out, value, 8); }

bool FindExtraBlock(std::string_view extra, uint16_t id, std::string_view& data) {
  ByteReader reader(extra);
  while (reader.Remaining() >= 4) {
    const uint16_t blockId = reader.U16();
    const std::string_view block = reader.Bytes(reader.U16());
    // A block claiming more data than is left ends the search, even if its id matches.
    if (reader.Failed()) return false;
    if (blockId == id) {
      data = block;
      return true;
    }
  }
  return false;
}

void ToDosDateTime(std::time_t moment, uint16_t& dosDate, uint16_t& dosTime) {
  std::tm fields{};
  if (!Platform::LocalTime(moment, fields) || fields.tm_year < 80) {
    dosDate = (1 << 5) | 1;  // 1 January 1980
    dosTime = 0;
    return;
  }
  if (fields.tm_year > 80 + 127) {  // past 2107 the seven year bits overflow
    dosDate = (127 << 9) | (12 << 5) | 31;
    dosTime = (23 << 11) | (59 << 5) | 29;
    return;
  }
  // 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 0x586F. Seconds are halved to fit five bits, so 59
  // comes back as 58.
  dosDate = static_cast<uint16_t>(((fields.tm_year - 80) << 9) | ((fields.tm_mon + 1) << 5) | fields.tm_mday);
  dosTime = static_cast<uint16_t>((fields.tm_hour << 11) | (fields.tm_min << 5) | (fields.tm_sec / 2));
}

std::time_t FromDosDateTime(uint16_t dosDate, uint16_t dosTime) {
  std::tm fields{};
  fields.tm_year = 80 + (dosDate >> 9);
  fields.tm_mon = ((dosDate >> 5) & 0x0F) - 1;
  fields.tm_mday = dosDate & 0x1F;
  fields.tm_hour = dosTime >> 11;
  fields.tm_min = (dosTime >> 5) & 0x3F;
  fields.tm_sec = (dosTime & 0x1F) * 2;
  // Lets mktime work out whether daylight saving applied on that date, which DOS fields don't
  // record.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

}  // namespace ZipFormat
