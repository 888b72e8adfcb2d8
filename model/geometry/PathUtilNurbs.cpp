// NURBS to Bezier by knot insertion (Boehm): inserting a knot u once
// replaces the control points whose support spans u by convex combinations
// of their neighbours and adds one point, without changing the curve. Raising
// every interior knot to multiplicity `degree` splits the curve into Bezier
// pieces whose control points are the refined points.
//
// The knot values are inserted in increasing order, and each insertion only
// touches the `degree` points before it, so the refined vectors are built as
// a growing head (the points and knots already reached) followed by the
// untouched rest of the input: the work stays linear in the number of points.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/geometry/PathUtil.h"

using Gdiplus::PointF;

namespace {

// Refined points times (degree + 1) above which a curve read from a file is
// refused rather than allowed to exhaust memory or time.
constexpr int64_t kMaxRefinementWork = int64_t(1) << 26;

struct KnotRun {
  size_t last;       // index of the last knot of the value in the input
  int multiplicity;  // knots equal to the value, counted up to the degree
};

bool IsCurveData(const std::vector<float>& knots, const std::vector<PointF>& points) {
  if (!std::all_of(knots.begin(), knots.end(), [](float k) { return std::isfinite(k); })) return false;
  if (!std::is_sorted(knots.begin(), knots.end())) return false;
  return std::all_of(points.begin(), points.end(), [](const PointF& p) { return p.IsFinite(); });
}

// Refinement gives Bezier pieces (a first point, then `degree` points per
// piece) only when both ends are clamped, the first and the last value
// occurring exactly degree + 1 times, and no interior value occurs more than
// `degree` times. Anything else would come out as points that are no
// Bezier pieces: four equal knots, an unclamped start, a doubled end.
bool HasBezierKnots(const std::vector<float>& knots, int degree) {
  const size_t ends = size_t(degree) + 1;
  if (knots.size() < 2 * ends || knots.front() == knots.back()) return false;
  for (size_t first = 0; first < knots.size();) {
    size_t last = first;
    while (last + 1 < knots.size() && knots[last + 1] == knots[first]) ++last;
    const size_t multiplicity = last - first + 1;
    const bool end = first == 0 || last + 1 == knots.size();
    if (end ? multiplicity != ends : multiplicity > size_t(degree)) return false;
    first = last + 1;
  }
  return true;
}

// The interior knot values whose multiplicity is below the degree. False
// when the refinement would exceed the work bound.
bool PlanInsertions(const std::vector<float>& knots, size_t pointCount, int degree, std::vector<KnotRun>& runs) {
  const size_t count = knots.size();
  int64_t refined = int64_t(pointCount);
  for (size_t first = 0; first < count;) {
    size_t last = first;
    while (last + 1 < count && knots[last + 1] == knots[first]) ++last;
    const int multiplicity = int(std::min<size_t>(last - first + 1, size_t(degree)));
    if (last >= size_t(degree) + 1 && multiplicity < degree) {
      runs.push_back({last, multiplicity});
      refined += degree - multiplicity;
      if (refined * (degree + 1) > kMaxRefinementWork) return false;
    }
    first = last + 1;
  }
  return true;
}

// The refined knot vector: the head reached so far, then the input from `next` on.
class KnotVector {
 public:
  explicit KnotVector(const std::vector<float>& input) : m_input(input) {}

  float operator[](size_t i) const { return i < m_head.size() ? m_head[i] : m_input[m_next + (i - m_head.size())]; }
  void ReachIndex(size_t i) {
    while (m_head.size() <= i) m_head.push_back(m_input[m_next++]);
  }
  void InsertAfter(size_t i, float value) { m_head.insert(m_head.begin() + std::ptrdiff_t(i) + 1, value); }
  std::vector<float> Finish() {
    m_head.insert(m_head.end(), m_input.begin() + std::ptrdiff_t(m_next), m_input.end());
    return std::move(m_head);
  }

 private:
  const std::vector<float>& m_input;
  std::vector<float> m_head;
  size_t m_next = 0;
};

}  // namespace

bool PathUtil::NURBSToBezier(std::vector<float>& knots, std::vector<PointF>& points, int degree,
                             const std::vector<float>& /*weights: the curve is treated as non-rational*/,
                             std::vector<PointF>& output) {
  if (knots.size() < 4) return false;
  // Callers give the last knot once; a clamped cubic end needs it four times.
  knots.insert(knots.end(), 3, knots.back());
  if (degree < 1 || int64_t(knots.size()) != int64_t(points.size()) + degree + 1) return false;
  std::vector<KnotRun> runs;
  if (!IsCurveData(knots, points) || !HasBezierKnots(knots, degree) ||
      !PlanInsertions(knots, points.size(), degree, runs))
    return false;

  const size_t p = size_t(degree);
  KnotVector refinedKnots(knots);
  std::vector<PointF> head;
  size_t nextPoint = 0;
  size_t inserted = 0;
  for (const KnotRun& run : runs) {
    const float u = knots[run.last];
    for (size_t s = size_t(run.multiplicity); s < p; ++s) {
      const size_t k = run.last + inserted;
      const size_t changedLast = k - s;
      refinedKnots.ReachIndex(k);
      while (head.size() <= changedLast) head.push_back(points[nextPoint++]);
      const PointF shifted = head[changedLast];
      head.insert(head.begin() + std::ptrdiff_t(changedLast) + 1, shifted);
      // Descending, so each step still reads the unchanged point before it.
      for (size_t i = changedLast; i >= k - p + 1; --i) {
        const double alpha = (double(u) - refinedKnots[i]) / (double(refinedKnots[i + p]) - refinedKnots[i]);
        head[i] = PointF(float(alpha * head[i].X + (1 - alpha) * head[i - 1].X),
                         float(alpha * head[i].Y + (1 - alpha) * head[i - 1].Y));
      }
      refinedKnots.InsertAfter(k, u);
      ++inserted;
    }
  }
  head.insert(head.end(), points.begin() + std::ptrdiff_t(nextPoint), points.end());
  knots = refinedKnots.Finish();
  points = std::move(head);
  output.insert(output.end(), points.begin(), points.end());
  return true;
}
