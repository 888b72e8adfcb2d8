// Route cleaning: what the router, re-routing and the tools hand over is
// freed of points that draw nothing and of jogs too short to see.
#include <cmath>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGPage.h"

using Gdiplus::PointF;

namespace {

// Points closer than this on an axis are on one line; a straight route,
// turned so that its first segment is horizontal, is judged more loosely.
constexpr float kRightAngleTolerance = 0.01f;
constexpr float kStraightTolerance = 1;
// Longer routes come only from damaged files; cleaning rescans a route for
// every point it removes, so they are stored as they are.
constexpr std::size_t kMaxCleanedPoints = 4096;

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

// Removes every point in the middle of a horizontal or vertical run,
// earliest first, as repeated scans from the start would.
void RemoveCollinearPoints(std::vector<PointF>& points, float tolerance) {
  std::vector<PointF> kept;
  kept.reserve(points.size());
  for (const PointF& point : points) {
    while (kept.size() >= 2) {
      const PointF before = kept[kept.size() - 2];
      const PointF middle = kept.back();
      const bool vertical = Near(before.X, middle.X, tolerance) && Near(middle.X, point.X, tolerance);
      const bool horizontal = Near(before.Y, middle.Y, tolerance) && Near(middle.Y, point.Y, tolerance);
      if (!vertical && !horizontal) break;
      kept.pop_back();
    }
    kept.push_back(point);
  }
  points.swap(kept);
}

// Removes every point that repeats the point before it; the first stays.
void RemoveDuplicatePoints(std::vector<PointF>& points, float tolerance) {
  std::vector<PointF> kept;
  kept.reserve(points.size());
  for (const PointF& point : points)
    if (kept.empty() || !Near(kept.back().X, point.X, tolerance) || !Near(kept.back().Y, point.Y, tolerance))
      kept.push_back(point);
  points.swap(kept);
}

// Turns the points about the origin by the angle (radians).
void RotateRoute(std::vector<PointF>& points, PointF origin, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (PointF& point : points) {
    const double x = point.X - origin.X;
    const double y = point.Y - origin.Y;
    point = PointF(static_cast<float>(origin.X + x * c - y * s), static_cast<float>(origin.Y + x * s + y * c));
  }
}

// The coordinate that a short segment spans: x of a horizontal one, y of a
// vertical one.
float& Spanned(PointF& point, bool horizontal) { return horizontal ? point.X : point.Y; }

}  // namespace

void DGConnectLine::RemoveInvalidPoints(DGPage* page, std::vector<PointF>& points, bool beginGlued, bool endGlued,
                                        DGConLineType type) {
  const bool straight = type == eConLineStraight;
  if ((!straight && type != eConLineRightAngle) || !page || points.size() < 3) return;
  if (points.size() > kMaxCleanedPoints) return;
  const float shortest = page->GetPickDist(ePickConLineMin);
  const float tolerance = straight ? kStraightTolerance : kRightAngleTolerance;
  const PointF origin = points.front();
  const double angle = straight ? std::atan2(points[1].Y - origin.Y, points[1].X - origin.X) : 0;
  if (straight) RotateRoute(points, origin, -angle);
  do {
    RemoveCollinearPoints(points, tolerance);
    RemoveDuplicatePoints(points, tolerance);
  } while (RemoveInvalidPoint(points, shortest, beginGlued, endGlued));
  if (straight) RotateRoute(points, origin, angle);
}

bool DGConnectLine::RemoveInvalidPoint(std::vector<PointF>& points, float tolerance, bool beginGlued, bool endGlued) {
  const std::size_t n = points.size();
  if ((beginGlued && endGlued && n < 5) || n < 3) return false;
  std::size_t i = 0;
  bool horizontal = false;
  for (; i + 1 < n; ++i) {
    const float dx = std::fabs(points[i].X - points[i + 1].X);
    const float dy = std::fabs(points[i].Y - points[i + 1].Y);
    horizontal = dy < dx;
    if ((horizontal ? dx : dy) < tolerance) break;
  }
  if (i + 1 == n) return false;
  const std::size_t last = n - 1;
  // The points before the short segment; the begin point alone when the
  // segment is the first.
  std::vector<PointF> kept(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(i, 1)));
  if (i + 2 >= last) {
    // The short segment is the last or the last but one: the route goes on
    // to the end point straight from the points before it.
    if (i == 1 && beginGlued) {
      // The glued begin stays; the end comes in line with the first corner.
      PointF moved = points[last];
      Spanned(moved, horizontal) = Spanned(points[1], horizontal);
      points = {points[0], moved};
      return true;
    }
    Spanned(kept.back(), horizontal) = Spanned(points[i + 1], horizontal);
    kept.push_back(points[last]);
  } else {
    Spanned(points[i + 2], horizontal) = Spanned(points[i], horizontal);
    kept.insert(kept.end(), points.begin() + static_cast<std::ptrdiff_t>(i + 2), points.end());
  }
  points.swap(kept);
  return true;
}
