// Line jumps: where two connectors cross, the segment that the document's
// rule picks gets a jump record; close jumps on one segment merge into one.
// The pass runs page-wide after every change that can move a crossing; a
// deletion lays again only the connectors that jumped where it took routes
// away.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/connect/DGConnectLine.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The document's jump codes that make jumps: the more vertical of two
// crossing segments jumps, or the more horizontal one; 5 and every other
// code make none.
constexpr int kVerticalJumps = 6;
constexpr int kHorizontalJumps = 7;
// Segments whose cross product squared is not above this share of the
// product of their squared lengths are parallel.
constexpr double kParallel = 1e-8;
// A route of more segments than this (no router or user makes one; a
// damaged file may) neither jumps nor makes others jump: its crossings with
// itself alone could number the square of its segments.
constexpr size_t kMaxJumpingSegments = 1000;

// One segment of a route in page coordinates, with what the rule compares.
struct RouteSegment {
  PointF from;
  PointF to;
  int index = 0;
  double angle = 0;      // direction, degrees
  double deviation = 0;  // from vertical: 0 vertical, 90 horizontal
  float minX = 0;
  float maxX = 0;
  bool horizontal = true;  // along x once a straight route is laid level
};

double DirectionDegrees(PointF from, PointF to) {
  double angle = std::atan2(static_cast<double>(to.Y) - from.Y, static_cast<double>(to.X) - from.X);
  return angle * 180 / std::numbers::pi;
}

std::vector<RouteSegment> Segments(const std::vector<PointF>& points) {
  std::vector<RouteSegment> segments;
  if (points.size() < 2) return segments;
  segments.reserve(points.size() - 1);
  for (size_t i = 1; i < points.size(); ++i) {
    RouteSegment s;
    s.from = points[i - 1];
    s.to = points[i];
    s.index = static_cast<int>(i - 1);
    s.angle = DirectionDegrees(s.from, s.to);
    s.deviation = std::fabs(std::fabs(s.angle) - 90);
    s.minX = std::min(s.from.X, s.to.X);
    s.maxX = std::max(s.from.X, s.to.X);
    segments.push_back(s);
  }
  return segments;
}

// The crossing of two segments at least `size` from the ends of both; false
// for parallel segments and crossings nearer an end.
bool Crossing(const RouteSegment& a, const RouteSegment& b, float size, PointF& at) {
  const double ax = static_cast<double>(a.to.X) - a.from.X;
  const double ay = static_cast<double>(a.to.Y) - a.from.Y;
  const double bx = static_cast<double>(b.to.X) - b.from.X;
  const double by = static_cast<double>(b.to.Y) - b.from.Y;
  const double cross = ax * by - ay * bx;
  const double lengthA = ax * ax + ay * ay;
  const double lengthB = bx * bx + by * by;
  if (cross * cross <= kParallel * lengthA * lengthB) return false;
  const double ox = static_cast<double>(b.from.X) - a.from.X;
  const double oy = static_cast<double>(b.from.Y) - a.from.Y;
  const double t = (ox * by - oy * bx) / cross;
  const double u = (ox * ay - oy * ax) / cross;
  const double marginA = size / std::sqrt(lengthA);
  const double marginB = size / std::sqrt(lengthB);
  if (t < marginA || t > 1 - marginA || u < marginB || u > 1 - marginB) return false;
  at = PointF(static_cast<float>(a.from.X + t * ax), static_cast<float>(a.from.Y + t * ay));
  return true;
}

// Whether the rule lets segment a of the jumping route jump over b.
bool Jumps(const RouteSegment& a, const RouteSegment& b, int code) {
  const bool moreVertical = b.deviation > a.deviation || (b.deviation == a.deviation && b.angle > a.angle);
  return code == kVerticalJumps ? moreVertical : !moreVertical;
}

// The sweep's order: by start, greatest first, and records of equal start
// in a fixed order too, so that the list, the absorbed records included,
// does not depend on the order in which the connectors were asked.
bool SweepsBefore(const DGConnectLine::ConLineJump& a, const DGConnectLine::ConLineJump& b) {
  if (a.Begin != b.Begin) return a.Begin > b.Begin;
  if (a.End != b.End) return a.End > b.End;
  if (a.SegmentIndex != b.SegmentIndex) return a.SegmentIndex < b.SegmentIndex;
  return a.Horizontal && !b.Horizontal;
}

// Overlapping jumps of one segment become one, spanning them all; the
// absorbed records stay in the list marked -1. In sweep order each
// segment's jumps are swept once: a record that overlaps the one kept
// before it (or equals it, which drawn twice would draw the line back
// through the first) joins it.
void MergeOverlaps(std::vector<DGConnectLine::ConLineJump>& jumps) {
  std::sort(jumps.begin(), jumps.end(), SweepsBefore);
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<size_t> kept;  // per segment: the record the next may join
  for (size_t i = 0; i < jumps.size(); ++i) {
    DGConnectLine::ConLineJump& b = jumps[i];
    if (b.SegmentIndex < 0) continue;
    const size_t segment = static_cast<size_t>(b.SegmentIndex);
    if (segment >= kept.size()) kept.resize(segment + 1, kNone);
    if (kept[segment] == kNone) {
      kept[segment] = i;
      continue;
    }
    DGConnectLine::ConLineJump& a = jumps[kept[segment]];
    if (b.End <= a.Begin) {
      kept[segment] = i;
      continue;
    }
    a.Begin = std::min(a.Begin, b.Begin);
    a.End = std::max(a.End, b.End);
    b.SegmentIndex = -1;
  }
}

bool Jumpable(DGConnectLine& connector) { return !connector.IsCurved() && !connector.GetMiscSheet().IsHidden(); }

bool MakesJumps(const DocConfig& settings) {
  return settings.ConLineJumpCode == kVerticalJumps || settings.ConLineJumpCode == kHorizontalJumps;
}

// The areas with the bounds of them all, which most outlines far from them
// miss at the first test.
class Areas {
 public:
  // The bounds are taken by hand: a connector's outline may have no width
  // or no height, which a merge of rectangles passes over.
  explicit Areas(std::vector<RectF> areas) : m_areas(std::move(areas)) {
    if (m_areas.empty()) return;
    float left = m_areas[0].GetLeft(), top = m_areas[0].GetTop();
    float right = m_areas[0].GetRight(), bottom = m_areas[0].GetBottom();
    for (const RectF& area : m_areas) {
      left = std::min(left, area.GetLeft());
      top = std::min(top, area.GetTop());
      right = std::max(right, area.GetRight());
      bottom = std::max(bottom, area.GetBottom());
    }
    m_bounds = RectF(left, top, right - left, bottom - top);
  }
  bool Meet(const RectF& outline) const {
    if (!m_bounds.IntersectsWith(outline)) return false;
    return std::any_of(m_areas.begin(), m_areas.end(), [&](const RectF& area) { return area.IntersectsWith(outline); });
  }

 private:
  std::vector<RectF> m_areas;
  RectF m_bounds{0, 0, 0, 0};
};

std::vector<DGConnectLine*> Meeting(const std::vector<DGConnectLine*>& connectors, const Areas& areas) {
  std::vector<DGConnectLine*> meeting;
  for (DGConnectLine* connector : connectors)
    if (areas.Meet(connector->GetOutline())) meeting.push_back(connector);
  return meeting;
}

}  // namespace

const DocConfig& DGConnectLine::JumpSettings(const DGPage& page) {
  static const DocConfig defaults;
  const DGDocument* document = page.GetDocument();
  return document ? document->GetDocConfig() : defaults;
}

// As the layer keeps them, in no set order: the pass gives the same jumps
// whatever the connectors' stacking order.
std::vector<DGConnectLine*> DGConnectLine::JumpingConnectors(DGPage* page) {
  std::vector<DGConnectLine*> connectors;
  if (DGLayer* layer = page ? page->GetActiveLayer() : nullptr) layer->GetConLine(connectors);
  return connectors;
}

void DGConnectLine::ClearJumps(DGPage* page) {
  for (DGConnectLine* connector : JumpingConnectors(page)) connector->m_jumps.clear();
}

// One candidate of the pass: its route read once, its segments ordered for
// the sweep over x, and what discards far pairs before any segment is
// compared.
struct DGConnectLine::JumpRoute {
  JumpRoute(DGConnectLine& c, DGLayer& layer) : connector(&c), level(c.JumpFrame()), outline(c.GetOutline()) {
    c.GetConLinePoints(points, true);
    segments = Segments(points);
    // Page points to the frame the jumps are kept in, relative to the
    // begin point.
    const PointF begin = c.GetBeginPt(true);
    level.Invert();
    level.Translate(-begin.X, -begin.Y, Gdiplus::MatrixOrderPrepend);
    for (RouteSegment& s : segments) {
      // The segment's own direction says which coordinate runs along it.
      PointF along[2] = {s.from, s.to};
      level.TransformPoints(along, 2);
      s.horizontal = std::fabs(along[1].Y - along[0].Y) <= std::fabs(along[1].X - along[0].X);
    }
    std::sort(segments.begin(), segments.end(), [](const auto& a, const auto& b) { return a.minX < b.minX; });
    // The layer files a group member under its group's areas.
    const DGItem* group = c.GetGroupParent();
    areas = layer.FiledAreas(group ? *group : c);
  }

  DGConnectLine* connector;
  std::vector<PointF> points;
  std::vector<RouteSegment> segments;
  Gdiplus::Matrix level;
  RectF outline;
  unsigned areas = 0;
};

std::vector<DGConnectLine::JumpRoute> DGConnectLine::JumpRoutes(const std::vector<DGConnectLine*>& connectors,
                                                                DGLayer& layer) {
  std::vector<JumpRoute> routes;
  for (DGConnectLine* connector : connectors) {
    if (!Jumpable(*connector)) continue;
    routes.emplace_back(*connector, layer);
    if (routes.back().segments.size() > kMaxJumpingSegments) routes.pop_back();
  }
  return routes;
}

void DGConnectLine::SpawnAllJumps(DGPage* page) {
  if (!page || !page->GetActiveLayer()) return;
  ClearJumps(page);
  const DocConfig& settings = JumpSettings(*page);
  if (!MakesJumps(settings)) return;
  const std::vector<JumpRoute> routes = JumpRoutes(JumpingConnectors(page), *page->GetActiveLayer());
  for (const JumpRoute& route : routes) route.connector->SpawnJumps(route, routes, settings);
}

void DGConnectLine::RespawnJumpsOver(DGPage* page, const std::vector<RectF>& goneOutlines, RectF& dirty) {
  if (!page || goneOutlines.empty()) return;
  const std::vector<DGConnectLine*> connectors = JumpingConnectors(page);
  std::vector<DGConnectLine*> jumped;
  for (DGConnectLine* connector : Meeting(connectors, Areas(goneOutlines)))
    if (!connector->m_jumps.empty()) jumped.push_back(connector);
  if (jumped.empty()) return;
  const RectF before = JumpsRect(*page, jumped);
  for (DGConnectLine* connector : jumped) connector->m_jumps.clear();
  const DocConfig& settings = JumpSettings(*page);
  if (MakesJumps(settings)) {
    // Each is compared with every route its own can meet, as in the
    // page-wide pass, itself included.
    std::vector<RectF> reach;
    for (const DGConnectLine* connector : jumped) reach.push_back(connector->GetOutline());
    DGLayer& layer = *page->GetActiveLayer();
    const std::vector<JumpRoute> routes = JumpRoutes(Meeting(connectors, Areas(std::move(reach))), layer);
    for (const JumpRoute& own : JumpRoutes(jumped, layer)) own.connector->SpawnJumps(own, routes, settings);
  }
  if (dirty.IsEmptyArea()) return;
  MergeRect(dirty, before);
  MergeRect(dirty, JumpsRect(*page, jumped));
}

void DGConnectLine::SpawnJumps(const JumpRoute& own, const std::vector<JumpRoute>& routes, const DocConfig& settings) {
  m_jumps.clear();
  const int code = settings.ConLineJumpCode;
  const float size = settings.ConLineJumpSize;
  for (const JumpRoute& other : routes) {
    // No area bit at all means unfiled or beyond the page's outer areas:
    // only the outlines can tell such routes apart.
    const bool filedApart = own.areas != 0 && other.areas != 0 && (other.areas & own.areas) == 0;
    if (filedApart || !other.outline.IntersectsWith(own.outline)) continue;
    const std::vector<RouteSegment>& theirs = other.segments;
    // A sweep over x: only segments whose x ranges meet are compared.
    size_t first = 0;
    for (const RouteSegment& a : own.segments) {
      while (first < theirs.size() && theirs[first].maxX < a.minX) ++first;
      for (size_t j = first; j < theirs.size() && theirs[j].minX <= a.maxX; ++j) {
        const RouteSegment& b = theirs[j];
        PointF at;
        if (b.maxX < a.minX || !Jumps(a, b, code) || !Crossing(a, b, size, at)) continue;
        own.level.TransformPoints(&at, 1);
        const float c = a.horizontal ? at.X : at.Y;
        m_jumps.push_back({c - size, c + size, a.index, a.horizontal});
      }
    }
  }
  MergeOverlaps(m_jumps);
}

void DGConnectLine::RespawnAllJumps(DGPage* page, RectF& dirty) {
  const RectF before = GetAllJumpsRect(page);
  SpawnAllJumps(page);
  if (dirty.IsEmptyArea()) return;
  MergeRect(dirty, before);
  MergeRect(dirty, GetAllJumpsRect(page));
}
