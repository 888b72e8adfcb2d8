#pragma once
// Rows are columns walked down instead of across: the near edge, the
// extent and the far edge of a cell's box along either direction, so that
// the row and column operations share one walk.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

enum class TableAxis { kColumns, kRows };

namespace table_axis {

// Two cell edges closer than this are one edge.
constexpr float kSameEdge = 0.5f;

inline float Near(const Gdiplus::RectF& box, TableAxis axis) { return axis == TableAxis::kRows ? box.Y : box.X; }
inline float Extent(const Gdiplus::RectF& box, TableAxis axis) {
  return axis == TableAxis::kRows ? box.Height : box.Width;
}
inline float Far(const Gdiplus::RectF& box, TableAxis axis) { return Near(box, axis) + Extent(box, axis); }
// The near edge moves and the extent stays.
inline void SetNear(Gdiplus::RectF& box, TableAxis axis, float value) {
  (axis == TableAxis::kRows ? box.Y : box.X) = value;
}
inline void SetExtent(Gdiplus::RectF& box, TableAxis axis, float value) {
  (axis == TableAxis::kRows ? box.Height : box.Width) = value;
}
inline bool SameEdge(float a, float b) { return a - b <= kSameEdge && b - a <= kSameEdge; }
// The far edge of each box, in order.
inline std::vector<float> FarEdges(const std::vector<Gdiplus::RectF>& boxes, TableAxis axis) {
  std::vector<float> edges;
  edges.reserve(boxes.size());
  for (const Gdiplus::RectF& box : boxes) edges.push_back(Far(box, axis));
  return edges;
}

}  // namespace table_axis
