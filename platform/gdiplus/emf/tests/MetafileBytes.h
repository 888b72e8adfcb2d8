#pragma once
// Metafile bytes the tests of several folders put together: an EMF of no
// drawing, and Windows metafiles record by record, plain or placeable.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/gdiplus/emf/EmfRecordWriter.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace MetafileBytes {

using Fields = Emf::EmfRecordWriter::Fields;
using Gdiplus::BYTE;

// An EMF of a header and the end record, recorded on a 960 by 480 pixel
// device of 254 by 127 mm (96 DPI), framed 1 by 0.5 inch at (0.1, 0.2)
// inch: 96 by 48 pixels.
inline std::vector<BYTE> EmptyEmf() {
  return Emf::EmfRecordWriter().Finish(Gdiplus::Rect(0, 0, 1, 1), Gdiplus::Rect(254, 508, 2541, 1271),
                                       Gdiplus::Size(960, 480), Gdiplus::Size(254, 127), 1);
}

// A Windows metafile put together record by record (parameter words).
class Wmf {
 public:
  void Record(uint16_t function, std::initializer_list<int32_t> words) {
    m_records.U32(static_cast<uint32_t>(3 + words.size())).U16(function);
    for (int32_t word : words) m_records.U16(static_cast<uint16_t>(word));
  }
  void Raw(uint16_t function, const std::vector<BYTE>& params) {
    m_records.U32(static_cast<uint32_t>(3 + (params.size() + 1) / 2)).U16(function).Bytes(params);
    if (params.size() % 2) m_records.U8(0);
  }
  // With a placeable header of the box (left, top, right, bottom) at the
  // units per inch, when given.
  std::vector<BYTE> Bytes(std::optional<std::array<int16_t, 5>> placeable) const {
    Fields f;
    if (placeable) {
      const auto& p = *placeable;
      f.U32(Emf::PlaceableKey).U16(0).I16(p[0]).I16(p[1]).I16(p[2]).I16(p[3]).U16(uint16_t(p[4])).U32(0).U16(0);
    }
    f.U16(1).U16(9).U16(0x300).U32(uint32_t(9 + m_records.Size() / 2 + 3)).U16(8).U32(64).U16(0);
    f.Bytes(m_records.Data()).U32(3).U16(0);
    return f.Data();
  }

 private:
  Fields m_records;
};

// A placeable Windows metafile of no drawing, 2 by 1 inch at 1440 units
// per inch.
inline std::vector<BYTE> EmptyPlaceableWmf() { return Wmf().Bytes(std::array<int16_t, 5>{0, 0, 2880, 1440, 1440}); }

// The records of a 1000 by 500 box whose left half is red.
inline Wmf RedLeftHalfWmf() {
  Wmf wmf;
  wmf.Record(Emf::META_SETWINDOWORG, {0, 0});
  wmf.Record(Emf::META_SETWINDOWEXT, {500, 1000});
  wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0x0000, 0});  // solid red
  wmf.Record(Emf::META_SELECTOBJECT, {0});
  wmf.Record(Emf::META_CREATEPENINDIRECT, {5, 0, 0, 0, 0});  // null pen
  wmf.Record(Emf::META_SELECTOBJECT, {1});
  wmf.Record(Emf::META_RECTANGLE, {500, 500, 0, 0});  // bottom, right, top, left
  return wmf;
}

}  // namespace MetafileBytes
