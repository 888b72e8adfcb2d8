/*
 * Keeps a picture's pixels in a cairo ARGB32 surface whatever pixel format was asked for; the
 * format and palette are stored beside it and PixelConverter applies them. The constructors here
 * go through MakeEmpty, which validates, allocates and sets the attributes, so they test m_surface
 * before touching pixels. The Clone overloads all end in the one taking a Rect. Direct writes to
 * surface memory are followed by cairo_surface_mark_dirty, and Clone flushes its source before
 * reading it.
 */
#include "platform/gdiplus/Bitmap.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdiplus/PixelConverter.h"

namespace Gdiplus {

// The area being locked, its pixels in the caller's format, and whether
// unlocking writes them back.
struct Bitmap::Lock {
  Rect area;
  UINT flags = 0;
  PixelFormat format = PixelFormatUndefined;
  std::vector<BYTE> buffer;
};

Bitmap::Bitmap(INT width, INT height, PixelFormat format) { MakeEmpty(width, height, format); }

Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, const BYTE* scan0) {
  // Only the size of the stride is checked, since a negative one is allowed. An unsupported format
  // passes this test and is refused by MakeEmpty with the same status.
  if (!scan0 || (PixelConverter::IsSupported(format) && std::abs(stride) < PixelConverter::Stride(format, width))) {
    SetStatus(InvalidParameter);
    return;
  }
  MakeEmpty(width, height, format);
  if (!m_surface) return;
  const PixelConverter converter(format, m_palette);
  BYTE* data = cairo_image_surface_get_data(m_surface);
  const int surfaceStride = cairo_image_surface_get_stride(m_surface);
  // Offsets are taken in ptrdiff_t so that a negative stride steps backwards from scan0, which is
  // the top row: with a stride of -400, row 2 is read at scan0 - 800.
  for (INT y = 0; y < height; ++y)
    converter.FromFormat(scan0 + ptrdiff_t(y) * stride, width, reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * surfaceStride));
  cairo_surface_mark_dirty(m_surface);
}

Bitmap::Bitmap(const DeviceBitmap& bits) {
  // Negative sides count as zero, so the casts to size_t cannot turn them into huge numbers. A 3
  // by 2 picture must bring exactly 6 pixels.
  if (bits.Pixels.size() != size_t(std::max(bits.Width, 0)) * size_t(std::max(bits.Height, 0))) {
    SetStatus(InvalidParameter);
    return;
  }
  MakeEmpty(bits.Width, bits.Height, PixelFormat32bppRGB);
  if (!m_surface) return;
  BYTE* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  for (INT y = 0; y < bits.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride);
    // The surface reads the top byte as alpha, so it is forced to opaque: 0x00123456 becomes
    // 0xFF123456.
    for (INT x = 0; x < bits.Width; ++x) row[x] = bits.Pixels[size_t(y) * bits.Width + x] | 0xFF000000;
  }
  cairo_surface_mark_dirty(m_surface);
}

Bitmap::~Bitmap() = default;

void Bitmap::MakeEmpty(INT width, INT height, PixelFormat format) {
  if (width <= 0 || height <= 0 || !PixelConverter::IsSupported(format)) {
    SetStatus(InvalidParameter);
    return;
  }
  if (width > MaxSide || height > MaxSide) {
    SetStatus(OutOfMemory);
    return;
  }
  if (AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) != Ok) return;
  m_type = ImageTypeBitmap;
  m_pixelFormat = format;
  m_rawFormat = ImageFormatMemoryBMP;
  m_palette = PixelConverter::DefaultPalette(format);
  m_paletteFlags = m_palette.empty() ? 0 : PaletteFlagsHalftone;
  // Without alpha a new picture is opaque black (the first palette entry
  // for indexed formats) rather than transparent.
  if (!IsAlphaPixelFormat(format)) {
    // Cairo's ARGB32 holds premultiplied colours, so a palette entry has to be converted before it
    // is stored.
    const uint32_t black = PixelConverter::Premultiply(m_palette.empty() ? 0xFF000000 : m_palette[0]);
    BYTE* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (INT y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride);
      std::fill(row, row + width, black);
    }
    cairo_surface_mark_dirty(m_surface);
  }
}

Status Bitmap::SetResolution(REAL dpiX, REAL dpiY) {
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(dpiX > 0) || !(dpiY > 0)) return SetStatus(InvalidParameter);
  m_dpiX = dpiX;
  m_dpiY = dpiY;
  return Ok;
}

Bitmap* Bitmap::Clone() const {
  Bitmap* copy = Clone(0, 0, static_cast<INT>(m_width), static_cast<INT>(m_height), m_pixelFormat);
  if (copy) copy->CopyAttributes(*this);
  return copy;
}

Bitmap* Bitmap::Clone(const Rect& rect, PixelFormat format) const {
  // The area must lie wholly inside the picture and is never clipped: at a width of 100, X 90 with
  // width 10 passes and width 11 fails.
  if (!m_surface || !PixelConverter::IsSupported(format) || rect.IsEmptyArea() || rect.X < 0 || rect.Y < 0 ||
      rect.GetRight() > static_cast<INT>(m_width) || rect.GetBottom() > static_cast<INT>(m_height)) {
    SetStatus(InvalidParameter);
    return nullptr;
  }
  auto copy = std::make_unique<Bitmap>(rect.Width, rect.Height, format);
  if (!copy->m_surface) {
    SetStatus(OutOfMemory);
    return nullptr;
  }
  copy->m_dpiX = m_dpiX;
  copy->m_dpiY = m_dpiY;
  // Palette entries belong to a format, so a copy in another format keeps the default palette from
  // MakeEmpty. This must precede the converter, which is built from the copy's palette.
  if (format == m_pixelFormat) {
    copy->m_palette = m_palette;
    copy->m_paletteFlags = m_paletteFlags;
  }
  const PixelConverter converter(format, copy->m_palette);
  cairo_surface_flush(m_surface);
  const BYTE* from = cairo_image_surface_get_data(m_surface);
  const int fromStride = cairo_image_surface_get_stride(m_surface);
  BYTE* to = cairo_image_surface_get_data(copy->m_surface);
  const int toStride = cairo_image_surface_get_stride(copy->m_surface);
  for (INT y = 0; y < rect.Height; ++y) {
    // Strides count bytes, so the row is found before the cast; rect.X then counts whole pixels.
    const auto* source = reinterpret_cast<const uint32_t*>(from + ptrdiff_t(rect.Y + y) * fromStride) + rect.X;
    auto* target = reinterpret_cast<uint32_t*>(to + ptrdiff_t(y) * toStride);
    for (INT x = 0; x < rect.Width; ++x) target[x] = converter.Conform(source[x]);
  }
  cairo_surface_mark_dirty(copy->m_surface);
  return copy.release();
}

Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) const {
  return Clone(Rect(x, y, width, height), format);
}

// Fractional areas take the whole pixels they start in and reach into.
Bitmap* Bitmap::Clone(const RectF& rect, PixelFormat format) const {
  // An X of 1.5 with width 2 reaches to 3.5, so pixels 1 up to 4 are taken and the copy is 3 wide.
  const INT left = static_cast<INT>(std::floor(rect.X));
  const INT top = static_cast<INT>(std::floor(rect.Y));
  return Clone(Rect(left, top, static_cast<INT>(std::ceil(rect.GetRight())) - left,
                    static_cast<INT>(std::ceil(rect.GetBottom())) - top),
               format);
}

Bitmap* Bitmap::Clone(REAL x, REAL y, REAL width, REAL height, PixelFormat format) const {
  return Clone(RectF(x, y, width, height), format);
}

}  // namespace Gdiplus
