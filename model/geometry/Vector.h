#pragma once
// A 2-D vector of single-precision components with the arithmetic the
// exported vector interface offers; products are formed in double precision.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class Vector {
 public:
  float x = 0;
  float y = 0;

  Vector() = default;
  explicit Vector(const Gdiplus::PointF& p) : x(p.X), y(p.Y) {}
  // The vector from a to b.
  Vector(const Gdiplus::PointF& a, const Gdiplus::PointF& b) : x(b.X - a.X), y(b.Y - a.Y) {}

  float Magnitude() const;
  static Vector Add(const Vector& a, const Vector& b);
  static Vector Reduce(const Vector& a, const Vector& b);  // a - b
  static Vector Multiply(const Vector& v, float scale);
  static Vector Division(const Vector& v, float divisor);
  Vector operator-() const;
  Vector operator/(float divisor) const;

  float CrossProduct(const Vector& v) const;
  float DotProduct(const Vector& v) const;

  // The turn p0 -> p1 -> p2 with y down the page: clockwise on screen.
  static bool IsClockwise(const Gdiplus::PointF& p0, const Gdiplus::PointF& p1, const Gdiplus::PointF& p2);
  static bool IsCCW(const Gdiplus::PointF& p0, const Gdiplus::PointF& p1, const Gdiplus::PointF& p2);
  // Distance from p to the line through a and b; the distance to a when they coincide.
  static double DistancePointLine(const Gdiplus::PointF& p, const Gdiplus::PointF& a, const Gdiplus::PointF& b);

  // Turns the vector by whole degrees (clockwise on screen for positive degrees).
  void Rotate(int degrees);
  Gdiplus::PointF ToPointF() const { return Gdiplus::PointF(x, y); }
};
