/*
 * Checks the arithmetic, turning, distance and projection of the plane and space vectors against
 * small results worked out by hand. Values that floats hold exactly are compared for equality,
 * while roots and rotations get a tolerance. The page's y axis points down, and the signs expected
 * for turns, rotations and faces follow from that. Each test builds its own values, so they can
 * run in any order.
 */
#include "model/geometry/Vector.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/geometry/PointF3.h"
#include "model/geometry/Vector3.h"

using Gdiplus::PointF;

namespace {

TEST(Vector, ArithmeticAndProducts) {
  // A vector between two points is the second minus the first: (4 - 1, 6 - 2) = (3, 4), of length
  // 5.
  const Vector v(PointF(1, 2), PointF(4, 6));
  EXPECT_EQ(v.x, 3);
  EXPECT_EQ(v.y, 4);
  EXPECT_EQ(v.Magnitude(), 5);
  const Vector w(PointF(1, -1));
  EXPECT_EQ(Vector::Add(v, w).ToPointF(), PointF(4, 3));
  EXPECT_EQ(Vector::Reduce(v, w).ToPointF(), PointF(2, 5));
  EXPECT_EQ(Vector::Multiply(v, 2).ToPointF(), PointF(6, 8));
  EXPECT_EQ(Vector::Division(v, 2).ToPointF(), PointF(1.5f, 2));
  EXPECT_EQ((v / 4).ToPointF(), PointF(0.75f, 1));
  EXPECT_EQ((-v).ToPointF(), PointF(-3, -4));
  // 3 * -1 - 4 * 1 = -7; swapping the operands would flip the sign.
  EXPECT_EQ(v.CrossProduct(w), -7);
  EXPECT_EQ(v.DotProduct(w), -1);
}

TEST(Vector, TurnsAreClockwiseOnThePage) {
  // Right, then down the page: clockwise on screen.
  EXPECT_TRUE(Vector::IsClockwise({0, 0}, {1, 0}, {1, 1}));
  EXPECT_FALSE(Vector::IsCCW({0, 0}, {1, 0}, {1, 1}));
  EXPECT_TRUE(Vector::IsCCW({1, 1}, {1, 0}, {0, 0}));
  // Three points in a line are no turn at all, so neither predicate is the negation of the other.
  EXPECT_FALSE(Vector::IsClockwise({0, 0}, {1, 0}, {2, 0}));
  EXPECT_FALSE(Vector::IsCCW({0, 0}, {1, 0}, {2, 0}));
}

TEST(Vector, DistancePointLine) {
  EXPECT_DOUBLE_EQ(Vector::DistancePointLine({3, 5}, {-10, 0}, {10, 0}), 5);
  EXPECT_NEAR(Vector::DistancePointLine({0, 10}, {0, 0}, {10, 10}), std::sqrt(50.0), 1e-6);
  EXPECT_DOUBLE_EQ(Vector::DistancePointLine({3, 4}, {0, 0}, {0, 0}), 5);  // no line: the distance to its point
}

TEST(Vector, RotateByWholeDegrees) {
  Vector v(PointF(1, 0));
  v.Rotate(90);
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 1, 1e-6);
  // Rotate changes the vector in place, so this turns (0, 1) back by 45 degrees, not the original
  // (1, 0).
  v.Rotate(-45);
  EXPECT_NEAR(v.x, std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(v.y, std::sqrt(0.5), 1e-6);
}

TEST(Vector3, NormaliseLeavesTinyVectors) {
  Vector3 v(3, 0, 4);
  v.Normalise();
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);
  // The length is about 0.0007, too short to be scaled to 1, so the components stay exactly as
  // they were.
  Vector3 tiny(0.0005f, 0, 0.0005f);
  tiny.Normalise();
  EXPECT_EQ(tiny.x, 0.0005f);
  EXPECT_EQ(tiny.z, 0.0005f);
}

TEST(Vector3, ProductsAndFaces) {
  const Vector3 x(1, 0, 0), y(0, 1, 0);
  const Vector3 z = Vector3::CrossProduct(x, y);
  EXPECT_EQ(z.z, 1);
  EXPECT_EQ(x.CrossProduct(y).z, 1);
  EXPECT_EQ(Vector3::DotProduct(x, y), 0);
  EXPECT_EQ(Vector3(PointF3(1, 2, 3), PointF3(2, 4, 6)).DotProduct(Vector3(1, 1, 1)), 6);
  EXPECT_EQ(Vector3::Add(x, y).y, 1);
  EXPECT_EQ(Vector3::Reduce(x, y).y, -1);
  EXPECT_EQ((-x).x, -1);

  const PointF3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
  // (a - b) x (c - b) has z = -1: facing the viewer.
  EXPECT_TRUE(Vector3::isForeFace(a, b, c));
  EXPECT_FALSE(Vector3::isBackFace(a, b, c));
  // The same corners in reverse order flip the sign of z.
  EXPECT_TRUE(Vector3::isBackFace(c, b, a));
  EXPECT_FALSE(Vector3::isForeFace(a, b, PointF3(2, 0, 0)));  // no area: neither
}

TEST(PointF3, OffsetCopyAndProjection) {
  PointF3 points[2] = {{10, 20, 100}, {-10, 0, 0}};
  PointF3::Offset(points, 2, 0, 0, 0);
  const auto copy = PointF3::Copy(points, 2);
  points[0].Offset(1, 1, 1);
  EXPECT_EQ(copy[0].x, 10);  // a copy, not a view
  EXPECT_EQ(points[0].z, 101);
  // The projection scales by distance / (distance + z): 100 / (100 + 100) halves (10, 20). A point
  // at z = 0 keeps its place.
  EXPECT_EQ(copy[0].GetProjectedPoint(100), PointF(5, 10));
  const auto projected = PointF3::Project(copy.get(), 2, 100);
  EXPECT_EQ(projected[0], PointF(5, 10));
  EXPECT_EQ(projected[1], PointF(-10, 0));
}

}  // namespace
