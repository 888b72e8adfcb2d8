/*
 * Keeps a picture's reported attributes in step with its pixel surface. Adopting a surface sets
 * the size, and the getters answer from stored fields. A palette change on an indexed picture
 * rewrites the surface itself, since pixels are held as colours and not as indices. Null or
 * unsuitable arguments set InvalidParameter and leave pixels and attributes as they were.
 */
#include "platform/gdiplus/imaging/Image.h"

#include <algorithm>
#include <cstring>

#include "platform/gdiplus/imaging/ImagePages.h"
#include "platform/gdiplus/imaging/ImageSurface.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

constexpr INT PaletteHeaderSize = static_cast<INT>(offsetof(ColorPalette, Entries));

}  // namespace

Image::Image() = default;

Image::~Image() = default;

// The former surface is released even when the new one is null; width and height then keep their
// old values.
Status Image::AdoptSurface(CairoSurfacePtr surface) {
  m_surface = std::move(surface);
  if (!m_surface) return SetStatus(OutOfMemory);
  m_width = static_cast<UINT>(cairo_image_surface_get_width(m_surface.get()));
  m_height = static_cast<UINT>(cairo_image_surface_get_height(m_surface.get()));
  return Ok;
}

void Image::CopyAttributes(const Image& from) {
  m_type = from.m_type;
  m_pixelFormat = from.m_pixelFormat;
  m_rawFormat = from.m_rawFormat;
  m_dpiX = from.m_dpiX;
  m_dpiY = from.m_dpiY;
  m_paletteFlags = from.m_paletteFlags;
  m_palette = from.m_palette;
}

Status Image::GetRawFormat(GUID* format) const {
  if (!format) return SetStatus(InvalidParameter);
  *format = m_rawFormat;
  return Ok;
}

UINT Image::GetFlags() const {
  if (!m_surface) return ImageFlagsNone;
  UINT flags = ImageFlagsColorSpaceRGB;
  // An indexed format without alpha of its own still reports it when the palette flags do.
  if (IsAlphaPixelFormat(m_pixelFormat) || (m_paletteFlags & PaletteFlagsHasAlpha)) flags |= ImageFlagsHasAlpha;
  // Pictures read from a file know their true pixel size and are not
  // written back to it.
  if (m_rawFormat != ImageFormatMemoryBMP) flags |= ImageFlagsHasRealPixelSize | ImageFlagsReadOnly;
  return flags;
}

Status Image::GetPhysicalDimension(SizeF* size) const {
  if (!size) return SetStatus(InvalidParameter);
  *size = SizeF(static_cast<REAL>(m_width), static_cast<REAL>(m_height));
  return Ok;
}

INT Image::GetPaletteSize() const {
  // The struct's own size is the floor, so an empty palette still asks for a whole ColorPalette;
  // 256 entries take the header plus 1024 bytes.
  return std::max<INT>(sizeof(ColorPalette), PaletteHeaderSize + static_cast<INT>(m_palette.size() * sizeof(ARGB)));
}

Status Image::GetPalette(ColorPalette* palette, INT size) const {
  if (!palette || size < GetPaletteSize()) return SetStatus(InvalidParameter);
  palette->Flags = m_paletteFlags;
  palette->Count = static_cast<UINT>(m_palette.size());
  std::copy(m_palette.begin(), m_palette.end(), palette->Entries);
  return Ok;
}

// An indexed picture keeps its pixels' indices: each pixel takes the colour
// its index has in the new palette (indices past its end read as entry 0).
Status Image::SetPalette(const ColorPalette* palette) {
  if (!palette || palette->Count == 0) return SetStatus(InvalidParameter);
  // Each entry must be reachable by an index of the format's width: 8 bits a pixel allow 256
  // entries, 4 bits allow 16.
  if (IsIndexedPixelFormat(m_pixelFormat) && palette->Count > (1U << GetPixelFormatSize(m_pixelFormat)))
    return SetStatus(InvalidParameter);
  std::vector<ARGB> entries(palette->Entries, palette->Entries + palette->Count);
  if (IsIndexedPixelFormat(m_pixelFormat) && m_surface) {
    // Built from the old palette, which must stay in m_palette until the loop has mapped each
    // pixel back to its index.
    const PixelConverter old(m_pixelFormat, m_palette);
    cairo_surface_flush(m_surface.get());
    for (UINT y = 0; y < m_height; ++y) {
      uint32_t* row = SurfaceRow(m_surface.get(), INT(y));
      for (UINT x = 0; x < m_width; ++x) {
        const UINT index = old.NearestIndex(PixelConverter::Unpremultiply(row[x]));
        row[x] = PixelConverter::Premultiply(index < entries.size() ? entries[index] : entries[0]);
      }
    }
    cairo_surface_mark_dirty(m_surface.get());
  }
  m_palette = std::move(entries);
  m_paletteFlags = palette->Flags;
  return Ok;
}

}  // namespace Gdiplus
