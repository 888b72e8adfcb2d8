#pragma once
// A point of two number cells, X then Y: pins, begin and end points,
// segment points.
#include "model/formula/cells/FFloat.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class FPoint {
 public:
  FPoint() = default;
  // Both cells take the coordinates through the guarded setter.
  explicit FPoint(Gdiplus::PointF point);
  // Fresh cells assigned from the other's, rate modes included.
  FPoint(const FPoint& other);
  FPoint& operator=(const FPoint& other) = default;
  // Each coordinate unless its cell is guarded; formulas are kept.
  FPoint& operator=(Gdiplus::PointF point);
  // In-place offsets ignore the guard.
  FPoint& operator+=(Gdiplus::PointF offset);
  FPoint& operator-=(Gdiplus::PointF offset);

  void SetResultPointF(Gdiplus::PointF point);
  Gdiplus::PointF ResultPointF() const { return {X.ResultFloat(), Y.ResultFloat()}; }
  operator Gdiplus::PointF() const { return ResultPointF(); }
  // Evaluates X, then Y.
  void Evaluate();

  FFloat X;
  FFloat Y;
};
