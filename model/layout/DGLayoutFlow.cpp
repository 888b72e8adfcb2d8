// Where a flowchart shape added by a floating arrow goes: to a shape that
// already lies in that direction, or into the first free stretch beside
// the shape, away from the layer's other shapes.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kFlowUp = 14;
constexpr int kFlowDown = 15;
constexpr int kFlowLeft = 16;
constexpr int kFlowRight = 17;
// Misc flag and lock bit that keep a shape out of quick connections.
constexpr unsigned kMiscNoFlow = 0x1000;
constexpr unsigned kLockNoFlow = 0x10000;
// Stretches closer than this join into one.
constexpr float kStretchJoin = 2;
// How far outside the shape the search box for a neighbour starts.
constexpr float kSearchGap = 4;

bool TakesPartInFlow(DGItem& item) {
  return !item.ObjToConnectLine() && !item.GetMiscSheet().IsMiscFlag(kMiscNoFlow) && !item.IsLockFlag(kLockNoFlow) &&
         !item.GetMiscSheet().IsHidden();
}

DGLayer* ActiveLayerOf(const DGItem* item) {
  DGPage* page = item ? item->GetPage() : nullptr;
  return page ? page->GetActiveLayer() : nullptr;
}

bool IsVerticalFlow(int direction) { return direction == kFlowUp || direction == kFlowDown; }

// The box a neighbour's near edge must lie in.
bool NeighbourSearchBox(const RectF& o, int direction, RectF& box) {
  const float i = DGLayout::s_flowInterval;
  const float c = DGLayout::s_flowConDist;
  switch (direction) {
    case kFlowDown:
      box = RectF(o.X - i, o.GetBottom() + kSearchGap, o.Width + 2 * i, o.Height + i + c);
      return true;
    case kFlowUp:
      box = RectF(o.X - i, o.Y - kSearchGap - (o.Height + i + c), o.Width + 2 * i, o.Height + i + c);
      return true;
    case kFlowRight:
      box = RectF(o.GetRight() + kSearchGap, o.Y - i, o.Width + i + c, o.Height + 2 * i);
      return true;
    case kFlowLeft:
      box = RectF(o.X - kSearchGap - (o.Width + i + c), o.Y - i, o.Width + i + c, o.Height + 2 * i);
      return true;
    default:
      return false;
  }
}

// The edge of a neighbour that faces the shape, and the shape's own edge
// it faces.
float NearEdge(const RectF& r, int direction) {
  switch (direction) {
    case kFlowDown:
      return r.Y;
    case kFlowUp:
      return r.GetBottom();
    case kFlowRight:
      return r.X;
    default:
      return r.GetRight();
  }
}
float FacingEdge(const RectF& o, int direction) {
  switch (direction) {
    case kFlowDown:
      return o.GetBottom();
    case kFlowUp:
      return o.Y;
    case kFlowRight:
      return o.GetRight();
    default:
      return o.X;
  }
}

// The connection-point directions (0 top, 1 bottom, 2 left, 3 right) a
// quick connection in the direction glues to: the other item's side that
// points the arrow's way, then the item's side that points back.
struct ConnectionSides {
  int other;
  int item;
};

bool ConnectionSidesOf(int direction, ConnectionSides& sides) {
  switch (direction) {
    case kFlowUp:
      sides = {0, 1};
      return true;
    case kFlowDown:
      sides = {1, 0};
      return true;
    case kFlowLeft:
      sides = {2, 3};
      return true;
    case kFlowRight:
      sides = {3, 2};
      return true;
    default:
      return false;
  }
}

// The start nearer to the wanted one; the later on a tie.
float Nearer(float wanted, float before, float after) {
  return std::fabs(before - wanted) < std::fabs(after - wanted) ? before : after;
}

// Where a box of the length wanted at start goes among two or more
// stretches.
float StartAmongStretches(const std::vector<float>& s, float start, float length) {
  const float i = DGLayout::s_flowInterval;
  const float centre = start + length / 2;
  const float firstStart = s.front();
  const float lastEnd = s.back();
  if (centre <= firstStart) return start + length >= firstStart - i / 2 ? firstStart - length - i : start;
  if (centre >= lastEnd) return !(lastEnd + i / 2 < start) ? lastEnd + i : start;
  // Stretches start at even positions and end at odd ones; a gap runs
  // from an end to the next start. The stretch that holds the centre, or
  // the first one after it, ends at position `end`.
  const int count = static_cast<int>(s.size());
  int end = 1;
  while (end < count && s[static_cast<size_t>(end)] <= centre) ++end;
  if (end % 2 == 0) ++end;
  end = std::min(end, count - 1);
  const auto at = [&](int k) { return s[static_cast<size_t>(k)]; };
  const float needed = length + i / 2;
  const auto placeIn = [&](float gapStart, float gapEnd, bool leftward) {
    const float gap = gapEnd - gapStart;
    if (gap < length + 2 * i) return gapStart + (gap - length) / 2;
    if (leftward) return start + length >= gapEnd - i ? gapEnd - length - i : start;
    return gapStart + i;
  };
  float left = firstStart - length - i;
  for (int e = end - 2; e >= 1; e -= 2) {
    if (at(e + 1) - at(e) >= needed) {
      left = placeIn(at(e), at(e + 1), true);
      break;
    }
  }
  float right = lastEnd + i;
  for (int e = end; e + 1 < count; e += 2) {
    if (at(e + 1) - at(e) >= needed) {
      right = placeIn(at(e), at(e + 1), false);
      break;
    }
  }
  return Nearer(start, left, right);
}

}  // namespace

DGItem* DGLayout::flowConNearShape(DGItem* item, int direction) {
  DGLayer* layer = ActiveLayerOf(item);
  RectF box;
  if (!layer || !NeighbourSearchBox(item->GetOutline(), direction, box)) return nullptr;
  const RectF o = item->GetOutline();
  const bool vertical = IsVerticalFlow(direction);
  float best = direction == kFlowDown ? FLT_MAX : 1000.0f;
  DGItem* nearest = nullptr;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* other = child->ObjToItem();
    if (!other || other == item || !TakesPartInFlow(*other)) continue;
    const RectF r = other->GetOutline();
    const bool across =
        vertical ? box.X <= r.GetRight() && box.GetRight() >= r.X : box.Y <= r.GetBottom() && box.GetBottom() >= r.Y;
    const float edge = NearEdge(r, direction);
    const bool along = vertical ? box.Y < edge && edge < box.GetBottom() : box.X < edge && edge < box.GetRight();
    if (!across || !along || other->IsShapeCntedTo(item)) continue;
    const float offCentre = vertical ? std::fabs((r.X + r.Width / 2) - (o.X + o.Width / 2))
                                     : std::fabs((r.Y + r.Height / 2) - (o.Y + o.Height / 2));
    const float score = offCentre + std::fabs(edge - FacingEdge(o, direction));
    if (score < best) {
      best = score;
      nearest = other;
    }
  }
  return nearest;
}

void DGLayout::flowBoxIntervals(DGLayer* layer, RectF rect, std::vector<float>& intervals, bool vertical) {
  if (!layer) return;
  std::vector<RectF> beside;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || !TakesPartInFlow(*item)) continue;
    const RectF r = item->GetOutline();
    const bool overlaps = vertical ? rect.X <= r.GetRight() && rect.GetRight() >= r.X
                                   : rect.Y <= r.GetBottom() && rect.GetBottom() >= r.Y;
    if (!overlaps) continue;
    const auto after = std::upper_bound(beside.begin(), beside.end(), r, [&](const RectF& a, const RectF& b) {
      return vertical ? a.Y < b.Y : a.X < b.X;
    });
    beside.insert(after, r);
  }
  const size_t first = intervals.size();
  for (const RectF& r : beside) {
    const float start = vertical ? r.Y : r.X;
    const float end = start + (vertical ? r.Height : r.Width);
    if (intervals.size() == first || intervals.back() + kStretchJoin < start) {
      intervals.push_back(start);
      intervals.push_back(end);
    } else {
      intervals.back() = std::max(intervals.back(), end);
    }
  }
}

bool DGLayout::flowBestConPos(DGItem* selected, DGItem* placed, PointF& position, int direction) {
  DGLayer* layer = ActiveLayerOf(selected);
  if (!placed || !layer || direction < kFlowUp || direction > kFlowRight) return false;
  const RectF o = selected->GetOutline();
  const float w = placed->GetWidth();
  const float h = placed->GetHeight();
  const PointF pin = placed->GetDGLocalPin().ResultPointF();
  const float d = s_flowDockDist;
  const float i = s_flowInterval;
  PointF corner;
  if (direction == kFlowLeft || direction == kFlowRight)
    corner = PointF(direction == kFlowLeft ? o.X - d - w : o.GetRight() + d, o.Y + o.Height / 2 - pin.Y);
  else
    corner = PointF(o.X + o.Width / 2 - pin.X, direction == kFlowUp ? o.Y - d - h : o.GetBottom() + d);
  position = PointF(corner.X + pin.X, corner.Y + pin.Y);
  // Sideways the box slides up and down, above and below it slides along.
  const bool slidesVertically = !IsVerticalFlow(direction);
  std::vector<float> stretches;
  flowBoxIntervals(layer, RectF(corner.X, corner.Y, w, h), stretches, slidesVertically);
  const float start = slidesVertically ? corner.Y : corner.X;
  const float length = slidesVertically ? h : w;
  float placedStart = start;
  if (stretches.size() % 2 != 0) return false;
  if (stretches.size() == 2) {
    const float a = stretches[0];
    const float b = stretches[1];
    if (!(a > start + length + i || start - i > b)) placedStart = Nearer(start, a - i - length, b + i);
  } else if (stretches.size() > 2) {
    placedStart = StartAmongStretches(stretches, start, length);
  }
  if (slidesVertically)
    position.Y = placedStart + pin.Y;
  else
    position.X = placedStart + pin.X;
  return true;
}

void DGLayout::flowCalcConnection(DGItem* item, DGItem* other, DGConnectTo& toOther, DGConnectTo& toItem,
                                  int direction) {
  if (!item || !other) return;
  toOther.m_nShapeID = other->GetID();
  toItem.m_nShapeID = item->GetID();
  ConnectionSides sides;
  if (!ConnectionSidesOf(direction, sides)) return;
  toOther.m_nPart = DGConnectTo::kPartInwardBase + other->GetCPointAtDir(sides.other, false);
  toItem.m_nPart = DGConnectTo::kPartInwardBase + item->GetCPointAtDir(sides.item, false);
}
