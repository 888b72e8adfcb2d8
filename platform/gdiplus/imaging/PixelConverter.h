#pragma once
// Conversion between the pixels a bitmap keeps (premultiplied 32-bit ARGB,
// native byte order, as cairo stores them) and the bytes of a reported pixel
// format. Indexed formats map a colour to the nearest palette entry (least
// squared difference over alpha, red, green and blue; the lowest index wins
// ties).
#include <unordered_map>
#include <vector>

#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

class PixelConverter {
 public:
  PixelConverter(PixelFormat format, const std::vector<ARGB>& palette);

  static bool IsSupported(PixelFormat format);
  // Bytes of one row, rounded up to whole 32-bit words.
  static INT Stride(PixelFormat format, UINT width);
  // The palette a new picture of an indexed format starts with (empty for
  // the others): black and white; the 16 standard colours; the 16 standard
  // colours, then the 6 by 6 by 6 colour cube, then black.
  static std::vector<ARGB> DefaultPalette(PixelFormat format);

  static uint32_t Premultiply(ARGB color);
  static ARGB Unpremultiply(uint32_t pixel);
  // A premultiplied pixel composed over another.
  static uint32_t Over(uint32_t pixel, uint32_t under);

  // The straight colour a stored pixel reads as in this format.
  ARGB Reported(uint32_t pixel) const;
  // The stored pixel of a colour written in this format.
  uint32_t Stored(ARGB color) const;

  // A stored pixel as it stays after being kept in this format.
  uint32_t Conform(uint32_t pixel) const { return IsAlphaPixelFormat(m_format) ? pixel : Stored(Unpremultiply(pixel)); }

  void ToFormat(const uint32_t* pixels, UINT count, BYTE* row) const;
  void FromFormat(const BYTE* row, UINT count, uint32_t* pixels) const;

  BYTE NearestIndex(ARGB color) const;

 private:
  ARGB PaletteColor(UINT index) const { return index < m_palette.size() ? m_palette[index] : 0; }

  PixelFormat m_format;
  const std::vector<ARGB>& m_palette;
  mutable std::unordered_map<ARGB, BYTE> m_nearest;
};

}  // namespace Gdiplus
