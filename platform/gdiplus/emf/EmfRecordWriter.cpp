/*
 * Builds an enhanced metafile in memory from little-endian fields. Record frames a field list with
 * its type and size and appends it to a shared buffer while counting it; Finish then wraps that
 * buffer in a header and a closing record. The header comes last because it needs the total size
 * and count.
 */
#include "platform/gdiplus/emf/EmfRecordWriter.h"

#include <bit>

#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using Gdiplus::BYTE;

EmfRecordWriter::Fields& EmfRecordWriter::Fields::U32(uint32_t value) {
  for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
  return *this;
}

EmfRecordWriter::Fields& EmfRecordWriter::Fields::U16(uint16_t value) {
  m_bytes.push_back(static_cast<BYTE>(value));
  m_bytes.push_back(static_cast<BYTE>(value >> 8));
  return *this;
}

EmfRecordWriter::Fields& EmfRecordWriter::Fields::U8(uint8_t value) {
  m_bytes.push_back(value);
  return *this;
}

// Stores the float's bit pattern, not a converted integer.
EmfRecordWriter::Fields& EmfRecordWriter::Fields::F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }

EmfRecordWriter::Fields& EmfRecordWriter::Fields::Bytes(std::span<const BYTE> bytes) {
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  return *this;
}

// Counts from the start of this buffer, not from a field.
EmfRecordWriter::Fields& EmfRecordWriter::Fields::Align4() {
  while (m_bytes.size() % 4 != 0) m_bytes.push_back(0);
  return *this;
}

void EmfRecordWriter::Fields::Patch32(size_t at, uint32_t value) {
  // Uses at(), so a position past the end throws instead of growing the buffer.
  for (size_t i = 0; i < 4; ++i) m_bytes.at(at + i) = static_cast<BYTE>(value >> (8 * i));
}

void EmfRecordWriter::Record(uint32_t type, const Fields& fields) {
  Fields record;
  // The size covers the 8 bytes of type and size plus the padded fields: 5 bytes of fields give 8
  // + 8 = 16.
  record.U32(type).U32(static_cast<uint32_t>(8 + ((fields.Size() + 3) & ~size_t(3)))).Bytes(fields.Data()).Align4();
  m_records.insert(m_records.end(), record.Data().begin(), record.Data().end());
  ++m_count;
}

void EmfRecordWriter::Record(uint32_t type, std::initializer_list<int32_t> values) {
  Fields fields;
  for (int32_t value : values) fields.I32(value);
  Record(type, fields);
}

std::vector<BYTE> EmfRecordWriter::Finish(const Gdiplus::Rect& bounds, const Gdiplus::Rect& frame,
                                          const Gdiplus::Size& devicePixels, const Gdiplus::Size& deviceMm,
                                          uint16_t handles) const {
  const uint32_t total = HeaderBaseSize + static_cast<uint32_t>(m_records.size()) + EofSize;
  Fields header;
  header.U32(EMR_HEADER).U32(HeaderBaseSize);
  // Corners are inclusive: X 0 with width 100 ends at 99.
  header.I32(bounds.X).I32(bounds.Y).I32(bounds.X + bounds.Width - 1).I32(bounds.Y + bounds.Height - 1);
  header.I32(frame.X).I32(frame.Y).I32(frame.X + frame.Width - 1).I32(frame.Y + frame.Height - 1);
  // The extra 2 are the header and the closing record, which m_count leaves out.
  header.U32(Signature).U32(Version).U32(total).U32(m_count + 2).U16(handles).U16(0);
  header.U32(0).U32(0).U32(0);  // no description, no palette
  header.I32(devicePixels.Width).I32(devicePixels.Height).I32(deviceMm.Width).I32(deviceMm.Height);
  std::vector<BYTE> bytes = header.Data();
  bytes.insert(bytes.end(), m_records.begin(), m_records.end());
  Fields eof;
  // The closing record repeats its size as its last field.
  eof.U32(EMR_EOF).U32(EofSize).U32(0).U32(16).U32(EofSize);
  bytes.insert(bytes.end(), eof.Data().begin(), eof.Data().end());
  return bytes;
}

}  // namespace Emf
