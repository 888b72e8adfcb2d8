/*
 * Shifts, copies and projects points in space, singly or as arrays; the array forms treat a
 * negative count as zero, and the arrays they return belong to the caller.
 */
#include "model/geometry/PointF3.h"

#include <algorithm>

void PointF3::Offset(float dx, float dy, float dz) {
  x += dx;
  y += dy;
  z += dz;
}

void PointF3::Offset(PointF3* points, int count, float dx, float dy, float dz) {
  for (int i = 0; i < count; ++i) points[i].Offset(dx, dy, dz);
}

std::unique_ptr<PointF3[]> PointF3::Copy(const PointF3* points, int count) {
  auto copy = std::make_unique<PointF3[]>(size_t(std::max(count, 0)));
  std::copy(points, points + std::max(count, 0), copy.get());
  return copy;
}

Gdiplus::PointF PointF3::GetProjectedPoint(float d) const {
  // Similar triangles: with d = 100, the point (50, 0, 100) has depth 200 and lands at x = 100 *
  // 50 / 200 = 25. z must differ from -d.
  const double depth = double(z) + d;
  return Gdiplus::PointF(float(d * double(x) / depth), float(d * double(y) / depth));
}

std::unique_ptr<Gdiplus::PointF[]> PointF3::Project(const PointF3* points, int count, float d) {
  auto projected = std::make_unique<Gdiplus::PointF[]>(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) projected[i] = points[i].GetProjectedPoint(d);
  return projected;
}
