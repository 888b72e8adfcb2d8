/*
 * Checks the conversion of a B-spline into a run of joined Bezier pieces. NURBSToBezier takes
 * knots whose end value is given once, pads that end itself, repeats interior knots until each
 * occurs as often as the degree, and appends the refined control points to the output. Accepted
 * results are compared with an independent de Boor evaluation of the untouched input, so the tests
 * copy the points before the call, which changes them in place. Refused input must leave the
 * output as it was.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "model/geometry/PathUtil.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;

namespace {

const std::vector<float> kNoWeights;

// de Boor's evaluation of the non-rational B-spline at u, for a clamped knot vector.
PointF DeBoor(const std::vector<float>& knots, const std::vector<PointF>& points, int degree, double u) {
  // Finds the last knot interval that starts at or before u. The bound on the point count keeps u
  // at the far end inside the last real interval.
  int span = degree;
  while (span + 1 < int(points.size()) && knots[span + 1] <= u) ++span;
  std::vector<double> x(degree + 1), y(degree + 1);
  for (int j = 0; j <= degree; ++j) {
    x[j] = points[span - degree + j].X;
    y[j] = points[span - degree + j].Y;
  }
  // Each round blends neighbours and leaves one point fewer. Running j downwards keeps x[j - 1] at
  // its value from the previous round.
  for (int r = 1; r <= degree; ++r) {
    for (int j = degree; j >= r; --j) {
      const int i = span - degree + j;
      // The interval found above has a length greater than zero and lies within both knots used
      // here, so the divisor is not zero.
      const double alpha = (u - knots[i]) / (knots[i + degree + 1 - r] - knots[i]);
      x[j] = (1 - alpha) * x[j - 1] + alpha * x[j];
      y[j] = (1 - alpha) * y[j - 1] + alpha * y[j];
    }
  }
  // After the last round the curve point has gathered in the final slot.
  return PointF(float(x[degree]), float(y[degree]));
}

std::vector<PointF> ControlPoints(int count) {
  std::vector<PointF> points;
  // Even points rise as a square and odd ones fall from 30, as in (0, 0), (10, 29), (20, 4), (30,
  // 27), so a misplaced control point visibly bends the curve.
  for (int i = 0; i < count; ++i) points.push_back(PointF(10.0f * i, (i % 2) ? 30.0f - i : float(i) * i));
  return points;
}

// Each cubic piece of the output traces the B-spline between consecutive distinct knots.
::testing::AssertionResult TracesTheSpline(const std::vector<float>& knots, const std::vector<PointF>& points,
                                           const std::vector<PointF>& beziers) {
  // Repeated knots enclose no curve, so only distinct values count as piece borders.
  std::vector<float> breaks;
  for (float k : knots) {
    if (breaks.empty() || breaks.back() != k) breaks.push_back(k);
  }
  // Neighbouring pieces share a joint: two pieces take 7 points and three take 10.
  if (beziers.size() != 3 * (breaks.size() - 1) + 1)
    return ::testing::AssertionFailure() << beziers.size() << " Bezier points for " << breaks.size() - 1 << " pieces";
  for (size_t piece = 0; piece + 1 < breaks.size(); ++piece) {
    for (double t : {0.0, 0.25, 0.5, 0.8, 1.0}) {
      const double u = breaks[piece] + t * (breaks[piece + 1] - breaks[piece]);
      // At its right border u would already belong to the next interval. Staying 1e-9 below it
      // evaluates the spline in the piece under test.
      const PointF expected = DeBoor(knots, points, 3, std::min(u, double(breaks[piece + 1]) - 1e-9));
      const PointF actual = PathUtil::bezier_pt(3, &beziers[3 * piece], t);
      if (auto near = PointNear(actual, expected); !near) return near << " in piece " << piece << " at t " << t;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PathUtilNurbs, TwoPiecesFromFivePoints) {
  std::vector<float> knots = {0, 0, 0, 0, 1, 2};
  std::vector<PointF> points = ControlPoints(5);
  const std::vector<PointF> original = points;
  std::vector<PointF> output;
  ASSERT_TRUE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output));
  // The end knot 2 is padded from one to four copies and the interior knot 1 is raised from one to
  // three. The two insertions turn 5 points into 7.
  EXPECT_EQ(knots, (std::vector<float>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(points.size(), 7u);
  EXPECT_EQ(output, points);
  // The reference needs the fully clamped knots, so the end value is written out four times here.
  EXPECT_TRUE(TracesTheSpline({0, 0, 0, 0, 1, 2, 2, 2, 2}, original, output));
}

TEST(PathUtilNurbs, ThreePiecesFromSixPoints) {
  std::vector<float> knots = {0, 0, 0, 0, 1, 2, 3};
  std::vector<PointF> points = ControlPoints(6);
  const std::vector<PointF> original = points;
  std::vector<PointF> output;
  ASSERT_TRUE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output));
  // Two interior knots, each inserted twice, add 4 points to the 6 given.
  EXPECT_EQ(output.size(), 10u);
  EXPECT_TRUE(TracesTheSpline({0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, original, output));
}

TEST(PathUtilNurbs, UnevenKnotsAndRepeatedInteriorKnots) {
  struct Case {
    std::vector<float> knots;
    size_t pointsIn, pointsOut;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0.5f, 3, 3.25f, 7}, 7, 13},
      {{0, 0, 0, 0, 1, 1, 2}, 6, 7},     // a double knot is inserted once more
      {{0, 0, 0, 0, 1, 1, 1, 2}, 7, 7},  // a triple knot is left as it is
  };
  for (const Case& c : cases) {
    std::vector<float> knots = c.knots;
    std::vector<PointF> points = ControlPoints(int(c.pointsIn));
    const std::vector<PointF> original = points;
    std::vector<PointF> output;
    ASSERT_TRUE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output)) << c.pointsIn;
    EXPECT_EQ(output.size(), c.pointsOut);
    std::vector<float> clamped = c.knots;
    // Adds the same three end copies that the conversion adds to its own knots.
    clamped.insert(clamped.end(), 3, c.knots.back());
    EXPECT_TRUE(TracesTheSpline(clamped, original, output));
  }
}

TEST(PathUtilNurbs, OutputIsAppendedAndWeightsAreNotRead) {
  std::vector<float> knots = {0, 0, 0, 0, 1, 2};
  std::vector<PointF> points = ControlPoints(5);
  std::vector<PointF> output = {{-1, -1}};
  // One weight for five points would not match if the weights were used, yet the call succeeds.
  const std::vector<float> oddWeights = {0.5f};
  ASSERT_TRUE(PathUtil::NURBSToBezier(knots, points, 3, oddWeights, output));
  // The entry already present stays in front of the 7 new points.
  ASSERT_EQ(output.size(), 8u);
  EXPECT_EQ(output[0], PointF(-1, -1));
  EXPECT_EQ(output[1], points[0]);
}

TEST(PathUtilNurbs, RefusedInputLeavesTheOutputAlone) {
  const std::vector<PointF> sentinel = {{7, 7}};
  {
    // Fewer than four knots are refused before any padding, which the unchanged knot count shows.
    std::vector<float> knots = {0, 0, 1};
    std::vector<PointF> points = ControlPoints(3);
    std::vector<PointF> output = sentinel;
    EXPECT_FALSE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output));
    EXPECT_EQ(knots.size(), 3u);
    EXPECT_EQ(output, sentinel);
  }
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<float> knots;
    int pointCount;
    int degree;
  };
  // Knots and points must satisfy knots + 3 = points + degree + 1. Apart from the count mismatch,
  // each row meets this, for example 6 + 3 = 8 + 0 + 1 for degree zero, so the row fails for the
  // reason it names.
  const Case cases[] = {
      {"count mismatch", {0, 0, 0, 0, 1, 2}, 6, 3},
      {"decreasing knots", {0, 0, 0, 0, 2, 1}, 5, 3},
      {"knot not a number", {0, 0, 0, 0, kNaN, 2}, 5, 3},
      {"degree zero", {0, 0, 0, 0, 1, 2}, 8, 0},
      {"negative degree", {0, 0, 0, 0, 1, 2, 3, 4, 5, 6}, 13, -1},
      {"end not clamped for the degree", {0, 0, 0, 0, 0, 0, 1, 2, 3}, 6, 5},
  };
  for (const Case& c : cases) {
    std::vector<float> knots = c.knots;
    std::vector<PointF> points = ControlPoints(c.pointCount);
    std::vector<PointF> output = sentinel;
    EXPECT_FALSE(PathUtil::NURBSToBezier(knots, points, c.degree, kNoWeights, output)) << c.what;
    // These refusals come after the end padding, so a caller finds three more knots even though
    // the call failed.
    EXPECT_EQ(knots.size(), c.knots.size() + 3) << c.what;
    EXPECT_EQ(output, sentinel) << c.what;
  }
  std::vector<float> knots = {0, 0, 0, 0, 1, 2};
  std::vector<PointF> points = ControlPoints(5);
  // The knots are valid here, so the control point that is not a number is what causes the
  // refusal.
  points[2].Y = kNaN;
  std::vector<PointF> output;
  EXPECT_FALSE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output));
  EXPECT_TRUE(output.empty());
}

// Knots whose refinement would not be Bezier pieces (a first point, then
// `degree` points per piece) are refused like every other bad input.
TEST(PathUtilNurbs, KnotsThatGiveNoBezierPiecesAreRefused) {
  const std::vector<PointF> sentinel = {{7, 7}};
  struct Case {
    const char* what;
    std::vector<float> knots;
    int pointCount;
  };
  // The point counts agree with the knot counts in each row, such as 4 + 3 = 3 + 4 for the first,
  // so only the pattern of repeated knots can be the cause.
  const Case cases[] = {
      {"four equal knots", {0, 0, 0, 0}, 3},
      {"all knots equal", {1, 1, 1, 1, 1}, 4},
      {"start not clamped", {0, 1, 2, 3, 4, 5, 6}, 6},
      {"start clamped too often", {0, 0, 0, 0, 0, 1, 2}, 6},
      {"interior knot above the degree", {0, 0, 0, 0, 1, 1, 1, 1, 2}, 8},
      {"end given more than once", {0, 0, 0, 0, 1, 2, 2}, 6},
  };
  for (const Case& c : cases) {
    std::vector<float> knots = c.knots;
    std::vector<PointF> points = ControlPoints(c.pointCount);
    std::vector<PointF> output = sentinel;
    EXPECT_FALSE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output)) << c.what;
    EXPECT_EQ(output, sentinel) << c.what;
    // The refusal has to come before any knot is inserted, since insertion would change the
    // points.
    EXPECT_EQ(points.size(), size_t(c.pointCount)) << c.what;
  }
}

TEST(PathUtilNurbs, LongCurvesConvertInLinearTime) {
  const int count = 200000;
  std::vector<float> knots = {0, 0, 0, 0};
  // Whole numbers of this size are exact in a float, so the knots stay distinct.
  for (int i = 1; i < count - 3; ++i) knots.push_back(float(i));
  knots.push_back(float(count - 3));
  std::vector<PointF> points = ControlPoints(count);
  std::vector<PointF> output;
  ASSERT_TRUE(PathUtil::NURBSToBezier(knots, points, 3, kNoWeights, output));
  // With 199997 pieces, each interior knot is inserted twice. Time is not measured; a quadratic
  // method would show by running far too long.
  EXPECT_EQ(output.size(), size_t(3 * (count - 3) + 1));
  for (const PointF& p : output) ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
}

TEST(PathUtilNurbs, RefinementBeyondTheWorkBoundIsRefused) {
  // Degree 3000 with thousands of distinct interior knots would need tens of
  // millions of points of thousands of steps each.
  const int degree = 3000, count = 20000;
  std::vector<float> knots(degree + 1, 0.0f);
  for (int i = 1; i < count - degree; ++i) knots.push_back(float(i));
  // Together with the three copies added by the call, the end value occurs degree + 1 times, so
  // the knots are well formed and only the amount of work is at issue.
  knots.insert(knots.end(), degree - 2, float(count - degree));
  std::vector<PointF> points = ControlPoints(count);
  std::vector<PointF> output;
  EXPECT_FALSE(PathUtil::NURBSToBezier(knots, points, degree, kNoWeights, output));
  EXPECT_TRUE(output.empty());
  // About 17000 interior knots at 2999 insertions each make some 51 million points; the refusal
  // must come before the points are touched.
  EXPECT_EQ(points.size(), size_t(count));
}

}  // namespace
