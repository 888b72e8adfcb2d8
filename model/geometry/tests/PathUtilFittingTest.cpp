/*
 * Checks the fitting of cubic Beziers to sampled points, first through BezierFitCubicFull and then
 * through the steps it can be built from: parameters, end tangents, control point estimates,
 * Newton refinement and the error measure. The fitter writes four points per piece and returns the
 * number of pieces, 0 when there is nothing to draw and -1 when it refuses. Fitted strokes are
 * judged by measuring each sample's distance to the resulting curves, not by comparing control
 * points.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "model/geometry/PathUtil.h"

using Gdiplus::PointF;

namespace {

// A zero vector stands for a tangent that is not given, which leaves the end direction to the
// fitter.
const PointF kNoTangent(0, 0);

double DistanceBetween(const PointF& a, const PointF& b) { return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y); }

// Distance from p to the nearest of the fitted curves, by dense sampling.
double DistanceToCurves(const PointF& p, const std::vector<PointF>& beziers, int count) {
  // Starts at infinity, so a count of zero fails a distance check instead of passing it.
  double best = std::numeric_limits<double>::infinity();
  for (int k = 0; k < count; ++k) {
    for (int step = 0; step <= 400; ++step) {
      // Pieces do not share their joints in this layout, so piece k starts at index 4 * k.
      best = std::min(best, DistanceBetween(p, PathUtil::bezier_pt(3, &beziers[4 * k], step / 400.0)));
    }
  }
  return best;
}

// A free-hand stroke: a wave with a loop, sampled about one unit apart.
std::vector<PointF> Stroke(int count) {
  // The two frequencies in y differ, so the stroke does not simply repeat and needs several
  // pieces.
  std::vector<PointF> samples;
  for (int i = 0; i < count; ++i) {
    const double t = i * 0.05;
    samples.push_back(PointF(float(20 * t + 30 * std::cos(t)), float(40 * std::sin(0.7 * t) + 15 * std::sin(t))));
  }
  return samples;
}

TEST(PathUtilFitting, TwoSamplesGiveAStraightBezier) {
  const PointF data[2] = {{0, 0}, {3, 3}};
  PointF bezier[4];
  // Without tangents the handles divide the chord in thirds, at (1, 1) and (2, 2).
  ASSERT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data, 2, kNoTangent, kNoTangent, 1, 1), 1);
  EXPECT_EQ(bezier[0], PointF(0, 0));
  EXPECT_EQ(bezier[1], PointF(1, 1));
  EXPECT_EQ(bezier[2], PointF(2, 2));
  EXPECT_EQ(bezier[3], PointF(3, 3));

  // A given tangent sets the handle a third of the chord long along it.
  ASSERT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data, 2, PointF(1, 0), PointF(0, -1), 1, 1), 1);
  // The chord is 3 * sqrt(2) long, so each handle is sqrt(2) long. The end tangent points back
  // into the curve, which is why (0, -1) puts the second handle below y = 3.
  EXPECT_NEAR(bezier[1].X, std::sqrt(2.0), 1e-6);
  EXPECT_EQ(bezier[1].Y, 0);
  EXPECT_EQ(bezier[2].X, 3);
  EXPECT_NEAR(bezier[2].Y, 3 - std::sqrt(2.0), 1e-6);
}

TEST(PathUtilFitting, InvalidArgumentsAndEmptyRuns) {
  const PointF data[3] = {{0, 0}, {1, 0}, {2, 1}};
  const PointF same[4] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
  PointF bezier[8];
  // One argument is bad in each of the calls that expect -1: null output, null samples, no
  // samples, no room for a piece, and a negative error.
  EXPECT_EQ(PathUtil::BezierFitCubicFull(nullptr, nullptr, data, 3, kNoTangent, kNoTangent, 1, 2), -1);
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, nullptr, 3, kNoTangent, kNoTangent, 1, 2), -1);
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data, 0, kNoTangent, kNoTangent, 1, 2), -1);
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data, 3, kNoTangent, kNoTangent, 1, 0), -1);
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data, 3, kNoTangent, kNoTangent, -1, 2), -1);
  // One sample, or several that coincide, is valid input without any length, so the answer is 0
  // pieces and not an error.
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data, 1, kNoTangent, kNoTangent, 1, 2), 0);
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, same, 4, kNoTangent, kNoTangent, 1, 2), 0);
}

TEST(PathUtilFitting, CollinearSamplesFitOneBezierOnTheLine) {
  std::vector<PointF> data;
  // The gaps in x grow as 1, 3, 5 up to 17, so evenly spaced parameters would not match these
  // samples.
  for (int i = 0; i < 10; ++i) data.push_back(PointF(float(i * i), float(2 * i * i)));
  PointF bezier[4];
  ASSERT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data.data(), 10, kNoTangent, kNoTangent, 0.0001, 1), 1);
  for (const PointF& p : bezier) EXPECT_NEAR(p.Y, 2 * p.X, 1e-3);
}

TEST(PathUtilFitting, StrokeIsFittedWithinTheTolerance) {
  const std::vector<PointF> data = Stroke(400);
  const double error = 0.25;  // squared: every sample within 0.5
  // Room for the limit of 100 pieces passed below, at four points each.
  std::vector<PointF> beziers(4 * 100);
  // Filled with -1 so that an entry the fitter did not write shows up in the check at the end.
  std::vector<int> splits(100, -1);
  const int count = PathUtil::BezierFitCubicFull(beziers.data(), splits.data(), data.data(), int(data.size()),
                                                 kNoTangent, kNoTangent, error, 100);
  ASSERT_GT(count, 1);
  EXPECT_EQ(beziers[0], data.front());
  EXPECT_EQ(beziers[4 * count - 1], data.back());
  for (int k = 1; k < count; ++k) EXPECT_EQ(beziers[4 * k], beziers[4 * k - 1]) << "pieces join at " << k;
  // The error limit is a squared distance, hence the root. The extra 0.05 covers the gaps between
  // the 401 sampled positions and rounding.
  for (const PointF& p : data) EXPECT_LE(DistanceToCurves(p, beziers, count), std::sqrt(error) + 0.05);
  // There is one split index between each two neighbouring pieces, so count pieces have count - 1
  // of them.
  for (int k = 0; k + 1 < count; ++k) EXPECT_GT(splits[k], 0) << k;
}

TEST(PathUtilFitting, ALimitOfOneRefusesWhatNeedsMore) {
  const std::vector<PointF> data = Stroke(400);
  PointF bezier[4];
  // Running out of pieces is reported as -1, not as a partial fit.
  EXPECT_EQ(
      PathUtil::BezierFitCubicFull(bezier, nullptr, data.data(), int(data.size()), kNoTangent, kNoTangent, 0.25, 1),
      -1);
  // A gentle bow fits in one.
  EXPECT_EQ(PathUtil::BezierFitCubicFull(bezier, nullptr, data.data(), 20, kNoTangent, kNoTangent, 0.25, 1), 1);
}

TEST(PathUtilFitting, ASharpTurnSplitsAtTheTurnWithASharedTangent) {
  std::vector<PointF> data;
  for (int i = 0; i <= 10; ++i) data.push_back(PointF(float(i), float(i)));
  for (int i = 11; i <= 20; ++i) data.push_back(PointF(float(i), float(20 - i)));
  PointF bezier[8];
  int splits[2] = {-1, -1};
  ASSERT_EQ(
      PathUtil::BezierFitCubicFull(bezier, splits, data.data(), int(data.size()), kNoTangent, kNoTangent, 0.25, 2), 2);
  // Sample 10 is the peak (10, 10), and both pieces use it as an end.
  EXPECT_EQ(splits[0], 10);
  EXPECT_EQ(bezier[3], data[10]);
  EXPECT_EQ(bezier[4], data[10]);
  // The halves meet smoothly along the tangent at the split (its neighbours are level).
  EXPECT_EQ(bezier[2].Y, 10);
  EXPECT_EQ(bezier[5].Y, 10);
}

TEST(PathUtilFitting, ACurveFoldingBackBetweenSamplesIsAHook) {
  // The curve runs out to x = 30 and back, but the samples only see x = 10.8.
  const PointF bezier[4] = {{0, 0}, {40, 0}, {40, 0}, {0, 0}};
  // The curve's x is 120 * u * (1 - u), so u = 0.1 and u = 0.9 both give 10.8 while u = 0.5 gives
  // 30.
  const double u[4] = {0, 0.1, 0.9, 1};
  PointF data[4];
  for (int i = 0; i < 4; ++i) data[i] = PathUtil::bezier_pt(3, bezier, u[i]);
  int split = -1;
  const double ratio = PathUtil::compute_max_error_ratio(data, u, 4, bezier, 1, split);
  // The samples lie on the curve, so their own error is nil; a negative ratio marks a hook, here
  // 19.2 over a tolerance of 1.
  EXPECT_NEAR(ratio, -(30 - 10.8), 1e-3);
  EXPECT_EQ(split, 1);  // just before the hook's end
  // At u = 0.05 the curve is at x = 5.7, well between the samples at 0 and 10.8, so no hook is
  // reported.
  EXPECT_EQ(PathUtil::compute_hook(data[0], data[1], 0.05, bezier, 1), 0);
}

TEST(PathUtilFitting, ParametersAndTangents) {
  const PointF data[4] = {{0, 0}, {3, 4}, {3, 4}, {6, 8}};
  double u[4];
  PathUtil::LengthParameterize(data, u, 4);
  // Parameters are the travelled length over the total: 5 of 10 at the second sample. The repeated
  // sample adds no length and keeps 0.5.
  EXPECT_DOUBLE_EQ(u[1], 0.5);
  EXPECT_DOUBLE_EQ(u[2], 0.5);
  EXPECT_DOUBLE_EQ(u[3], 1);
  const PointF broken[3] = {{0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}};
  PathUtil::LengthParameterize(broken, u, 3);
  // A length that is not a number cannot be divided up, so the parameters fall back to even steps.
  EXPECT_DOUBLE_EQ(u[1], 0.5);

  const PointF run[4] = {{0, 0}, {0.1f, 0}, {0, 3}, {0, 6}};
  EXPECT_EQ(PathUtil::ArrayLeftTangent(run, 4), PointF(1, 0));
  EXPECT_EQ(PathUtil::ArrayLeftTangent(run, 4, 1), PointF(0, 1));  // skips samples within the tolerance
  // The right tangent points from the last sample back into the run, here from (0, 6) towards (0,
  // 3).
  EXPECT_EQ(PathUtil::ArrayRightTangent(run, 4), PointF(0, -1));
  EXPECT_EQ(PathUtil::ArrayRightTangent(run, 4, 100), PointF(0, -1));  // none far enough: the last one
  const PointF closed[3] = {{0, 0}, {2, 0}, {0, 0}};
  EXPECT_EQ(PathUtil::ArrayLeftTangent(closed, 3, 100), PointF(1, 0));  // last vector zero: the plain tangent
  EXPECT_EQ(PathUtil::ArrayCenterTangent(closed, 1, 3), PointF(0, 1));  // turned a quarter when both sides meet
  const PointF peak[3] = {{0, 0}, {1, 1}, {2, 0}};
  // The centre tangent runs from the following neighbour to the preceding one, so it points
  // backwards along the samples.
  EXPECT_EQ(PathUtil::ArrayCenterTangent(peak, 1, 3), PointF(-1, 0));
}

TEST(PathUtilFitting, PointsNewtonStepsAndControlPointEstimates) {
  const PointF line[4] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  // The first argument is the degree; degree 0 yields the first point whatever the parameter.
  EXPECT_EQ(PathUtil::bezier_pt(0, line, 0.7), PointF(0, 0));
  EXPECT_EQ(PathUtil::bezier_pt(1, line, 0.25), PointF(0.25f, 0));
  EXPECT_EQ(PathUtil::bezier_pt(3, line, 0.5), PointF(1.5f, 0));
  // This line runs at constant speed, x = 3t, so a single Newton step from 0.3 lands on the
  // nearest parameter, 0.5.
  EXPECT_NEAR(PathUtil::NewtonRaphsonRootFind(line, PointF(1.5f, 1), 0.3), 0.5, 1e-7);
  EXPECT_EQ(PathUtil::NewtonRaphsonRootFind(line, PointF(9, 0), 1), 1);  // stays within [0, 1]

  // All samples at the start: no least-squares information, a third of the way.
  PointF bezier[4] = {{0, 0}, {}, {}, {3, 6}};
  const PointF data[2] = {{0, 0}, {0, 0}};
  // At parameter 0 the inner control points have no weight, so the samples say nothing about them
  // and the estimate falls back to a third of (3, 6).
  const double u[2] = {0, 0};
  PathUtil::EstimateBi(bezier, 1, data, u, 2);
  EXPECT_EQ(bezier[1], PointF(1, 2));
  PathUtil::EstimateBi(bezier, 3, data, u, 2);  // only the inner points are estimated
  EXPECT_EQ(bezier[3], PointF(3, 6));
}

}  // namespace
