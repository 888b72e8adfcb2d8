#pragma once
// A right-angle route as legs: the straight runs between its corners. A
// path found in the visibility graph runs along the sides of the obstacles
// it passes; each leg is then moved into the free channel beside it, by a
// whole router step where the channel is wide enough and by a half, a
// quarter or an eighth of one where it is narrower, so that connectors keep
// their distance from shapes. A leg's channel is measured just before it
// moves, over the leg as the moves before it left it, so a leg never moves
// onto an obstacle that an earlier move brought it next to.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

struct RouteLeg {
  // The coordinate that stays (y of a horizontal leg, x of a vertical one)
  // and the range of the other coordinate.
  float position;
  float low;
  float high;
  // How far the leg may move either way before it meets an obstacle beside
  // it.
  float freeMin;
  float freeMax;
  // RouteDirections: the way the leg runs.
  unsigned direction;

  bool IsHorizontal() const;
  // The end the route walks to.
  Gdiplus::PointF FarEnd() const;
};

// The gap distances a leg keeps from an obstacle beside it (a step, half a
// step, a quarter and an eighth), and the channel width each needs.
struct RouteGaps {
  explicit RouteGaps(float step);
  float distance[4];
  float limit[4];
};

namespace RouteLegs {

// The legs of the path through the points. The first leg runs in the begin
// direction when that is one direction; otherwise the path's first step
// sets it.
std::vector<RouteLeg> FromPath(const std::vector<Gdiplus::PointF>& path, unsigned beginDirections);
// The free range beside the leg among the obstacles that overlap its range;
// obstacles the leg passes through (its own end shapes) are left out.
void FindFreeRange(RouteLeg& leg, const std::vector<Gdiplus::RectF>& obstacles);
// Moves every leg that runs along an obstacle into its channel, and the
// ends of the legs before and after it with it. The first leg holds the
// begin point and the last the end point: neither moves, so the route
// starts and ends exactly at its ends.
void Nudge(std::vector<RouteLeg>& legs, const std::vector<Gdiplus::RectF>& obstacles, const RouteGaps& gaps);
// The begin point, then the far end of every leg.
void ToPoints(Gdiplus::PointF begin, const std::vector<RouteLeg>& legs, std::vector<Gdiplus::PointF>& points);

}  // namespace RouteLegs
