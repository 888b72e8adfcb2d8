#include "model/render/imaging/ImagePreview.h"

#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr uint32_t kFrameColor = 0xFF7F9DB9;

// The largest size of the source's proportions within the box: the longer
// side of the source fills its side of the box unless the other side then
// overflows, in which case that side fills instead.
Gdiplus::SizeF Fit(REAL width, REAL height, REAL boxWidth, REAL boxHeight) {
  if (height > width) {
    Gdiplus::SizeF size(width * boxHeight / height, boxHeight);
    return size.Width > boxWidth ? Gdiplus::SizeF(boxWidth, height * boxWidth / width) : size;
  }
  Gdiplus::SizeF size(boxWidth, height * boxWidth / width);
  return size.Height > boxHeight ? Gdiplus::SizeF(width * boxHeight / height, boxHeight) : size;
}

}  // namespace

void DrawImagePreview(Gdiplus::Graphics* graphics, Gdiplus::Image* image, const CRect& rect, int margin) {
  if (graphics == nullptr || image == nullptr) return;
  const REAL width = static_cast<REAL>(image->GetWidth()), height = static_cast<REAL>(image->GetHeight());
  if (width <= 0 || height <= 0) return;
  const RectF box(static_cast<REAL>(rect.left + margin), static_cast<REAL>(rect.top + margin),
                  static_cast<REAL>(rect.Width() - 2 * margin), static_cast<REAL>(rect.Height() - 2 * margin));
  const Gdiplus::SizeF size = Fit(width, height, box.Width, box.Height);
  const RectF fitted(box.X + (box.Width - size.Width) / 2, box.Y + (box.Height - size.Height) / 2, size.Width,
                     size.Height);
  graphics->DrawImage(image, fitted, 0, 0, width, height, Gdiplus::UnitPixel);
  const Gdiplus::Pen frame(Gdiplus::Color(kFrameColor), 1);
  graphics->DrawRectangle(&frame, fitted);
}
