/*
 * Builds complete BMP files in memory and reads the headers of existing ones. WriteBmp lays out
 * headers, colour table and rows, asking a callback for the pixel bytes. ReadBmpHeader checks a
 * file and extracts its format, palette and resolution without decoding pixels. ApplyBmpHeader
 * then puts those attributes on a picture whose surface is already decoded, so it must come after
 * a successful read.
 */
#include "platform/gdiplus/imaging/BmpFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdiplus/imaging/Image.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int CoreHeaderSize = 12;
constexpr REAL MetresPerInch = 0.0254F;

void Put16(Bytes& bytes, uint32_t value) {
  bytes.push_back(BYTE(value));
  bytes.push_back(BYTE(value >> 8));
}

// Low half first, so 0x00112233 becomes the bytes 33 22 11 00 whatever the machine's own byte
// order.
void Put32(Bytes& bytes, uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// Neither reader checks bounds; callers must make sure that two or four bytes are there.
uint32_t Get16(const BYTE* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Get32(const BYTE* p) { return Get16(p) | Get16(p + 2) << 16; }

// 96 dpi becomes 3780 pixels a metre, which reads back as about 96.01. Zero, negative and NaN
// values give 0, meaning no resolution.
uint32_t PixelsPerMetre(REAL dpi) { return dpi > 0 ? static_cast<uint32_t>(std::lround(dpi / MetresPerInch)) : 0; }

}  // namespace

Bytes WriteBmp(const BmpLayout& layout, const std::function<void(int y, BYTE* row)>& fillRow) {
  const uint32_t tableEntries = layout.bitCount <= 8 ? 1U << layout.bitCount : 0;
  // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so three words or 12 bytes.
  const uint32_t rowBytes = (uint32_t(layout.width) * uint32_t(layout.bitCount) + 31) / 32 * 4;
  const uint32_t imageSize = rowBytes * uint32_t(layout.height);
  // With 8 bits a pixel this is 14 + 40 + 1024 = 1078.
  const uint32_t bitsOffset = FileHeaderSize + InfoHeaderSize + 4 * tableEntries;
  Bytes bytes;
  bytes.reserve(bitsOffset + imageSize);
  bytes.push_back('B');
  bytes.push_back('M');
  Put32(bytes, bitsOffset + imageSize);
  Put32(bytes, 0);  // two reserved words
  Put32(bytes, bitsOffset);
  Put32(bytes, InfoHeaderSize);
  Put32(bytes, uint32_t(layout.width));
  Put32(bytes, uint32_t(layout.height));  // positive: rows bottom-up
  Put16(bytes, 1);                        // planes
  Put16(bytes, uint32_t(layout.bitCount));
  Put32(bytes, 0);  // no compression
  Put32(bytes, imageSize);
  Put32(bytes, PixelsPerMetre(layout.dpiX));
  Put32(bytes, PixelsPerMetre(layout.dpiY));
  Put32(bytes, 0);  // colours used: the whole table
  Put32(bytes, 0);  // colours important: all
  for (uint32_t i = 0; i < tableEntries; ++i) {
    // A short table is filled up with black, because bitsOffset counts on its full length.
    const ARGB color = i < layout.colorTable.size() ? layout.colorTable[i] : 0;
    Put32(bytes, color & 0x00FFFFFF);  // blue, green, red, 0
  }
  const size_t bitsStart = bytes.size();
  // Grown before any row pointer is taken, since growing could move the bytes. Zeroing also covers
  // the row padding if the callback writes only pixels.
  bytes.resize(bitsStart + imageSize, 0);
  for (int y = 0; y < layout.height; ++y)
    fillRow(y, bytes.data() + bitsStart + size_t(layout.height - 1 - y) * rowBytes);
  return bytes;
}

Status ReadBmpHeader(const BYTE* data, size_t size, BmpHeader* header) {
  // These 26 bytes cover the header size field and all the fields of a core header; the longer
  // info header gets its own check.
  if (size < FileHeaderSize + CoreHeaderSize) return InvalidParameter;
  const uint32_t headerSize = Get32(data + FileHeaderSize);
  const bool core = headerSize == CoreHeaderSize;
  if (!core && (headerSize < InfoHeaderSize || size < FileHeaderSize + InfoHeaderSize)) return InvalidParameter;
  const BYTE* info = data + FileHeaderSize;
  const int64_t width = core ? int16_t(Get16(info + 4)) : int32_t(Get32(info + 4));
  // A negative height marks rows stored top-down; only its size matters here. Widening to 64 bits
  // first keeps the most negative value from overflowing.
  const int64_t height = std::abs(core ? int64_t(int16_t(Get16(info + 6))) : int64_t(int32_t(Get32(info + 8))));
  const uint32_t bitCount = Get16(info + (core ? 10 : 14));
  const uint32_t compression = core ? 0 : Get32(info + 16);
  if (width <= 0 || height == 0 || bitCount == 0 || bitCount > 32) return InvalidParameter;
  if (width > Image::MaxSide || height > Image::MaxSide) return OutOfMemory;
  // Uncompressed rows (plain or with bit-field masks) have a known length.
  const uint64_t rowBytes = (uint64_t(width) * bitCount + 31) / 32 * 4;
  // Other compressions have no length that can be worked out from the sides, so they skip this
  // check.
  if ((compression == 0 || compression == 3) && uint64_t(Get32(data + 10)) + rowBytes * uint64_t(height) > size)
    return InvalidParameter;
  // Core headers carry no resolution, so the values already in header stay. A stored zero counts
  // as 96 dpi.
  if (!core) {
    header->dpiX = Get32(info + 24) ? Get32(info + 24) * MetresPerInch : 96;
    header->dpiY = Get32(info + 28) ? Get32(info + 28) * MetresPerInch : 96;
  }
  if (bitCount > 8) {
    header->pixelFormat = bitCount == 32 ? PixelFormat32bppRGB : PixelFormat24bppRGB;
    return Ok;
  }
  const uint32_t used = core ? 0 : Get32(info + 32);
  const uint32_t entrySize = core ? 3 : 4;
  const size_t tableStart = FileHeaderSize + headerSize;
  // Also keeps the subtraction below from wrapping when the table would start past the end.
  if (tableStart >= size || (bitCount != 1 && bitCount != 4 && bitCount != 8)) return InvalidParameter;
  // For 4 bits, a stated 0 or 20 gives 16 entries and a stated 5 gives 5. The next line cuts that
  // to the entries the file has room for.
  uint32_t count = used == 0 || used > (1U << bitCount) ? 1U << bitCount : used;
  count = std::min<uint32_t>(count, uint32_t((size - tableStart) / entrySize));
  header->palette.clear();
  for (uint32_t i = 0; i < count; ++i) {
    const BYTE* entry = data + tableStart + i * entrySize;
    // Entries are stored blue, green, red, and become opaque: 33 22 11 turns into 0xFF112233.
    header->palette.push_back(0xFF000000 | ARGB(entry[2]) << 16 | ARGB(entry[1]) << 8 | entry[0]);
  }
  header->pixelFormat = bitCount == 1   ? PixelFormat1bppIndexed
                        : bitCount == 4 ? PixelFormat4bppIndexed
                                        : PixelFormat8bppIndexed;
  return Ok;
}

void ApplyBmpHeader(const BmpHeader& header, DecodedImage* image) {
  image->pixelFormat = header.pixelFormat;
  image->palette = header.palette;
  image->dpiX = header.dpiX;
  image->dpiY = header.dpiY;
  // Built from the attributes just assigned, so it must follow them.
  const PixelConverter opaque(image->pixelFormat, image->palette);
  cairo_surface_t* surface = image->surface.get();
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    uint32_t* row = SurfaceRow(surface, y);
    std::transform(row, row + cairo_image_surface_get_width(surface), row,
                   [&opaque](uint32_t pixel) { return opaque.Conform(pixel); });
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace Gdiplus
