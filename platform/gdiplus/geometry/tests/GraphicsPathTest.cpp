/*
 * Checks how GraphicsPath builds, measures, hit-tests and rewrites figures, by comparing its
 * points and type bytes with values worked out by hand. Small helpers wrap pens and copy the
 * path's data so that tests compare plain vectors. Bounds are tested against a table of cases and,
 * on seeded random paths, against a direct computation that must agree to the bit. In the type
 * lists 0 starts a figure, 1 is a line point and 3 a Bezier point; 0x80 flags a closing point and
 * 0x20 a marker. Each test builds its own paths, so their order does not matter.
 */
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdiplus/geometry/GraphicsPathIterator.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/PathMath.h"
#include "platform/testing/RepeatCount.h"

namespace {

using Gdiplus::BYTE;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<PointF> Points(const GraphicsPath& path) { return {path.PathPoints().begin(), path.PathPoints().end()}; }
// Widened from BYTE to int so that the lists compare with plain int literals and a failure prints
// numbers, not characters.
std::vector<int> Types(const GraphicsPath& path) { return {path.PathTypes().begin(), path.PathTypes().end()}; }

// A pen of that width; 0 for none.
std::optional<Gdiplus::Pen> PenOf(float width) {
  if (width == 0) return std::nullopt;
  return Gdiplus::Pen(Gdiplus::Color(), width);
}

RectF Bounds(const GraphicsPath& path, const Gdiplus::Matrix* matrix = nullptr, float penWidth = 0) {
  RectF bounds;
  // The optional must outlive the GetBounds call, which gets a pointer into it. Width 0 passes a
  // null pen, not a pen of zero width.
  const auto pen = PenOf(penWidth);
  path.GetBounds(&bounds, matrix, pen ? &*pen : nullptr);
  return bounds;
}

bool OutlineHit(const GraphicsPath& path, float x, float y, float penWidth) {
  const Gdiplus::Pen pen(Gdiplus::Color(), penWidth);
  return path.IsOutlineVisible(x, y, &pen);
}

Gdiplus::Status Widen(GraphicsPath& path, float penWidth) {
  const Gdiplus::Pen pen(Gdiplus::Color(), penWidth);
  return path.Widen(&pen);
}

// Direction of the ray from the centre of `rect` through p, in degrees 0..360.
double RayAngle(const RectF& rect, const PointF& p) {
  // Y grows downwards, so angles grow clockwise on the screen. In a 200 x 100 box at the origin
  // (200, 50) lies at 0 degrees and (100, 100) at 90.
  const double angle = std::atan2(p.Y - (rect.Y + rect.Height / 2.0), p.X - (rect.X + rect.Width / 2.0)) * 180 / M_PI;
  return angle < 0 ? angle + 360 : angle;
}

// Smallest distance from p to the segments of the line, each found by projecting p on the segment.
// Fewer than two points leave the starting value of 1e30.
double DistanceToPolyline(const PointF& p, const std::vector<PointF>& line) {
  double best = 1e30;
  for (size_t i = 1; i < line.size(); ++i) {
    const double dx = line[i].X - line[i - 1].X, dy = line[i].Y - line[i - 1].Y;
    double t = ((p.X - line[i - 1].X) * dx + (p.Y - line[i - 1].Y) * dy) / (dx * dx + dy * dy);
    // Clamping keeps the nearest point on the segment. A segment of no length gives t = 0 / 0, and
    // since fmin and fmax drop a NaN operand, t becomes 1 and the distance to that single point is
    // taken.
    t = std::fmax(0, std::fmin(1, t));
    best = std::fmin(best, std::hypot(p.X - line[i - 1].X - t * dx, p.Y - line[i - 1].Y - t * dy));
  }
  return best;
}

TEST(GraphicsPath, FiguresJoinStartAndClose) {
  GraphicsPath path;
  path.AddLine(0, 0, 10, 0);
  path.AddLine(10, 0, 10, 10);   // continues where the figure stands: no repeated point
  path.AddLine(20, 20, 30, 30);  // elsewhere: joined by a line
  // Five points from three lines: the second line adds its end alone, while the third adds both
  // ends, and its start (20, 20) is a line point rather than a new figure.
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 1, 1, 1}));
  path.CloseFigure();
  // After a close the next point starts a figure by itself, with no StartFigure and no joining
  // line.
  path.AddLine(0, 0, 1, 1);
  path.StartFigure();
  path.AddLine(5, 5, 6, 6);
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 1, 1, 0x81, 0, 1, 0, 1}));
  // Closes the two figures still open and leaves the first, already closed, as it was.
  path.CloseAllFigures();
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 1, 1, 0x81, 0, 0x81, 0, 0x81}));
  PointF last;
  ASSERT_EQ(path.GetLastPoint(&last), Gdiplus::Ok);
  // The last stored point, not the start to which the closed figure returns.
  EXPECT_EQ(last, PointF(6, 6));

  GraphicsPath rectangle;
  rectangle.AddRectangle(RectF(1, 2, 3, 4));
  // Four corners and no repeated first one: the close flag on the last point stands for the fourth
  // side.
  EXPECT_EQ(Points(rectangle), (std::vector<PointF>{{1, 2}, {4, 2}, {4, 6}, {1, 6}}));
  EXPECT_EQ(Types(rectangle), (std::vector<int>{0, 1, 1, 0x81}));
  rectangle.Reset();
  EXPECT_EQ(rectangle.GetPointCount(), 0);
}

TEST(GraphicsPath, EllipseIsFourClosedBeziersFromAngleZero) {
  GraphicsPath path;
  path.AddEllipse(0, 0, 200, 100);
  const std::vector<PointF> p = Points(path);
  // One start point and three points for each of the four curves. Indices 0, 3, 6, 9 and 12 lie on
  // the ellipse and the others are control points; the last point repeats the first although the
  // figure is also flagged closed.
  ASSERT_EQ(p.size(), 13u);
  EXPECT_EQ(p[0], PointF(200, 50));
  EXPECT_EQ(p[3], PointF(100, 100));
  EXPECT_EQ(p[6], PointF(0, 50));
  EXPECT_EQ(p[9], PointF(100, 0));
  EXPECT_EQ(p[12], PointF(200, 50));
  EXPECT_FLOAT_EQ(p[1].Y, 50 + 50 * 0.55228475f);  // 4/3 tan(22.5 degrees) of the radius
  EXPECT_EQ(p[1].X, 200);
  EXPECT_EQ(Types(path).front(), 0);
  EXPECT_EQ(Types(path).back(), 0x83);
  EXPECT_EQ(Bounds(path), RectF(0, 0, 200, 100));
}

// Point counts are 1 + 3 for each Bezier. They fit a split by the ellipse's own parameter angle,
// at most 90 degrees a piece, not by the ray angle: in the 200 x 100 box the rays 200 and 300 have
// parameters of about 216 and 286, so a sweep of 100 needs one curve. In the same way -300 needs
// three curves, not four. A sweep of 720 stops at one full turn.
struct ArcCase {
  float start;
  float sweep;
  size_t points;
  double endAngle;  // ray direction of the last point
};

TEST(GraphicsPath, ArcAnglesAreRayDirectionsOnTheEllipse) {
  const RectF box(0, 0, 200, 100);
  const ArcCase cases[] = {{0, 45, 4, 45},   {30, 90, 4, 120}, {0, -90, 4, 270},   {200, 100, 4, 300},
                           {0, 180, 7, 180}, {0, 720, 13, 0},  {-30, -300, 10, 30}};
  for (const ArcCase& c : cases) {
    GraphicsPath path;
    ASSERT_EQ(path.AddArc(box, c.start, c.sweep), Gdiplus::Ok);
    const std::vector<PointF> p = Points(path);
    ASSERT_EQ(p.size(), c.points) << c.start << " " << c.sweep;
    // Brings a negative start into the range RayAngle returns: -30 becomes 330.
    const double start = std::fmod(c.start + 360.0, 360.0);
    EXPECT_NEAR(RayAngle(box, p.front()), start, 1e-4) << c.start;
    // A tiny negative angle plus 360 can round to exactly 360, which the outer fmod folds back to
    // 0.
    EXPECT_NEAR(std::fmod(RayAngle(box, p.back()) + 360, 360), c.endAngle, 1e-4) << c.start << " " << c.sweep;
  }
  // At 45 degrees the x and y offsets from the centre are equal: 100 / sqrt(5).
  GraphicsPath path;
  path.AddArc(box, 0, 45);
  EXPECT_FLOAT_EQ(Points(path).back().X, 100 + 44.72136f);
  EXPECT_FLOAT_EQ(Points(path).back().Y, 50 + 44.72136f);
  EXPECT_EQ(Types(path), (std::vector<int>{0, 3, 3, 3}));
}

TEST(GraphicsPath, PieRunsFromTheCentreAndCloses) {
  GraphicsPath path;
  path.AddPie(RectF(0, 0, 100, 100), 0, 90);
  EXPECT_EQ(Points(path).front(), PointF(50, 50));
  EXPECT_EQ(Points(path)[1], PointF(100, 50));
  EXPECT_EQ(Points(path).back(), PointF(50, 100));
  // The arc's first point has type 1 because a line joins it to the centre, and the close flag on
  // the last point supplies the line back.
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 3, 3, 0x83}));
  // With y down, angles 0 to 90 cover the lower right quarter, so (60, 60) is inside and (40, 60),
  // left of the centre, is not.
  EXPECT_TRUE(path.IsVisible(60, 60));
  EXPECT_FALSE(path.IsVisible(40, 60));
}

TEST(GraphicsPath, CardinalCurvesPassThroughTheirPoints) {
  const PointF points[] = {{0, 0}, {10, 10}, {20, 0}};
  GraphicsPath curve;
  curve.AddCurve(points, 3);
  const std::vector<PointF> p = Points(curve);
  // Three points make two Beziers: 1 + 2 * 3 = 7, with the given points at indices 0, 3 and 6.
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[0], points[0]);
  EXPECT_EQ(p[3], points[1]);
  EXPECT_EQ(p[6], points[2]);
  EXPECT_FLOAT_EQ(p[1].X, 10 / 6.0f);  // tension 0.5: a sixth of the neighbours' chord
  // An end point has one neighbour and stands in for the missing one, so its chord runs from (0,
  // 0) to (10, 10) and a sixth of it is 10 / 6 in both directions.
  EXPECT_FLOAT_EQ(p[1].Y, 10 / 6.0f);
  EXPECT_FLOAT_EQ(p[2].X, 10 - 20 / 6.0f);
  // The chord between the neighbours of the middle point, (0, 0) to (20, 0), is level, so the
  // control point keeps y = 10.
  EXPECT_EQ(p[2].Y, 10);

  GraphicsPath straight;
  straight.AddCurve(points, 3, 0.0f);
  // Tension 0 shrinks the tangents to nothing: each control point falls on its end and the curve
  // runs straight.
  EXPECT_EQ(Points(straight)[1], points[0]);
  EXPECT_EQ(Points(straight)[2], points[1]);

  GraphicsPath part;
  // Offset 1 and one segment: the curve runs from points[1] to points[2] alone.
  part.AddCurve(points, 3, 1, 1, 0.5f);
  EXPECT_EQ(Points(part).front(), points[1]);
  EXPECT_EQ(Points(part).size(), 4u);

  GraphicsPath closed;
  closed.AddClosedCurve(points, 3);
  // Closing adds a third segment back to the first point: 1 + 3 * 3 = 10.
  EXPECT_EQ(closed.GetPointCount(), 10);
  EXPECT_EQ(Types(closed).back(), 0x83);
  EXPECT_EQ(Points(closed).back(), points[0]);
}

TEST(GraphicsPath, BoundsAreTightAroundCurves) {
  GraphicsPath path;
  path.AddBezier(PointF(0, 0), PointF(0, 100), PointF(100, 100), PointF(100, 0));
  // Here y(t) = 300 t (1 - t), which peaks at t = 0.5 with 75.
  EXPECT_EQ(Bounds(path), RectF(0, 0, 100, 75));  // the control points reach 100, the curve 75
  const Gdiplus::Matrix stretch(2, 0, 0, 1, 0, 0);
  EXPECT_EQ(Bounds(path, &stretch), RectF(0, 0, 200, 75));
  // The pen adds half its width on each side: 2 to the left and top, 4 to the width and height.
  EXPECT_EQ(Bounds(path, nullptr, 4), RectF(-2, -2, 104, 79));
  EXPECT_EQ(Bounds(GraphicsPath()), RectF(0, 0, 0, 0));

  GraphicsPath circle;
  circle.AddEllipse(0, 0, 10, 10);
  Gdiplus::Matrix turn;
  turn.RotateAt(45, PointF(5, 5));
  // The box is taken around the turned curve. Turning the 10 x 10 box of the circle instead would
  // give a width of about 14.14. The tolerance is there because Beziers only approximate a circle.
  const RectF turned = Bounds(circle, &turn);
  EXPECT_NEAR(turned.X, 0, 1e-2);
  EXPECT_NEAR(turned.Width, 10, 2e-2);
}

// One row of the bounds table. `build` fills an empty path, an absent matrix is passed as null,
// and a pen width of 0 means no pen.
struct BoundsCase {
  const char* name;
  std::function<void(GraphicsPath&)> build;
  std::optional<Gdiplus::Matrix> matrix;
  float penWidth;
  RectF expected;
};

void Arch(GraphicsPath& path) { path.AddBezier(PointF(0, 0), PointF(0, 100), PointF(100, 100), PointF(100, 0)); }

TEST(GraphicsPath, BoundsHoldTheCurvesNotTheirControlPoints) {
  // The odd figures come from solving for the extremes. In the S-curve x'(t) is zero where t (1 -
  // t) = 60 / 560, so at t of about 0.122, and x there is -10.4743; by symmetry the other side
  // reaches 110.4743. The pen rows show that its width is added after the matrix and not scaled by
  // it, and that an empty path stays at zero even with a pen.
  const BoundsCase cases[] = {
      {"arch above its ends", Arch, std::nullopt, 0, RectF(0, 0, 100, 75)},
      {"S-curve beyond both ends",
       [](GraphicsPath& p) { p.AddBezier(PointF(0, 0), PointF(-60, 30), PointF(160, 60), PointF(100, 90)); },
       std::nullopt, 0, RectF(-10.474316F, 0, 120.948631F, 90)},
      {"straight curve with controls beyond its ends",
       [](GraphicsPath& p) { p.AddBezier(PointF(0, 0), PointF(-50, 0), PointF(150, 0), PointF(100, 0)); }, std::nullopt,
       0, RectF(-8.094750F, 0, 116.189500F, 0)},
      {"curve of one point",
       [](GraphicsPath& p) { p.AddBezier(PointF(5, 5), PointF(5, 5), PointF(5, 5), PointF(5, 5)); }, std::nullopt, 0,
       RectF(5, 5, 0, 0)},
      {"loop with a cusp",
       [](GraphicsPath& p) { p.AddBezier(PointF(0, 0), PointF(100, 100), PointF(0, 100), PointF(100, 0)); },
       std::nullopt, 0, RectF(0, 0, 100, 75)},
      {"controls out, curve inside an earlier figure",
       [](GraphicsPath& p) {
         p.AddRectangle(RectF(0, 0, 50, 50));
         p.StartFigure();
         // The control points reach y = 60, but the curve peaks at 10 + 0.75 * 50 = 47.5, within
         // the rectangle, so the box must not grow.
         p.AddBezier(PointF(10, 10), PointF(10, 60), PointF(40, 60), PointF(40, 10));
       },
       std::nullopt, 0, RectF(0, 0, 50, 50)},
      {"curve reaching out of an earlier figure",
       [](GraphicsPath& p) {
         p.AddRectangle(RectF(0, 0, 50, 50));
         p.StartFigure();
         // This curve peaks at 40 + 0.75 * 20 = 55, between the rectangle's edge at 50 and the
         // control points at 60.
         p.AddBezier(PointF(10, 40), PointF(10, 60), PointF(40, 60), PointF(40, 40));
       },
       std::nullopt, 0, RectF(0, 0, 50, 55)},
      {"curve reaching out of a later figure",
       [](GraphicsPath& p) {
         // The same two figures in the other order, as the box must not depend on which came
         // first.
         p.AddBezier(PointF(10, 40), PointF(10, 60), PointF(40, 60), PointF(40, 40));
         p.AddRectangle(RectF(0, 0, 50, 50));
       },
       std::nullopt, 0, RectF(0, 0, 50, 55)},
      {"closed ellipse", [](GraphicsPath& p) { p.AddEllipse(0, 0, 10, 20); }, std::nullopt, 0, RectF(0, 0, 10, 20)},
      {"closed polygon",
       [](GraphicsPath& p) {
         const PointF corners[3] = {PointF(0, 0), PointF(30, -10), PointF(20, 40)};
         p.AddPolygon(corners, 3);
       },
       std::nullopt, 0, RectF(0, -10, 30, 50)},
      {"one start point",
       [](GraphicsPath& p) {
         const PointF point(7, -3);
         const BYTE start = Gdiplus::PathPointTypeStart;
         // Built from raw data, since a lone start point has no Add call here. Its box has no size
         // but keeps its position.
         p = GraphicsPath(&point, &start, 1);
       },
       std::nullopt, 0, RectF(7, -3, 0, 0)},
      {"arch turned a quarter", Arch, Gdiplus::Matrix(0, 1, -1, 0, 0, 0), 0, RectF(-75, 0, 75, 100)},
      {"arch moved and scaled", Arch, Gdiplus::Matrix(2, 0, 0, 0.5F, 10, 20), 0, RectF(10, 20, 200, 37.5F)},
      {"arch sheared", Arch, Gdiplus::Matrix(1, 0, 1, 1, 0, 0), 0, RectF(0, 0, 141.421356F, 75)},
      {"arch with a pen", Arch, std::nullopt, 4, RectF(-2, -2, 104, 79)},
      {"arch turned, with a pen", Arch, Gdiplus::Matrix(0, 1, -1, 0, 0, 0), 2, RectF(-76, -1, 77, 102)},
      {"empty path", [](GraphicsPath&) {}, std::nullopt, 0, RectF(0, 0, 0, 0)},
      {"empty path with a pen", [](GraphicsPath&) {}, Gdiplus::Matrix(2, 0, 0, 2, 5, 5), 4, RectF(0, 0, 0, 0)},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    GraphicsPath path;
    c.build(path);
    const RectF bounds = Bounds(path, c.matrix ? &*c.matrix : nullptr, c.penWidth);
    EXPECT_NEAR(bounds.X, c.expected.X, 1e-4);
    EXPECT_NEAR(bounds.Y, c.expected.Y, 1e-4);
    EXPECT_NEAR(bounds.Width, c.expected.Width, 1e-4);
    EXPECT_NEAR(bounds.Height, c.expected.Height, 1e-4);
  }
}

// The plain computation the bounds must equal to the bit: every point
// through the matrix and every Bezier's extremes solved.
RectF PlainBounds(const GraphicsPath& path, const Gdiplus::Matrix& m, float penWidth) {
  const auto points = path.PathPoints();
  const auto types = path.PathTypes();
  Gdiplus::Extent extent;
  for (size_t k = 0; k < points.size(); ++k) {
    // Start and line points count as they are. The start of a Bezier has already been added by the
    // previous step, as it ends the segment before.
    if ((types[k] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeBezier) {
      extent.Add(m.Transform(points[k]));
      continue;
    }
    // Needs well-formed types: a Bezier point has a point before it and comes in threes, else the
    // indices leave the array. The points go through the matrix before the extremes are solved;
    // the other order is equal on paper but rounds differently and would break the comparison to
    // the bit.
    const PointF curve[4] = {m.Transform(points[k - 1]), m.Transform(points[k]), m.Transform(points[k + 1]),
                             m.Transform(points[k + 2])};
    Gdiplus::AddBezierExtent(curve, extent);
    // Together with the loop's own step this passes over all three Bezier points.
    k += 2;
  }
  RectF bounds = extent.ToRect();
  // Without this test an empty path with a pen would get a box of the pen's size instead of zeros.
  if (!extent.IsEmpty()) bounds.Inflate(penWidth / 2, penWidth / 2);
  return bounds;
}

// Figures of lines and Beziers, some closed; control points now near, now
// far from their ends, now on them.
GraphicsPath RandomPath(std::mt19937& random) {
  std::uniform_real_distribution<float> coordinate(-100, 100);
  auto near = [&](const PointF& p, float reach) {
    // The two draws are arguments of one call, and C++ leaves their order open. One seed therefore
    // repeats its paths within a build, but another compiler may produce different ones.
    return PointF(p.X + coordinate(random) * reach, p.Y + coordinate(random) * reach);
  };
  GraphicsPath path;
  const int figures = std::uniform_int_distribution<int>(1, 4)(random);
  for (int f = 0; f < figures; ++f) {
    PointF last(coordinate(random), coordinate(random));
    const int segments = std::uniform_int_distribution<int>(1, 6)(random);
    for (int s = 0; s < segments; ++s) {
      const PointF end = near(last, 0.5F);
      const int kind = std::uniform_int_distribution<int>(0, 3)(random);
      if (kind == 0) {
        path.AddLine(last, end);
      } else {
        // Controls lie up to 20 units from their ends in each direction for kind 1, up to 200 for
        // kind 2, and exactly on them for kind 3.
        const float reach = kind == 1 ? 0.2F : kind == 2 ? 2.0F : 0;
        path.AddBezier(last, near(last, reach), near(end, reach), end);
      }
      // The next segment starts exactly where this one ended, so the figure goes on without a
      // joining line.
      last = end;
    }
    if (random() % 2) path.CloseFigure();
    // Needed for the figures left open, which would otherwise be joined to the next one by a line.
    path.StartFigure();
  }
  return path;
}

Gdiplus::Matrix RandomMatrix(std::mt19937& random) {
  std::uniform_real_distribution<float> element(-3, 3);
  // Identity, scaling with a move, pure rotation up to 180 degrees either way, and six free
  // elements. Negative elements also give mirrored results.
  switch (random() % 4) {
    case 0:
      return Gdiplus::Matrix();
    case 1:
      return Gdiplus::Matrix(element(random), 0, 0, element(random), element(random), element(random));
    case 2: {
      Gdiplus::Matrix turn;
      turn.Rotate(element(random) * 60);
      return turn;
    }
    default:
      return Gdiplus::Matrix(element(random), element(random), element(random), element(random), element(random),
                             element(random));
  }
}

TEST(GraphicsPath, BoundsEqualThePlainComputationOnRandomPaths) {
  std::mt19937 random(20261215);
  const int rounds = RepeatCount("QUILLO_RANDOM_PATHS", 3000);
  for (int round = 0; round < rounds; ++round) {
    const GraphicsPath path = RandomPath(random);
    const Gdiplus::Matrix matrix = RandomMatrix(random);
    const float penWidth = random() % 2 ? 0 : std::uniform_real_distribution<float>(0, 5)(random);
    // An identity matrix is passed as a pointer in about half the cases and as null in the others;
    // both must give the same box. Any other matrix has to be passed, since PlainBounds always
    // applies it.
    const bool withMatrix = !matrix.IsIdentity() || random() % 2;
    SCOPED_TRACE(round);
    // Exact equality on purpose: a tolerance would hide a shortcut that rounds differently.
    EXPECT_EQ(Bounds(path, withMatrix ? &matrix : nullptr, penWidth), PlainBounds(path, matrix, penWidth));
  }
}

// The path keeps its box while it is built; every other change of its points
// must leave the box the plain computation finds.
TEST(GraphicsPath, BoundsFollowEveryChangeOfThePoints) {
  // A rotation, as 0.6 and 0.8 are the cosine and sine of one angle, with a move, so a box kept
  // from before the change would be wrong.
  const Gdiplus::Matrix turn(0.6F, 0.8F, -0.8F, 0.6F, 3, -7);
  const Gdiplus::Pen pen(Gdiplus::Color(), 3);
  const std::pair<const char*, std::function<void(GraphicsPath&)>> changes[] = {
      {"transformed", [&](GraphicsPath& p) { p.Transform(&turn); }},
      {"flattened", [](GraphicsPath& p) { p.Flatten(); }},
      {"flattened through a matrix", [&](GraphicsPath& p) { p.Flatten(&turn); }},
      {"widened", [&](GraphicsPath& p) { p.Widen(&pen); }},
      {"outlined", [&](GraphicsPath& p) { p.Outline(&turn); }},
      {"reversed", [](GraphicsPath& p) { p.Reverse(); }},
      {"added to itself, connected", [](GraphicsPath& p) { p.AddPath(&p, true); }},
      {"reset and given an arc",
       [](GraphicsPath& p) {
         // The box must start afresh after Reset: the old figures may reach much further than this
         // small arc.
         p.Reset();
         p.AddArc(RectF(-5, -5, 10, 20), 30, 200);
       }},
      {"rebuilt from its data",
       [](GraphicsPath& p) {
         const GraphicsPath copy = p;
         p = GraphicsPath(copy.PathPoints().data(), copy.PathTypes().data(), copy.GetPointCount());
       }},
  };
  std::mt19937 random(20261216);
  const Gdiplus::Matrix identity;
  for (int round = 0; round < RepeatCount("QUILLO_RANDOM_PATHS", 300); ++round) {
    for (const auto& [name, change] : changes) {
      SCOPED_TRACE(testing::Message() << name << ", round " << round);
      // A fresh path for each change, so that a failure points to one operation and not to a chain
      // of them.
      GraphicsPath path = RandomPath(random);
      change(path);
      EXPECT_EQ(Bounds(path), PlainBounds(path, identity, 0));
    }
  }
}

struct HitCase {
  float x;
  float y;
  bool inside;
};

TEST(GraphicsPath, FillTestCountsLeftAndTopEdgesInBothModes) {
  // The right and bottom edges are outside, so rectangles that share an edge do not both claim its
  // points: 9.999 is in and 10 is out. A NaN coordinate hits nothing.
  const HitCase cases[] = {{0, 0, true},      {5, 5, true},    {9.999f, 9.999f, true}, {10, 0, false},
                           {0, 10, false},    {10, 10, false}, {-0.001f, 5, false},    {5, -0.001f, false},
                           {0, 9.999f, true}, {kNaN, 5, false}};
  for (const Gdiplus::FillMode mode : {Gdiplus::FillModeAlternate, Gdiplus::FillModeWinding}) {
    GraphicsPath path(mode);
    path.AddRectangle(RectF(0, 0, 10, 10));
    for (const HitCase& c : cases) EXPECT_EQ(path.IsVisible(c.x, c.y), c.inside) << mode << " " << c.x << "," << c.y;
  }
}

TEST(GraphicsPath, FillModesDifferOnOverlaps) {
  GraphicsPath path;
  path.AddRectangle(RectF(0, 0, 10, 10));
  path.AddRectangle(RectF(5, 0, 10, 10));
  // (7, 5) lies in both rectangles. The default mode is the alternate one, where two layers
  // cancel; winding counts 2, which is not zero, and fills.
  EXPECT_FALSE(path.IsVisible(7, 5));
  path.SetFillMode(Gdiplus::FillModeWinding);
  EXPECT_TRUE(path.IsVisible(7, 5));

  // An inner figure running the other way is a hole in both modes.
  GraphicsPath ring(Gdiplus::FillModeWinding);
  GraphicsPath hole;
  hole.AddRectangle(RectF(2, 2, 6, 6));
  // Rectangles are added in one direction, so the inner one must be turned round for its winding
  // to cancel the outer: 1 - 1 = 0 at (5, 5).
  hole.Reverse();
  ring.AddRectangle(RectF(0, 0, 10, 10));
  ring.AddPath(&hole, false);
  EXPECT_FALSE(ring.IsVisible(5, 5));
  EXPECT_TRUE(ring.IsVisible(1, 5));

  GraphicsPath circle;
  circle.AddEllipse(0, 0, 100, 100);
  EXPECT_TRUE(circle.IsVisible(0.5f, 50));
  EXPECT_TRUE(circle.IsVisible(50, 0.5f));
  EXPECT_TRUE(circle.IsVisible(99.5f, 50));
  EXPECT_FALSE(circle.IsVisible(100, 50));
  EXPECT_FALSE(circle.IsVisible(95, 95));
  // The offsets of 35 give a distance of 49.5 from the centre, just within the radius of 50; at
  // (95, 95) it is 63.6.
  EXPECT_TRUE(circle.IsVisible(85, 85));
}

TEST(GraphicsPath, OutlineTestReachesHalfThePenWidth) {
  GraphicsPath path;
  path.AddLines(std::vector<PointF>{{0, 0}, {10, 0}, {10, 10}}.data(), 3);
  // Exactly half the pen width away still counts as a hit.
  EXPECT_TRUE(OutlineHit(path, 5, 1, 2));
  EXPECT_FALSE(OutlineHit(path, 5, 1.01f, 2));
  // The test reaches past the open end as well, although the outline made by Widen stops flat
  // there.
  EXPECT_TRUE(OutlineHit(path, -1, 0, 2));
  // (5, 5) lies on the diagonal from (10, 10) back to (0, 0), which exists once the figure is
  // closed.
  EXPECT_FALSE(OutlineHit(path, 5, 5, 1));  // open: the closing edge is not drawn
  path.CloseFigure();
  EXPECT_TRUE(OutlineHit(path, 5, 5, 1));

  GraphicsPath circle;
  circle.AddEllipse(0, 0, 100, 100);
  EXPECT_TRUE(OutlineHit(circle, 50 + 50 * 0.70710678f, 50 + 50 * 0.70710678f, 0.5f));
  EXPECT_FALSE(OutlineHit(circle, 50, 50, 10));
  EXPECT_FALSE(OutlineHit(GraphicsPath(), 0, 0, 10));
}

TEST(GraphicsPath, FlattenKeepsEveryChordWithinTheFlatness) {
  const PointF curve[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  for (const float flatness : {0.25f, 1.0f, 0.01f}) {
    GraphicsPath path;
    path.AddBeziers(curve, 4);
    path.CloseFigure();
    ASSERT_EQ(path.Flatten(nullptr, flatness), Gdiplus::Ok);
    const std::vector<PointF> line = Points(path);
    const std::vector<int> types = Types(path);
    EXPECT_EQ(types.front(), 0);
    EXPECT_EQ(types.back(), 0x81);
    for (size_t i = 1; i + 1 < types.size(); ++i) EXPECT_EQ(types[i], 1);
    double worst = 0;
    for (int i = 0; i <= 2000; ++i) {
      const double t = i / 2000.0, m = 1 - t;
      // The Bezier formula written out for this curve, leaving out the terms whose coordinate is
      // 0.
      const PointF on(float(3 * m * t * t * 100 + t * t * t * 100), float(3 * m * m * t * 100 + 3 * m * t * t * 100));
      worst = std::fmax(worst, DistanceToPolyline(on, line));
    }
    EXPECT_LE(worst, flatness) << flatness;
    // The error falls with the square of the number of chords, so cutting three times as finely as
    // needed would give about a ninth of the flatness and fail here.
    EXPECT_GT(worst, flatness / 8) << "no more chords than needed";
  }
  GraphicsPath path;
  path.AddBeziers(curve, 4);
  path.Flatten();
  // The 141.42 is the length of the control points' second difference, (0, 0) - 2 (0, 100) + (100,
  // 100) = (100, -100). The result also shows that the default flatness acts as 0.25.
  EXPECT_EQ(path.GetPointCount(), 22);  // ceil(sqrt(0.75 * 141.42 / 0.25)) = 21 chords
  EXPECT_EQ(path.Flatten(nullptr, 0), Gdiplus::InvalidParameter);
}

TEST(GraphicsPath, ReservingRoomChangesNothingInThePath) {
  GraphicsPath path;
  path.AddLine(0, 0, 10, 0);
  path.Reserve(64);
  // A negative count is accepted and has no effect.
  path.Reserve(-1);
  path.AddLine(10, 0, 10, 10);  // still continues the open figure
  EXPECT_EQ(Points(path), (std::vector<PointF>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 1}));
}

// Paths of lines alone are flattened in place; the matrix must still reach
// every point, and the types (markers, closed figures) stay as they were.
TEST(GraphicsPath, FlattenMovesLinesByTheMatrixWithOrWithoutCurves) {
  const Gdiplus::Matrix shift(2, 0, 0, 1, 5, -1);
  GraphicsPath lines;
  lines.AddLines(std::vector<PointF>{{0, 0}, {10, 0}, {10, 5}}.data(), 3);
  // Set before the close, so that the marker and the close flag both land on the third point.
  lines.SetMarker();
  lines.CloseFigure();
  lines.AddLine(20, 20, 30, 20);
  const std::vector<int> types = Types(lines);
  ASSERT_EQ(lines.Flatten(&shift), Gdiplus::Ok);
  // The matrix maps x to 2x + 5 and y to y - 1, so (10, 5) becomes (25, 4).
  EXPECT_EQ(Points(lines), (std::vector<PointF>{{5, -1}, {25, -1}, {25, 4}, {45, 19}, {65, 19}}));
  EXPECT_EQ(Types(lines), types);
  ASSERT_EQ(lines.Flatten(), Gdiplus::Ok);
  EXPECT_EQ(Points(lines), (std::vector<PointF>{{5, -1}, {25, -1}, {25, 4}, {45, 19}, {65, 19}}));
  // A negative flatness is refused even where there is no curve to flatten.
  EXPECT_EQ(lines.Flatten(&shift, -1), Gdiplus::InvalidParameter);

  GraphicsPath mixed;
  mixed.AddLine(0, 0, 10, 0);
  mixed.AddBezier(PointF(10, 0), PointF(10, 10), PointF(20, 10), PointF(20, 0));
  mixed.AddLine(20, 0, 30, 0);
  ASSERT_EQ(mixed.Flatten(&shift), Gdiplus::Ok);
  const std::vector<PointF> points = Points(mixed);
  EXPECT_EQ(points[0], PointF(5, -1));
  EXPECT_EQ(points[1], PointF(25, -1));
  // Counted from the end, because the number of chords in between depends on the flatness.
  EXPECT_EQ(points[points.size() - 2], PointF(45, -1));
  EXPECT_EQ(points.back(), PointF(65, -1));
}

TEST(GraphicsPath, WidenOutlinesLinesAndClosedFigures) {
  GraphicsPath line;
  line.AddLine(0, 0, 10, 0);
  ASSERT_EQ(Widen(line, 2), Gdiplus::Ok);
  // One closed figure: along the side at y = 1 and back along y = -1. The ends are flat, so x
  // stays within 0 to 10.
  EXPECT_EQ(Points(line), (std::vector<PointF>{{0, 1}, {10, 1}, {10, -1}, {0, -1}}));
  EXPECT_EQ(Types(line), (std::vector<int>{0, 1, 1, 0x81}));

  GraphicsPath square(Gdiplus::FillModeWinding);
  square.AddRectangle(RectF(0, 0, 10, 10));
  ASSERT_EQ(Widen(square, 2), Gdiplus::Ok);
  // A closed figure gives two: the inner edge, 1 to 9, and the outer one, -1 to 11, running the
  // opposite way so that the middle winds to 0 and stays empty in winding mode.
  EXPECT_EQ(Points(square),
            (std::vector<PointF>{{1, 1}, {9, 1}, {9, 9}, {1, 9}, {-1, 11}, {11, 11}, {11, -1}, {-1, -1}}));
  EXPECT_EQ(Types(square), (std::vector<int>{0, 1, 1, 0x81, 0, 1, 1, 0x81}));
  EXPECT_TRUE(square.IsVisible(0, 5));
  EXPECT_TRUE(square.IsVisible(-1, 5));
  EXPECT_FALSE(square.IsVisible(5, 5));
  EXPECT_FALSE(square.IsVisible(-1.5f, 5));
  EXPECT_EQ(Bounds(square), RectF(-1, -1, 12, 12));

  // A hairpin turn exceeds the miter limit and is bevelled on both sides.
  GraphicsPath hairpin;
  hairpin.AddLines(std::vector<PointF>{{0, 0}, {10, 0}, {0, 1}}.data(), 3);
  Widen(hairpin, 1);
  // Each bevel puts two points where a miter has one: 4 points a side, against 3 for the
  // right-angled corner below.
  EXPECT_EQ(hairpin.GetPointCount(), 8);
  GraphicsPath corner;
  corner.AddLines(std::vector<PointF>{{0, 0}, {10, 0}, {10, 10}}.data(), 3);
  Widen(corner, 1);
  EXPECT_EQ(corner.GetPointCount(), 6);
  EXPECT_EQ(Points(corner)[1], PointF(9.5f, 0.5f));

  GraphicsPath circle(Gdiplus::FillModeWinding);
  circle.AddEllipse(0, 0, 100, 100);
  Widen(circle, 4);
  // The band lies between the radii 48 and 52: (1, 50) is 49 from the centre, (-3, 50) is 53.
  EXPECT_TRUE(circle.IsVisible(1, 50));
  EXPECT_FALSE(circle.IsVisible(50, 50));
  EXPECT_FALSE(circle.IsVisible(-3, 50));
  EXPECT_EQ(Widen(circle, 0), Gdiplus::InvalidParameter);
}

TEST(GraphicsPath, WidenWithADashedPenOutlinesEachDash) {
  GraphicsPath line;
  line.AddLine(0, 0, 20, 0);
  Gdiplus::Pen pen(Gdiplus::Color(), 2);
  pen.SetDashStyle(Gdiplus::DashStyleDash);  // 6 on, 2 off at width 2
  pen.SetDashOffset(1);                      // starts 2 units into the first dash
  ASSERT_EQ(line.Widen(&pen), Gdiplus::Ok);
  Gdiplus::GraphicsPathIterator figures(&line);
  EXPECT_EQ(figures.GetSubpathCount(), 3);  // [0, 4], [6, 12], [14, 20]
  EXPECT_TRUE(line.IsVisible(3.9f, 0));
  EXPECT_FALSE(line.IsVisible(5, 0));
  EXPECT_TRUE(line.IsVisible(11.9f, 0));
  EXPECT_FALSE(line.IsVisible(13, 0));
  EXPECT_TRUE(line.IsVisible(19.5f, 0));

  // A closed square of side 8 walks round through its closing edge.
  GraphicsPath square;
  square.AddRectangle(RectF(0, 0, 8, 8));
  // The pen still holds the offset of 1 from above. From 0 the pattern of 8 fits each side, a dash
  // of 6 and a gap of 2, so a perimeter of 32 gives four dashes.
  pen.SetDashOffset(0);
  ASSERT_EQ(square.Widen(&pen), Gdiplus::Ok);
  EXPECT_EQ(Gdiplus::GraphicsPathIterator(&square).GetSubpathCount(), 4);
  EXPECT_FALSE(square.IsVisible(7, -0.5f));  // the gap before the corner
  EXPECT_TRUE(square.IsVisible(8, 1));
}

TEST(GraphicsPath, ReverseKeepsSegmentsClosingAndMarkers) {
  GraphicsPath path;
  path.AddLine(0, 0, 10, 0);
  path.SetMarker();
  path.AddBezier(PointF(10, 0), PointF(20, 0), PointF(20, 10), PointF(10, 10));
  path.CloseFigure();
  path.AddLine(50, 50, 60, 60);
  ASSERT_EQ(path.Reverse(), Gdiplus::Ok);
  EXPECT_EQ(Points(path), (std::vector<PointF>{{60, 60}, {50, 50}, {10, 10}, {20, 10}, {20, 0}, {10, 0}, {0, 0}}));
  // The figures change places too. The close flag moves to the new last point of its figure, (0,
  // 0), and the marker goes to the point that now comes before the same boundary, the one between
  // (10, 0) and (20, 0).
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 0, 3, 3 | 0x20, 3, 0x81}));  // the section still ends at (20, 0)
  path.Reverse();
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1 | 0x20, 3, 3, 0x83, 0, 1}));
}

TEST(GraphicsPath, AddPathConnectsOnRequest) {
  GraphicsPath a, b;
  b.AddLine(20, 0, 30, 0);
  a.AddLine(0, 0, 10, 0);
  GraphicsPath joined = a;
  joined.AddPath(&b, true);
  // Connecting turns the start point of the added path into a line point; without it the type
  // stays 0.
  EXPECT_EQ(Types(joined), (std::vector<int>{0, 1, 1, 1}));
  a.AddPath(&b, false);
  EXPECT_EQ(Types(a), (std::vector<int>{0, 1, 0, 1}));
  // Adding a path to itself must copy just the 4 points it had at the start of the call.
  a.AddPath(&a, false);
  EXPECT_EQ(a.GetPointCount(), 8);
  EXPECT_EQ(a.AddPath(nullptr, true), Gdiplus::InvalidParameter);
}

TEST(GraphicsPath, RawDataIsMendedIntoWellFormedFigures) {
  const PointF points[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  const BYTE types[] = {1, 3, 3, 1, 0x81, 1};
  GraphicsPath path(points, types, 6);
  // The first point is forced to be a start, two Bezier points without a third become line points,
  // and the point after a close starts a new figure.
  EXPECT_EQ(Types(path), (std::vector<int>{0, 1, 1, 1, 0x81, 0}));
  BYTE copied[6];
  EXPECT_EQ(path.GetPathTypes(copied, 5), Gdiplus::InsufficientBuffer);
  EXPECT_EQ(path.GetPathTypes(copied, 6), Gdiplus::Ok);
  EXPECT_EQ(copied[4], 0x81);
}

TEST(GraphicsPath, BadInputIsRefusedAndNeverCrashes) {
  GraphicsPath path;
  EXPECT_EQ(path.AddLine(0, 0, kNaN, 1), Gdiplus::InvalidParameter);
  EXPECT_EQ(path.AddArc(0, 0, 0, 10, 0, 90), Gdiplus::InvalidParameter);
  EXPECT_EQ(path.AddEllipse(0, 0, 10, -1), Gdiplus::InvalidParameter);
  EXPECT_EQ(path.AddArc(0, 0, 10, 10, 0, kNaN), Gdiplus::InvalidParameter);
  // A chain of Beziers needs 1 + 3n points, so 5 do not fit; a polygon needs at least 3 and a
  // curve 2.
  EXPECT_EQ(path.AddBeziers(std::vector<PointF>(5).data(), 5), Gdiplus::InvalidParameter);
  EXPECT_EQ(path.AddPolygon(std::vector<PointF>(2).data(), 2), Gdiplus::InvalidParameter);
  EXPECT_EQ(path.AddCurve(std::vector<PointF>(1).data(), 1), Gdiplus::InvalidParameter);
  EXPECT_EQ(path.AddLines(nullptr, 3), Gdiplus::InvalidParameter);
  // The refused calls must leave nothing behind, not even the valid first point of the line.
  EXPECT_EQ(path.GetPointCount(), 0);
  EXPECT_EQ(path.GetLastStatus(), Gdiplus::InvalidParameter);
  PointF last;
  EXPECT_EQ(path.GetLastPoint(&last), Gdiplus::InvalidParameter);
  EXPECT_FALSE(path.IsVisible(0, 0));
  // On an empty path the rewriting calls succeed and do nothing, unlike GetLastPoint, which has
  // nothing to return.
  EXPECT_EQ(path.Flatten(), Gdiplus::Ok);
  EXPECT_EQ(Widen(path, 1), Gdiplus::Ok);
  EXPECT_EQ(path.Reverse(), Gdiplus::Ok);
  EXPECT_EQ(path.GetPointCount(), 0);

  // Huge and NaN coordinates reached through a matrix: bounded work, no crash.
  GraphicsPath wild;
  wild.AddBezier(PointF(0, 0), PointF(1e30f, 0), PointF(0, 1e30f), PointF(1, 1));
  GraphicsPath flat = wild;
  flat.Flatten();
  // The usual formula would ask for some 1e15 chords here; the count stops at 1024, hence 1025
  // points.
  EXPECT_EQ(flat.GetPointCount(), 1025);
  const Gdiplus::Matrix poison(kNaN, 0, 0, 1, 0, 0);
  wild.Transform(&poison);
  EXPECT_FALSE(wild.IsVisible(0.5f, 0.5f));
  // The results of these three calls are ignored: with NaN coordinates what counts is that they
  // return.
  OutlineHit(wild, 0, 0, 1);
  Widen(wild, 1);
  Bounds(wild);
}

TEST(GraphicsPath, PathDataAndCloneCopyPointsAndTypes) {
  GraphicsPath path;
  path.AddBezier(PointF(0, 0), PointF(1, 2), PointF(3, 2), PointF(4, 0));
  Gdiplus::PathData data;
  ASSERT_EQ(path.GetPathData(&data), Gdiplus::Ok);
  ASSERT_EQ(data.Count, 4);
  EXPECT_EQ(data.Points[2], PointF(3, 2));
  EXPECT_EQ(data.Types[1], Gdiplus::PathPointTypeBezier);
  // Clone hands over ownership of the copy, which the unique_ptr frees.
  std::unique_ptr<GraphicsPath> copy(path.Clone());
  EXPECT_EQ(Points(*copy), Points(path));
}

TEST(GraphicsPath, OutlineIsTheFlattenedClosedBoundary) {
  GraphicsPath path;
  path.AddArc(0, 0, 20, 20, 0, 180);
  const Gdiplus::Matrix shift(1, 0, 0, 1, 5, 0);
  ASSERT_EQ(path.Outline(&shift), Gdiplus::Ok);
  for (int type : Types(path)) EXPECT_NE(type & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeBezier);
  // The arc was left open, so the close flag comes from Outline itself.
  EXPECT_TRUE(Types(path).back() & Gdiplus::PathPointTypeCloseSubpath);
  // The arc starts at (20, 10) and the matrix moves it by 5.
  EXPECT_EQ(Points(path).front(), PointF(25, 10));
}

}  // namespace
