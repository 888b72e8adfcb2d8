#pragma once
// A point in space: x to the right, y down the page, z away from the viewer.
#include <memory>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class PointF3 {
 public:
  float x = 0;
  float y = 0;
  float z = 0;

  PointF3() = default;
  PointF3(float px, float py, float pz) : x(px), y(py), z(pz) {}

  void Offset(float dx, float dy, float dz);
  static void Offset(PointF3* points, int count, float dx, float dy, float dz);
  static std::unique_ptr<PointF3[]> Copy(const PointF3* points, int count);

  // Perspective projection onto the plane z = 0 seen from distance d.
  Gdiplus::PointF GetProjectedPoint(float d) const;
  static std::unique_ptr<Gdiplus::PointF[]> Project(const PointF3* points, int count, float d);
};
