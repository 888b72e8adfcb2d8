// Bitmaps of a page's items alone, cropped to their bounds, for the image
// exports.
#include "model/core/PictureSize.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"

namespace {

constexpr unsigned kItemsFlags = 0xB0184;
constexpr unsigned kScaledItemsFlags = 0xB0384;
// The bounds of the items, texts, lines and shadows included, without the
// background layer.
constexpr unsigned kItemsOutline = 11;

}  // namespace

Gdiplus::Bitmap* DGPage::ObjectsToBitmap(float scaleX, float scaleY, Gdiplus::Color background) {
  const Gdiplus::RectF outline = GetOutline2(kItemsOutline);
  PictureSize size{scaleX, scaleY};
  if (!size.Compute(outline, false)) return nullptr;
  auto* bitmap = new Gdiplus::Bitmap(size.width, size.height, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(bitmap);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.TranslateTransform(static_cast<float>(-RoundHalfAway(outline.X * size.scaleX - 0.25)),
                       static_cast<float>(-RoundHalfAway(outline.Y * size.scaleY - 0.25)));
  SetDrawingScale(size.scaleX, size.scaleY);
  g.Clear(background);
  const bool scaled = size.scaleX != 1 || size.scaleY != 1;
  DGItem::Draw(g, scaled ? kScaledItemsFlags : kItemsFlags);
  return bitmap;
}

Gdiplus::Bitmap* DGPage::ObjectsToBitmap(Gdiplus::SizeF size, Gdiplus::Color background) {
  if (size.Width == 0 || size.Height == 0) return ObjectsToBitmap(1.0f, 1.0f, background);
  const Gdiplus::RectF outline = GetOutline2(kItemsOutline);
  return ObjectsToBitmap(size.Width / outline.Width, size.Height / outline.Height, background);
}
