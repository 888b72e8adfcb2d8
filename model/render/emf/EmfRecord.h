#pragma once
// One record of a metafile as a bounded view of its bytes: every read
// checks that its bytes lie inside the record, and a read outside gives
// zero, so a record that is shorter than its type needs cannot make the
// player read past it. Handlers check `Has` for the fields they need and
// skip the record when they are missing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Emf {

class EmfRecord {
 public:
  EmfRecord() = default;
  // `bytes` is the whole record, its type and size words included.
  explicit EmfRecord(std::span<const Gdiplus::BYTE> bytes) : m_bytes(bytes) {}

  uint32_t Type() const { return U32(0); }
  size_t Size() const { return m_bytes.size(); }
  bool Has(size_t offset, size_t count) const { return offset <= m_bytes.size() && count <= m_bytes.size() - offset; }

  uint8_t U8(size_t offset) const { return Has(offset, 1) ? m_bytes[offset] : 0; }
  uint16_t U16(size_t offset) const;
  int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
  uint32_t U32(size_t offset) const;
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
  float F32(size_t offset) const;
  Gdiplus::PointF Point32(size_t offset) const;
  Gdiplus::PointF Point16(size_t offset) const;
  // A rectangle given by its corners (left, top, right, bottom).
  Gdiplus::RectF Corners(size_t offset) const;
  // The same with its corners put in order: width and height positive.
  Gdiplus::RectF Box(size_t offset) const;
  // `count` bytes at `offset`; empty when they do not all lie inside.
  std::span<const Gdiplus::BYTE> Bytes(size_t offset, size_t count) const;
  // Bytes named by an offset field and a size field of the record.
  std::span<const Gdiplus::BYTE> BytesAt(size_t offsetField, size_t sizeField) const {
    return Bytes(U32(offsetField), U32(sizeField));
  }
  // `count` points of 32 or 16 bits each; false (and nothing read) when
  // they do not all lie inside.
  bool Points(size_t offset, size_t count, bool small, std::vector<Gdiplus::PointF>* points) const;
  // How many items of `itemBytes` fit from `offset` to the record's end.
  size_t Room(size_t offset, size_t itemBytes) const {
    return offset <= m_bytes.size() ? (m_bytes.size() - offset) / itemBytes : 0;
  }

 private:
  std::span<const Gdiplus::BYTE> m_bytes;
};

// The records of a metafile one by one. A record whose size is below the
// two header words, is not a multiple of four or runs past the end stops
// the walk: nothing after it can be found.
class EmfRecordWalk {
 public:
  EmfRecordWalk(const Gdiplus::BYTE* data, size_t size) : m_data(data), m_size(data ? size : 0) {}
  bool Next(EmfRecord* record);

 private:
  const Gdiplus::BYTE* m_data;
  size_t m_size;
  size_t m_offset = 0;
};

// The COLORREF of a record (0x00BBGGRR) as an opaque colour.
Gdiplus::Color ColorFromRef(uint32_t colorRef);

}  // namespace Emf
