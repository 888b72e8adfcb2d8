#include "model/document/page/LayerAreas.h"
#include "model/document/page/PageMath.h"

#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace LayerAreas {

namespace {

// The area number of a column (0 to 3, left to right) and a row (0 to 3, top
// to bottom).
int AreaNumber(int column, int row) {
  const int quadrant = (column >> 1) * 2 + (row >> 1);
  return 1 + 4 * quadrant + (column & 1) + 2 * (row & 1);
}

// The start and extent of band i (0 to 3) of a side of length s; the outer
// bands reach the margin beyond the edges.
void Band(int i, float s, float margin, float& start, float& extent) {
  const float quarter = s / 4;
  switch (i) {
    case 0:
      start = -margin;
      extent = margin + quarter;
      break;
    case 1:
      start = quarter;
      extent = quarter;
      break;
    case 2:
      start = s / 2;
      extent = quarter;
      break;
    default:
      start = 3 * s / 4;
      extent = margin + quarter;
      break;
  }
}

// Bit i set for every band that overlaps [low, low + size) strictly.
unsigned BandsTouched(float low, float size, float s, float margin) {
  unsigned bands = 0;
  for (int i = 0; i < 4; ++i) {
    float start = 0;
    float extent = 0;
    Band(i, s, margin, start, extent);
    if (start + extent > low && start < low + size) bands |= 1u << i;
  }
  return bands;
}

}  // namespace

int AreaOf(PointF point, float w, float h) {
  const bool left = point.X <= w / 2;
  const bool top = point.Y <= h / 2;
  const int column = left ? (point.X <= w / 4 ? 0 : 1) : (point.X <= 3 * w / 4 ? 2 : 3);
  const int row = top ? (point.Y <= h / 4 ? 0 : 1) : (point.Y <= 3 * h / 4 ? 2 : 3);
  return AreaNumber(column, row);
}

unsigned MaskOf(const RectF& rect, float w, float h, float margin) {
  const unsigned columns = BandsTouched(rect.X, rect.Width, w, margin);
  const unsigned rows = BandsTouched(rect.Y, rect.Height, h, margin);
  unsigned mask = 0;
  for (int column = 0; column < 4; ++column) {
    if (!(columns & (1u << column))) continue;
    for (int row = 0; row < 4; ++row)
      if (rows & (1u << row)) mask |= 1u << (AreaNumber(column, row) - 1);
  }
  return mask;
}

float OuterMargin(float displayFactor) {
  // A factor that is not positive and finite would make the margin endless
  // or negative; the outer areas then keep the margin of 100 % zoom.
  if (!PageMath::IsUsable(displayFactor)) displayFactor = 1;
  return 1000 / displayFactor + 100;
}

}  // namespace LayerAreas
