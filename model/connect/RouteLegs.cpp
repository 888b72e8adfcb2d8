#include "model/connect/RouteLegs.h"

#include <algorithm>
#include <limits>

#include "model/connect/OrthogonalVisibilityGraph.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kFreeUnbounded = std::numeric_limits<float>::max();
// The channel width a gap needs, relative to the gap: the single-precision
// 1.4 taken in a wider type, as stored route files expect.
constexpr double kChannelFactor = 1.4f;
// A leg closer than this to an obstacle runs along it.
constexpr float kAlongObstacle = 1;
// How far a moved leg stays short of its gap: the obstacle boxes of the
// graph are grown by about that much.
constexpr float kGapSlack = 2;

bool IsSingleDirection(unsigned direction) {
  return direction == RouteDirections::kUp || direction == RouteDirections::kDown ||
         direction == RouteDirections::kLeft || direction == RouteDirections::kRight;
}

bool IsHorizontalDirection(unsigned direction) {
  return direction == RouteDirections::kLeft || direction == RouteDirections::kRight;
}

unsigned StepDirection(PointF from, PointF to) {
  if (to.X != from.X) return to.X < from.X ? RouteDirections::kLeft : RouteDirections::kRight;
  return to.Y < from.Y ? RouteDirections::kUp : RouteDirections::kDown;
}

struct RouteCorner {
  PointF point;
  unsigned direction;
};

std::vector<RouteCorner> CornersOf(const std::vector<PointF>& path, unsigned beginDirections) {
  std::vector<RouteCorner> corners{{path.front(), beginDirections}};
  unsigned direction = beginDirections;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const PointF from = path[i - 1];
    const PointF to = path[i];
    if (!IsSingleDirection(direction)) {
      direction = StepDirection(from, to);
      corners.front().direction = direction;
      continue;
    }
    const bool turns = IsHorizontalDirection(direction) ? to.Y != from.Y : to.X != from.X;
    if (!turns) continue;
    direction = StepDirection(from, to);
    corners.push_back({from, direction});
  }
  corners.push_back({path.back(), direction});
  return corners;
}

RouteLeg LegBetween(const RouteCorner& from, PointF to) {
  const bool horizontal = IsHorizontalDirection(from.direction);
  const float a = horizontal ? from.point.X : from.point.Y;
  const float b = horizontal ? to.X : to.Y;
  // The way the leg really runs: a path whose start was taken from another
  // vertex at the begin point may leave against the begin direction.
  unsigned direction = from.direction;
  if (b < a) direction = horizontal ? RouteDirections::kLeft : RouteDirections::kUp;
  if (b > a) direction = horizontal ? RouteDirections::kRight : RouteDirections::kDown;
  return {horizontal ? from.point.Y : from.point.X,
          std::min(a, b),
          std::max(a, b),
          -kFreeUnbounded,
          kFreeUnbounded,
          direction};
}

void NarrowFreeRange(RouteLeg& leg, const RectF& box) {
  const bool horizontal = leg.IsHorizontal();
  const float alongLow = horizontal ? box.GetLeft() : box.GetTop();
  const float alongHigh = horizontal ? box.GetRight() : box.GetBottom();
  const float acrossLow = horizontal ? box.GetTop() : box.GetLeft();
  const float acrossHigh = horizontal ? box.GetBottom() : box.GetRight();
  if (alongHigh < leg.low || alongLow > leg.high) return;
  if (acrossHigh <= leg.position)
    leg.freeMin = std::max(leg.freeMin, acrossHigh);
  else if (acrossLow >= leg.position)
    leg.freeMax = std::min(leg.freeMax, acrossLow);
}

// The position of a leg lying on an obstacle on its low side: the widest
// gap the channel allows.
float AwayFromLowSide(const RouteLeg& leg, float channel, const RouteGaps& gaps) {
  for (int i = 0; i < 4; ++i)
    if (channel >= gaps.limit[i]) return leg.freeMin + gaps.distance[i] - kGapSlack;
  return leg.freeMin + channel / 2 - kGapSlack;
}

// The same from the high side; from the half gap on, a channel exactly at
// a limit takes the next smaller gap.
float AwayFromHighSide(const RouteLeg& leg, float channel, const RouteGaps& gaps) {
  if (channel >= gaps.limit[0]) return leg.freeMax - gaps.distance[0] + kGapSlack;
  for (int i = 1; i < 4; ++i)
    if (channel > gaps.limit[i]) return leg.freeMax - gaps.distance[i] + kGapSlack;
  return leg.freeMax - channel / 2 + kGapSlack;
}

}  // namespace

bool RouteLeg::IsHorizontal() const { return IsHorizontalDirection(direction); }

PointF RouteLeg::FarEnd() const {
  switch (direction) {
    case RouteDirections::kLeft:
      return PointF(low, position);
    case RouteDirections::kRight:
      return PointF(high, position);
    case RouteDirections::kUp:
      return PointF(position, low);
    default:
      return PointF(position, high);
  }
}

RouteGaps::RouteGaps(float step) {
  const float shares[4] = {1, 0.5f, 0.25f, 0.125f};
  for (int i = 0; i < 4; ++i) {
    distance[i] = step * shares[i];
    limit[i] = static_cast<float>(distance[i] * kChannelFactor);
  }
}

namespace RouteLegs {

std::vector<RouteLeg> FromPath(const std::vector<PointF>& path, unsigned beginDirections) {
  std::vector<RouteLeg> legs;
  if (path.size() < 2) return legs;
  const std::vector<RouteCorner> corners = CornersOf(path, beginDirections);
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) legs.push_back(LegBetween(corners[i], corners[i + 1].point));
  return legs;
}

void FindFreeRange(RouteLeg& leg, const std::vector<RectF>& obstacles) {
  leg.freeMin = -kFreeUnbounded;
  leg.freeMax = kFreeUnbounded;
  for (const RectF& box : obstacles) NarrowFreeRange(leg, box);
}

void Nudge(std::vector<RouteLeg>& legs, const std::vector<RectF>& obstacles, const RouteGaps& gaps) {
  for (std::size_t i = 1; i + 1 < legs.size(); ++i) {
    RouteLeg& leg = legs[i];
    FindFreeRange(leg, obstacles);
    // The channel between the shapes themselves, not their grown boxes.
    const float channel = leg.freeMax - leg.freeMin + 2 * kGapSlack;
    if (leg.position - leg.freeMin < kAlongObstacle)
      leg.position = AwayFromLowSide(leg, channel, gaps);
    else if (leg.freeMax - leg.position < kAlongObstacle)
      leg.position = AwayFromHighSide(leg, channel, gaps);
    else
      continue;
    RouteLeg& previous = legs[i - 1];
    if (previous.direction == RouteDirections::kUp || previous.direction == RouteDirections::kLeft)
      previous.low = leg.position;
    else
      previous.high = leg.position;
    RouteLeg& next = legs[i + 1];
    if (next.direction == RouteDirections::kUp || next.direction == RouteDirections::kLeft)
      next.high = leg.position;
    else
      next.low = leg.position;
  }
}

void ToPoints(PointF begin, const std::vector<RouteLeg>& legs, std::vector<PointF>& points) {
  points.push_back(begin);
  for (const RouteLeg& leg : legs) points.push_back(leg.FarEnd());
}

}  // namespace RouteLegs
