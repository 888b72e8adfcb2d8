/*
 * Supplies what the strip renderers share: a white bitmap, a graphics object on it, the grey frame
 * and the drawing of a path in a shape format. A renderer calls NewStrip first, then StripGraphics
 * on the result, and draws its cells through that one object.
 */
#include "model/render/gallery/GalleryStrip.h"

#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace gallery {

Strip NewStrip(int cells, int cellWidth, int cellHeight) {
  auto strip = std::make_unique<Gdiplus::Bitmap>(cells * cellWidth, cellHeight, Gdiplus::PixelFormat24bppRGB);
  // The temporary graphics is gone at the end of this statement, before StripGraphics attaches
  // another to the same bitmap.
  Gdiplus::Graphics(strip.get()).Clear(Gdiplus::Color(0xFFFFFFFF));
  return strip;
}

std::unique_ptr<Gdiplus::Graphics> StripGraphics(Strip& strip) {
  // The graphics works on the strip's bitmap without owning it, so the bitmap has to outlive it.
  auto g = std::make_unique<Gdiplus::Graphics>(strip.get());
  g->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  return g;
}

void DrawGreyFrame(Gdiplus::Graphics& g, float x, float y, float width, float height) {
  const Gdiplus::Pen grey(Gdiplus::Color(kFrameGrey), 1);
  g.DrawRectangle(&grey, x, y, width, height);
}

void DrawFormattedPath(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& path, const ShapeFormat& format,
                       const FormatBox& brushBox, const FormatBox& penBox) {
  const Paint& fill = format.m_fill;
  std::unique_ptr<Gdiplus::Brush> brush;
  if (fill.IsGradient() && fill.GetGradientType() == Paint::eGradientPath) {
    brush = fill.GetPathBrush(&path, nullptr);
  } else {
    const Gdiplus::Matrix shift(1, 0, 0, 1, brushBox.dx, brushBox.dy);
    brush = fill.GetBrush(brushBox.width, brushBox.height, &shift);
  }
  // The fill goes first so that the outline lies on top of it.
  if (brush) g.FillPath(brush.get(), &path);
  const Gdiplus::Matrix penShift(1, 0, 0, 1, penBox.dx, penBox.dy);
  const bool shifted = penBox.dx != 0 || penBox.dy != 0;
  if (const auto pen = format.m_line.GetPen(penBox.width, penBox.height, shifted ? &penShift : nullptr, 1.0f))
    g.DrawPath(pen.get(), &path);
}

}  // namespace gallery
