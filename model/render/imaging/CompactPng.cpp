#include "model/render/imaging/CompactPng.h"

#include <png.h>

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <fstream>
#include <new>
#include <vector>

#include "platform/core/Paths.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::BYTE;
using Gdiplus::INT;
using Gdiplus::UINT;

// zlib's levels, measured on pages of labelled boxes: palette rows are a
// byte a pixel and quick to compress at any level, and level 5 makes them
// as small as the default level 6 does and a seventh quicker, where level 3
// leaves them half as large again; three bytes a pixel take level 5 more
// than twice as long as level 3 for an eighth less.
constexpr int kPaletteCompressionLevel = 5;
constexpr int kTrueColourCompressionLevel = 3;
constexpr size_t kPaletteSize = 256;
constexpr double kMetresPerInch = 0.0254;

// The rows of the picture as the file stores them, with what its header
// needs.
struct PngRows {
  png_uint_32 width = 0, height = 0;
  int colourType = PNG_COLOR_TYPE_PALETTE;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;  // empty when every colour is opaque
  std::vector<png_byte> bytes;         // the rows back to back
  size_t rowBytes = 0;
  png_uint_32 pixelsPerMetreX = 0, pixelsPerMetreY = 0;
};

// The straight (not premultiplied) ARGB pixels of a locked bitmap.
class LockedPixels {
 public:
  explicit LockedPixels(Gdiplus::Bitmap& bitmap) : m_bitmap(bitmap) {
    const Gdiplus::Rect whole(0, 0, INT(bitmap.GetWidth()), INT(bitmap.GetHeight()));
    m_locked =
        bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &m_data) == Gdiplus::Ok;
  }
  ~LockedPixels() {
    if (m_locked) m_bitmap.UnlockBits(&m_data);
  }
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;

  bool IsLocked() const { return m_locked; }
  UINT Width() const { return m_data.Width; }
  UINT Height() const { return m_data.Height; }
  const ARGB* Row(UINT y) const {
    return reinterpret_cast<const ARGB*>(static_cast<const BYTE*>(m_data.Scan0) + ptrdiff_t(y) * m_data.Stride);
  }

 private:
  Gdiplus::Bitmap& m_bitmap;
  Gdiplus::BitmapData m_data{};
  bool m_locked = false;
};

// Palette indices by colour, in the order the colours are first met; open
// addressing over four times the palette's size keeps probes short.
class PaletteIndex {
 public:
  PaletteIndex() { m_indices.fill(kEmpty); }

  // The colour's index, given it when new; -1 when the palette is full.
  int IndexOf(ARGB colour) {
    for (size_t slot = Hash(colour);; slot = (slot + 1) % kSlots) {
      if (m_indices[slot] == kEmpty) {
        if (m_colours.size() == kPaletteSize) return -1;
        m_keys[slot] = colour;
        m_indices[slot] = int16_t(m_colours.size());
        m_colours.push_back(colour);
        return m_indices[slot];
      }
      if (m_keys[slot] == colour) return m_indices[slot];
    }
  }
  const std::vector<ARGB>& Colours() const { return m_colours; }

 private:
  static constexpr size_t kSlots = 4 * kPaletteSize;
  static constexpr int16_t kEmpty = -1;
  // Fibonacci hashing: the top ten bits of the product.
  static size_t Hash(ARGB colour) { return uint32_t(colour * 2654435769U) >> 22; }

  std::array<ARGB, kSlots> m_keys{};
  std::array<int16_t, kSlots> m_indices{};
  std::vector<ARGB> m_colours;
};

// One palette index a pixel, when the picture has no more colours than a
// palette holds; false otherwise.
bool FillPaletteRows(const LockedPixels& pixels, PngRows& rows) {
  PaletteIndex palette;
  rows.rowBytes = pixels.Width();
  rows.bytes.resize(rows.rowBytes * pixels.Height());
  png_byte* out = rows.bytes.data();
  // Pictures of drawings run in long stretches of one colour.
  ARGB previous = 0;
  int previousIndex = -1;
  for (UINT y = 0; y < pixels.Height(); ++y) {
    const ARGB* row = pixels.Row(y);
    for (UINT x = 0; x < pixels.Width(); ++x) {
      if (row[x] != previous || previousIndex < 0) {
        previousIndex = palette.IndexOf(row[x]);
        if (previousIndex < 0) return false;
        previous = row[x];
      }
      *out++ = png_byte(previousIndex);
    }
  }
  rows.colourType = PNG_COLOR_TYPE_PALETTE;
  bool opaque = true;
  for (const ARGB colour : palette.Colours()) {
    rows.palette.push_back({png_byte(colour >> 16), png_byte(colour >> 8), png_byte(colour)});
    rows.paletteAlpha.push_back(png_byte(colour >> 24));
    opaque = opaque && colour >> 24 == 0xFF;
  }
  if (opaque) rows.paletteAlpha.clear();
  return true;
}

bool IsOpaque(const LockedPixels& pixels) {
  for (UINT y = 0; y < pixels.Height(); ++y) {
    const ARGB* row = pixels.Row(y);
    for (UINT x = 0; x < pixels.Width(); ++x)
      if (row[x] >> 24 != 0xFF) return false;
  }
  return true;
}

// Three or, with any translucent pixel, four bytes a pixel.
void FillTrueColourRows(const LockedPixels& pixels, PngRows& rows) {
  const bool alpha = !IsOpaque(pixels);
  const size_t channels = alpha ? 4 : 3;
  rows.colourType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  rows.rowBytes = channels * pixels.Width();
  rows.bytes.resize(rows.rowBytes * pixels.Height());
  png_byte* out = rows.bytes.data();
  for (UINT y = 0; y < pixels.Height(); ++y) {
    const ARGB* row = pixels.Row(y);
    for (UINT x = 0; x < pixels.Width(); ++x, out += channels) {
      out[0] = png_byte(row[x] >> 16);
      out[1] = png_byte(row[x] >> 8);
      out[2] = png_byte(row[x]);
      if (alpha) out[3] = png_byte(row[x] >> 24);
    }
  }
}

png_uint_32 PixelsPerMetre(Gdiplus::REAL dpi) {
  return dpi > 0 ? png_uint_32(std::lround(double(dpi) / kMetresPerInch)) : 0;
}

void AppendToFile(png_structp png, png_bytep data, size_t size) {
  auto* file = static_cast<std::string*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    file->append(reinterpret_cast<const char*>(data), size);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // Outside the handler: the error leaves by a long jump.
  if (!appended) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// libpng reports an error by a long jump back into this function, so
// nothing with a destructor may live here.
bool WritePng(const PngRows& rows, png_bytep* rowStarts, std::string& file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, AppendToFile, FlushNothing);
  png_set_IHDR(png, info, rows.width, rows.height, 8, rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const bool indexed = rows.colourType == PNG_COLOR_TYPE_PALETTE;
  if (indexed) png_set_PLTE(png, info, rows.palette.data(), int(rows.palette.size()));
  if (indexed && !rows.paletteAlpha.empty())
    png_set_tRNS(png, info, rows.paletteAlpha.data(), int(rows.paletteAlpha.size()), nullptr);
  if (rows.pixelsPerMetreX > 0 && rows.pixelsPerMetreY > 0)
    png_set_pHYs(png, info, rows.pixelsPerMetreX, rows.pixelsPerMetreY, PNG_RESOLUTION_METER);
  // Unfiltered: palette indices have no order for a filter to use, and on
  // pictures of drawings every filter left the colour rows larger, while
  // trying them all on each row took longer than compressing.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, indexed ? kPaletteCompressionLevel : kTrueColourCompressionLevel);
  png_write_info(png, info);
  png_write_image(png, rowStarts);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

namespace CompactPng {

std::optional<std::string> Encode(Gdiplus::Bitmap& bitmap) {
  PngRows rows;
  {
    const LockedPixels pixels(bitmap);
    if (!pixels.IsLocked()) return std::nullopt;
    rows.width = pixels.Width();
    rows.height = pixels.Height();
    if (!FillPaletteRows(pixels, rows)) FillTrueColourRows(pixels, rows);
  }
  rows.pixelsPerMetreX = PixelsPerMetre(bitmap.GetHorizontalResolution());
  rows.pixelsPerMetreY = PixelsPerMetre(bitmap.GetVerticalResolution());
  std::vector<png_bytep> rowStarts(rows.height);
  for (png_uint_32 y = 0; y < rows.height; ++y) rowStarts[y] = rows.bytes.data() + y * rows.rowBytes;
  std::string file;
  if (!WritePng(rows, rowStarts.data(), file)) return std::nullopt;
  return file;
}

bool Save(Gdiplus::Bitmap& bitmap, const std::wstring& path) {
  const std::optional<std::string> file = Encode(bitmap);
  if (!file) return false;
  std::ofstream out(Platform::PathFromWide(path), std::ios::binary | std::ios::trunc);
  out.write(file->data(), std::streamsize(file->size()));
  out.close();
  return bool(out);
}

}  // namespace CompactPng
