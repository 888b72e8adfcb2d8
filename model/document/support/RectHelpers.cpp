/*
 * Converts rectangles between edge form and corner-and-size form and computes upright bounds. The
 * outline of a rotated rectangle is found by turning its four corners and passing them to
 * GetPointsBounds.
 */
#include "model/document/support/RectHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;

namespace {

int Round(float value) { return static_cast<int>(std::lround(value)); }

// With y pointing down, a positive angle turns clockwise: at 90 degrees about (0, 0), the point
// (10, 0) goes to (0, 10), below the centre.
PointF Rotate(const PointF& point, const PointF& centre, float cosine, float sine) {
  const float dx = point.X - centre.X;
  const float dy = point.Y - centre.Y;
  return PointF(centre.X + dx * cosine - dy * sine, centre.Y + dx * sine + dy * cosine);
}

}  // namespace

Rect GetRect(const CRect& rect) { return Rect(rect.left, rect.top, rect.Width(), rect.Height()); }

RectF GetRectF(const CRect& rect) {
  return RectF(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.Width()),
               static_cast<float>(rect.Height()));
}

CRect GetCRect(const Rect& rect) { return CRect{rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height}; }

CRect GetCRect(const RectF& rect) {
  // For X 0.5 and width 0.5 both round to 1, so the right edge becomes 2.
  const int x = Round(rect.X), y = Round(rect.Y);
  return CRect{x, y, x + Round(rect.Width), y + Round(rect.Height)};
}

// A 4 by 2 rectangle at (0, 0) turned 90 degrees about (2, 1) gives a 2 by 4 box at (1, -1).
RectF GetRectFOutline(const RectF& rect, float angle, const PointF& centre) {
  PointF corners[4] = {PointF(rect.X, rect.Y), PointF(rect.GetRight(), rect.Y),
                       PointF(rect.GetRight(), rect.GetBottom()), PointF(rect.X, rect.GetBottom())};
  if (angle != 0) {
    const float radians = angle * std::numbers::pi_v<float> / 180;
    for (PointF& corner : corners) corner = Rotate(corner, centre, std::cos(radians), std::sin(radians));
  }
  return GetPointsBounds(corners, 4);
}

void MergeRect(RectF& acc, const RectF& next) {
  if (acc.IsEmptyArea())
    acc = next;
  else if (!next.IsEmptyArea())
    RectF::Union(acc, acc, next);
}

RectF GetPointsBounds(const PointF* points, int count) {
  if (!points || count <= 0) return RectF(0, 0, 0, 0);
  // Starting from the first point instead of zero keeps the origin out of the box.
  float left = points[0].X, right = left, top = points[0].Y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, points[i].X), right = std::max(right, points[i].X);
    top = std::min(top, points[i].Y), bottom = std::max(bottom, points[i].Y);
  }
  return RectF(left, top, right - left, bottom - top);
}
