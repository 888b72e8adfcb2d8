#pragma once
// The selection handles that resize a box, named by the point of the box
// that stays in place, and how far the box's pin moves, in its own frame,
// so that this point keeps its place when the size changes.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace ScaleAnchor {

enum Anchor : unsigned {
  kBottomRight = 10,
  kBottomMiddle = 11,
  kBottomLeft = 12,
  kLeftMiddle = 13,
  kTopLeft = 14,
  kTopMiddle = 15,
  kTopRight = 16,
  kRightMiddle = 17,
};

// The whole change when the far side is fixed, none when the near side
// is, half of it otherwise.
inline float PinShift(float oldSize, float newSize, bool farFixed, bool middleFixed, bool nearFixed) {
  if (farFixed) return oldSize - newSize;
  if (middleFixed) return oldSize / 2 - newSize / 2;
  if (nearFixed) return 0;
  return (oldSize - newSize) / 2;
}

// The pin's shift when the box goes from oldW x oldH to newW x newH; any
// other anchor keeps the centre.
inline Gdiplus::PointF Shift(unsigned anchor, float oldW, float newW, float oldH, float newH) {
  const bool right = anchor == kBottomRight || anchor == kTopRight || anchor == kRightMiddle;
  const bool centreX = anchor == kBottomMiddle || anchor == kTopMiddle;
  const bool left = anchor == kBottomLeft || anchor == kLeftMiddle || anchor == kTopLeft;
  const bool bottom = anchor == kBottomRight || anchor == kBottomMiddle || anchor == kBottomLeft;
  const bool centreY = anchor == kLeftMiddle || anchor == kRightMiddle;
  const bool top = anchor == kTopLeft || anchor == kTopMiddle || anchor == kTopRight;
  return {PinShift(oldW, newW, right, centreX, left), PinShift(oldH, newH, bottom, centreY, top)};
}

}  // namespace ScaleAnchor
