#pragma once
// The image strips of the ribbon's galleries: one row of equal cells drawn
// headless into a bitmap, cell i at x = i × cell width, on opaque white.
// A renderer returns null when it has nothing to draw; the caller owns the
// strip and cuts its cells into the gallery's images.
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

class ShapeFormat;

namespace Gdiplus {
class GraphicsPath;
}  // namespace Gdiplus

namespace gallery {

using Strip = std::unique_ptr<Gdiplus::Bitmap>;
using Captions = std::vector<std::wstring>;

// The colour of the grey frames around cells and swatches.
inline constexpr Gdiplus::ARGB kFrameGrey = 0xFF808080;

// A strip of `cells` cells of width × height, cleared to opaque white.
Strip NewStrip(int cells, int cellWidth, int cellHeight);

// The graphics object of a strip, smoothing at high quality.
std::unique_ptr<Gdiplus::Graphics> StripGraphics(Strip& strip);

// A 1-pixel grey frame of the rectangle (x, y, width, height).
void DrawGreyFrame(Gdiplus::Graphics& g, float x, float y, float width, float height);

// A box of width × height moved by (dx, dy): where a format's brush or pen
// is laid over a shape.
struct FormatBox {
  float width;
  float height;
  float dx = 0;
  float dy = 0;
};

// Fills the path with the format's fill over the brush box (a path
// gradient follows the path itself) and outlines it with the format's line
// over the pen box; a format without fill or line leaves that part out.
void DrawFormattedPath(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& path, const ShapeFormat& format,
                       const FormatBox& brushBox, const FormatBox& penBox);

}  // namespace gallery
