/*
 * Checks points, point lists and rectangles number by number against expected values, and words
 * the failure when one is off. Single points and rectangles go through AllNear, while lists go
 * through PointNear one point at a time.
 */
#include "model/testing/GeometryPredicates.h"

#include <cmath>
#include <initializer_list>

namespace {

// As EXPECT_NEAR compares: the difference in double, so a NaN is never near.
bool Near(double actual, double expected, double tolerance) { return std::fabs(actual - expected) <= tolerance; }

// The length of actual alone ends the loop, so expected must hold at least as many values; the
// callers pass two or four on both sides.
bool AllNear(std::initializer_list<double> actual, std::initializer_list<double> expected, double tolerance) {
  for (auto a = actual.begin(), e = expected.begin(); a != actual.end(); ++a, ++e)
    if (!Near(*a, *e, tolerance)) return false;
  return true;
}

}  // namespace

::testing::AssertionResult PointNear(Gdiplus::PointF actual, Gdiplus::PointF expected, double tolerance) {
  // The tolerance holds per axis, not for the distance: 0.0009 off in both X and Y passes at
  // 0.001, though the points lie about 0.0013 apart.
  if (AllNear({actual.X, actual.Y}, {expected.X, expected.Y}, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "point (" << actual.X << ", " << actual.Y << ") is not within " << tolerance
                                       << " of (" << expected.X << ", " << expected.Y << ")";
}

::testing::AssertionResult PointsNear(const std::vector<Gdiplus::PointF>& actual,
                                      const std::vector<Gdiplus::PointF>& expected, double tolerance) {
  // Must come before the loop, which indexes expected by positions in actual. Two empty lists
  // match.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " points instead of " << expected.size();
  // Stops at the first point that is off and adds its zero-based index to PointNear's message.
  for (size_t k = 0; k < actual.size(); ++k)
    if (auto near = PointNear(actual[k], expected[k], tolerance); !near) return near << " at " << k;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RectNear(const Gdiplus::RectF& actual, const Gdiplus::RectF& expected, double tolerance) {
  if (AllNear({actual.X, actual.Y, actual.Width, actual.Height},
              {expected.X, expected.Y, expected.Width, expected.Height}, tolerance))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rectangle (" << actual.X << ", " << actual.Y << ", " << actual.Width << " x "
                                       << actual.Height << ") is not within " << tolerance << " of (" << expected.X
                                       << ", " << expected.Y << ", " << expected.Width << " x " << expected.Height
                                       << ")";
}
