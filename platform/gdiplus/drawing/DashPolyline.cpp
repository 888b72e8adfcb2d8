/*
 * Walks the edges once, carrying the unfinished pattern entry across each vertex, so a dash bends
 * round corners and keeps the vertices it passes. Fewer than two points, a period that is not
 * positive or an offset that is not finite gives no dashes.
 */
#include "platform/gdiplus/drawing/DashPolyline.h"

#include <cmath>
#include <numeric>

namespace Gdiplus {

std::vector<std::vector<PointF>> DashPolyline(const std::vector<PointF>& points, bool closed,
                                              const std::vector<double>& pattern, double offset) {
  std::vector<std::vector<PointF>> dashes;
  const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
  if (points.size() < 2 || !(period > 0) || !std::isfinite(offset)) return dashes;
  std::vector<PointF> path(points);
  if (closed) path.push_back(points.front());

  // Where the offset puts the walk: entry `entry`, `left` of it to go.
  double phase = std::fmod(offset, period);
  // fmod keeps the sign of the offset. With pattern {3, 1} and offset -1 the phase becomes 3, so
  // the walk starts in entry 1 with 1 left, in a gap.
  if (phase < 0) phase += period;
  size_t entry = 0;
  while (phase >= pattern[entry]) {
    phase -= pattern[entry];
    entry = (entry + 1) % pattern.size();
  }
  double left = pattern[entry] - phase;
  bool on = entry % 2 == 0;

  std::vector<PointF> dash;
  if (on) dash.push_back(path.front());
  for (size_t i = 1; i < path.size(); ++i) {
    const PointF& a = path[i - 1];
    const PointF& b = path[i];
    const double length = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    double done = 0;
    // The strict test leaves an entry that ends exactly on a vertex to be cut at the start of the
    // next edge, and skips zero-length edges, so the division by length is never by zero.
    while (length - done > left) {
      done += left;
      const double t = done / length;
      const PointF cut(static_cast<REAL>(a.X + (b.X - a.X) * t), static_cast<REAL>(a.Y + (b.Y - a.Y) * t));
      if (on) {
        dash.push_back(cut);
        dashes.push_back(std::move(dash));
        dash.clear();
      } else {
        dash = {cut};
      }
      on = !on;
      entry = (entry + 1) % pattern.size();
      left = pattern[entry];
    }
    left -= length - done;
    if (on) dash.push_back(b);
  }
  if (on && dash.size() >= 2) dashes.push_back(std::move(dash));
  return dashes;
}

}  // namespace Gdiplus
