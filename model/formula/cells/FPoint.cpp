/*
 * Carries each point operation over to the two cells one coordinate at a time, so every cell
 * applies its own guard: one coordinate can change while the other, being guarded, keeps its
 * value.
 */
#include "model/formula/cells/FPoint.h"

FPoint::FPoint(Gdiplus::PointF point) { SetResultPointF(point); }

FPoint::FPoint(const FPoint& other) {
  X = other.X;
  Y = other.Y;
}

FPoint& FPoint::operator=(Gdiplus::PointF point) {
  X = point.X;
  Y = point.Y;
  return *this;
}

FPoint& FPoint::operator+=(Gdiplus::PointF offset) {
  X += offset.X;
  Y += offset.Y;
  return *this;
}

FPoint& FPoint::operator-=(Gdiplus::PointF offset) {
  X -= offset.X;
  Y -= offset.Y;
  return *this;
}

void FPoint::SetResultPointF(Gdiplus::PointF point) {
  X.SetResultFloat(point.X);
  Y.SetResultFloat(point.Y);
}

void FPoint::Evaluate() {
  X.Evaluate();
  Y.Evaluate();
}
