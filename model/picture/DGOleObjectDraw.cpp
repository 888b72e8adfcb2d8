// Drawing an embedded object: its shadow and fill, then its presentation
// picture on the item's box, with the near-white key colour of the
// presentation left transparent, then its texts.
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/picture/DGOleObject.h"
#include "model/picture/PictureDrawing.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;

namespace {

// The background colour of presentation pictures, shown as transparent.
constexpr Gdiplus::ARGB kPresentationKey = 0xFFFFFEFD;

// The fill of the format over the device path, following the path for a
// path gradient, else laid over the w by h box under the matrix.
void FillBox(Graphics& g, const Paint& fill, const GraphicsPath& device, float width, float height, const Matrix& m) {
  // The negated comparisons also turn away a width or height that is not a number.
  if (fill.GetType() == Paint::ePaintNone || !(width > 0) || !(height > 0)) return;
  // A path gradient is built from the outline in device units. Other brushes get the box size in
  // local units and need the matrix to reach the same place.
  const std::unique_ptr<Gdiplus::Brush> brush = fill.GetGradientType() == Paint::eGradientPath
                                                    ? fill.GetPathBrush(&device, nullptr)
                                                    : fill.GetBrush(width, height, &m);
  if (brush) g.FillPath(brush.get(), &device);
}

Gdiplus::ImageAttributes KeyedAttributes() {
  Gdiplus::ImageAttributes attributes;
  const Gdiplus::Color key(kPresentationKey);
  // Lower and upper bound are the same colour, so only pixels of exactly red 255, green 254, blue
  // 253 become transparent; pure white stays painted.
  attributes.SetColorKey(key, key);
  return attributes;
}

// The shadow and fill, then the presentation picture.
void DrawPresentation(DGOleObject& item, DGPage& page, Graphics& g, unsigned flags) {
  // The format is a copy, so the page can adjust it for this drawing without changing the item's
  // own. The fill below comes from the copy, the shadow from the item.
  ShapeFormat format = item.GetFormat();
  page.SetPreShapeFmt(format, &item);
  const Matrix m = ShapeDrawing::DrawingMatrix(item, page, flags);
  const Shadow& shadow = item.GetFormat().m_effect;
  if (!(flags & DrawFlags::kNoShadow) && shadow.GetMode() != Shadow::kNone)
    shadow.Draw(&item, g, flags | DrawFlags::kShadowUnderFill);
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  Gdiplus::Bitmap* picture = item.GetBitmap();
  const Gdiplus::ImageAttributes attributes = KeyedAttributes();
  const auto pw = picture ? static_cast<int>(picture->GetWidth()) : 0;
  const auto ph = picture ? static_cast<int>(picture->GetHeight()) : 0;
  // A turned box has no upright device rectangle, so its outline is transformed as a path and the
  // picture is drawn under the matrix. The upright case further down works in whole device pixels
  // instead.
  if (item.GetGlobalAngle() != 0) {
    GraphicsPath device;
    device.AddRectangle(Gdiplus::RectF(0, 0, width, height));
    device.Transform(&m);
    FillBox(g, format.m_fill, device, width, height, m);
    // The fill is already painted here, so an item without a picture still shows it. The range
    // check covers the size that is converted to integers below.
    if (!picture || !PictureDrawing::InDeviceRange({width, height})) return;
    const Gdiplus::GraphicsState state = g.Save();
    // The target stays in local units and the matrix places it; Restore then takes the matrix off
    // again, so the texts drawn afterwards do not inherit it.
    g.MultiplyTransform(&m);
    const Gdiplus::Rect target(0, 0, static_cast<int>(width), static_cast<int>(height));
    g.DrawImage(picture, target, 0, 0, pw, ph, Gdiplus::UnitPixel, &attributes);
    g.Restore(state);
    return;
  }
  Gdiplus::PointF corners[2] = {{0, 0}, {width, height}};
  m.TransformPoints(corners, 2);
  // Both corners are checked before they are rounded to integers; out of range, neither fill nor
  // picture is drawn.
  if (!PictureDrawing::InDeviceRange(corners[0]) || !PictureDrawing::InDeviceRange(corners[1])) return;
  const auto x = static_cast<float>(RoundHalfAway(corners[0].X));
  const auto y = static_cast<float>(RoundHalfAway(corners[0].Y));
  // The size is the distance between rounded corners, not a rounded width: edges at 10.4 and 20.6
  // become 10 and 21, giving 11 pixels, where rounding the width of 10.2 would give 10. Fill and
  // picture therefore cover the same pixels.
  const float w = std::fabs(static_cast<float>(RoundHalfAway(corners[1].X)) - x);
  const float h = std::fabs(static_cast<float>(RoundHalfAway(corners[1].Y)) - y);
  GraphicsPath device;
  device.AddRectangle(Gdiplus::RectF(x, y, w, h));
  FillBox(g, format.m_fill, device, width, height, m);
  if (!picture) return;
  const Gdiplus::Rect target(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
  g.DrawImage(picture, target, 0, 0, pw, ph, Gdiplus::UnitPixel, &attributes);
}

}  // namespace

void DGOleObject::Draw(Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  PictureDrawing::DrawWithTexts(*this, g, flags, [&] {
    // Without stored data even an existing picture is left out, along with shadow and fill; the
    // texts are still drawn.
    if (!m_oleData.empty()) DrawPresentation(*this, *page, g, flags);
  });
}
