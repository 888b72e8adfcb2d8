/*
 * Creates bitmaps, copies them and exports their pixels. Whatever format a bitmap reports, its
 * surface holds premultiplied 32-bit pixels; the format and palette decide which colours those
 * pixels may take. The constructors here go through MakeEmpty, which sets up the surface, format
 * and palette before pixels are converted into it. The Clone overloads narrow down to the one
 * taking a Rect. Cairo needs a flush before its pixels are read directly and a dirty mark after
 * they are written.
 */
#include "platform/gdiplus/imaging/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdiplus/imaging/BitmapLock.h"
#include "platform/gdiplus/imaging/ImageSurface.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

Bitmap::Bitmap(INT width, INT height, PixelFormat format) { MakeEmpty(width, height, format); }

// A negative stride is accepted: scan0 then points at the top row and later rows lie at lower
// addresses. The stride is measured only for a supported format and positive width; other cases
// fall through to MakeEmpty, which refuses them.
Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, const BYTE* scan0) {
  if (!scan0 || (PixelConverter::IsSupported(format) && width > 0 &&
                 std::abs(stride) < PixelConverter::Stride(format, UINT(width)))) {
    SetStatus(InvalidParameter);
    return;
  }
  if (!MakeEmpty(width, height, format)) return;
  // Must follow MakeEmpty, which chooses the palette that indexed source pixels are looked up in.
  const PixelConverter converter(format, m_palette);
  for (INT y = 0; y < height; ++y)
    converter.FromFormat(scan0 + ptrdiff_t(y) * stride, UINT(width), SurfaceRow(m_surface.get(), y));
  cairo_surface_mark_dirty(m_surface.get());
}

Bitmap::Bitmap(const DeviceBitmap& bits) {
  // The pixel count must match exactly, because the rows are found by multiplying by Width.
  if (bits.Width <= 0 || bits.Height <= 0 || bits.Pixels.size() != size_t(bits.Width) * size_t(bits.Height)) {
    SetStatus(InvalidParameter);
    return;
  }
  if (!MakeEmpty(bits.Width, bits.Height, PixelFormat32bppRGB)) return;
  for (INT y = 0; y < bits.Height; ++y) {
    const uint32_t* from = bits.Pixels.data() + size_t(y) * size_t(bits.Width);
    // Device pixels carry no alpha, so 0x00123456 is stored as 0xFF123456. An opaque pixel needs
    // no premultiplying.
    std::transform(from, from + bits.Width, SurfaceRow(m_surface.get(), y), [](uint32_t p) { return p | 0xFF000000; });
  }
  cairo_surface_mark_dirty(m_surface.get());
}

Bitmap::~Bitmap() = default;

Status Bitmap::GetHBITMAP(const Color& background, DeviceBitmap* bits) const {
  if (!bits || !m_surface) return SetStatus(InvalidParameter);
  // While an area is locked, its edits may still sit in the lock's buffer, so the surface is not
  // read.
  if (m_lock) return SetStatus(WrongState);
  cairo_surface_flush(m_surface.get());
  const uint32_t under = PixelConverter::Premultiply(background.GetValue());
  bits->Width = INT(m_width);
  bits->Height = INT(m_height);
  bits->Pixels.resize(size_t(m_width) * m_height);
  for (UINT y = 0; y < m_height; ++y) {
    const uint32_t* row = SurfaceRow(m_surface.get(), INT(y));
    uint32_t* to = bits->Pixels.data() + size_t(y) * m_width;
    // Both sides are premultiplied, as Over needs. A fully transparent pixel over opaque red gives
    // 0xFFFF0000, and the mask leaves 0x00FF0000.
    for (UINT x = 0; x < m_width; ++x) to[x] = PixelConverter::Over(row[x], under) & 0x00FFFFFF;
  }
  return Ok;
}

bool Bitmap::MakeEmpty(INT width, INT height, PixelFormat format) {
  if (width <= 0 || height <= 0 || !PixelConverter::IsSupported(format)) {
    SetStatus(InvalidParameter);
    return false;
  }
  if (AdoptSurface(NewImageSurface(width, height)) != Ok) return false;
  m_type = ImageTypeBitmap;
  m_pixelFormat = format;
  m_rawFormat = ImageFormatMemoryBMP;
  // Has to be set before the fill below, which reads the first entry.
  m_palette = PixelConverter::DefaultPalette(format);
  m_paletteFlags = m_palette.empty() ? 0U : UINT(PaletteFlagsHalftone);
  // Without alpha a new picture is opaque black (the first palette entry
  // for indexed formats) rather than transparent.
  if (!IsAlphaPixelFormat(format)) {
    const uint32_t black = PixelConverter::Premultiply(m_palette.empty() ? 0xFF000000 : m_palette[0]);
    for (INT y = 0; y < height; ++y) std::fill_n(SurfaceRow(m_surface.get(), y), width, black);
    cairo_surface_mark_dirty(m_surface.get());
  }
  return true;
}

Status Bitmap::SetResolution(REAL dpiX, REAL dpiY) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives. Both
  // values are checked before either is stored.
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

// The caller owns the result. The area must lie wholly inside the picture; it is refused, not
// clipped.
Bitmap* Bitmap::Clone(const Rect& rect, PixelFormat format) const {
  if (!m_surface || !PixelConverter::IsSupported(format) || rect.IsEmptyArea() || rect.X < 0 || rect.Y < 0 ||
      rect.GetRight() > static_cast<INT>(m_width) || rect.GetBottom() > static_cast<INT>(m_height)) {
    SetStatus(InvalidParameter);
    return nullptr;
  }
  auto copy = std::make_unique<Bitmap>(rect.Width, rect.Height, format);
  // Size and format have already been checked, so a missing surface is reported as lack of memory.
  if (!copy->m_surface) {
    SetStatus(OutOfMemory);
    return nullptr;
  }
  copy->m_dpiX = m_dpiX;
  copy->m_dpiY = m_dpiY;
  // The same format keeps this bitmap's own palette. Another format keeps the default palette its
  // constructor chose, and Conform fits the pixels to it. The palette must be settled before the
  // converter is built.
  if (format == m_pixelFormat) {
    copy->m_palette = m_palette;
    copy->m_paletteFlags = m_paletteFlags;
  }
  const PixelConverter converter(format, copy->m_palette);
  cairo_surface_flush(m_surface.get());
  for (INT y = 0; y < rect.Height; ++y) {
    const uint32_t* source = SurfaceRow(m_surface.get(), rect.Y + y) + rect.X;
    std::transform(source, source + rect.Width, SurfaceRow(copy->m_surface.get(), y),
                   [&converter](uint32_t pixel) { return converter.Conform(pixel); });
  }
  cairo_surface_mark_dirty(copy->m_surface.get());
  return copy.release();
}

Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) const {
  return Clone(Rect(x, y, width, height), format);
}

// Fractional areas take the whole pixels they start in and reach into.
Bitmap* Bitmap::Clone(const RectF& rect, PixelFormat format) const {
  // For X = 1.5 and width 2 the area ends at 3.5, so it takes pixels 1 to 3: left is 1, the right
  // edge rounds up to 4 and the width is 3.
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
