#pragma once
// Device-independent bitmap files: a 14-byte file header, a 40-byte info
// header, a colour table of 2^bits entries for 1, 4 and 8 bits a pixel, and
// the rows bottom-up, each padded to whole 32-bit words. Pictures of 8 bits
// a pixel or fewer need their colour table: without it readers take
// arbitrary colours. Internal to the drawing layer.
#include <functional>
#include <vector>

#include "platform/gdiplus/imaging/ImageCodec.h"

namespace Gdiplus {

struct BmpLayout {
  int width = 0;
  int height = 0;
  int bitCount = 24;             // 1, 4, 8, 24 or 32
  std::vector<ARGB> colorTable;  // for 8 bits or fewer; missing entries are black
  REAL dpiX = 0;                 // 0 writes no resolution
  REAL dpiY = 0;
};

// The rows come top row first, in the layout's bytes (blue, green, red
// order; indices packed from the high bits).
Bytes WriteBmp(const BmpLayout& layout, const std::function<void(int y, BYTE* row)>& fillRow);

// What a BMP file's headers say of its picture: the pixel format it reports
// (indexed with the file's colour table at 8 bits or fewer, else 24-bit or
// 32-bit RGB) and its resolution.
struct BmpHeader {
  PixelFormat pixelFormat = PixelFormat24bppRGB;
  std::vector<ARGB> palette;
  REAL dpiX = 96;
  REAL dpiY = 96;
};

// InvalidParameter for headers that do not hold together or files shorter
// than their uncompressed rows; OutOfMemory for sides above Image::MaxSide.
Status ReadBmpHeader(const BYTE* data, size_t size, BmpHeader* header);
// Gives a decoded picture the header's attributes; the RGB formats have no
// alpha, so its pixels become opaque.
void ApplyBmpHeader(const BmpHeader& header, DecodedImage* image);

}  // namespace Gdiplus
