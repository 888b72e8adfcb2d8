/*
 * Chooses by the number of geometry sections whether a picture behaves as a plain item or as a
 * shape, both for its outline and for its hit test.
 */
#include "model/picture/PictureGeometry.h"

#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace PictureGeometry {

// The qualified calls bypass virtual dispatch, so an override that forwards here is not entered
// again.
void UpdateOutline(DGShape& picture, bool notify) {
  if (picture.GetGeomCount() == 0)
    picture.DGItem::UpdateOutline(notify);
  else
    picture.DGShape::UpdateOutline(notify);
}

bool IsPtOnObj(DGShape& picture, Gdiplus::PointF point, bool ignoreSelectLock) {
  if (picture.GetGeomCount() == 0) return picture.DGItem::IsPtOnObj(point, ignoreSelectLock);
  // The section paths are in the item's own coordinates, so the point is converted once before the
  // loop.
  picture.ToLocal(point);
  for (int i = 0; i < picture.GetGeomCount(); ++i) {
    const DGPathSegList* section = picture.GetPathSegListAt(i);
    if (!section) continue;
    Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
    section->AddToPath(path, nullptr);
    if (path.IsVisible(point)) return true;
  }
  return false;
}

}  // namespace PictureGeometry
