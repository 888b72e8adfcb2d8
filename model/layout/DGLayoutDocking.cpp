// Where a dragged shape that lives inside another one would dock: a shape
// into the row of a mind-map topic, a milestone or interval onto a
// timeline bar, a door or window into the nearest straight stretch of a
// wall. The search only writes the tool set's docking record; the tools
// draw it while dragging and attach the shape on release.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/layout/DGLayout.h"
#include "model/tools/DGDockData.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kKindTimelineBar = 25;
constexpr int kKindWall = 35;
constexpr int kLastTopicKind = 17;
// How far beside and above or below a timeline bar a mark still lands on it.
constexpr float kBarReachSide = 20;
constexpr float kBarReachAcross = 80;
// A wall stretch shorter than this takes no opening; an opening docks
// only closer than this to a stretch's centre line.
constexpr float kShortestWallStretch = 20;
constexpr float kWallReach = 20;
// Coordinates closer than this count as equal when a stretch's direction
// is judged.
constexpr float kStraight = 0.1f;
// Walls or sizes at most this large have no fraction to place by.
constexpr float kNoExtent = 0.5f;
constexpr float kNoneFound = 1000000.0f;

bool IsTopicKind(const DGItem& item) {
  const int kind = ShapeKinds::Of(item);
  return kind >= ShapeKinds::kCentralTopic && kind <= kLastTopicKind;
}

// The child of the topic after which a shape dropped at the point goes:
// the one before the first child standing right of the point, the last
// when none does, the topic itself (first place) when the point is left
// of them all or the topic has no child of the kind.
int NeighbourInTopic(DGItem& topic, PointF point) {
  std::vector<DGItem*> children;
  topic.GetChildrenByType(children, ShapeKinds::kShapeInTopic);
  if (children.empty()) return static_cast<int>(topic.GetID());
  topic.ToLocal(point);
  const auto beyond = std::find_if(children.begin(), children.end(),
                                   [&](DGItem* child) { return child->GetDGParentPin().X.ResultFloat() > point.X; });
  if (beyond == children.begin()) return static_cast<int>(topic.GetID());
  return static_cast<int>((*std::prev(beyond))->GetID());
}

void DockInTopic(DGLayer& layer, PointF point, DGDockData& dock) {
  std::vector<DGItem*> hits;
  layer.GetObjectsAt(point, hits);
  // The layer answers the top-most item first.
  const auto topic = std::find_if(hits.begin(), hits.end(), [](DGItem* hit) { return IsTopicKind(*hit); });
  if (topic == hits.end()) return;
  dock.target = *topic;
  dock.kind = DGDockData::kKindTopicOrBar;
  dock.reference = NeighbourInTopic(**topic, point);
}

// The bar's unturned box, and the point turned with it.
RectF UnturnedBar(DGItem& bar, PointF& point) {
  const float angle = bar.GetDGAngle().ResultFloat();
  if (angle == 0) return bar.GetOutline();
  const PointF pin = bar.GetGlobalPin();
  Gdiplus::Matrix unturn;
  unturn.RotateAt(-angle, pin);
  unturn.TransformPoints(&point);
  const PointF local = bar.GetDGLocalPin().ResultPointF();
  return RectF(pin.X - local.X, pin.Y - local.Y, bar.GetWidth(), bar.GetHeight());
}

void DockOnBar(DGLayer& layer, PointF point, DGDockData& dock) {
  std::vector<DGItem*> bars;
  layer.GetShapeByType(bars, kKindTimelineBar, 2);
  for (DGItem* bar : bars) {
    PointF p = point;
    RectF reach = UnturnedBar(*bar, p);
    reach.Inflate(kBarReachSide, kBarReachAcross);
    if (!reach.Contains(p)) continue;
    dock.target = bar;
    dock.kind = DGDockData::kKindTopicOrBar;
    return;
  }
}

// A straight stretch of a wall's outline, in the wall's own frame: the
// first three points of a filled section, A to B along the wall, C across.
struct WallStretch {
  PointF a, b, c;
};

PointF SegmentEnd(const DGPathSegList& section, int index) {
  const DGPathSeg* segment = index < section.GetCount() ? section.GetAt(index) : nullptr;
  return segment ? segment->GetEndPt(false) : PointF();
}

std::vector<WallStretch> StretchesOf(DGShape& wall) {
  std::vector<WallStretch> stretches;
  for (int i = 0; i < wall.GetGeomCount(); ++i) {
    const DGPathSegList* section = wall.GetPathSegListAt(i);
    if (!section || section->IsGeometryNoFill()) continue;
    stretches.push_back({SegmentEnd(*section, 0), SegmentEnd(*section, 1), SegmentEnd(*section, 2)});
  }
  return stretches;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Where an opening would stand on one stretch, measured along the
// stretch's axis (y for an upright stretch, x for a level one).
struct WallFit {
  float distance = 0;
  PointF position;  // on the stretch's outer edge, in the wall's frame
  PointF side;      // towards the centre line, -1, 0 or 1 per axis
  float angle = 0;
};

// The opening's place along a stretch from `from` to `to` on one axis,
// with p that coordinate of the point and `across` its distance to the
// centre line. Beyond either end the opening stands half its width inside.
void FitAlong(float from, float to, float p, float across, float halfWidth, float& along, float& distance) {
  if (p >= std::min(from, to) && p <= std::max(from, to)) {
    along = p;
    distance = std::fabs(across);
    return;
  }
  const float end = std::fabs(p - from) <= std::fabs(p - to) ? from : to;
  const float other = end == from ? to : from;
  distance = std::hypot(p - end, across);
  along = end + Sign(other - end) * halfWidth;
}

bool FitOnStretch(const WallStretch& s, PointF p, float openingWidth, WallFit& fit) {
  const PointF a = s.a, b = s.b, c = s.c;
  if (std::fabs(a.X - b.X) < 1 && std::fabs(a.Y - b.Y) < 1) return false;
  const float half = openingWidth / 2;
  if (std::fabs(a.X - b.X) < kStraight) {
    if (std::fabs(a.Y - b.Y) < kShortestWallStretch) return false;
    const float centre = (a.X + c.X) / 2;
    fit.position.X = a.X;
    FitAlong(a.Y, b.Y, p.Y, p.X - centre, half, fit.position.Y, fit.distance);
    fit.side = PointF(Sign(c.X - a.X), 0);
    fit.angle = b.Y > a.Y ? -90.0f : 90.0f;
    return true;
  }
  if (std::fabs(a.Y - b.Y) < kStraight) {
    if (std::fabs(a.X - b.X) < kShortestWallStretch) return false;
    const float centre = (a.Y + c.Y) / 2;
    fit.position.Y = a.Y;
    FitAlong(a.X, b.X, p.X, p.Y - centre, half, fit.position.X, fit.distance);
    fit.side = PointF(0, Sign(c.Y - a.Y));
    fit.angle = b.X > a.X ? 180.0f : 0.0f;
    return true;
  }
  return false;
}

float Fraction(float value, float extent) { return extent > kNoExtent ? value / extent : 0; }

void DockInWall(DGLayer& layer, DGItem& opening, PointF point, DGDockData& dock) {
  std::vector<DGItem*> walls;
  layer.GetShapeByType(walls, kKindWall, 0);
  float best = kNoneFound;
  for (DGItem* item : walls) {
    DGShape* wall = item->ObjToShape();
    if (!wall) continue;
    Gdiplus::Matrix toWall;
    wall->GetGlobalTransformWithoutScale(toWall);
    if (!toWall.IsInvertible()) continue;
    toWall.Invert();
    PointF p = point;
    toWall.TransformPoints(&p);
    for (const WallStretch& stretch : StretchesOf(*wall)) {
      WallFit fit;
      if (!FitOnStretch(stretch, p, opening.GetWidth(), fit) || !(fit.distance < best)) continue;
      best = fit.distance;
      dock.box.X = Fraction(fit.position.X, wall->GetWidth());
      dock.box.Y = Fraction(fit.position.Y, wall->GetHeight());
      if (fit.distance >= kWallReach) continue;
      dock.target = wall;
      dock.kind = DGDockData::kKindWall;
      dock.box.Width = fit.angle;
      dock.marker.X = fit.side.X;
      dock.marker.Y = fit.side.Y;
    }
  }
}

}  // namespace

void DGLayout::CalcDocking(DGPage* page, DGItem* item, PointF point, DGToolSet* tools) {
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer || !tools || !item) return;
  DGDockData& dock = tools->GetDockData();
  dock.target = nullptr;
  dock.reference = 0;
  dock.box = RectF();
  switch (ShapeKinds::Of(*item)) {
    case ShapeKinds::kShapeInTopic:
      DockInTopic(*layer, point, dock);
      break;
    case ShapeKinds::kTimelineMilestone:
    case ShapeKinds::kTimelineInterval:
      DockOnBar(*layer, point, dock);
      break;
    case ShapeKinds::kWallOpening:
      DockInWall(*layer, *item, point, dock);
      break;
    default:
      break;
  }
}
