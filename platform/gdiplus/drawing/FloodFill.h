#pragma once
// The pixels a flood fill reaches: every pixel joined to the seed through
// its four neighbours by pixels that may be filled (Border: not of the
// colour; Surface: of the colour), compared by red, green and blue.
//
// A scanline fill: a span is walked out left and right from a pixel in one
// go, and only the spans it touches in the rows above and below are pushed,
// so the stack holds spans rather than pixels.
#include <cstdint>
#include <vector>

#include "platform/gdiplus/drawing/DrawingEnums.h"

namespace Gdiplus {

// Pixels as cairo keeps them: 32 bits each in native order, rows `stride`
// bytes apart, with alpha (premultiplied) or without.
struct PixelRows {
  const unsigned char* data;
  int width;
  int height;
  int stride;
  bool hasAlpha;
};

// One byte per pixel, row after row without padding: 0xFF where the fill
// reaches. All zero when the seed lies outside the pixels or may not be
// filled itself.
std::vector<uint8_t> FloodMask(const PixelRows& pixels, int seedX, int seedY, uint32_t rgb, FloodFillKind kind);

}  // namespace Gdiplus
