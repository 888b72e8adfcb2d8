#include "model/tools/LayerItemsNear.h"

#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The index answers rectangles: the point is asked as a square reaching a
// unit around it, so that a point on the edge between two areas still
// meets the area it belongs to.
constexpr float kPointReach = 1;

}  // namespace

std::vector<DGItem*> LayerItemsFiledAt(DGLayer& layer, PointF point) {
  std::vector<DGItem*> items;
  const int area = layer.GetAreaIndex(point);
  if (area == 0) return items;
  layer.GetObjectsInRect(RectF(point.X - kPointReach, point.Y - kPointReach, 2 * kPointReach, 2 * kPointReach), items);
  const unsigned bit = 1u << (area - 1);
  std::erase_if(items, [&layer, bit](const DGItem* item) { return (layer.FiledAreas(*item) & bit) == 0; });
  return items;
}
