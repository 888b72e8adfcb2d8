// Fitting cubic Beziers to sampled points (Schneider, "An algorithm for
// automatically fitting digitized curves"): chord-length parameters, inner
// control points placed by least squares along the end tangents, a few
// Newton-Raphson reparameterisations, and a split at the worst sample when
// the curve still misses. A hook test catches curves that fold back between
// samples (a cusp) even where every sample is close: such a fit is a corner
// and the split there drops the tangent constraint.
#include <cmath>
#include <vector>

#include "model/geometry/PathUtil.h"
#include "model/geometry/PlaneGeometry.h"
#include "platform/core/Assert.h"

using Gdiplus::PointF;
using PlaneGeometry::IsNearSamePoint;
using PlaneGeometry::IsNearZeroVector;
using PlaneGeometry::VectorUnit;

namespace {

constexpr int kMaxIterations = 4;

// A default PointF() is zero and so stands for "not given"; callers pass it to have the tangent
// estimated from the samples.
bool IsGiven(const PointF& tangent) { return !IsNearZeroVector(tangent.X, tangent.Y); }

PointF Unit(const PointF& v) { return VectorUnit(v.X, v.Y); }

PointF Scaled(const PointF& v, double factor) { return PointF(float(v.X * factor), float(v.Y * factor)); }

struct Bernstein {
  double b0, b1, b2, b3;

  explicit Bernstein(double u) {
    const double v = 1 - u;
    b0 = v * v * v;
    b1 = 3 * u * v * v;
    b2 = 3 * u * u * v;
    b3 = u * u * u;
  }
};

// The first sample farther than the tolerance from `from`, walking by `step`
// from `start`; the last one visited when none is.
PointF TangentTowardsFirstDistant(const PointF* data, int from, int start, int end, int step, double toleranceSq,
                                  PointF fallback) {
  PointF t;
  for (int i = start; i != end; i += step) {
    t = data[i] - data[from];
    if (t.LengthSquared() > toleranceSq) return Unit(t);
  }
  // When no sample was far enough, t holds the difference to the last one visited. On a closed run
  // that can be zero, which has no direction.
  return t.LengthSquared() == 0 ? fallback : Unit(t);
}

}  // namespace

// Tries one Bezier for the whole range and, if it misses, splits and recurses into both halves.
// `bezier` needs room for 4 * maxBeziers points and `splits`, when given, for maxBeziers - 1
// indices; after -1 they may hold partial results.
int PathUtil::BezierFitCubicFull(PointF* bezier, int* splits, const PointF* data, int len, PointF tHat1, PointF tHat2,
                                 double error, int maxBeziers) {
  if (!bezier || !data || len <= 0 || maxBeziers < 1 || error < 0) return -1;
  if (len < 2) return 0;

  if (len == 2) {
    bezier[0] = data[0];
    bezier[3] = data[1];
    const float dist = std::hypot((data[1].X - data[0].X) / 3, (data[1].Y - data[0].Y) / 3);
    if (std::isnan(dist)) {
      bezier[1] = bezier[0];
      bezier[2] = bezier[3];
      return 1;
    }
    bezier[1] = IsGiven(tHat1) ? bezier[0] + Scaled(tHat1, dist)
                               : PointF((2 * bezier[0].X + bezier[3].X) / 3, (2 * bezier[0].Y + bezier[3].Y) / 3);
    bezier[2] = IsGiven(tHat2) ? bezier[3] + Scaled(tHat2, dist)
                               : PointF((bezier[0].X + 2 * bezier[3].X) / 3, (bezier[0].Y + 2 * bezier[3].Y) / 3);
    return 1;
  }

  std::vector<double> u(len);
  LengthParameterize(data, u.data(), len);
  if (u[len - 1] == 0) return 0;

  // `error` is a squared distance, while the ratios compare plain distances. The small addend
  // keeps the tolerance usable as a divisor when error is 0.
  const double tolerance = std::sqrt(error + 1e-9);
  int split = 0;
  GenerateBezier(bezier, data, u.data(), len, tHat1, tHat2, error);
  // Chord-length parameters only approximate where the curve passes each sample, so they are
  // improved before the error is measured.
  Reparameterize(data, len, u.data(), bezier);
  double ratio = compute_max_error_ratio(data, u.data(), len, bezier, tolerance, split);
  if (std::fabs(ratio) <= 1) return 1;

  // Only a moderate miss without a hook is refined. With error 4 the tolerance is about 2: a worst
  // distance of 5 gives 2.5 and iterates, 7 gives 3.5 and goes straight to the split.
  if (0 <= ratio && ratio <= 3) {
    for (int i = 0; i < kMaxIterations; ++i) {
      GenerateBezier(bezier, data, u.data(), len, tHat1, tHat2, error);
      Reparameterize(data, len, u.data(), bezier);
      ratio = compute_max_error_ratio(data, u.data(), len, bezier, tolerance, split);
      if (std::fabs(ratio) <= 1) return 1;
    }
  }

  const bool corner = ratio < 0;
  if (corner && split == 0) {
    // A hook in the first interval would split at sample 0, so the fit is repeated without the
    // start tangent. IsGiven then fails, which limits this to one retry; a remaining hook splits
    // at sample 1.
    if (IsGiven(tHat1)) return BezierFitCubicFull(bezier, splits, data, len, PointF(), tHat2, error, maxBeziers);
    split = 1;
  } else if (corner && split == len - 1) {
    if (IsGiven(tHat2)) return BezierFitCubicFull(bezier, splits, data, len, tHat1, PointF(), error, maxBeziers);
    split = len - 2;
  }

  if (maxBeziers <= 1) return -1;
  // Both halves must keep at least two samples, or the recursion cannot end.
  if (split <= 0 || split >= len - 1) return -1;

  PointF endOfFirst, startOfSecond;
  // At a smooth split the halves get opposite tangents on one line, so the joint has no kink. At a
  // corner both stay zero and each half finds its own direction.
  if (!corner) {
    endOfFirst = ArrayCenterTangent(data, split, len);
    startOfSecond = PointF(-endOfFirst.X, -endOfFirst.Y);
  }

  // Sample `split` belongs to both halves, so the pieces join: 10 samples split at 4 give 5 and 6.
  // One Bezier of the budget is held back for the second half.
  const int first = BezierFitCubicFull(bezier, splits, data, split + 1, tHat1, endOfFirst, error, maxBeziers - 1);
  if (first < 0) return -1;
  // A first half whose samples all coincide wrote no Bezier and has no end to record.
  if (splits && first > 0) splits[first - 1] = split;
  const int second = BezierFitCubicFull(bezier + 4 * first, splits ? splits + first : nullptr, data + split,
                                        len - split, startOfSecond, tHat2, error, maxBeziers - first);
  if (second < 0) return -1;
  return first + second;
}

// Running distances divided by their total: gaps of 3 and 1 give 0, 0.75 and 1. When all samples
// coincide u stays zero, which the caller tests before fitting.
void PathUtil::LengthParameterize(const PointF* data, double* u, int len) {
  if (len < 2) return;
  u[0] = 0;
  for (int i = 1; i < len; ++i) u[i] = u[i - 1] + GetDistanceBetween(data[i], data[i - 1]);
  const double total = u[len - 1];
  if (total == 0) return;
  for (int i = 1; i < len; ++i) u[i] = std::isnan(total) ? double(i) / (len - 1) : u[i] / total;
}

// With `error` as squared tolerance, the tangent estimates pass over samples too close to the end
// to show a direction. EstimateLengths must run before EstimateBi, which reads the other three
// points.
void PathUtil::GenerateBezier(PointF* bezier, const PointF* data, const double* u, int len, PointF tHat1, PointF tHat2,
                              double error) {
  const bool estimateStart = !IsGiven(tHat1);
  if (estimateStart) tHat1 = ArrayLeftTangent(data, len, error);
  if (!IsGiven(tHat2)) tHat2 = ArrayRightTangent(data, len, error);
  EstimateLengths(bezier, data, u, len, tHat1, tHat2);
  if (!estimateStart) return;
  // An estimated start tangent is only a guess from the first samples: let
  // the least-squares control point choose the direction and fit again.
  EstimateBi(bezier, 1, data, u, len);
  if (!IsNearSamePoint(bezier[1].X, bezier[1].Y, bezier[0].X, bezier[0].Y)) tHat1 = Unit(bezier[1] - bezier[0]);
  EstimateLengths(bezier, data, u, len, tHat1, tHat2);
}

// With the ends fixed, the only unknowns are the distances alphaL and alphaR along the tangents.
// The loop sums the 2x2 normal equations, c for the matrix and x for the right side.
void PathUtil::EstimateLengths(PointF* bezier, const PointF* data, const double* u, int len, PointF tHat1,
                               PointF tHat2) {
  bezier[0] = data[0];
  bezier[3] = data[len - 1];
  double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
  for (int i = 0; i < len; ++i) {
    const Bernstein b(u[i]);
    const double a1x = b.b1 * tHat1.X, a1y = b.b1 * tHat1.Y;
    const double a2x = b.b2 * tHat2.X, a2y = b.b2 * tHat2.Y;
    c00 += a1x * a1x + a1y * a1y;
    c01 += a1x * a2x + a1y * a2y;
    c11 += a2x * a2x + a2y * a2y;
    const double sx = data[i].X - (b.b0 + b.b1) * bezier[0].X - (b.b2 + b.b3) * bezier[3].X;
    const double sy = data[i].Y - (b.b0 + b.b1) * bezier[0].Y - (b.b2 + b.b3) * bezier[3].Y;
    x0 += a1x * sx + a1y * sy;
    x1 += a2x * sx + a2y * sy;
  }

  double alphaL = 0, alphaR = 0;
  const double det = c00 * c11 - c01 * c01;
  // A zero determinant leaves no unique pair, so one shared length is taken from an equation that
  // can be divided. If neither can, both stay 0 and the check below replaces them.
  if (det != 0) {
    alphaL = (x0 * c11 - x1 * c01) / det;
    alphaR = (c00 * x1 - c01 * x0) / det;
  } else if (c00 + c01 != 0) {
    alphaL = alphaR = x0 / (c00 + c01);
  } else if (c01 + c11 != 0) {
    alphaL = alphaR = x1 / (c01 + c11);
  }
  // Handles that are negative, vanishing or not numbers would fold the curve
  // back on itself; a third of the chord is the neutral choice.
  if (!(alphaL >= 1e-6) || !(alphaR >= 1e-6)) {
    // One bad length replaces both. The negated comparisons also catch NaN. A chord of 12 gives 4
    // for each handle.
    alphaL = alphaR = GetDistanceBetween(data[len - 1], data[0]) / 3.0;
  }
  bezier[1] = bezier[0] + Scaled(tHat1, alphaL);
  bezier[2] = bezier[3] + Scaled(tHat2, alphaR);
}

// Holds the other three points fixed and solves for point i. The numerator is the curve without
// that point minus the sample, and den is summed negatively, so the signs cancel in the quotient.
void PathUtil::EstimateBi(PointF* bezier, int i, const PointF* data, const double* u, int len) {
  if (i != 1 && i != 2) return;
  const int other = 3 - i;
  double numX = 0, numY = 0, den = 0;
  for (int k = 0; k < len; ++k) {
    const Bernstein b(u[k]);
    const double weights[4] = {b.b0, b.b1, b.b2, b.b3};
    const double bi = weights[i], bo = weights[other];
    numX += bi * (b.b0 * bezier[0].X + bo * bezier[other].X + b.b3 * bezier[3].X - data[k].X);
    numY += bi * (b.b0 * bezier[0].Y + bo * bezier[other].Y + b.b3 * bezier[3].Y - data[k].Y);
    den -= bi * bi;
  }
  if (den != 0) {
    bezier[i] = PointF(float(numX / den), float(numY / den));
  } else {
    bezier[i] = PointF((other * bezier[0].X + i * bezier[3].X) / 3, (other * bezier[0].Y + i * bezier[3].Y) / 3);
  }
}

void PathUtil::Reparameterize(const PointF* data, int len, double* u, const PointF* bezier) {
  for (int i = 1; i < len - 1; ++i) u[i] = NewtonRaphsonRootFind(bezier, data[i], u[i]);
}

// At the nearest point the offset to the sample is perpendicular to the curve, so a root of
// diff.Dot(slope) is sought. q1 and q2 are the control points of the first and second derivatives.
double PathUtil::NewtonRaphsonRootFind(const PointF* bezier, const PointF& point, double u) {
  PointF q1[3], q2[2];
  for (int i = 0; i < 3; ++i) q1[i] = Scaled(bezier[i + 1] - bezier[i], 3);
  for (int i = 0; i < 2; ++i) q2[i] = Scaled(q1[i + 1] - q1[i], 2);

  const PointF diff = bezier_pt(3, bezier, u) - point;
  const PointF slope = bezier_pt(2, q1, u);
  const double numerator = diff.Dot(slope);
  const double denominator = slope.Dot(slope) + diff.Dot(bezier_pt(1, q2, u));

  double improved = u;
  // Newton heads for a minimum only where the denominator is positive. Elsewhere a small nudge
  // goes against the sign of the numerator: 0.5 becomes 0.48 or 0.521.
  if (denominator > 0) {
    improved = u - numerator / denominator;
  } else if (numerator > 0) {
    improved = 0.98 * u - 0.01;
  } else if (numerator < 0) {
    improved = 0.98 * u + 0.031;
  }
  if (improved < 0) {
    improved = 0;
  } else if (improved > 1) {
    improved = 1;
  }
  if (!std::isfinite(improved)) improved = u;

  // A step that lands farther from the sample than it started is pulled
  // back towards the old parameter in eighths.
  const double diffLengthSq = diff.LengthSquared();
  for (double proportion = 0.125; (bezier_pt(3, bezier, improved) - point).LengthSquared() > diffLengthSq;
       proportion += 0.125) {
    if (proportion > 1) return u;
    // The pull acts on the value already pulled, and its weight grows from 1/8 to 1, where the old
    // parameter is restored. The result is thus never farther from the sample than u was.
    improved = (1 - proportion) * improved + proportion * u;
  }
  return improved;
}

PointF PathUtil::bezier_pt(int degree, const PointF* points, double t) {
  QUILLO_ASSERT(degree >= 0 && degree <= 3);
  static const int kBinomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
  double powT[4] = {1, 0, 0, 0}, powS[4] = {1, 0, 0, 0};
  const double s = 1 - t;
  for (int i = 1; i <= degree; ++i) {
    powT[i] = powT[i - 1] * t;
    powS[i] = powS[i - 1] * s;
  }
  double x = 0, y = 0;
  for (int i = 0; i <= degree; ++i) {
    const double weight = kBinomial[degree][i] * powS[degree - i] * powT[i];
    x += weight * points[i].X;
    y += weight * points[i].Y;
  }
  return PointF(float(x), float(y));
}

// Sample 0 is skipped because the curve starts there. splitPoint is written only when something
// misses, so the caller has to initialise it.
double PathUtil::compute_max_error_ratio(const PointF* data, const double* u, int len, const PointF* bezier,
                                         double tolerance, int& splitPoint) {
  double maxDistanceSq = 0, maxHook = 0;
  int hookEnd = 0;
  PointF previous = bezier[0];
  for (int i = 1; i < len; ++i) {
    const PointF current = bezier_pt(3, bezier, u[i]);
    const double distanceSq = (current - data[i]).LengthSquared();
    if (distanceSq > maxDistanceSq) {
      maxDistanceSq = distanceSq;
      splitPoint = i;
    }
    const double hook = compute_hook(previous, current, (u[i - 1] + u[i]) / 2, bezier, tolerance);
    if (hook > maxHook) {
      maxHook = hook;
      hookEnd = i;
    }
    previous = current;
  }
  const double ratio = std::sqrt(maxDistanceSq) / tolerance;
  // The larger value decides. A ratio of 0.8 with a hook of 1.5 returns -1.5, so the curve is
  // refused although every sample is within tolerance.
  if (maxHook <= ratio) return ratio;
  splitPoint = hookEnd - 1;
  return -maxHook;
}

// Compares the midpoint of a and b with the curve at u, relative to their chord. With tolerance
// 0.5, a gap of 3 gives 2 over a chord of 1 but about 0.29 over a chord of 10. The tolerance in
// the divisor covers a equal to b.
double PathUtil::compute_hook(const PointF& a, const PointF& b, double u, const PointF* bezier, double tolerance) {
  const PointF onCurve = bezier_pt(3, bezier, u);
  const double dx = (double(a.X) + b.X) / 2 - onCurve.X;
  const double dy = (double(a.Y) + b.Y) / 2 - onCurve.Y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (distance < tolerance) return 0;
  return distance / (std::sqrt((b - a).LengthSquared()) + tolerance);
}

PointF PathUtil::ArrayLeftTangent(const PointF* data, int /*len*/) { return Unit(data[1] - data[0]); }

PointF PathUtil::ArrayLeftTangent(const PointF* data, int len, double toleranceSq) {
  return TangentTowardsFirstDistant(data, 0, 1, len, 1, toleranceSq, ArrayLeftTangent(data, len));
}

// Points from the last sample back into the curve, because EstimateLengths adds it to the end
// point.
PointF PathUtil::ArrayRightTangent(const PointF* data, int len) { return Unit(data[len - 2] - data[len - 1]); }

PointF PathUtil::ArrayRightTangent(const PointF* data, int len, double toleranceSq) {
  return TangentTowardsFirstDistant(data, len - 1, len - 2, -1, -1, toleranceSq, ArrayRightTangent(data, len));
}

// Needs a sample on either side, so center must lie from 1 to len - 2. The result points
// backwards, ready to be the end tangent of the first half.
PointF PathUtil::ArrayCenterTangent(const PointF* data, int center, int /*len*/) {
  const PointF& before = data[center - 1];
  const PointF& after = data[center + 1];
  // A path that returns to the same spot has no through direction, so the perpendicular of the
  // spike is taken: d = (3, 4) gives (-0.8, 0.6).
  if (after == before) {
    const PointF d = data[center] - before;
    return Unit(PointF(-d.Y, d.X));
  }
  return Unit(before - after);
}
