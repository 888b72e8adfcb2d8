/*
 * Turns rows of stored premultiplied pixels into the bytes of one pixel format and back. Reading
 * undoes the premultiplying first and then packs; writing unpacks and then premultiplies or forces
 * alpha to opaque. Indexed formats also go through the nearest-colour search, whose answers are
 * remembered per converter. The palette is held by reference, so it must outlive the converter and
 * stay unchanged while the converter is in use.
 */
#include "platform/gdiplus/imaging/PixelConverter.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Assert.h"

namespace Gdiplus {

namespace {

constexpr ARGB OpaqueAlpha = 0xFF000000;

ARGB ChannelOf(ARGB color, int shift) { return (color >> shift) & 0xFF; }

// a × b / 255, rounded to the nearest whole number.
ARGB MulDiv255(ARGB a, ARGB b) { return (a * b + 127) / 255; }

// Packs from the high bits down, so the leftmost pixel takes the top of the byte. With 4 bits, x =
// 0 gives shift 4 and mask 0xF0; with 1 bit, x = 1 gives shift 6 and mask 0x40. Neighbouring
// pixels in the same byte are kept.
void SetIndex(BYTE* row, UINT x, UINT bits, BYTE index) {
  const UINT perByte = 8 / bits;
  const UINT shift = (perByte - 1 - x % perByte) * bits;
  const BYTE mask = static_cast<BYTE>(((1U << bits) - 1) << shift);
  BYTE& byte = row[x / perByte];
  byte = static_cast<BYTE>((byte & ~mask) | ((index << shift) & mask));
}

// Must use the same bit order as SetIndex, or rows would not survive a round trip.
UINT GetIndex(const BYTE* row, UINT x, UINT bits) {
  const UINT perByte = 8 / bits;
  const UINT shift = (perByte - 1 - x % perByte) * bits;
  return (row[x / perByte] >> shift) & ((1U << bits) - 1);
}

std::vector<ARGB> StandardColors() {
  return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
          0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

}  // namespace

PixelConverter::PixelConverter(PixelFormat format, const std::vector<ARGB>& palette)
    : m_format(format), m_palette(palette) {}

// Both row conversions treat a format they have no case for as indexed, so a format added here
// needs its own case in ToFormat and FromFormat unless it is indexed.
bool PixelConverter::IsSupported(PixelFormat format) {
  switch (format) {
    case PixelFormat1bppIndexed:
    case PixelFormat4bppIndexed:
    case PixelFormat8bppIndexed:
    case PixelFormat24bppRGB:
    case PixelFormat32bppRGB:
    case PixelFormat32bppARGB:
    case PixelFormat32bppPARGB:
      return true;
    default:
      return false;
  }
}

INT PixelConverter::Stride(PixelFormat format, UINT width) {
  // The product is taken in 64 bits so that a large width cannot wrap. Two 24-bit pixels are 48
  // bits: (48 + 31) / 32 = 2 words, 8 bytes.
  return static_cast<INT>((uint64_t{width} * GetPixelFormatSize(format) + 31) / 32 * 4);
}

std::vector<ARGB> PixelConverter::DefaultPalette(PixelFormat format) {
  switch (format) {
    case PixelFormat1bppIndexed:
      return {0xFF000000, 0xFFFFFFFF};
    case PixelFormat4bppIndexed:
      return StandardColors();
    case PixelFormat8bppIndexed: {
      std::vector<ARGB> palette = StandardColors();
      // Steps of 0x33 run from 0 to 0xFF in six levels, so a cube colour sits at 16 + 36r + 6g +
      // b. The cube ends at entry 231 and the resize fills the remaining 24.
      for (ARGB r = 0; r < 6; ++r)
        for (ARGB g = 0; g < 6; ++g)
          for (ARGB b = 0; b < 6; ++b) palette.push_back(OpaqueAlpha | (r * 0x33) << 16 | (g * 0x33) << 8 | b * 0x33);
      palette.resize(256, OpaqueAlpha);
      return palette;
    }
    default:
      return {};
  }
}

// Opaque colours pass through unchanged, and zero alpha drops the colour altogether. At alpha 128
// a channel of 64 becomes (64 × 128 + 127) / 255 = 32.
uint32_t PixelConverter::Premultiply(ARGB color) {
  const ARGB a = ChannelOf(color, 24);
  if (a == 255) return color;
  if (a == 0) return 0;
  return a << 24 | MulDiv255(ChannelOf(color, 16), a) << 16 | MulDiv255(ChannelOf(color, 8), a) << 8 |
         MulDiv255(ChannelOf(color, 0), a);
}

ARGB PixelConverter::Unpremultiply(uint32_t pixel) {
  const ARGB a = ChannelOf(pixel, 24);
  if (a == 255) return pixel;
  if (a == 0) return 0;
  // Adding half of alpha rounds to nearest: 32 at alpha 128 gives (8160 + 64) / 128 = 64. The
  // limit of 255 matters when a channel exceeds alpha, which would otherwise spill into the next
  // channel. Alpha zero has returned by now, so the division is defined.
  auto straight = [a](ARGB c) { return std::min<ARGB>(255, (c * 255 + a / 2) / a); };
  return a << 24 | straight(ChannelOf(pixel, 16)) << 16 | straight(ChannelOf(pixel, 8)) << 8 |
         straight(ChannelOf(pixel, 0));
}

// Both pixels must be premultiplied: a channel is then at most alpha and the added part at most
// 255 - alpha, so no sum carries into its neighbour. 0x80800000 over opaque white gives
// 0xFFFF7F7F.
uint32_t PixelConverter::Over(uint32_t pixel, uint32_t under) {
  const ARGB rest = 255 - ChannelOf(pixel, 24);
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8)
    result |= (ChannelOf(pixel, shift) + MulDiv255(ChannelOf(under, shift), rest)) << shift;
  return result;
}

BYTE PixelConverter::NearestIndex(ARGB color) const {
  const auto cached = m_nearest.find(color);
  if (cached != m_nearest.end()) return cached->second;
  BYTE best = 0;
  uint64_t bestDistance = UINT64_MAX;
  // Entries past 256 could not be named by a BYTE. An empty palette leaves index 0, which
  // PaletteColor turns into transparent black.
  for (size_t i = 0; i < m_palette.size() && i < 256; ++i) {
    uint64_t distance = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int64_t d = int64_t(ChannelOf(color, shift)) - int64_t(ChannelOf(m_palette[i], shift));
      distance += static_cast<uint64_t>(d * d);
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<BYTE>(i);
    }
  }
  // The cache is filled from const methods, so one converter must not be used by two threads at
  // once without a lock.
  m_nearest.emplace(color, best);
  return best;
}

// In a format without alpha the straight colour is kept and just made opaque: stored 0x80808080
// reads as 0xFFFFFFFF, not as a grey.
ARGB PixelConverter::Reported(uint32_t pixel) const {
  const ARGB straight = Unpremultiply(pixel);
  if (IsIndexedPixelFormat(m_format)) return PaletteColor(NearestIndex(straight));
  if (!IsAlphaPixelFormat(m_format)) return straight | OpaqueAlpha;
  return straight;
}

uint32_t PixelConverter::Stored(ARGB color) const {
  if (IsIndexedPixelFormat(m_format)) return Premultiply(PaletteColor(NearestIndex(color)));
  // An opaque colour is its own premultiplied form, so no Premultiply is needed here.
  if (!IsAlphaPixelFormat(m_format)) return color | OpaqueAlpha;
  return Premultiply(color);
}

// Writes the pixels' own bytes only; padding up to the stride is left as the caller had it, and so
// are unused bits in the last byte of an indexed row.
void PixelConverter::ToFormat(const uint32_t* pixels, UINT count, BYTE* row) const {
  switch (m_format) {
    case PixelFormat32bppPARGB:
      std::memcpy(row, pixels, count * 4);
      return;
    case PixelFormat32bppARGB:
      // Straight colours with their alpha: the general path's format tests
      // per pixel took most of the time of reading a whole picture.
      for (UINT x = 0; x < count; ++x) {
        const ARGB color = Unpremultiply(pixels[x]);
        std::memcpy(row + 4 * x, &color, 4);
      }
      return;
    case PixelFormat32bppRGB:
      for (UINT x = 0; x < count; ++x) {
        const ARGB color = Reported(pixels[x]);
        std::memcpy(row + 4 * x, &color, 4);
      }
      return;
    case PixelFormat24bppRGB:
      for (UINT x = 0; x < count; ++x) {
        // Blue goes first in memory. Alpha is dropped without blending, so the colour must be made
        // straight beforehand.
        const ARGB color = Unpremultiply(pixels[x]);
        row[3 * x] = static_cast<BYTE>(color);
        row[3 * x + 1] = static_cast<BYTE>(color >> 8);
        row[3 * x + 2] = static_cast<BYTE>(color >> 16);
      }
      return;
    default: {
      QUILLO_ASSERT(IsIndexedPixelFormat(m_format));
      const UINT bits = GetPixelFormatSize(m_format);
      for (UINT x = 0; x < count; ++x) SetIndex(row, x, bits, NearestIndex(Unpremultiply(pixels[x])));
    }
  }
}

void PixelConverter::FromFormat(const BYTE* row, UINT count, uint32_t* pixels) const {
  switch (m_format) {
    case PixelFormat32bppPARGB:
      // Colour channels above alpha are no premultiplied colour; they are
      // clamped so drawing never reads them.
      for (UINT x = 0; x < count; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        const ARGB a = ChannelOf(pixel, 24);
        pixels[x] = a << 24 | std::min(ChannelOf(pixel, 16), a) << 16 | std::min(ChannelOf(pixel, 8), a) << 8 |
                    std::min(ChannelOf(pixel, 0), a);
      }
      return;
    case PixelFormat32bppARGB:
    case PixelFormat32bppRGB:
      // Stored tells the two formats apart: with alpha the colour is premultiplied, without it the
      // fourth byte is ignored and replaced by 0xFF.
      for (UINT x = 0; x < count; ++x) {
        ARGB color;
        std::memcpy(&color, row + 4 * x, 4);
        pixels[x] = Stored(color);
      }
      return;
    case PixelFormat24bppRGB:
      for (UINT x = 0; x < count; ++x)
        pixels[x] = OpaqueAlpha | ARGB(row[3 * x + 2]) << 16 | ARGB(row[3 * x + 1]) << 8 | row[3 * x];
      return;
    default: {
      QUILLO_ASSERT(IsIndexedPixelFormat(m_format));
      const UINT bits = GetPixelFormatSize(m_format);
      // An index beyond a short palette yields 0, a transparent pixel. Palette entries may carry
      // alpha, hence the premultiplying.
      for (UINT x = 0; x < count; ++x) pixels[x] = Premultiply(PaletteColor(GetIndex(row, x, bits)));
    }
  }
}

}  // namespace Gdiplus
