#pragma once
// A device-independent bitmap carried by a metafile record (its info
// header with the colour table, and its bits) decoded into straight ARGB
// pixels, rows top-down. Headers of 12 bytes and of 40 or more, 1, 4, 8,
// 16, 24 and 32 bits a pixel, uncompressed, with bit-field masks or run-
// length encoded (8 and 4 bits) are read; anything else, sizes beyond the
// limit and bits shorter than the header promises give no image.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace Emf {

struct DibImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // ARGB, Width * Height

  std::unique_ptr<Gdiplus::Bitmap> ToBitmap() const;
};

struct DibOptions {
  // Colours for the two entries of a 1-bit bitmap in place of its table.
  std::optional<std::pair<uint32_t, uint32_t>> MonoColors;
  // A 32-bit bitmap keeps its alpha byte (else it is opaque); a bitmap
  // whose alpha is zero everywhere is opaque all the same.
  bool KeepAlpha = false;
};

// The largest picture decoded, in pixels; larger ones come from damaged
// or hostile records.
constexpr int64_t MaxDibPixels = int64_t(1) << 24;

std::optional<DibImage> DecodeDib(std::span<const Gdiplus::BYTE> info, std::span<const Gdiplus::BYTE> bits,
                                  const DibOptions& options = {});

// A packed bitmap: the bits follow the header and its colour table, whose
// size together this gives (0 when the header cannot be read).
size_t PackedDibInfoSize(std::span<const Gdiplus::BYTE> packed);
std::optional<DibImage> DecodePackedDib(std::span<const Gdiplus::BYTE> packed, const DibOptions& options = {});

}  // namespace Emf
