#include "platform/gdiplus/emf/MetafileHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/imaging/ImageCodec.h"

namespace Gdiplus {

namespace {

// Sizes of the fixed parts of the headers read here.
constexpr size_t EmfHeaderBytes = Emf::HeaderBaseSize;
constexpr size_t PlaceableHeaderBytes = 22;
constexpr size_t WmfHeaderBytes = 18;
// The first EMF+ record rides in a comment record right after the header.
constexpr uint32_t EmfPlusSignature = 0x2B464D45;  // "EMF+"
constexpr uint16_t EmfPlusHeaderRecord = 0x4001;

uint32_t ReadLe32(const BYTE* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t Le32s(const BYTE* p) { return static_cast<int32_t>(ReadLe32(p)); }
uint16_t Le16(const BYTE* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int16_t Le16s(const BYTE* p) { return static_cast<int16_t>(Le16(p)); }

// Sizes from corner fields; a reversed box has none.
INT Span(int64_t from, int64_t to) { return static_cast<INT>(std::clamp<int64_t>(to - from, 0, INT32_MAX)); }

// Damaged headers may scale coordinates out of range: they saturate.
INT ToInt(double value) { return static_cast<INT>(std::clamp<double>(std::round(value), INT32_MIN, INT32_MAX)); }

// Resolutions outside this range come from damaged headers.
bool IsPlausibleDpi(double dpi) { return dpi >= 1 && dpi <= 100000; }

// A dual or EMF+-only file carries an EMF+ header in a comment record
// right after the EMF header; its flags say whether GDI records follow.
MetafileType EmfKind(const BYTE* data, size_t size, size_t headerSize) {
  // Comment record: type, size, data size, then "EMF+" and the EMF+ header
  // record's type and flags.
  if (headerSize > size || size - headerSize < 20) return MetafileTypeEmf;
  const BYTE* record = data + headerSize;
  if (ReadLe32(record) != Emf::EMR_GDICOMMENT || ReadLe32(record + 12) != EmfPlusSignature) return MetafileTypeEmf;
  if (Le16(record + 16) != EmfPlusHeaderRecord) return MetafileTypeEmf;
  return (Le16(record + 18) & 1) ? MetafileTypeEmfPlusDual : MetafileTypeEmfPlusOnly;
}

MetafileHeader ReadEmf(const BYTE* data, size_t size) {
  MetafileHeader header;
  header.Size = static_cast<UINT>(std::min<size_t>(size, UINT32_MAX));
  header.Type = MetafileTypeEmf;
  if (size < EmfHeaderBytes) return header;
  header.Version = ReadLe32(data + 44);
  const size_t headerSize = ReadLe32(data + 4);
  header.Type = EmfKind(data, size, std::max(headerSize, EmfHeaderBytes));
  // The device's size in pixels and in millimetres give the resolution.
  const int32_t devicePixelsX = Le32s(data + 72), devicePixelsY = Le32s(data + 76);
  const int32_t deviceMmX = Le32s(data + 80), deviceMmY = Le32s(data + 84);
  if (deviceMmX > 0 && deviceMmY > 0) {
    const double dpiX = devicePixelsX * 25.4 / deviceMmX, dpiY = devicePixelsY * 25.4 / deviceMmY;
    if (IsPlausibleDpi(dpiX) && IsPlausibleDpi(dpiY)) {
      header.DpiX = static_cast<REAL>(dpiX);
      header.DpiY = static_cast<REAL>(dpiY);
    }
  }
  // The frame, in 1/100 millimetre with inclusive corners, in pixels.
  const double kx = header.DpiX / 2540.0, ky = header.DpiY / 2540.0;
  const int64_t left = Le32s(data + 24), top = Le32s(data + 28), right = Le32s(data + 32), bottom = Le32s(data + 36);
  header.X = ToInt(left * kx);
  header.Y = ToInt(top * ky);
  header.Width = ToInt(Span(left, right) * kx);
  header.Height = ToInt(Span(top, bottom) * ky);
  return header;
}

// A placeable header gives the picture's box in units of its own per-inch
// count; a plain header gives no size.
MetafileHeader ReadWmf(const BYTE* data, size_t size) {
  MetafileHeader header;
  header.Size = static_cast<UINT>(std::min<size_t>(size, UINT32_MAX));
  if (size >= 4 && ReadLe32(data) == Emf::PlaceableKey) {
    header.Type = MetafileTypeWmfPlaceable;
    if (size < PlaceableHeaderBytes) return header;
    const int16_t left = Le16s(data + 6), top = Le16s(data + 8), right = Le16s(data + 10), bottom = Le16s(data + 12);
    const uint16_t unitsPerInch = Le16(data + 14);
    if (unitsPerInch > 0) header.DpiX = header.DpiY = unitsPerInch;
    header.X = left;
    header.Y = top;
    header.Width = Span(left, right);
    header.Height = Span(top, bottom);
    if (size >= PlaceableHeaderBytes + WmfHeaderBytes) header.Version = Le16(data + PlaceableHeaderBytes + 4);
    return header;
  }
  header.Type = MetafileTypeWmf;
  if (size >= WmfHeaderBytes) header.Version = Le16(data + 4);
  return header;
}

}  // namespace

MetafileHeader ReadMetafileHeader(const BYTE* data, size_t size) {
  if (data == nullptr) return MetafileHeader();
  const GUID format = SniffImageFormat(data, size);
  if (format == ImageFormatEMF) return ReadEmf(data, size);
  if (format == ImageFormatWMF) return ReadWmf(data, size);
  return MetafileHeader();
}

}  // namespace Gdiplus
