/*
 * Composes, inverts and applies affine transforms held as six floats. Translate, Scale, Rotate,
 * RotateAt, Shear and Multiply differ only in the operand they build in double; Combine does the
 * product and rounds each element to float once. Invert stores its result only when every element
 * fits, and IsInvertible relies on that by trying it on a copy. The integer overloads go straight
 * from double to RoundToInt, without a float step between.
 */
#include "platform/gdiplus/geometry/Matrix.h"

#include <climits>
#include <cmath>

#include "platform/gdiplus/geometry/PathMath.h"

namespace Gdiplus {
namespace {

// Rounds halves upwards, saturating at the integer range (NaN gives 0), so
// no float-to-int conversion is ever undefined.
INT RoundToInt(double value) {
  if (!(value == value)) return 0;
  // 2.5 becomes 3 and -2.5 becomes -2. Both integer limits are exact in a double, so the
  // comparisons below are exact too.
  const double rounded = std::floor(value + 0.5);
  if (rounded <= INT_MIN) return INT_MIN;
  if (rounded >= INT_MAX) return INT_MAX;
  return static_cast<INT>(rounded);
}

// A null array is fine with a count of 0, as the loops then touch nothing.
bool BadArray(const void* points, INT count) { return count < 0 || (count > 0 && points == nullptr); }

}  // namespace

Matrix::Matrix() : m_m{1, 0, 0, 1, 0, 0} {}

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) : m_m{m11, m12, m21, m22, dx, dy} {}

Status Matrix::GetElements(REAL* m) const {
  if (m == nullptr) return SetStatus(InvalidParameter);
  for (int i = 0; i < 6; ++i) m[i] = m_m[i];
  return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  *this = Matrix(m11, m12, m21, m22, dx, dy);
  return Ok;
}

Status Matrix::Reset() { return SetElements(1, 0, 0, 1, 0, 0); }

// Row vectors: a point goes through `first` and then `second`, so the
// product is first * second. Inline, so that each composing call below
// builds its own product with its transform's constants in place: items
// rebuild their matrix from a translation, a turn and two more translations
// whenever they move, and the products by one then cost nothing.
inline void Matrix::Combine(const double other[6], MatrixOrder order) {
  // Copied first, because the old elements are still needed while the product is formed.
  const double self[6] = {m_m[0], m_m[1], m_m[2], m_m[3], m_m[4], m_m[5]};
  // `a` is applied to a point first. Take a scale by 2 and then Translate(3, 0): prepended, x = 1
  // goes to (1 + 3) * 2 = 8; appended, it goes to 1 * 2 + 3 = 5.
  const double* a = order == MatrixOrderAppend ? self : other;
  const double* b = order == MatrixOrderAppend ? other : self;
  // The third column of each matrix is an implied 0, 0, 1, so only the last row adds b's offset.
  const double product[6] = {
      a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],        a[2] * b[0] + a[3] * b[2],
      a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5],
  };
  for (int i = 0; i < 6; ++i) m_m[i] = static_cast<REAL>(product[i]);
}

Status Matrix::Multiply(const Matrix* matrix, MatrixOrder order) {
  if (matrix == nullptr) return SetStatus(InvalidParameter);
  // A copy of the operand, so a matrix can also be multiplied by itself.
  const double other[6] = {matrix->m_m[0], matrix->m_m[1], matrix->m_m[2],
                           matrix->m_m[3], matrix->m_m[4], matrix->m_m[5]};
  Combine(other, order);
  return Ok;
}

Status Matrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order) {
  const double other[6] = {1, 0, 0, 1, offsetX, offsetY};
  Combine(other, order);
  return Ok;
}

Status Matrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order) {
  const double other[6] = {scaleX, 0, 0, scaleY, 0, 0};
  Combine(other, order);
  return Ok;
}

Status Matrix::Rotate(REAL angle, MatrixOrder order) {
  const SinCos turn = SinCosDegrees(angle);
  // At 90 degrees this is exactly {0, 1, -1, 0}, which sends (1, 0) to (0, 1): clockwise with y
  // down.
  const double other[6] = {turn.cos, turn.sin, -turn.sin, turn.cos, 0, 0};
  Combine(other, order);
  return Ok;
}

Status Matrix::RotateAt(REAL angle, const PointF& center, MatrixOrder order) {
  // T(-c) * R * T(c), built in double and composed in one step so the turn
  // rounds to float once.
  const SinCos turn = SinCosDegrees(angle);
  const double cx = center.X, cy = center.Y;
  // The offsets are chosen so that the centre maps to itself. For centre (10, 0) and 90 degrees
  // they are 10 and -10, and (10, 0) goes to (0 + 10, 10 - 10).
  const double other[6] = {
      turn.cos, turn.sin, -turn.sin, turn.cos, cx - cx * turn.cos + cy * turn.sin, cy - cx * turn.sin - cy * turn.cos};
  Combine(other, order);
  return Ok;
}

Status Matrix::Shear(REAL shearX, REAL shearY, MatrixOrder order) {
  // shearX sits in m21, where it multiplies y: Shear(2, 0) sends (1, 3) to (7, 3).
  const double other[6] = {1, shearY, shearX, 1, 0, 0};
  Combine(other, order);
  return Ok;
}

Status Matrix::Invert() {
  const double m11 = m_m[0], m12 = m_m[1], m21 = m_m[2], m22 = m_m[3], dx = m_m[4], dy = m_m[5];
  const double det = m11 * m22 - m12 * m21;
  if (det == 0 || !std::isfinite(det)) return SetStatus(InvalidParameter);
  // The offset is the old one, negated and taken through the inverse linear part: a scale by 2
  // with dx = 6 gives a scale by 0.5 with dx = -12 / 4 = -3.
  const double inverse[6] = {
      m22 / det, -m12 / det, -m21 / det, m11 / det, (m21 * dy - m22 * dx) / det, (m12 * dx - m11 * dy) / det};
  // Results are collected apart so that a failure leaves the matrix untouched. A scale of 1e-39
  // has a nonzero determinant, yet its inverse of 1e39 overflows a float.
  REAL result[6];
  for (int i = 0; i < 6; ++i) {
    result[i] = static_cast<REAL>(inverse[i]);
    if (!std::isfinite(result[i])) return SetStatus(InvalidParameter);
  }
  for (int i = 0; i < 6; ++i) m_m[i] = result[i];
  return Ok;
}

Status Matrix::TransformPoints(PointF* points, INT count) const {
  if (BadArray(points, count)) return SetStatus(InvalidParameter);
  for (INT i = 0; i < count; ++i) points[i] = Transform(points[i]);
  return Ok;
}

Status Matrix::TransformPoints(Point* points, INT count) const {
  if (BadArray(points, count)) return SetStatus(InvalidParameter);
  for (INT i = 0; i < count; ++i) {
    // Both coordinates are read before the point is overwritten in place.
    const double x = points[i].X, y = points[i].Y;
    points[i] = Point(RoundToInt(x * m_m[0] + y * m_m[2] + m_m[4]), RoundToInt(x * m_m[1] + y * m_m[3] + m_m[5]));
  }
  return Ok;
}

Status Matrix::TransformVectors(PointF* points, INT count) const {
  if (BadArray(points, count)) return SetStatus(InvalidParameter);
  for (INT i = 0; i < count; ++i) {
    const double x = points[i].X, y = points[i].Y;
    points[i] = PointF(static_cast<REAL>(x * m_m[0] + y * m_m[2]), static_cast<REAL>(x * m_m[1] + y * m_m[3]));
  }
  return Ok;
}

Status Matrix::TransformVectors(Point* points, INT count) const {
  if (BadArray(points, count)) return SetStatus(InvalidParameter);
  for (INT i = 0; i < count; ++i) {
    const double x = points[i].X, y = points[i].Y;
    points[i] = Point(RoundToInt(x * m_m[0] + y * m_m[2]), RoundToInt(x * m_m[1] + y * m_m[3]));
  }
  return Ok;
}

bool Matrix::IsInvertible() const { return Matrix(*this).Invert() == Ok; }

bool Matrix::IsIdentity() const {
  // Compared exactly, with no tolerance, so rounding left over from composed turns makes this
  // false.
  return m_m[0] == 1 && m_m[1] == 0 && m_m[2] == 0 && m_m[3] == 1 && m_m[4] == 0 && m_m[5] == 0;
}

bool Matrix::Equals(const Matrix* matrix) const {
  if (matrix == nullptr) return false;
  // A NaN element makes the matrices unequal, even when a matrix is compared with itself.
  for (int i = 0; i < 6; ++i)
    if (m_m[i] != matrix->m_m[i]) return false;
  return true;
}

}  // namespace Gdiplus
