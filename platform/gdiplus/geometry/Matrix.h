#pragma once
// A 2x3 affine transform of points as row vectors:
//   x' = x * m11 + y * m21 + dx,   y' = x * m12 + y * m22 + dy.
// Every composing call takes an order: prepend applies the new transform to a
// point before the existing one, append after it. Angles are degrees; with y
// growing downwards a positive angle turns clockwise on screen.
#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

class Matrix : public LastStatus {
 public:
  Matrix();  // the identity
  Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  Matrix* Clone() const { return new Matrix(*this); }

  // Copies the six elements in the order m11, m12, m21, m22, dx, dy.
  Status GetElements(REAL* m) const;
  Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  REAL OffsetX() const { return m_m[4]; }
  REAL OffsetY() const { return m_m[5]; }
  Status Reset();

  Status Multiply(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrderPrepend);
  Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  // A turn about the centre: move the centre to the origin, rotate, move back.
  Status RotateAt(REAL angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
  // x' = x + shearX * y, y' = shearY * x + y.
  Status Shear(REAL shearX, REAL shearY, MatrixOrder order = MatrixOrderPrepend);
  // A singular matrix (determinant 0, or an inverse that does not fit in
  // floats) fails with InvalidParameter and keeps its elements.
  Status Invert();

  Status TransformPoints(PointF* points, INT count = 1) const;
  // Integer points are rounded to the nearest whole number, halves upwards.
  Status TransformPoints(Point* points, INT count = 1) const;
  // The linear part only: directions and lengths, no translation.
  Status TransformVectors(PointF* points, INT count = 1) const;
  Status TransformVectors(Point* points, INT count = 1) const;
  // One point, computed in double and rounded once to float.
  PointF Transform(const PointF& p) const {
    const double x = p.X, y = p.Y;
    return PointF(static_cast<REAL>(x * m_m[0] + y * m_m[2] + m_m[4]),
                  static_cast<REAL>(x * m_m[1] + y * m_m[3] + m_m[5]));
  }

  bool IsInvertible() const;
  bool IsIdentity() const;
  bool Equals(const Matrix* matrix) const;

 private:
  void Combine(const double other[6], MatrixOrder order);

  REAL m_m[6];
};

}  // namespace Gdiplus
