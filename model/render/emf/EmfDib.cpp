/*
 * Turns the header, colour table and bits of a bitmap into a top-down array of 32-bit ARGB pixels.
 * DecodeDib reads the header into one common form, refuses unsupported formats and bits that are
 * too short, builds the colour table, and then decodes either plain rows or run-length data. Those
 * checks have to come first, because the row and pixel helpers index the bits without testing
 * bounds. A packed bitmap is first split into header and bits by its computed header size, then
 * takes the same path.
 */
#include "model/render/emf/EmfDib.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "model/render/emf/EmfRecord.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using Gdiplus::BYTE;

namespace {

constexpr uint32_t Opaque = 0xFF000000;

// The common form of both header layouts. The masks stay zero unless the compression is
// BI_BITFIELDS.
struct DibHeader {
  uint32_t headerSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // negative: rows top-down
  uint32_t bitCount = 0;
  uint32_t compression = BI_RGB;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {};
  size_t tableOffset = 0;  // where the colour table begins
  size_t entryBytes = 4;   // 3 for the small header's table
};

// Accepts a header of exactly 12 bytes or of at least 40; sizes between them give nothing, as do a
// width that is not positive, a zero height and too many pixels.
std::optional<DibHeader> ReadHeader(const EmfRecord& info) {
  DibHeader h;
  h.headerSize = info.U32(0);
  if (h.headerSize == 12 && info.Has(0, 12)) {
    h.width = info.U16(4);
    h.height = info.I16(6);
    h.bitCount = info.U16(10);
    h.entryBytes = 3;
  } else if (h.headerSize >= 40 && info.Has(0, h.headerSize)) {
    h.width = info.I32(4);
    h.height = info.I32(8);
    h.bitCount = info.U16(14);
    h.compression = info.U32(16);
    h.colorsUsed = info.U32(32);
  } else {
    return std::nullopt;
  }
  // The colour table follows the header, and also the three masks when these stand outside it: a
  // 40-byte header with masks has its table at 52, a 56-byte header at 56.
  h.tableOffset = h.headerSize;
  if (h.compression == BI_BITFIELDS) {
    // The masks sit inside larger headers, else right after the small one.
    const size_t at = h.headerSize >= 52 ? 40 : h.headerSize;
    if (!info.Has(at, 12)) return std::nullopt;
    for (int i = 0; i < 3; ++i) h.masks[i] = info.U32(at + 4 * size_t(i));
    if (h.headerSize < 52) h.tableOffset += 12;
  }
  // Worked out in 64 bits, so neither the absolute value of the lowest 32-bit height nor the
  // product with the width can overflow.
  const int64_t height = std::abs(h.height);
  if (h.width <= 0 || height == 0 || h.width * height > MaxDibPixels) return std::nullopt;
  return h;
}

// The table has the full size for the bit count whatever the header says, so no index read from
// the pixels can fall outside it. With 4 bits and 3 colours used, entries 3 to 15 stay black.
std::vector<uint32_t> ReadTable(const EmfRecord& info, const DibHeader& h, const DibOptions& options) {
  if (h.bitCount > 8) return {};
  const size_t full = size_t(1) << h.bitCount;
  size_t count = h.colorsUsed != 0 && h.colorsUsed < full ? h.colorsUsed : full;
  count = std::min(count, info.Room(h.tableOffset, h.entryBytes));
  std::vector<uint32_t> table(full, Opaque);  // missing entries read as black
  for (size_t i = 0; i < count; ++i) {
    const size_t at = h.tableOffset + i * h.entryBytes;
    // Entries are stored blue, green, red; a fourth byte, where there is one, is ignored.
    table[i] = Opaque | uint32_t(info.U8(at + 2)) << 16 | uint32_t(info.U8(at + 1)) << 8 | info.U8(at);
  }
  if (h.bitCount == 1 && options.MonoColors) {
    table[0] = options.MonoColors->first;
    table[1] = options.MonoColors->second;
  }
  return table;
}

// One channel of a bit-field pixel scaled to eight bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  // An empty mask has no lowest bit to shift to and would make max zero, the divisor below.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint32_t max = mask >> shift;
  // With mask 0xF800 the shift is 11 and max is 31, so pixel 0x8000 gives 16 * 255 / 31 = 131.
  return ((pixel & mask) >> shift) * 255 / max;
}

uint32_t MaskedPixel(uint32_t value, const DibHeader& h) {
  return Opaque | Channel(value, h.masks[0]) << 16 | Channel(value, h.masks[1]) << 8 | Channel(value, h.masks[2]);
}

uint32_t PixelAt(const BYTE* row, int64_t x, const DibHeader& h, const std::vector<uint32_t>& table,
                 const DibOptions& options) {
  switch (h.bitCount) {
    case 1:
      // The leftmost pixel sits in the highest bit, as it sits in the high half of the byte at 4
      // bits: 0xA3 there reads as 10, then 3.
      return table[(row[x / 8] >> (7 - x % 8)) & 1];
    case 4:
      return table[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF];
    case 8:
      return table[row[x]];
    case 16: {
      const uint32_t v = row[2 * x] | uint32_t(row[2 * x + 1]) << 8;
      if (h.compression == BI_BITFIELDS) return MaskedPixel(v, h);
      // Without masks 16 bits hold five each for red, green and blue from bit 14 down; the top bit
      // is ignored.
      return Opaque | ((v >> 10) & 31) * 255 / 31 << 16 | ((v >> 5) & 31) * 255 / 31 << 8 | (v & 31) * 255 / 31;
    }
    case 24:
      return Opaque | uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x];
    default: {
      const uint32_t v =
          row[4 * x] | uint32_t(row[4 * x + 1]) << 8 | uint32_t(row[4 * x + 2]) << 16 | uint32_t(row[4 * x + 3]) << 24;
      if (h.compression == BI_BITFIELDS) return MaskedPixel(v, h);
      // KeepAlpha matters only here: the other formats, bit-field pixels included, come out
      // opaque.
      return options.KeepAlpha ? v : (v | Opaque);
    }
  }
}

bool IsSupported(const DibHeader& h) {
  switch (h.compression) {
    case BI_RGB:
      return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 ||
             h.bitCount == 32;
    case BI_BITFIELDS:
      return h.bitCount == 16 || h.bitCount == 32;
    case BI_RLE8:
      return h.bitCount == 8;
    case BI_RLE4:
      return h.bitCount == 4;
    default:
      return false;
  }
}

// Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which round up to 128, or 16
// bytes.
size_t Stride(const DibHeader& h) { return ((size_t(h.width) * h.bitCount + 31) / 32) * 4; }

// Whether the bits can hold the picture: every row when uncompressed; for
// run-length encoding, no more than a full run of pixels per two bytes.
bool BitsSuffice(std::span<const BYTE> bits, const DibHeader& h) {
  if (h.compression == BI_RLE8 || h.compression == BI_RLE4)
    return uint64_t(h.width) * uint64_t(std::abs(h.height)) <= uint64_t(bits.size()) * 128;
  // Counts the whole rows present. With a stride of 16 and 3 rows, 47 bytes give 2 and are
  // refused. IsSupported has run before, so the bit count and thus the divisor are not zero.
  return bits.size() / Stride(h) >= uint64_t(std::abs(h.height));
}

// Rows given in the file's order (bottom-up unless the height is negative)
// land top-down in the image.
void DecodeRows(std::span<const BYTE> bits, const DibHeader& h, const std::vector<uint32_t>& table,
                const DibOptions& options, DibImage* image) {
  const size_t stride = Stride(h);
  for (size_t r = 0; r < size_t(image->Height); ++r) {
    const BYTE* row = bits.data() + r * stride;
    // In a bottom-up bitmap of height 3, the first stored row lands in image row 2.
    const size_t y = h.height < 0 ? r : size_t(image->Height) - 1 - r;
    uint32_t* out = image->Pixels.data() + y * size_t(image->Width);
    for (int64_t x = 0; x < h.width; ++x) out[x] = PixelAt(row, x, h, table, options);
  }
}

// Run-length encoded rows: pairs of a count and a colour index, escapes
// for end of line, end of bitmap, a move, and literal runs.
void DecodeRle(std::span<const BYTE> bits, const DibHeader& h, const std::vector<uint32_t>& table, DibImage* image) {
  const bool four = h.bitCount == 4;
  int64_t x = 0, y = 0;  // y counts rows in the file's (bottom-up) order
  size_t i = 0;
  // Pixels beyond the right edge are dropped but still advance x; a run does not wrap to the next
  // row. Pixels that no run reaches keep the 0 they were filled with.
  auto put = [&](uint32_t index) {
    if (x < image->Width && y < image->Height)
      image->Pixels[size_t(image->Height - 1 - y) * size_t(image->Width) + size_t(x)] = table[index & 0xFF];
    ++x;
  };
  while (i + 1 < bits.size() && y < image->Height) {
    const BYTE count = bits[i], value = bits[i + 1];
    i += 2;
    if (count > 0) {
      // At 4 bits the two halves of the byte alternate: count 5 with value 0x12 gives 1, 2, 1, 2,
      // 1.
      for (int k = 0; k < count; ++k) put(four ? (k % 2 ? value & 0xF : value >> 4) : value);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (i + 1 >= bits.size()) return;
      x += bits[i];
      y += bits[i + 1];
      i += 2;
    } else {
      // A literal run of 3 pixels takes 2 bytes at 4 bits; at 8 bits it takes 3, and 4 are
      // skipped.
      const size_t bytes = four ? (size_t(value) + 1) / 2 : value;
      // i cannot exceed bits.size() here, so the subtraction does not wrap. A run cut short ends
      // the decoding, and the pixels set so far are kept.
      if (bytes > bits.size() - i) return;
      for (int k = 0; k < value; ++k)
        put(four ? (k % 2 ? bits[i + size_t(k) / 2] & 0xF : bits[i + size_t(k) / 2] >> 4) : bits[i + size_t(k)]);
      i += (bytes + 1) & ~size_t(1);  // literal runs end on a word boundary
    }
  }
}

}  // namespace

std::optional<DibImage> DecodeDib(std::span<const BYTE> info, std::span<const BYTE> bits, const DibOptions& options) {
  // Wrapping the bytes as a record lends its field readers; offsets count from the start of the
  // bitmap header.
  const EmfRecord header(info);
  const std::optional<DibHeader> h = ReadHeader(header);
  if (!h || !IsSupported(*h) || !BitsSuffice(bits, *h)) return std::nullopt;
  const std::vector<uint32_t> table = ReadTable(header, *h, options);
  DibImage image;
  image.Width = static_cast<int>(h->width);
  image.Height = static_cast<int>(std::abs(h->height));
  image.Pixels.assign(size_t(image.Width) * size_t(image.Height), 0);
  if (h->compression == BI_RLE8 || h->compression == BI_RLE4)
    DecodeRle(bits, *h, table, &image);
  else
    DecodeRows(bits, *h, table, options, &image);
  // Alpha kept from a bitmap that has none at all would hide it.
  if (options.KeepAlpha && std::none_of(image.Pixels.begin(), image.Pixels.end(), [](uint32_t p) { return p >> 24; }))
    for (uint32_t& pixel : image.Pixels) pixel |= Opaque;
  return image;
}

size_t PackedDibInfoSize(std::span<const BYTE> packed) {
  const std::optional<DibHeader> h = ReadHeader(EmfRecord(packed));
  if (!h) return 0;
  size_t tableBytes = 0;
  if (h->bitCount <= 8) {
    const size_t full = size_t(1) << h->bitCount;
    // A 40-byte header with 8 bits and no colour count gives 40 + 256 * 4 = 1064 bytes in all.
    tableBytes = (h->colorsUsed != 0 && h->colorsUsed < full ? h->colorsUsed : full) * h->entryBytes;
  }
  const size_t size = h->tableOffset + tableBytes;
  // Unlike ReadTable, which fills in missing entries, this needs the whole table, since the bits
  // begin where it ends.
  return size <= packed.size() ? size : 0;
}

std::optional<DibImage> DecodePackedDib(std::span<const BYTE> packed, const DibOptions& options) {
  const size_t infoSize = PackedDibInfoSize(packed);
  if (infoSize == 0) return std::nullopt;
  return DecodeDib(packed.first(infoSize), packed.subspan(infoSize), options);
}

std::unique_ptr<Gdiplus::Bitmap> DibImage::ToBitmap() const {
  if (Width <= 0 || Height <= 0) return nullptr;
  // Rows of 32-bit pixels need no padding, so the stride is simply four bytes a pixel.
  return std::make_unique<Gdiplus::Bitmap>(Width, Height, Width * 4, Gdiplus::PixelFormat32bppARGB,
                                           reinterpret_cast<const BYTE*>(Pixels.data()));
}

}  // namespace Emf
