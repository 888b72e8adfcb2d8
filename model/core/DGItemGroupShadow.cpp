// The area that a group's shadow is cast from: the fill areas of its shapes.
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/Region.h"

namespace {

// The path's area as whole-unit rectangles; a region built this way stays
// a flat list of boxes however many shapes a group unites.
void UniteScans(Gdiplus::Region& region, const Gdiplus::GraphicsPath& path) {
  const Gdiplus::Region area(&path);
  Gdiplus::INT count = static_cast<Gdiplus::INT>(area.GetRegionScansCount(nullptr));
  std::vector<Gdiplus::Rect> scans(static_cast<size_t>(count));
  if (count == 0 || area.GetRegionScans(nullptr, scans.data(), &count) != Gdiplus::Ok) return;
  for (Gdiplus::INT i = 0; i < count; ++i) region.Union(scans[static_cast<size_t>(i)]);
}

}  // namespace

void DGItem::GroupShadowRegion(Gdiplus::Region* region, Gdiplus::Graphics* g, Gdiplus::Matrix* m) {
  if (!region || m_miscSheet.IsHidden()) return;
  DGShape* shape = ObjToShape();
  Gdiplus::GraphicsPath path;
  if (shape && shape->GetGeomCount() > 0) shape->GetFillPath(path);
  if (path.GetPointCount() > 0) {
    Gdiplus::Matrix page;
    GetGlobalTransformWithoutScale(page);
    path.Transform(&page);
    if (m) path.Transform(m);
    if (region->IsInfinite()) {
      region->MakeEmpty();
      region->Union(&path);
    } else {
      UniteScans(*region, path);
    }
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.GroupShadowRegion(region, g, m); });
}
