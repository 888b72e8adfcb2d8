#pragma once
// The running box of a path's points in double, which a path keeps up to date
// as it is built. Internal to the drawing layer.
#include <algorithm>
#include <limits>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

// Empty until the first point. A point with a NaN coordinate adds nothing in
// that coordinate.
struct Extent {
  double left = std::numeric_limits<double>::infinity();
  double top = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  double bottom = -std::numeric_limits<double>::infinity();

  // Inline: bounds add a point or more for every point of a path.
  void Add(const PointF& p) {
    left = std::min<double>(left, p.X);
    top = std::min<double>(top, p.Y);
    right = std::max<double>(right, p.X);
    bottom = std::max<double>(bottom, p.Y);
  }
  // Edges included; never for a NaN coordinate.
  bool Holds(const PointF& p) const { return p.X >= left && p.X <= right && p.Y >= top && p.Y <= bottom; }
  bool IsEmpty() const { return !(left <= right && top <= bottom); }
  RectF ToRect() const {
    if (IsEmpty()) return RectF();
    return RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(right - left),
                 static_cast<REAL>(bottom - top));
  }
};

}  // namespace Gdiplus
