// Pixels in EMF: pictures as device-independent bitmaps, and the calls EMF
// cannot express painted into pixels and blended on.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/EmfWriter.h"
#include "platform/gdiplus/emf/MetafileCommand.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace Gdiplus {

using namespace Emf;

namespace {

// The most pixels one run of calls becomes (64 MB of them).
constexpr double MaxRasterPixels = 16 * 1024 * 1024;

const uint32_t* Row(cairo_surface_t* surface, int y) {
  // The stride is in bytes, so the offset is added before the cast to pixels; the wider type keeps
  // large surfaces from overflowing int.
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                           static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

bool IsOpaqueArea(cairo_surface_t* surface, int x, int y, int width, int height) {
  // The alpha is the top byte of a pixel, and the first one below 255 settles the answer. The area
  // has to lie inside the surface, since nothing is checked here.
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column)
      if ((Row(surface, row)[column] >> 24) != 0xFF) return false;
  return true;
}

// The smallest rectangle holding every pixel with any coverage; empty when
// nothing was painted.
Rect Painted(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // The box starts inside out, so the first covered pixel sets all four sides. Right and bottom
  // are exclusive: a lone pixel at (3, 5) gives a box at (3, 5) of size 1 by 1.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = Row(surface, y);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  return right > left ? Rect(left, top, right - left, bottom - top) : Rect();
}

// The device rectangle around the corners of a world rectangle.
RectF DeviceBoxOf(const RectF& world, const cairo_matrix_t& worldToDevice) {
  // All four corners are needed because rotation can make any of them the outermost: a unit square
  // turned by 45 degrees has a box about 1.41 wide.
  double xs[4] = {world.X, world.GetRight(), world.X, world.GetRight()};
  double ys[4] = {world.Y, world.Y, world.GetBottom(), world.GetBottom()};
  for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&worldToDevice, &xs[i], &ys[i]);
  const double left = *std::min_element(xs, xs + 4), top = *std::min_element(ys, ys + 4);
  return RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(*std::max_element(xs, xs + 4) - left),
               static_cast<REAL>(*std::max_element(ys, ys + 4) - top));
}

RectF BoundsOf(const GraphicsPath& path) {
  RectF bounds;
  path.GetBounds(&bounds);
  return bounds;
}

RectF Grown(RectF rect, double by) {
  // Each side moves out by this amount, so width and height grow by twice as much.
  rect.Inflate(static_cast<REAL>(by), static_cast<REAL>(by));
  return rect;
}

// Where a call may paint, in device units, generously: anti-aliasing,
// caps, joins and glyph overhangs stay inside.
RectF PaintedArea(const MetafileCommand& command, const RectF& frame) {
  const cairo_matrix_t& toDevice = command.state.worldToDevice;
  const double scale = std::sqrt(std::abs(toDevice.xx * toDevice.yy - toDevice.xy * toDevice.yx));
  // The whole frame stands for calls whose extent is not worked out below, such as clears, glyph
  // runs and text without a clipping box.
  RectF area = frame;
  if (const auto* fill = std::get_if<FillCommand>(&command.action)) {
    area = DeviceBoxOf(BoundsOf(fill->path), toDevice);
  } else if (const auto* stroke = std::get_if<StrokeCommand>(&command.action)) {
    const Pen& pen = *stroke->pen;
    // A miter can reach far beyond the path, so the whole width is multiplied by the miter limit:
    // width 4, limit 10 and scale 2 give 80 device pixels. The minimums of 1 and 3 cover thin pens
    // and low limits.
    const double reach = std::max(1.0, double(pen.GetWidth())) * std::max(3.0F, pen.GetMiterLimit()) * scale;
    area = Grown(DeviceBoxOf(BoundsOf(stroke->path), toDevice), reach);
  } else if (const auto* text = std::get_if<TextCommand>(&command.action)) {
    if (text->layoutRect.Width > 0 && text->layoutRect.Height > 0 && !text->format->HasFlag(StringFormatFlagsNoClip))
      area = DeviceBoxOf(text->layoutRect, toDevice);
  } else if (const auto* picture = std::get_if<PictureCommand>(&command.action)) {
    const auto& p = picture->destination;
    GraphicsPath parallelogram;
    // Three points define the destination; the fourth corner is p[1] + p[2] - p[0], and the order
    // goes round the outline.
    const PointF corners[4] = {p[0], p[1], PointF(p[1].X + p[2].X - p[0].X, p[1].Y + p[2].Y - p[0].Y), p[2]};
    parallelogram.AddPolygon(corners, 4);
    area = DeviceBoxOf(BoundsOf(parallelogram), toDevice);
  }
  // Nothing is painted outside the clip, so its bounds can only shrink the area.
  if (command.state.clip && !command.state.clip->region.IsInfinite()) {
    RectF clip;
    command.state.clip->region.GetBounds(&clip);
    RectF::Intersect(area, area, clip);
  }
  return Grown(area, 2);
}

}  // namespace

// The picture's whole source pixels go into a logical rectangle that the
// world transform lays on the destination parallelogram.
void EmfWriter::WritePicture(const PictureCommand& picture, const cairo_matrix_t& worldToDevice,
                             InterpolationMode mode) {
  cairo_surface_t* pixels = picture.surface.get();
  const RectF& area = picture.area;
  // The edges are rounded outwards and kept within the surface: an area from 1.5 to 4.5 takes
  // pixels 1 up to 5. Right and bottom are clamped from left and top, so the size is never
  // negative.
  const int left = std::clamp(static_cast<int>(std::floor(area.X)), 0, cairo_image_surface_get_width(pixels));
  const int top = std::clamp(static_cast<int>(std::floor(area.Y)), 0, cairo_image_surface_get_height(pixels));
  const int right =
      std::clamp(static_cast<int>(std::ceil(area.GetRight())), left, cairo_image_surface_get_width(pixels));
  const int bottom =
      std::clamp(static_cast<int>(std::ceil(area.GetBottom())), top, cairo_image_surface_get_height(pixels));
  if (right == left || bottom == top || area.Width == 0 || area.Height == 0) return;
  // Source pixels (from the cropped corner) to world units.
  cairo_matrix_t sourceToWorld;
  // The cropped corner becomes the origin, so the picture can be drawn at logical (0, 0); the
  // translation puts it back before the area is mapped onto its destination.
  cairo_matrix_init_translate(&sourceToWorld, left, top);
  sourceToWorld = Then(sourceToWorld, RectOntoPoints(area, picture.destination.data()));
  if (!UseTransform(Then(sourceToWorld, worldToDevice))) return;
  UseSetting(EMR_SETSTRETCHBLTMODE, mode == InterpolationModeNearestNeighbor ? COLORONCOLOR : HALFTONE, m_stretchMode);
  // One source pixel is one unit here. A picture 100 pixels wide shown at half size has m_scale 8,
  // so it is 800 logical units wide and covers 50 device pixels.
  WriteBitmap(pixels, left, top, right - left, bottom - top, 0, 0, Logical(right - left), Logical(bottom - top));
}

// Only the part of the frame the calls may paint becomes pixels.
void EmfWriter::WriteRaster(const MetafileCommand* commands, size_t count) {
  if (count == 0) return;
  RectF reach = PaintedArea(commands[0], m_frame);
  for (size_t i = 1; i < count; ++i) RectF::Union(reach, reach, PaintedArea(commands[i], m_frame));
  const RectF whole(static_cast<REAL>(m_bounds.X), static_cast<REAL>(m_bounds.Y), static_cast<REAL>(m_bounds.Width),
                    static_cast<REAL>(m_bounds.Height));
  // With no overlap there is nothing to paint; past this point the area is at least one pixel each
  // way, so the divisions below are sound.
  if (!RectF::Intersect(reach, reach, whole)) return;
  const auto left = static_cast<INT>(std::floor(reach.X)), top = static_cast<INT>(std::floor(reach.Y));
  const Rect area(left, top, static_cast<INT>(std::ceil(reach.GetRight())) - left,
                  static_cast<INT>(std::ceil(reach.GetBottom())) - top);
  // A finer resolution than the pixel budget allows is given up.
  const double scale =
      std::min({m_rasterScale, double(Image::MaxSide) / area.Width, double(Image::MaxSide) / area.Height,
                std::sqrt(MaxRasterPixels / (double(area.Width) * area.Height))});
  // When only the pixel budget limits the scale, an area of 8192 by 8192 at scale 1 has four times
  // the budget and drops to 0.5, giving 4096 by 4096. Sizes round up so that a partial last pixel
  // is kept.
  Bitmap bitmap(static_cast<INT>(std::ceil(area.Width * scale)), static_cast<INT>(std::ceil(area.Height * scale)),
                PixelFormat32bppPARGB);
  if (bitmap.GetLastStatus() != Ok) return;
  {
    // The block ends the Graphics before the pixels are read.
    Graphics g(&bitmap);
    cairo_matrix_t deviceToPixels;
    // The area's corner lands on pixel (0, 0): with scale 2 and area.X 10, device x 12 becomes 24
    // - 20 = 4.
    cairo_matrix_init(&deviceToPixels, scale, 0, 0, scale, -area.X * scale, -area.Y * scale);
    g.PlayCommands(commands, count, deviceToPixels, m_frame);
  }
  cairo_surface_t* surface = bitmap.GetCairoSurface();
  // Cairo asks for a flush before a surface's memory is read directly.
  cairo_surface_flush(surface);
  const Rect painted = Painted(surface);
  if (painted.Width == 0) return;
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  // With the identity m_scale is 16, so the Logical calls below take device pixels; after another
  // transform they would be off.
  UseTransform(identity);
  UseClip(nullptr, nullptr);  // the pixels are clipped already
  UseSetting(EMR_SETSTRETCHBLTMODE, HALFTONE, m_stretchMode);
  // Bitmap pixels are divided by the scale to get device pixels again: with scale 2, area.X 10 and
  // painted.X 6 the left edge is 13, or 208 logical units.
  WriteBitmap(surface, painted.X, painted.Y, painted.Width, painted.Height, Logical(area.X + painted.X / scale),
              Logical(area.Y + painted.Y / scale), Logical(painted.Width / scale), Logical(painted.Height / scale));
}

// Opaque pixels are stretched as they are; others blended by their
// (premultiplied) alpha. Rows go bottom-up, as bitmaps store them.
void EmfWriter::WriteBitmap(cairo_surface_t* pixels, int x, int y, int width, int height, int32_t destX, int32_t destY,
                            int32_t destWidth, int32_t destHeight) {
  const bool opaque = IsOpaqueArea(pixels, x, y, width, height);
  // The bitmap header follows the fixed part and the pixels follow the header, so they start at
  // 120 in the opaque record and at 148 in the blended one.
  const uint32_t fixed = opaque ? StretchDIBitsFixedSize : AlphaBlendFixedSize;
  // At 4 bytes a pixel each row is a multiple of 4, so rows need no padding.
  const auto bitsSize = static_cast<uint32_t>(4 * width * height);
  const size_t start = Begin(opaque ? EMR_STRETCHDIBITS : EMR_ALPHABLEND);
  PutRect(0, 0, -1, -1);  // bounds not computed
  PutInt(destX);
  PutInt(destY);
  if (opaque) {
    // Only the cropped pixels are stored, so the source corner is 0 whatever x and y are.
    Put(0);  // source corner
    Put(0);
    PutInt(width);
    PutInt(height);
    Put(fixed);
    Put(BitmapInfoHeaderSize);
    Put(fixed + BitmapInfoHeaderSize);
    Put(bitsSize);
    Put(DIB_RGB_COLORS);
    Put(SRCCOPY);
    PutInt(destWidth);
    PutInt(destHeight);
  } else {
    PutInt(destWidth);
    PutInt(destHeight);
    // Four bytes in one word: operation, flags, constant alpha and alpha format. The constant 255
    // leaves the pixels' own alpha unchanged.
    Put(static_cast<uint32_t>(AC_SRC_OVER) | 0 << 8 | 255u << 16 | static_cast<uint32_t>(AC_SRC_ALPHA) << 24);
    Put(0);  // source corner
    Put(0);
    for (float element : {1.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F}) PutFloat(element);
    Put(0);  // background colour
    Put(DIB_RGB_COLORS);
    Put(fixed);
    Put(BitmapInfoHeaderSize);
    Put(fixed + BitmapInfoHeaderSize);
    Put(bitsSize);
    PutInt(width);
    PutInt(height);
  }
  Put(BitmapInfoHeaderSize);
  PutInt(width);
  // A positive height declares bottom-up rows, which the loop at the end has to match.
  PutInt(height);
  Put(1 | 32 << 16);  // one plane, 32 bits a pixel
  Put(BI_RGB);
  Put(bitsSize);
  Put(0);  // no resolution
  Put(0);
  Put(0);  // no colour table
  Put(0);
  // Starts with the lowest row; each pixel word goes out little-endian, as blue, green, red and
  // alpha bytes.
  for (int row = y + height - 1; row >= y; --row)
    for (int column = x; column < x + width; ++column) Put(Row(pixels, row)[column]);
  End(start);
}

}  // namespace Gdiplus
