#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "model/geometry/PathUtil.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

double Distance(const PointF& a, const PointF& b) { return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y); }

bool AllFinite(const std::vector<PointF>& points) {
  for (const PointF& p : points) {
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  }
  return true;
}

// Every piece's end and middle lie on the circle (the cubic's own error is
// below 0.03% of the radius).
// Whole Bezier triples whose ends and midpoints lie on the circle.
::testing::AssertionResult OnCircle(const std::vector<PointF>& points, const PointF& centre, double radius) {
  if (points.size() % 3 != 1) return ::testing::AssertionFailure() << points.size() << " points are no Bezier run";
  for (size_t i = 0; i + 3 < points.size(); i += 3) {
    for (const PointF point : {points[i + 3], PathUtil::bezier_pt(3, &points[i], 0.5)}) {
      const double distance = Distance(point, centre);
      if (std::fabs(distance - radius) > 1e-3 * radius)
        return ::testing::AssertionFailure()
               << "a point of the curve from " << i << " lies " << distance << " from the centre, not " << radius;
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<PointF> ArcPoints(float x1, float y1, float rx, float ry, float rotation, int large, int sweep, float x2,
                              float y2) {
  std::vector<PointF> points = {{99, 99}, {98, 98}};  // earlier content is discarded
  PathUtil::GetEllipseArcPoints(x1, y1, rx, ry, rotation, large, sweep, x2, y2, points);
  return points;
}

struct TurnCase {
  float x2, y2;
  int large, sweep;
  size_t pieces;
};

TEST(PathUtilArc, PiecesFollowTheTurn) {
  const TurnCase cases[] = {
      {100, 0, 0, 1, 2},   // a half turn
      {50, 50, 0, 1, 1},   // a quarter turn is one piece
      {0.5f, 0, 1, 1, 4},  // a full turn minus a little
  };
  for (const TurnCase& c : cases) {
    const std::vector<PointF> points = ArcPoints(0, 0, 50, 50, 0, c.large, c.sweep, c.x2, c.y2);
    ASSERT_EQ(points.size(), 3 * c.pieces + 1) << c.x2;
    EXPECT_EQ(points.front(), PointF(0, 0));
    EXPECT_NEAR(points.back().X, c.x2, 1e-3);
    EXPECT_NEAR(points.back().Y, c.y2, 1e-3);
  }
}

TEST(PathUtilArc, SweepSetTurnsClockwiseOnThePage) {
  const std::vector<PointF> points = ArcPoints(0, 0, 50, 50, 0, 0, 1, 100, 0);
  EXPECT_TRUE(OnCircle(points, PointF(50, 0), 50));
  EXPECT_NEAR(points[3].X, 50, 1e-3);  // over the top, where y is negative
  EXPECT_NEAR(points[3].Y, -50, 1e-3);
}

struct FlagCase {
  int large, sweep;
  PointF centre;
  size_t pieces;
};

TEST(PathUtilArc, EqualFlagsPutTheCentreOnTheOtherSide) {
  const FlagCase cases[] = {{0, 1, {0, 50}, 1}, {1, 0, {0, 50}, 3}, {0, 0, {50, 0}, 1}, {1, 1, {50, 0}, 3}};
  for (const FlagCase& c : cases) {
    const std::vector<PointF> points = ArcPoints(0, 0, 50, 50, 0, c.large, c.sweep, 50, 50);
    EXPECT_EQ(points.size(), 3 * c.pieces + 1) << c.large << c.sweep;
    EXPECT_TRUE(OnCircle(points, c.centre, 50));
  }
}

TEST(PathUtilArc, RadiiTooSmallAreScaledToAHalfEllipse) {
  const std::vector<PointF> points = ArcPoints(0, 0, 10, 5, 0, 0, 1, 100, 0);
  ASSERT_EQ(points.size(), 7u);
  // Scaled by the same factor, the ellipse keeps its 2:1 shape: 50 by 25.
  EXPECT_NEAR(points[3].X, 50, 1e-3);
  EXPECT_NEAR(points[3].Y, -25, 1e-3);
  EXPECT_NEAR(points[6].X, 100, 1e-3);
}

TEST(PathUtilArc, RotationTurnsTheEllipse) {
  // Major axis turned onto y: the half ellipse from (0, 0) to (0, 200) bulges 50 sideways.
  const std::vector<PointF> points = ArcPoints(0, 0, 100, 50, 90, 0, 1, 0, 200);
  ASSERT_EQ(points.size(), 7u);
  EXPECT_NEAR(std::fabs(points[3].X), 50, 1e-3);
  EXPECT_NEAR(points[3].Y, 100, 1e-3);
  EXPECT_NEAR(points[6].Y, 200, 1e-3);
}

TEST(PathUtilArc, AddEllipseArcAddsThePointsItComputes) {
  Gdiplus::GraphicsPath path;
  PathUtil::AddEllipseArc(path, 0, 0, 50, 50, 0, 1, 1, 0.5f, 0);
  const std::vector<PointF> expected = ArcPoints(0, 0, 50, 50, 0, 1, 1, 0.5f, 0);
  ASSERT_EQ(path.GetPointCount(), int(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(path.PathPoints()[i], expected[i]) << i;
}

TEST(PathUtilArc, SegmentMembersContinueFromTheCurrentPoint) {
  Gdiplus::GraphicsPath path;
  float x = 10, y = 0;  // the circle of radius 10 around the origin, from angle 0
  PathUtil::AddEllipseArcSegment(path, x, y, 0, 0, 0, 1.5707964f, 10, 10, 0);
  EXPECT_NEAR(x, 0, 1e-5);
  EXPECT_NEAR(y, 10, 1e-5);
  std::vector<PointF> points;
  PathUtil::GetEllipseArcSegmentPoints(0, 0, 0, 1.5707964f, 10, 10, 0, points);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(path.PathPoints()[3], points[2]);
  EXPECT_NEAR(points[0].Y, 10 * 4.0 / 3 * std::tan(M_PI / 8), 1e-4);  // handle 4/3 tan(quarter turn / 4)
}

TEST(PathUtilArc, DegenerateArcsAreSafe) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Coincident ends: nothing after the start.
  EXPECT_EQ(ArcPoints(5, 5, 10, 10, 0, 0, 1, 5, 5).size(), 1u);
  // Zero radius: the straight piece from start to end.
  const std::vector<PointF> straight = ArcPoints(0, 0, 0, 10, 0, 0, 1, 30, 0);
  ASSERT_EQ(straight.size(), 4u);
  EXPECT_EQ(straight[1], PointF(10, 0));
  EXPECT_EQ(straight[2], PointF(20, 0));
  EXPECT_EQ(straight[3], PointF(30, 0));
  const std::vector<PointF> inputs[] = {
      ArcPoints(0, 0, kNaN, 10, 0, 0, 1, 30, 0),       ArcPoints(0, 0, kInf, 10, 0, 0, 1, 30, 0),
      ArcPoints(0, 0, 1e-30f, 1e-30f, 0, 0, 1, 30, 0), ArcPoints(0, 0, 3e38f, 3e38f, 0, 1, 1, 30, 0),
      ArcPoints(0, 0, 10, 10, kNaN, 0, 1, 30, 0),      ArcPoints(0, 0, 10, 10, 0, 0, 1, kNaN, 0),
      ArcPoints(-3e38f, 0, 10, 10, 0, 0, 1, 3e38f, 0)};
  for (const std::vector<PointF>& points : inputs) EXPECT_TRUE(AllFinite({points.begin() + 1, points.end()}));
  // An empty piece adds nothing.
  std::vector<PointF> none;
  PathUtil::GetEllipseArcSegmentPoints(0, 0, 1, 1, 10, 10, 0, none);
  EXPECT_TRUE(none.empty());
  Gdiplus::GraphicsPath path;
  PathUtil::AddEllipseArc(path, 5, 5, 10, 10, 0, 0, 1, 5, 5);
  EXPECT_EQ(path.GetPointCount(), 0);
}

}  // namespace
