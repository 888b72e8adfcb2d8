#include "model/connect/CurvedRoute.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/PathUtil.h"

using Gdiplus::PointF;

namespace {

// Legs longer than this keep a straight stretch before the curve starts.
constexpr float kLongLeg = 120;

class CurveBuilder {
 public:
  CurveBuilder(const std::vector<PointF>& corners, std::vector<PointF>& points) : m_p(corners), m_out(points) {}

  void Build() {
    const std::size_t n = m_p.size();
    if (n < 2) return;
    if (n == 2) {
      Append({m_p[0], m_p[1]});
    } else if (n == 3) {
      Split(m_p[0], Middle(0), m_p[1], m_p[2]);
      Append({m_left[0], m_left[1], m_left[2], m_left[3], m_right[1], m_right[2], m_right[3]});
    } else if (n == 4) {
      Append({m_p[0], m_p[1]});
      if (IsLong(1)) Append({At(1, 0.25f), At(1, 0.5f), At(1, 0.75f)});
      Append({m_p[2], m_p[3]});
    } else if (n == 5) {
      Append({m_p[0], m_p[1]});
      const bool longFirst = IsLong(1);
      if (longFirst) Append({At(1, 0.25f), At(1, 0.5f)});
      RoundCorner(2, Middle(2), longFirst);
      RoundCorner(3, m_p[4], true);
    } else {
      BuildLong();
    }
  }

 private:
  // Six points or more: the first long leg keeps a straight start, every
  // inner corner is rounded up to the middle of its next leg, and the last
  // corner up to the end of its leg or, on a long leg, to a point half-way
  // on from its middle.
  void BuildLong() {
    const std::size_t n = m_p.size();
    Append({m_p[0], m_p[1]});
    bool joined = false;
    if (IsLong(1)) {
      Append({At(1, 0.25f), At(1, 0.5f)});
      joined = true;
    }
    for (std::size_t i = 2; i < n - 3; ++i) {
      RoundCorner(i, Middle(i), joined);
      joined = true;
    }
    const std::size_t last = n - 3;
    if (IsLong(last)) {
      RoundCorner(last, Middle(last), true);
      const PointF middle = m_right[3];
      const PointF next = m_p[last + 1];
      Append(
          {IsVertical(last) ? PointF(middle.X, (middle.Y + next.Y) / 2) : PointF((middle.X + next.X) / 2, middle.Y)});
    } else {
      Split(m_out.back(), m_p[last], m_p[last], m_p[last + 1]);
      Append({m_left[1], m_left[2], m_left[3], m_right[1]});
    }
    Append({m_p[n - 2], m_p[n - 1]});
  }

  // The curve from the last point through corner i to 'to'; its first
  // control point only when the curve joins a straight stretch.
  void RoundCorner(std::size_t i, PointF to, bool withFirstControl) {
    Split(m_out.back(), m_p[i], m_p[i], to);
    if (withFirstControl) Append({m_left[1]});
    Append({m_left[2], m_left[3], m_right[1], m_right[2], m_right[3]});
  }

  bool IsVertical(std::size_t leg) const {
    return std::fabs(m_p[leg + 1].Y - m_p[leg].Y) > std::fabs(m_p[leg + 1].X - m_p[leg].X);
  }
  bool IsLong(std::size_t leg) const {
    const float length = std::max(std::fabs(m_p[leg + 1].X - m_p[leg].X), std::fabs(m_p[leg + 1].Y - m_p[leg].Y));
    return length > kLongLeg;
  }
  // The point at fraction t along the leg's axis; the other coordinate is
  // the leg's start's.
  PointF At(std::size_t leg, float t) const {
    const PointF a = m_p[leg];
    const PointF b = m_p[leg + 1];
    if (IsVertical(leg)) return PointF(a.X, (1 - t) * a.Y + t * b.Y);
    return PointF((1 - t) * a.X + t * b.X, a.Y);
  }
  PointF Middle(std::size_t leg) const { return At(leg, 0.5f); }

  void Split(PointF a, PointF b, PointF c, PointF d) {
    const PointF curve[4] = {a, b, c, d};
    PathUtil::BezierSplit(curve, m_left, m_right);
  }
  void Append(std::initializer_list<PointF> points) { m_out.insert(m_out.end(), points); }

  const std::vector<PointF>& m_p;
  std::vector<PointF>& m_out;
  PointF m_left[4];
  PointF m_right[4];
};

}  // namespace

namespace CurvedRoute {

void FromRightAngle(const std::vector<PointF>& corners, std::vector<PointF>& points) {
  CurveBuilder(corners, points).Build();
}

}  // namespace CurvedRoute
