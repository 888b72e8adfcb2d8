/*
 * Checks the Bezier helpers of PathUtil on curves whose results can be worked out by hand.
 * Splitting is compared point by point and with bezier_pt, length with a known arc and with finer
 * runs of itself, and the degree conversions with each other. The tests share no state.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "model/geometry/PathUtil.h"

using Gdiplus::PointF;

namespace {

TEST(PathUtilBezier, SplitHalvesAtTheMiddleParameter) {
  // Repeated midpoints give the halves: first (0, 5), (5, 10), (10, 5), then (2.5, 7.5), (7.5,
  // 7.5), and last the shared joint (5, 7.5).
  const PointF curve[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  PointF left[4], right[4];
  PathUtil::BezierSplit(curve, left, right);
  const PointF expectedLeft[4] = {{0, 0}, {0, 5}, {2.5f, 7.5f}, {5, 7.5f}};
  const PointF expectedRight[4] = {{5, 7.5f}, {7.5f, 7.5f}, {10, 5}, {10, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(left[i], expectedLeft[i]) << i;
    EXPECT_EQ(right[i], expectedRight[i]) << i;
  }
  EXPECT_EQ(PathUtil::bezier_pt(3, curve, 0.5), left[3]);
}

TEST(PathUtilBezier, SplitMayWriteOverItsInput) {
  PointF curve[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  PointF right[4];
  // Input and left half are the same array, so no input point may be read after its slot is
  // written.
  PathUtil::BezierSplit(curve, curve, right);
  EXPECT_EQ(curve[3], PointF(5, 7.5f));
  EXPECT_EQ(right[3], PointF(10, 0));
}

TEST(PathUtilBezier, StraightBezierLengthIsItsPolygon) {
  EXPECT_EQ(PathUtil::GetBezierLength({0, 0}, {1, 0}, {2, 0}, {3, 0}, 0), 3.0f);
  EXPECT_EQ(PathUtil::GetDistanceBetween({1, 1}, {4, 5}), 5.0f);
}

TEST(PathUtilBezier, CurvedLengthConvergesWithinTheTolerance) {
  // The usual quarter circle of radius 100: the Bezier is 157.1017 long.
  const float k = 55.22847f;
  const PointF quarter[4] = {{100, 0}, {100, k}, {k, 100}, {0, 100}};
  const float coarse = PathUtil::GetBezierLength(quarter, 10);
  const float fine = PathUtil::GetBezierLength(quarter, 0.001f);
  EXPECT_NEAR(fine, 157.1017f, 0.02f);
  EXPECT_GE(fine, 157.1f);  // control polygons are never shorter than the curve
  EXPECT_GE(coarse, fine);
  EXPECT_LT(coarse, 157.1017f + 10);
  EXPECT_EQ(PathUtil::GetBezierLength(quarter[0], quarter[1], quarter[2], quarter[3], 0.5f),
            PathUtil::GetBezierLength(quarter, 0.5f));
}

TEST(PathUtilBezier, LengthEndsForAnyTolerance) {
  const PointF loop[4] = {{0, 0}, {300, 300}, {-300, 300}, {0, 0}};
  // A curve may never meet a tolerance of zero or less, so the subdivision needs another stop.
  for (float tolerance : {0.0f, -1.0f}) {
    const float length = PathUtil::GetBezierLength(loop, tolerance);
    EXPECT_NEAR(length, PathUtil::GetBezierLength(loop, 0.0001f), 0.05f) << tolerance;
  }
}

TEST(PathUtilBezier, QuadraticAndCubicConversionsAreInverse) {
  PointF first, second;
  // Each cubic handle lies two thirds of the way from its end to the quadratic control point: 2/3
  // of (3, 6) is (2, 4).
  PathUtil::BezierQuadraticToCubic({0, 0}, {3, 6}, {6, 0}, first, second);
  EXPECT_EQ(first, PointF(2, 4));
  EXPECT_EQ(second, PointF(4, 4));
  EXPECT_EQ(PathUtil::BezierCubicToQuadratic(first, {0, 0}), PointF(3, 6));
}

}  // namespace
