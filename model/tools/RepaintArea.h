#pragma once
// Areas to repaint that edits gather: an empty rectangle stands for
// nothing to repaint and does not stretch the union to the origin.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

inline Gdiplus::RectF JoinedUnlessEmpty(Gdiplus::RectF area, Gdiplus::RectF more) {
  if (more.IsEmptyArea()) return area;
  if (area.IsEmptyArea()) return more;
  Gdiplus::RectF joined;
  Gdiplus::RectF::Union(joined, area, more);
  return joined;
}
