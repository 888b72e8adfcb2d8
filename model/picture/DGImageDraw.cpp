// Drawing a picture item: its shadow, then the picture with the colour
// adjustments of its image format on the item's box (or centred at its own
// aspect ratio when the user cell "ImageRatio" asks), clipped to the shown
// geometry, then its texts.
#include <algorithm>

#include "model/document/page/DGPage.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/picture/DGImage.h"
#include "model/picture/ImageColorMatrix.h"
#include "model/picture/PictureDrawing.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

namespace {

// The picture's place in local units: the box, or the largest rectangle of
// the picture's aspect ratio centred in it.
Gdiplus::RectF TargetRect(DGImage& image, const Gdiplus::Bitmap& bitmap) {
  const float width = image.GetWidth();
  const float height = image.GetHeight();
  const DGVariant* ratio = image.GetUserSheet().GetByName("ImageRatio", true);
  const auto pw = static_cast<float>(bitmap.GetWidth());
  const auto ph = static_cast<float>(bitmap.GetHeight());
  if (!ratio || !ratio->Value.ResultBool() || pw <= 0 || ph <= 0) return {0, 0, width, height};
  const float k = std::min(width / pw, height / ph);
  const float w = pw * k;
  const float h = ph * k;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// The shadow, then the bitmap with the colour adjustments.
void DrawBitmap(DGImage& image, Gdiplus::Bitmap& bitmap, DGPage& page, Gdiplus::Graphics& g, unsigned flags) {
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(image, page, flags);
  PictureDrawing::DrawShadow(image, g, flags);
  Gdiplus::PointF points[3];
  if (!PictureDrawing::DevicePoints(m, TargetRect(image, bitmap), points)) return;
  Gdiplus::ImageAttributes attributes;
  const Gdiplus::ColorMatrix colors = ImageColorMatrix(*image.GetImageFormat());
  attributes.SetColorMatrix(&colors);
  const Gdiplus::GraphicsState state = g.Save();
  if (PictureDrawing::ShowsGeometry(image)) PictureDrawing::ClipToGeometry(image, g, m);
  g.DrawImage(&bitmap, points, 3, 0, 0, static_cast<float>(bitmap.GetWidth()), static_cast<float>(bitmap.GetHeight()),
              Gdiplus::UnitPixel, &attributes);
  g.Restore(state);
}

}  // namespace

void DGImage::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = PictureDrawing::DrawingPage(*this);
  Gdiplus::Bitmap* bitmap = GetBitmap();
  if (!page || !bitmap) return;
  PictureDrawing::DrawWithTexts(*this, g, flags, [&] { DrawBitmap(*this, *bitmap, *page, g, flags); });
}
