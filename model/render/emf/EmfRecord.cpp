/*
 * Decodes little-endian numbers, points, boxes and byte ranges from a view of the metafile, and
 * cuts the metafile into such views one record at a time. The multi-byte reads go through U16 and
 * U32, so the range checks there cover the signed, float and point forms too. Only point arrays
 * are copied out: a record stays usable only while the metafile's bytes live.
 */
#include "model/render/emf/EmfRecord.h"

#include <bit>
#include <cstring>

namespace Emf {

using Gdiplus::BYTE;
using Gdiplus::PointF;
using Gdiplus::REAL;

uint16_t EmfRecord::U16(size_t offset) const {
  if (!Has(offset, 2)) return 0;
  return static_cast<uint16_t>(m_bytes[offset] | m_bytes[offset + 1] << 8);
}

uint32_t EmfRecord::U32(size_t offset) const {
  if (!Has(offset, 4)) return 0;
  return uint32_t(m_bytes[offset]) | uint32_t(m_bytes[offset + 1]) << 8 | uint32_t(m_bytes[offset + 2]) << 16 |
         uint32_t(m_bytes[offset + 3]) << 24;
}

float EmfRecord::F32(size_t offset) const { return std::bit_cast<float>(U32(offset)); }

PointF EmfRecord::Point32(size_t offset) const {
  return PointF(static_cast<REAL>(I32(offset)), static_cast<REAL>(I32(offset + 4)));
}

PointF EmfRecord::Point16(size_t offset) const {
  return PointF(static_cast<REAL>(I16(offset)), static_cast<REAL>(I16(offset + 2)));
}

Gdiplus::RectF EmfRecord::Corners(size_t offset) const {
  const PointF topLeft = Point32(offset), bottomRight = Point32(offset + 8);
  return Gdiplus::RectF(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y);
}

// Corners may give negative sizes: left 10 and right 4 make X 10, Width -6, turned here into X 4,
// Width 6.
Gdiplus::RectF EmfRecord::Box(size_t offset) const {
  Gdiplus::RectF box = Corners(offset);
  if (box.Width < 0) {
    box.X += box.Width;
    box.Width = -box.Width;
  }
  if (box.Height < 0) {
    box.Y += box.Height;
    box.Height = -box.Height;
  }
  return box;
}

std::span<const BYTE> EmfRecord::Bytes(size_t offset, size_t count) const {
  if (!Has(offset, count)) return {};
  return m_bytes.subspan(offset, count);
}

bool EmfRecord::Points(size_t offset, size_t count, bool small, std::vector<PointF>* points) const {
  const size_t each = small ? 4 : 8;
  // Dividing the room, rather than multiplying the count, keeps a huge count from overflowing past
  // the check.
  if (count > Room(offset, each)) return false;
  points->clear();
  points->reserve(count);
  for (size_t i = 0; i < count; ++i) points->push_back(small ? Point16(offset + i * each) : Point32(offset + i * each));
  return true;
}

bool EmfRecordWalk::Next(EmfRecord* record) {
  // m_offset never exceeds m_size, so the subtraction cannot wrap.
  if (m_size - m_offset < 8) return false;
  const EmfRecord head(std::span<const BYTE>(m_data + m_offset, 8));
  const size_t size = head.U32(4);
  if (size < 8 || size % 4 != 0 || size > m_size - m_offset) {
    // Jumping to the end makes later calls return false too.
    m_offset = m_size;
    return false;
  }
  *record = EmfRecord(std::span<const BYTE>(m_data + m_offset, size));
  m_offset += size;
  return true;
}

Gdiplus::Color ColorFromRef(uint32_t colorRef) {
  return Gdiplus::Color(255, static_cast<BYTE>(colorRef), static_cast<BYTE>(colorRef >> 8),
                        static_cast<BYTE>(colorRef >> 16));
}

}  // namespace Emf
