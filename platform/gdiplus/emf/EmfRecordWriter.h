#pragma once
// Enhanced-metafile bytes put together record by record: the header, the
// records as their fields are appended, and the closing record. Used where
// records are made from other records (Windows metafiles) and by tests;
// its fields are also the byte buffer of the metafile writer.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Emf {

class EmfRecordWriter {
 public:
  // The fields of one record, appended in order.
  class Fields {
   public:
    Fields& U32(uint32_t value);
    Fields& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    Fields& U16(uint16_t value);
    Fields& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
    Fields& U8(uint8_t value);
    Fields& F32(float value);
    Fields& Bytes(std::span<const Gdiplus::BYTE> bytes);
    // Zero bytes up to a multiple of four.
    Fields& Align4();
    // Overwrites four bytes already appended (a size known only later).
    void Patch32(size_t at, uint32_t value);
    size_t Size() const { return m_bytes.size(); }
    const std::vector<Gdiplus::BYTE>& Data() const { return m_bytes; }
    std::vector<Gdiplus::BYTE> Take() { return std::move(m_bytes); }

   private:
    std::vector<Gdiplus::BYTE> m_bytes;
  };

  // The fields are padded to a multiple of four bytes.
  void Record(uint32_t type, const Fields& fields);
  void Record(uint32_t type, std::initializer_list<int32_t> values);
  // The whole metafile: the header with the frame (1/100 mm, inclusive
  // corners), the bounds in device pixels, the reference device in
  // pixels and millimetres and the handle count, the records, the end.
  std::vector<Gdiplus::BYTE> Finish(const Gdiplus::Rect& bounds, const Gdiplus::Rect& frame,
                                    const Gdiplus::Size& devicePixels, const Gdiplus::Size& deviceMm,
                                    uint16_t handles) const;

 private:
  std::vector<Gdiplus::BYTE> m_records;
  uint32_t m_count = 0;
};

}  // namespace Emf
