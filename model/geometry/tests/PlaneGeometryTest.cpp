/*
 * Checks the small plane geometry functions: angles, sides of a line, nearness tests, feet of
 * perpendiculars, intersections and points on an ellipse. Most tests run a table of inputs with
 * results that can be worked out by hand, and concentrate on the borders where a function snaps,
 * switches its result code or refuses to divide. Functions with an output point are also checked
 * for leaving it alone when they find no single point. Angles are in degrees and y grows
 * downwards.
 */
#include "model/geometry/PlaneGeometry.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using namespace PlaneGeometry;

namespace {

// Quiet, so it passes through calculations and shows how each function treats input that is not a
// number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Allowance for float rounding in positions; results that must be exact use plain equality or a
// smaller one.
constexpr float kNear = 1e-4f;

struct AngleCase {
  PointF p1, p2;
  float degrees;
};

TEST(PlaneGeometry, LineAngleDegPointsFromTheSecondPointToTheFirst) {
  // The angle is that of p1 - p2 and runs from -180 to 180: (0, 1) - (1, 0) = (-1, 1) gives 135.
  const AngleCase cases[] = {{{1, 0}, {0, 0}, 0},  {{0, 0}, {1, 0}, 180},  {{0, 1}, {0, 0}, 90}, {{0, 0}, {0, 1}, -90},
                             {{1, 1}, {0, 0}, 45}, {{0, 0}, {1, 1}, -135}, {{0, 1}, {1, 0}, 135}};
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(LineAngleDeg(c.p1.X, c.p1.Y, c.p2.X, c.p2.Y), c.degrees, 1e-4) << c.p1.X << "," << c.p1.Y;
  }
  // Coinciding points have no direction, and the caller is told so by NaN instead of an angle of
  // 0.
  EXPECT_TRUE(IsNaN(LineAngleDeg(2, 3, 2, 3)));
}

TEST(PlaneGeometry, DgAtan2SnapsNearlyVerticalAndTinyDifferences) {
  // Here the range is 0 to 360, so the direction that LineAngleDeg calls -135 is 225.
  const AngleCase cases[] = {
      {{0.05f, 10}, {0, 0}, 90},   {{0, 0}, {0.05f, 10}, 270},     // |dx| < 0.1 and below |dy|: exact
      {{0.05f, 0.02f}, {0, 0}, 0}, {{0, 0}, {0.05f, 0.02f}, 180},  // both tiny: horizontal
      {{1, 1}, {0, 0}, 45},        {{0, 0}, {1, 1}, 225},         {{1, -1}, {0, 0}, 315},
  };
  for (const AngleCase& c : cases) EXPECT_NEAR(dg_atan2(c.p1, c.p2), c.degrees, 1e-4) << c.p1.X << "," << c.p1.Y;
  EXPECT_EQ(dg_atan2({0.05f, 10}, {0, 0}), 90.0f);
  EXPECT_EQ(dg_atan2({0, 0}, {0.05f, 10}), 270.0f);
  // A hair below the axis stays inside [0, 360).
  EXPECT_LT(dg_atan2({1, -1e-7f}, {0, 0}), 360.0f);
}

TEST(PlaneGeometry, VectorAngleAtIsSignedBySide) {
  // The middle pair of coordinates is the vertex. Turning from the first ray to the second is
  // positive from +x towards +y.
  EXPECT_NEAR(VectorAngleAt(1, 0, 0, 0, 0, 1), 90, 1e-4);
  EXPECT_NEAR(VectorAngleAt(1, 0, 0, 0, 0, -1), -90, 1e-4);
  EXPECT_NEAR(VectorAngleAt(1, 0, 0, 0, -1, 0), 180, 1e-4);
  EXPECT_EQ(VectorAngleAt(2, 2, 1, 1, 3, 3), 0.0f);     // parallel rays: no NaN from rounding
  EXPECT_TRUE(IsNaN(VectorAngleAt(1, 1, 1, 1, 3, 3)));  // a zero-length ray has no angle
}

struct SideCase {
  float x1, y1, x2, y2, x3, y3;
  // 1 and 2 are the two sides. 3 and 4 both mean on the line, and which one depends on the order
  // of the ends.
  int side;
};

TEST(PlaneGeometry, PointSideOfLine) {
  const SideCase cases[] = {
      {0, 0, 10, 0, 5, 5, 1},           {0, 0, 10, 0, 5, -5, 2}, {10, 0, 0, 0, 5, 0, 3},  // collinear, x2 <= x3 <= x1
      {0, 0, 10, 0, 5, 0, 4},            // the same middle point with the ends exchanged
      {10, 0, 0, 0, 20, 0, 4},           // collinear beyond the ends
      {1000, 0, 0, 0, 500, 0.0009f, 3},  // cross product 0.9 from a long line: still on it
      {0, 0, 10, 0, 5, kNaN, 2},
  };
  for (const SideCase& c : cases) {
    EXPECT_EQ(PointSideOfLine(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.side) << c.x1 << " " << c.x3 << " " << c.y3;
  }
}

TEST(PlaneGeometry, VectorUnitLeavesZeroAndNaNAlone) {
  EXPECT_TRUE(PointNear(VectorUnit(3, 4), PointF(0.6f, 0.8f), 1e-7f));
  // A zero vector cannot be scaled to length one and comes back as zero, without a division by
  // zero.
  EXPECT_TRUE(PointNear(VectorUnit(0, 0), PointF(0, 0), 0));
  EXPECT_TRUE(std::isnan(VectorUnit(kNaN, 1).X));
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
}

TEST(PlaneGeometry, NearnessTestsAreStrictAndSquaresInclusive) {
  EXPECT_TRUE(IsNearZeroVector(0.00009f, -0.00009f));
  EXPECT_FALSE(IsNearZeroVector(0.00011f, 0));
  EXPECT_TRUE(IsNearSamePoint(1, 1, 1.009f, 0.991f));
  EXPECT_FALSE(IsNearSamePoint(1, 1, 1.02f, 1));
  EXPECT_TRUE(IsNearPointWithinOne(0, 0, 0.99f, -0.99f));
  EXPECT_FALSE(IsNearPointWithinOne(0, 0, 1, 0));
  // The tolerance holds for x and y separately: this point is about 6.9 away and still counts as
  // within 5.
  EXPECT_TRUE(IsNearPointTol(5, 0, 0, 4.9f, 4.9f));
  EXPECT_FALSE(IsNearPointTol(5, 0, 0, 5, 0));
  // The last argument is half the side, so the square spans 8 to 12 on both axes.
  EXPECT_TRUE(IsPtInSquare(12, 8, 10, 10, 2));  // a corner counts
  EXPECT_FALSE(IsPtInSquare(12.01f, 10, 10, 10, 2));
}

TEST(PlaneGeometry, RectFromPointsAndDeterminant) {
  const Gdiplus::RectF rect = RectFromPoints(5, 1, 2, 7);
  // Opposite corners may come in any order; the result starts at the smaller x and y and has a
  // positive size, here 5 - 2 = 3 by 7 - 1 = 6.
  EXPECT_EQ(rect, Gdiplus::RectF(2, 1, 3, 6));
  const double a[3] = {2, 0, 1}, b[3] = {1, 3, 2}, c[3] = {1, 1, 2};
  // Expanded along the first row: 2 * (3 * 2 - 2 * 1) + 1 * (1 * 1 - 3 * 1) = 8 - 2 = 6.
  EXPECT_DOUBLE_EQ(Determinant3(a, b, c), 6);
  const double i0[3] = {1, 0, 0}, i1[3] = {0, 1, 0}, i2[3] = {0, 0, 1};
  EXPECT_DOUBLE_EQ(Determinant3(i0, i1, i2), 1);
}

TEST(PlaneGeometry, PlaceOnExtensionKeepsTheDistanceFromB) {
  PointF p(10, 5);
  // The point is 5 away from b, so it moves to 5 beyond b on the line from a: 10 + 5 = 15.
  PlaceOnExtension(p, PointF(0, 0), PointF(10, 0));
  EXPECT_TRUE(PointNear(p, PointF(15, 0), kNear));
  PointF unchanged(3, 3);
  // Ends only 0.0005 apart give no dependable direction, so the point stays where it is.
  PlaceOnExtension(unchanged, PointF(1, 1), PointF(1.0005f, 1));
  EXPECT_EQ(unchanged, PointF(3, 3));
}

TEST(PlaneGeometry, PerpendicularFoot) {
  // A nearly vertical line is treated as vertical at the mean x of its ends, 0.00025, and the foot
  // takes the y of the point.
  EXPECT_TRUE(PointNear(PerpendicularFoot({0, 0}, {0.0005f, 10}, {5, 3}), PointF(0.00025f, 3), kNear));
  EXPECT_TRUE(PointNear(PerpendicularFoot({0, 2}, {10, 2}, {5, 3}), PointF(5, 2), kNear));
  EXPECT_TRUE(PointNear(PerpendicularFoot({0, 0}, {10, 10}, {10, 0}), PointF(5, 5), kNear));
  // The foot lies at 25 / 125 = 0.2 of the way along the line, which is (2, 1).
  EXPECT_TRUE(PointNear(PerpendicularFoot({0, 0}, {10, 5}, {0, 5}), PointF(2, 1), kNear));
}

TEST(PlaneGeometry, LineIntersectionTellsCrossingParallelAndSame) {
  // This marker value would reveal a write to the output when there is no single crossing.
  PointF out(-1, -1);
  EXPECT_EQ(LineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, out), 1);
  EXPECT_TRUE(PointNear(out, PointF(5, 5), kNear));
  EXPECT_EQ(LineIntersection({0, 0}, {1, 0}, {5, 3}, {5, 4}, out), 1);  // lines, not segments
  EXPECT_TRUE(PointNear(out, PointF(5, 0), kNear));

  out = PointF(-1, -1);
  // 2 means parallel lines apart from each other, 0 means the same line, even where the given
  // stretches do not overlap.
  EXPECT_EQ(LineIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5}, out), 2);
  EXPECT_EQ(LineIntersection({0, 0}, {10, 0}, {20, 0}, {30, 0}, out), 0);
  EXPECT_EQ(LineIntersection({0, 0}, {10, 0}, {0, 0}, {10, 0}, out), 0);
  EXPECT_EQ(out, PointF(-1, -1));
}

struct SegmentCase {
  // Distance that the crossing must keep from the ends of a segment.
  float margin;
  PointF q0, q1;
  int result;
};

TEST(PlaneGeometry, SegmentIntersectionKeepsAMarginFromTheEnds) {
  const SegmentCase cases[] = {
      {0, {5, -5}, {5, 5}, 1},    {0, {1, -5}, {1, 5}, 1},
      {0.5f, {1, -5}, {1, 5}, 1}, {2, {1, -5}, {1, 5}, 0},  // the crossing lies 1 from the end of the first segment
      {6, {5, -5}, {5, 5}, 0},                              // a margin over half of a segment never crosses
      {0, {5, 1}, {5, 5}, 0},                               // lines cross outside the second segment
      {0, {0, 1}, {10, 1}, 0},                              // parallel
  };
  for (const SegmentCase& c : cases) {
    PointF out(-1, -1);
    EXPECT_EQ(SegmentIntersection(c.margin, {0, 0}, {10, 0}, c.q0, c.q1, out), c.result) << c.margin << " " << c.q0.X;
    if (c.result == 1) {
      // The crossing cases use a vertical second segment and a first one on y = 0, so the expected
      // point follows from q0.
      EXPECT_TRUE(PointNear(out, PointF(c.q0.X, 0), kNear));
    } else {
      EXPECT_EQ(out, PointF(-1, -1));
    }
  }
}

TEST(PlaneGeometry, EllipsePointAtAngleFollowsTheDirectionFromTheCentre) {
  // The arguments after the angle are the box: left, top, width, height. Its centre here is (50,
  // 25).
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(0, 0, 0, 100, 50), PointF(100, 25), kNear));
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(90, 0, 0, 100, 50), PointF(50, 50), kNear));  // y grows down: the bottom
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(180, 0, 0, 100, 50), PointF(0, 25), kNear));
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(-90, 0, 0, 100, 50), PointF(50, 0), kNear));
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(270, 10, 20, 100, 50), PointF(60, 20), kNear));
  const PointF ray45 = EllipsePointAtAngle(45, 0, 0, 100, 50);
  EXPECT_NEAR(ray45.X - 50, ray45.Y - 25, 1e-4);  // on the ray, not at parameter 45
  // 725 is two full turns plus 5, so whole turns in either direction must drop out exactly.
  EXPECT_EQ(EllipsePointAtAngle(725, 0, 0, 100, 50), EllipsePointAtAngle(5, 0, 0, 100, 50));
  EXPECT_EQ(EllipsePointAtAngle(-725, 0, 0, 100, 50), EllipsePointAtAngle(-5, 0, 0, 100, 50));
  // Degenerate boxes still give finite points: a flat box is 0.1 high.
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(90, 0, 0, 100, 0), PointF(50, 0.1f), kNear));
  // With no width the ray at 45 degrees has nowhere to go, and the result is the centre of the
  // box.
  EXPECT_TRUE(PointNear(EllipsePointAtAngle(45, 0, 0, 0, 50), PointF(0, 25), kNear));
}

}  // namespace
