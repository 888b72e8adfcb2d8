#pragma once
// The whole-pixel rectangle on which an upright table draws a cell: left
// and top rounded, width and height the rounded far edges minus them
// (rounding half away from zero), so that neighbouring cells meet without
// gap or overlap.
#include "model/document/support/DGUnits.h"
#include "platform/gdiplus/GdiplusTypes.h"

inline Gdiplus::Rect SnappedCellRect(const Gdiplus::RectF& cell) {
  const int left = RoundHalfAway(cell.X);
  const int top = RoundHalfAway(cell.Y);
  return {left, top, RoundHalfAway(double(cell.X) + cell.Width - left),
          RoundHalfAway(double(cell.Y) + cell.Height - top)};
}
