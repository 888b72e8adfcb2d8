#pragma once
// The transform that pens and the gradient and texture brushes carry: it
// maps their own space (the pen's nib, the brush's pattern) into the space
// of the drawing. The members compose exactly as Matrix does; a null or
// singular matrix is refused with InvalidParameter.
#include "platform/gdiplus/geometry/Matrix.h"

namespace Gdiplus {

template <class Base>
class Transformable : public Base {
 public:
  using Base::Base;

  Status SetTransform(const Matrix* matrix) {
    if (matrix == nullptr || !matrix->IsInvertible()) return this->SetStatus(InvalidParameter);
    m_transform = *matrix;
    return Ok;
  }
  Status GetTransform(Matrix* matrix) const {
    if (matrix == nullptr) return this->SetStatus(InvalidParameter);
    *matrix = m_transform;
    return Ok;
  }
  Status ResetTransform() { return m_transform.Reset(); }
  Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend) {
    if (matrix == nullptr || !matrix->IsInvertible()) return this->SetStatus(InvalidParameter);
    return m_transform.Multiply(matrix, order);
  }
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend) {
    return m_transform.Translate(dx, dy, order);
  }
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend) {
    return m_transform.Scale(sx, sy, order);
  }
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend) {
    return m_transform.Rotate(angle, order);
  }

  const Matrix& TransformValue() const { return m_transform; }

 protected:
  Matrix m_transform;
};

}  // namespace Gdiplus
