/*
 * Shared steps for drawing picture items. A caller gets the page from DrawingPage, then passes its
 * own drawing to DrawWithTexts, which runs it before the texts. Inside that drawing, DevicePoints
 * places the picture and ClipToGeometry limits it, both with the same matrix.
 */
#include "model/picture/PictureDrawing.h"

#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace PictureDrawing {

namespace {

// Beyond this many pixels from the origin no picture is drawn: coordinates
// there come from absurd sizes or zooms, and rounding them would overflow.
constexpr float kMaxDeviceCoordinate = 1 << 24;

}  // namespace

bool InDeviceRange(Gdiplus::PointF point) {
  // Both comparisons fail for infinities and for values that are not numbers, so these count as
  // out of range too.
  return std::fabs(point.X) < kMaxDeviceCoordinate && std::fabs(point.Y) < kMaxDeviceCoordinate;
}

DGPage* DrawingPage(DGShape& picture) {
  DGPage* page = picture.GetPage();
  return page && !picture.GetMiscSheet().IsHidden() ? page : nullptr;
}

void DrawWithTexts(DGItem& picture, Gdiplus::Graphics& g, unsigned flags, const std::function<void()>& drawPicture) {
  // With kItemsOnly the whole callback is skipped, including the shadow drawn in it, but the texts
  // are not.
  if (!(flags & DrawFlags::kItemsOnly)) drawPicture();
  picture.DrawTextSheet(g, flags);
}

void DrawShadow(DGShape& picture, Gdiplus::Graphics& g, unsigned flags) {
  const Shadow& shadow = picture.GetFormat().m_effect;
  if (!(flags & DrawFlags::kNoShadow) && shadow.GetMode() != Shadow::kNone)
    shadow.Draw(&picture, g, flags | DrawFlags::kShadowUnderFill);
}

bool DevicePoints(const Gdiplus::Matrix& m, const Gdiplus::RectF& local, Gdiplus::PointF (&points)[3]) {
  // Top left, top right and bottom left are enough: DrawImage derives the fourth corner, so turned
  // boxes work as well.
  points[0] = {local.X, local.Y};
  points[1] = {local.X + local.Width, local.Y};
  points[2] = {local.X, local.Y + local.Height};
  m.TransformPoints(points, 3);
  for (Gdiplus::PointF& point : points) {
    // After a false result the points may be only partly rounded and must not be used.
    if (!InDeviceRange(point)) return false;
    point = Gdiplus::PointF(static_cast<float>(RoundHalfAway(point.X)), static_cast<float>(RoundHalfAway(point.Y)));
  }
  return true;
}

bool ShowsGeometry(const DGShape& picture) {
  for (int i = 0; i < picture.GetGeomCount(); ++i) {
    const DGPathSegList* section = picture.GetPathSegListAt(i);
    if (section && !section->IsGeometryNoShow()) return true;
  }
  return false;
}

void ClipToGeometry(DGShape& picture, Gdiplus::Graphics& g, const Gdiplus::Matrix& m) {
  Gdiplus::GraphicsPath path;
  picture.GetPath(path, false);
  path.Transform(&m);
  // Intersecting keeps the clip already set by the caller. The clip stays on the graphics, so
  // callers save the state before and restore it after.
  g.SetClip(&path, Gdiplus::CombineModeIntersect);
}

}  // namespace PictureDrawing
