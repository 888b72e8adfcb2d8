// Pictures of a page drawn off screen: a region of the drawn page as a
// bitmap, the whole page as an EMF file, and the page's items alone,
// cropped to their bounds, as a bitmap or an EMF file for the image
// exports.
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/core/PictureSize.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageMath.h"
#include "model/document/support/DGUnits.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Graphics;
using Gdiplus::RectF;

namespace {

// The plain flag sets from here to the watermark pair each have a scaled twin that differs only by
// the added bit 0x200, chosen when the drawing scale is not 1. A change to one of a pair has to be
// made in the other too, or the picture's content would depend on its scale.
constexpr unsigned kItemsFlags = 0xB0184;
constexpr unsigned kScaledItemsFlags = 0xB0384;
constexpr unsigned kItemsMetafileFlags = 0x30184;
constexpr unsigned kScaledItemsMetafileFlags = 0x30384;
// The drawn page with paper, at the page's drawing scale, without grid,
// guides or page breaks.
constexpr unsigned kRegionFlags = 0x60386;
constexpr unsigned kBackdropLayer = 0x10184;
constexpr unsigned kScaledBackdropLayer = 0x10384;
constexpr unsigned kBackdropWatermark = 0x10100;
constexpr unsigned kScaledBackdropWatermark = 0x10300;
// The region is drawn with this margin, so that items just outside it
// still draw their parts that reach in.
constexpr float kRegionMargin = 10;
// The largest side a cairo image surface can have.
constexpr double kMaxBitmapSide = 32767;
// Metafiles rasterise what EMF cannot express at screen resolution.
constexpr unsigned kRasterDpi = 96;

void SetPictureQuality(Graphics& g) {
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
}

// The error_code overload reports failure through its argument instead of throwing, and a file
// that does not exist is no error to it, so a first export passes through here quietly.
void RemoveFile(const std::wstring& path) {
  std::error_code ignored;
  std::filesystem::remove(Platform::PathFromWide(path), ignored);
}

}  // namespace

// Lays the ground the items are later drawn on: the background layer if the first child is one and
// has content, otherwise a plain fill of the paper. With a null paper and no such layer nothing is
// filled. The watermark comes last, above either ground, so callers must draw the items after this
// call.
void DGPage::DrawPictureBackdrop(Graphics& g, unsigned flags, float scaleX, float scaleY, const RectF* paper) {
  DGLayer* background = GetFirstChild() ? GetFirstChild()->ObjToLayer() : nullptr;
  if (background && background->IsBackground() && !background->IsEmptyBkground()) {
    background->Draw(g, flags | (scaleX != 1 ? kScaledBackdropLayer : kBackdropLayer));
  } else if (paper) {
    const Gdiplus::SolidBrush brush{Gdiplus::Color(m_backColor)};
    g.FillRectangle(&brush, *paper);
  }
  const bool scaled = scaleX != 1 || scaleY != 1;
  if (m_document) m_document->GetWatermark().Draw(g, flags | (scaled ? kScaledBackdropWatermark : kBackdropWatermark));
}

// Position and size are in page units before scaling, and the caller owns the returned bitmap.
// Null means an empty region, an unusable scale or a side outside 1 to 32767 pixels.
Gdiplus::Bitmap* DGPage::RegionToBitmap(int x, int y, int width, int height, float scale) {
  if (width <= 0 || height <= 0 || !PageMath::IsUsable(scale)) return nullptr;
  // The sides are worked out and checked as doubles because converting an out-of-range value to
  // int is undefined. A width of 101 at scale 0.5 gives 50.5 and rounds to 51 pixels. The negated
  // test below also refuses a NaN.
  const double pixelsX = std::round(double(width) * scale);
  const double pixelsY = std::round(double(height) * scale);
  if (!(pixelsX >= 1 && pixelsY >= 1 && pixelsX <= kMaxBitmapSide && pixelsY <= kMaxBitmapSide)) return nullptr;
  auto* bitmap =
      new Gdiplus::Bitmap(static_cast<int>(pixelsX), static_cast<int>(pixelsY), Gdiplus::PixelFormat32bppARGB);
  Graphics g(bitmap);
  SetPictureQuality(g);
  const RectF outline = GetOutline();
  // The shift is in scaled pixels and rounded to whole ones, so the page is not smeared across
  // pixel borders: x = 30 at scale 1.5 moves the drawing left by 45.
  g.TranslateTransform(static_cast<float>(-RoundHalfAway(double(outline.X) * scale + double(x) * scale)),
                       static_cast<float>(-RoundHalfAway(double(outline.Y) * scale + double(y) * scale)));
  SetDrawingScale(scale, scale);
  // Unlike the shift above, the display region stays in unscaled page units: a region 100 wide is
  // drawn as 120, starting 10 before x.
  SetDisplayRegion(RectF(static_cast<float>(x) - kRegionMargin, static_cast<float>(y) - kRegionMargin,
                         static_cast<float>(width) + 2 * kRegionMargin,
                         static_cast<float>(height) + 2 * kRegionMargin));
  Draw(g, kRegionFlags);
  return bitmap;
}

bool DGPage::SaveToMetafile(std::wstring path, float scaleX, float scaleY) {
  // The old file goes before anything is checked, so a refused scale does not leave an earlier
  // picture behind that could pass for the new one.
  RemoveFile(path);
  if (!PageMath::IsUsable(scaleX) || !PageMath::IsUsable(scaleY)) return false;
  const RectF outline = GetOutline();
  const RectF frame(static_cast<float>(RoundHalfAway(double(outline.X) * scaleX)),
                    static_cast<float>(RoundHalfAway(double(outline.Y) * scaleY)),
                    static_cast<float>(RoundHalfAway(double(outline.Width) * scaleX + 1)),
                    static_cast<float>(RoundHalfAway(double(outline.Height) * scaleY + 1)));
  // The dual format stores EMF+ records along with plain EMF ones, so programs that read only EMF
  // can still show the picture.
  Gdiplus::Metafile metafile(path.c_str(), Gdiplus::EmfTypeEmfPlusDual);
  if (metafile.GetLastStatus() != Gdiplus::Ok) return false;
  Graphics g(&metafile);
  SetPictureQuality(g);
  g.TranslateTransform(-frame.X, -frame.Y);
  SetDrawingScale(scaleX, scaleY);
  DrawPictureBackdrop(g, 0, scaleX, scaleY, &frame);
  // The qualified name runs DGItem's own drawing whatever a derived class overrides; the ground is
  // already there from the backdrop.
  DGItem::Draw(g, scaleX == 1 && scaleY == 1 ? kItemsFlags : kScaledItemsFlags);
  return true;
}

Gdiplus::Bitmap* DGPage::ObjectsToBitmap(float scaleX, float scaleY, Gdiplus::Color background) {
  const RectF outline = GetOutline2(DGItem::kOutlinePainted);
  // Compute fills in the pixel size, and the scale is read back from the same object from here on,
  // so bitmap and drawing follow the same values.
  PictureSize size{scaleX, scaleY};
  if (!size.Compute(outline, false)) return nullptr;
  auto* bitmap = new Gdiplus::Bitmap(size.width, size.height, Gdiplus::PixelFormat32bppARGB);
  Graphics g(bitmap);
  SetPictureQuality(g);
  // The quarter pixel makes the shift favour the lower pixel, which keeps the left and top edges
  // in the picture: an edge at 10.6 becomes 10.35, shifts by 10 and lands at 0.6, where plain
  // rounding would shift by 11 and cut it at -0.4.
  g.TranslateTransform(static_cast<float>(-RoundHalfAway(outline.X * size.scaleX - 0.25)),
                       static_cast<float>(-RoundHalfAway(outline.Y * size.scaleY - 0.25)));
  SetDrawingScale(size.scaleX, size.scaleY);
  g.Clear(background);
  const bool scaled = size.scaleX != 1 || size.scaleY != 1;
  DGItem::Draw(g, scaled ? kScaledItemsFlags : kItemsFlags);
  return bitmap;
}

// Each axis is fitted by itself, so the proportions may change: an outline of 200 by 100 asked for
// as 400 by 400 is drawn at scales 2 and 4. A zero side asks for the natural size instead.
Gdiplus::Bitmap* DGPage::ObjectsToBitmap(Gdiplus::SizeF size, Gdiplus::Color background) {
  if (size.Width == 0 || size.Height == 0) return ObjectsToBitmap(1.0f, 1.0f, background);
  const RectF outline = GetOutline2(DGItem::kOutlinePainted);
  return ObjectsToBitmap(size.Width / outline.Width, size.Height / outline.Height, background);
}

bool DGPage::ObjectsToMetafile(const std::wstring& path, float scaleX, float scaleY) {
  RemoveFile(path);
  if (!PageMath::IsUsable(scaleX) || !PageMath::IsUsable(scaleY)) return false;
  const RectF outline = GetOutline2(DGItem::kOutlinePainted);
  Gdiplus::Metafile metafile(path.c_str(), Gdiplus::EmfTypeEmfPlusDual);
  if (metafile.GetLastStatus() != Gdiplus::Ok) return false;
  Graphics g(&metafile);
  SetPictureQuality(g);
  metafile.SetDownLevelRasterizationLimit(kRasterDpi);
  g.TranslateTransform(static_cast<float>(RoundHalfAway(double(outline.X) * scaleX)),
                       static_cast<float>(RoundHalfAway(double(outline.Y) * scaleY)));
  SetDrawingScale(scaleX, scaleY);
  DGItem::Draw(g, scaleX == 1 && scaleY == 1 ? kItemsMetafileFlags : kScaledItemsMetafileFlags);
  return true;
}

// There is no natural-size case here as in ObjectsToBitmap: the two quotients go straight to the
// scale check of the other overload.
bool DGPage::ObjectsToMetafile(const std::wstring& path, Gdiplus::SizeF size) {
  const RectF outline = GetOutline2(DGItem::kOutlinePainted);
  return ObjectsToMetafile(path, size.Width / outline.Width, size.Height / outline.Height);
}
