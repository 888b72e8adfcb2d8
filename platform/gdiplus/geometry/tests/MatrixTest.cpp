/*
 * Checks Matrix by comparing its six elements and the points it maps with values worked out by
 * hand. The cases cover the order in which transforms combine, rotation, shear, inversion, and
 * rounding to integer points. Most comparisons are exact; a tolerance is used where sines, cosines
 * or a round trip through an inverse bring in rounding.
 */
#include "platform/gdiplus/geometry/Matrix.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;
using Gdiplus::MatrixOrderPrepend;
using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::REAL;

// The order is m11, m12, m21, m22, dx, dy, with x' = m11 x + m21 y + dx and y' = m12 x + m22 y +
// dy.
std::array<REAL, 6> Elements(const Matrix& m) {
  std::array<REAL, 6> e;
  m.GetElements(e.data());
  return e;
}

PointF Apply(const Matrix& m, PointF p) {
  m.TransformPoints(&p);
  return p;
}

TEST(Matrix, PrependAppliesTheNewTransformFirstAndAppendLast) {
  Matrix prepend;
  prepend.Translate(10, 20);
  prepend.Scale(2, 3);
  EXPECT_EQ(Elements(prepend), (std::array<REAL, 6>{2, 0, 0, 3, 10, 20}));
  // Scaled first to (2, 3), then moved to (12, 23).
  EXPECT_EQ(Apply(prepend, PointF(1, 1)), PointF(12, 23));

  Matrix append;
  append.Translate(10, 20);
  append.Scale(2, 3, MatrixOrderAppend);
  // The appended scale acts on the offsets too, so 10 and 20 become 20 and 60.
  EXPECT_EQ(Elements(append), (std::array<REAL, 6>{2, 0, 0, 3, 20, 60}));
  EXPECT_EQ(Apply(append, PointF(1, 1)), PointF(22, 63));

  const Matrix scale(2, 0, 0, 2, 0, 0);
  Matrix first(1, 0, 0, 1, 10, 0);
  first.Multiply(&scale);  // scale, then translate
  EXPECT_EQ(Apply(first, PointF(1, 1)), PointF(12, 2));
  Matrix last(1, 0, 0, 1, 10, 0);
  last.Multiply(&scale, MatrixOrderAppend);  // translate, then scale
  EXPECT_EQ(Apply(last, PointF(1, 1)), PointF(22, 2));
}

TEST(Matrix, RotationIsClockwiseWithYDownAndExactAtRightAngles) {
  Matrix quarter;
  quarter.Rotate(90);
  // Compared exactly, so the cosine of 90 degrees must be a true 0, which std::cos of a rounded pi
  // / 2 does not give.
  EXPECT_EQ(Elements(quarter), (std::array<REAL, 6>{0, 1, -1, 0, 0, 0}));
  EXPECT_EQ(Apply(quarter, PointF(1, 0)), PointF(0, 1));
  Matrix back;
  back.Rotate(-270);
  EXPECT_TRUE(back.Equals(&quarter));

  Matrix thirty;
  thirty.Rotate(30);
  const PointF p = Apply(thirty, PointF(10, 0));
  EXPECT_FLOAT_EQ(p.X, 8.6602540f);
  EXPECT_FLOAT_EQ(p.Y, 5.0f);
}

TEST(Matrix, RotateAtTurnsAboutTheCentreInEitherOrder) {
  Matrix about;
  about.RotateAt(90, PointF(10, 10));
  EXPECT_EQ(Apply(about, PointF(20, 10)), PointF(10, 20));
  // The centre stays put: x' = 20 - y and y' = x send (10, 10) to itself.
  EXPECT_EQ(Elements(about), (std::array<REAL, 6>{0, 1, -1, 0, 20, 0}));

  // x' = cx + (x - cx) cos t - (y - cy) sin t, y' = cy + (x - cx) sin t + (y - cy) cos t
  Matrix general;
  general.RotateAt(30, PointF(5, -3));
  const double t = 30 * M_PI / 180;
  // The point lies 7 to the right of the centre and 7 below it, hence the sevens.
  const PointF q = Apply(general, PointF(12, 4));
  EXPECT_FLOAT_EQ(q.X, float(5 + 7 * std::cos(t) - 7 * std::sin(t)));
  EXPECT_FLOAT_EQ(q.Y, float(-3 + 7 * std::sin(t) + 7 * std::cos(t)));

  Matrix prepend(1, 0, 0, 1, 5, 0);
  prepend.RotateAt(90, PointF(0, 0));
  // Turned to (0, 1), then moved. In the append case the move comes first: (6, 0) turns to (0, 6).
  EXPECT_EQ(Apply(prepend, PointF(1, 0)), PointF(5, 1));
  Matrix append(1, 0, 0, 1, 5, 0);
  append.RotateAt(90, PointF(0, 0), MatrixOrderAppend);
  EXPECT_EQ(Apply(append, PointF(1, 0)), PointF(0, 6));
}

TEST(Matrix, ShearAndVectors) {
  Matrix shear;
  shear.Shear(2, 0.5f);
  EXPECT_EQ(Apply(shear, PointF(1, 1)), PointF(3, 1.5f));

  const Matrix moved(2, 0, 0, 2, 100, 100);
  PointF vector(1, 2);
  moved.TransformVectors(&vector);
  // Vectors take the scale but not the offset of 100.
  EXPECT_EQ(vector, PointF(2, 4));
  EXPECT_EQ(moved.OffsetX(), 100);
  EXPECT_EQ(moved.OffsetY(), 100);
}

TEST(Matrix, InvertAndItsSingularFailure) {
  Matrix m(2, 0, 0, 4, 10, 20);
  ASSERT_EQ(m.Invert(), Gdiplus::Ok);
  // The offsets are -10 / 2 and -20 / 4.
  EXPECT_EQ(Elements(m), (std::array<REAL, 6>{0.5f, 0, 0, 0.25f, -5, -5}));

  Matrix rotated;
  rotated.RotateAt(37, PointF(3, 4));
  rotated.Scale(2, 0.5f);
  Matrix inverse = rotated;
  ASSERT_EQ(inverse.Invert(), Gdiplus::Ok);
  const PointF p = Apply(inverse, Apply(rotated, PointF(7, -2)));
  EXPECT_NEAR(p.X, 7, 1e-5);
  EXPECT_NEAR(p.Y, -2, 1e-5);

  // The determinant is 1 * 4 - 2 * 2 = 0. A failed Invert must leave the elements as they were.
  Matrix singular(1, 2, 2, 4, 5, 6);
  EXPECT_FALSE(singular.IsInvertible());
  EXPECT_EQ(singular.Invert(), Gdiplus::InvalidParameter);
  EXPECT_EQ(Elements(singular), (std::array<REAL, 6>{1, 2, 2, 4, 5, 6}));
  EXPECT_EQ(singular.GetLastStatus(), Gdiplus::InvalidParameter);
  EXPECT_EQ(singular.GetLastStatus(), Gdiplus::Ok);  // reading clears it

  // An inverse beyond float range counts as singular too.
  Matrix tiny(1e-39f, 0, 0, 1e-39f, 0, 0);
  // 1 / 1e-39 is 1e39, above the largest float of about 3.4e38.
  EXPECT_EQ(tiny.Invert(), Gdiplus::InvalidParameter);
  EXPECT_EQ(Elements(tiny)[0], 1e-39f);
}

TEST(Matrix, IntegerPointsRoundHalvesUpAndNeverOverflow) {
  const Matrix half(0.5f, 0, 0, 0.5f, 0, 0);
  Point points[] = {Point(3, -3), Point(1, 5)};
  half.TransformPoints(points, 2);
  // -1.5 goes up to -1, and 2.5 below goes to 3, where rounding to even would give 2.
  EXPECT_EQ(points[0], Point(2, -1));
  EXPECT_EQ(points[1], Point(1, 3));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Matrix wild(nan, 0, 0, 1e30f, 0, 0);
  Point p(1, 1);
  wild.TransformPoints(&p);
  // NaN becomes 0 and 1e30 is held at the largest int, because converting either directly is
  // undefined in C++.
  EXPECT_EQ(p, Point(0, std::numeric_limits<int>::max()));
  EXPECT_FALSE(wild.IsInvertible());
  EXPECT_FALSE(wild.IsIdentity());
  EXPECT_TRUE(Matrix().IsIdentity());
  // The cast chooses between the overloads for Point and PointF, as a bare nullptr fits both.
  EXPECT_EQ(wild.TransformPoints(static_cast<PointF*>(nullptr), 1), Gdiplus::InvalidParameter);
  EXPECT_EQ(Matrix().Multiply(nullptr), Gdiplus::InvalidParameter);
}

}  // namespace
