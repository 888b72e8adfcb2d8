#include <cstring>

#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/imaging/ImageCodec.h"

namespace Gdiplus {

namespace {

bool StartsWith(const BYTE* data, size_t size, const char* magic, size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

uint32_t LittleEndian32(const BYTE* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// An enhanced metafile starts with its header record (type 1) whose
// signature " EMF" sits 40 bytes in.
bool IsEmf(const BYTE* data, size_t size) {
  return size >= 44 && LittleEndian32(data) == 1 && StartsWith(data + 40, size - 40, " EMF", 4);
}

// A Windows metafile starts with a placeable header's key or a plain
// header (type 1 or 2, header size 9 words).
bool IsWmf(const BYTE* data, size_t size) {
  if (size >= 4 && LittleEndian32(data) == Emf::PlaceableKey) return true;
  return size >= 6 && (data[0] == 1 || data[0] == 2) && data[1] == 0 && data[2] == 9 && data[3] == 0;
}

}  // namespace

GUID SniffImageFormat(const BYTE* data, size_t size) {
  if (!data) return ImageFormatUndefined;
  if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return ImageFormatPNG;
  if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) return ImageFormatJPEG;
  if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6)) return ImageFormatGIF;
  if (StartsWith(data, size, "BM", 2) && size >= 26) return ImageFormatBMP;
  if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4)) return ImageFormatTIFF;
  if (StartsWith(data, size, "\0\0\1\0", 4) && size >= 6) return ImageFormatIcon;
  if (IsEmf(data, size)) return ImageFormatEMF;
  if (IsWmf(data, size)) return ImageFormatWMF;
  return ImageFormatUndefined;
}

}  // namespace Gdiplus
