/*
 * Turns the two ends of a connector into page points. For a right-angle route the ends are
 * resolved to items and leaving directions, then added to the graph; obstacles from the page's
 * active layer complete it, a search finds the path, and its legs are nudged before they become
 * points. A curved route runs the same steps and then bends the result. The end items must be set
 * before the area is measured and obstacles are gathered, because both steps read them. Routes
 * share the graph, which only ClearOrtVisGraph empties here.
 */
#include "model/connect/DGRouter.h"

#include <cmath>

#include "model/connect/CurvedRoute.h"
#include "model/connect/DGConnectLine.h"
#include "model/connect/ObstacleGrid.h"
#include "model/connect/OrthogonalPathSearch.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/RouteObstacles.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Assert.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using namespace RouteDirections;

// Routing reads the router's own m_fStepDist, so a change here does not reach routers that already
// exist.
float DGRouter::s_fStepDist = 32.0f;

namespace {

// An end this close to the middle of its shape's width and height (as a
// share of each) leaves any way.
constexpr float kMiddleBand = 0.4f;
// Ends closer than this on both axes are joined directly.
constexpr float kSameEndDistance = 1;
// How much an obstacle's avoid box is shrunk to decide whether an end lies
// inside it, and how much every kept box is grown.
constexpr float kEndInsideMargin = 1;
constexpr float kObstacleMargin = 2;
// How often the routing area grows to take in a path that left it.
constexpr int kMaxAreaGrowths = 3;

RectF BoundsOf(const std::vector<PointF>& points) {
  // The first point seeds all four sides, so points must not be empty; the caller passes paths of
  // three points or more.
  float left = points.front().X;
  float top = points.front().Y;
  float right = left;
  float bottom = top;
  for (const PointF& point : points) {
    left = std::fmin(left, point.X);
    top = std::fmin(top, point.Y);
    right = std::fmax(right, point.X);
    bottom = std::fmax(bottom, point.Y);
  }
  return RectF(left, top, right - left, bottom - top);
}

bool IsFinite(PointF point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

bool IsFinite(const RectF& box) {
  return std::isfinite(box.X) && std::isfinite(box.Y) && std::isfinite(box.Width) && std::isfinite(box.Height);
}

// The leaving direction of a shape's side once the shape is turned by
// angle degrees.
unsigned TurnedWith(unsigned direction, float angle) {
  // The bands fit angles from -180 to 180 degrees. Turns short of 60 either way keep the side;
  // what is neither clockwise quarter nor half is a counterclockwise quarter. At 90 kUp becomes
  // kRight, at -90 it becomes kLeft.
  if (direction == kAny || (angle > -60 && angle < 60)) return direction;
  const bool quarterClockwise = angle >= 60 && angle <= 120;
  const bool half = angle > 120 || angle < -120;
  switch (direction) {
    case kUp:
      return quarterClockwise ? kRight : (half ? kDown : kLeft);
    case kRight:
      return quarterClockwise ? kDown : (half ? kLeft : kUp);
    case kDown:
      return quarterClockwise ? kLeft : (half ? kUp : kRight);
    default:
      return quarterClockwise ? kUp : (half ? kRight : kDown);
  }
}

// The route with one corner: it leaves the begin along the begin's
// direction, or, when the begin may leave any way, enters the end along
// the end's direction or takes the longer axis first.
void OneCornerRoute(PointF begin, PointF end, unsigned beginDirections, unsigned endDirections,
                    std::vector<PointF>& points) {
  // For a begin at (0, 0) and an end at (100, 40) the corner is (100, 0) here and (0, 40) in the
  // vertical form.
  const PointF horizontalFirst(end.X, begin.Y);
  const PointF verticalFirst(begin.X, end.Y);
  PointF corner;
  // Equality matches a single direction only, so kAny falls through to the end's tests. An end
  // entered sideways needs a horizontal last leg, hence the vertical leg first. Without any
  // direction, equal distances also go vertical first.
  if (beginDirections == kLeft || beginDirections == kRight)
    corner = horizontalFirst;
  else if (beginDirections == kUp || beginDirections == kDown)
    corner = verticalFirst;
  else if (endDirections == kLeft || endDirections == kRight)
    corner = verticalFirst;
  else if (endDirections == kUp || endDirections == kDown)
    corner = horizontalFirst;
  else
    corner = std::fabs(end.Y - begin.Y) >= std::fabs(end.X - begin.X) ? verticalFirst : horizontalFirst;
  points.push_back(begin);
  points.push_back(corner);
  points.push_back(end);
}

}  // namespace

DGRouter::DGRouter(DGPage* page, float stepDist) : m_pPage(page), m_fStepDist(stepDist), m_gaps(stepDist) {}

DGRouter::DGRouter(const DGRouter& other)
    : m_pPage(other.m_pPage),
      m_fStepDist(other.m_fStepDist),
      m_bOrgCon(other.m_bOrgCon),
      m_pBeginItem(other.m_pBeginItem),
      m_pEndItem(other.m_pEndItem),
      m_vecObstacles(other.m_vecObstacles),
      m_nearObstacles(other.m_nearObstacles),
      m_gaps(other.m_gaps) {
  QUILLO_ASSERT(other.m_graph.IsEmpty());
}

DGRouter& DGRouter::operator=(const DGRouter& other) {
  // Both graphs must be empty: one kept on this side would belong to the old page and obstacles.
  QUILLO_ASSERT(other.m_graph.IsEmpty() && m_graph.IsEmpty());
  m_pPage = other.m_pPage;
  m_fStepDist = other.m_fStepDist;
  m_bOrgCon = other.m_bOrgCon;
  m_pBeginItem = other.m_pBeginItem;
  m_pEndItem = other.m_pEndItem;
  m_vecObstacles = other.m_vecObstacles;
  m_nearObstacles = other.m_nearObstacles;
  m_gaps = other.m_gaps;
  return *this;
}

void DGRouter::SetOrtStepDist(float stepDist, bool orgMode) {
  if (stepDist == m_fStepDist) return;
  m_fStepDist = stepDist;
  m_bOrgCon = orgMode;
  // The gaps are derived from the step and have to be rebuilt whenever it changes.
  m_gaps = RouteGaps(stepDist);
}

void DGRouter::ClearOrtVisGraph() {
  // The page, the step and the gaps stay, so the router can route the next connector at once.
  m_graph.Clear();
  m_vecObstacles.clear();
  m_nearObstacles.clear();
  m_pBeginItem = nullptr;
  m_pEndItem = nullptr;
  m_bOrgCon = false;
}

void DGRouter::GenOrthogonalPoints(const DGConnectTo& begin, const DGConnectTo& end, std::vector<PointF>& points,
                                   DGConLineType type) {
  if (type == eConLineStraight) {
    // A straight route needs no page and leaves the graph and the obstacles alone.
    points.assign({begin.m_pt, end.m_pt});
  } else if (type == eConLineRightAngle) {
    GenRightAngleRoutePoints2(begin, end, points);
  } else {
    // Any type other than straight and right-angle ends up here.
    GenCurveRoutePoints(begin, end, points);
  }
}

unsigned DGRouter::LineDirDecide2(DGItem* item, int part, PointF point) const {
  if (!m_pPage || !item) return kAny;
  PointF local = point;
  // Both branches yield a position in the item's own coordinates. For a connection point its
  // stored position is used and the page point is ignored; a part with no such point leaves any
  // way.
  if (part == DGConnectTo::kPartWholeShape) {
    item->ToLocal(local);
  } else {
    const DGCPoint* cpoint = item->GetCPointsSheet().GetByID(part - DGConnectTo::kPartInwardBase);
    if (!cpoint) return kAny;
    local = *cpoint;
  }
  const float width = item->GetWidth();
  const float height = item->GetHeight();
  unsigned horizontal = 0;
  unsigned vertical = 0;
  float horizontalDistance = 0;
  float verticalDistance = 0;
  // With a width of 100, x below 40 is left, above 60 is right, and between them neither side is
  // chosen. The height is divided in the same way.
  if (kMiddleBand * width > local.X) {
    horizontal = kLeft;
    horizontalDistance = local.X;
  } else if (width - kMiddleBand * width < local.X) {
    horizontal = kRight;
    horizontalDistance = width - local.X;
  }
  if (kMiddleBand * height > local.Y) {
    vertical = kUp;
    verticalDistance = local.Y;
  } else if (height - kMiddleBand * height < local.Y) {
    vertical = kDown;
    verticalDistance = height - local.Y;
  }
  unsigned direction = kAny;
  // When both axes name a side, the nearer one wins and a tie goes to the vertical. In a 100 by 50
  // item the point (10, 5) is 10 from the left and 5 from the top, so it leaves upwards.
  if (horizontal && (!vertical || verticalDistance > horizontalDistance))
    direction = horizontal;
  else if (vertical)
    direction = vertical;
  // The side was found in the unturned item, so the item's angle is applied last.
  return TurnedWith(direction, item->GetGlobalAngle());
}

DGItem* DGRouter::EndItem(const DGConnectTo& end, unsigned& directions) const {
  directions = kAny;
  if (end.m_nShapeID == 0) return nullptr;
  // The page is used unchecked, so callers test it first. An ID that finds no item is treated like
  // a free end, with any direction.
  DGObject* object = m_pPage->GetObjectByID(end.m_nShapeID);
  DGItem* item = object ? object->ObjToItem() : nullptr;
  if (item) directions = LineDirDecide2(item, end.m_nPart, end.m_pt);
  return item;
}

void DGRouter::GenRightAngleRoutePoints2(const DGConnectTo& begin, const DGConnectTo& end,
                                         std::vector<PointF>& points) {
  if (!m_pPage) return;
  points.clear();
  unsigned beginDirections = kAny;
  unsigned endDirections = kAny;
  // Set before the search: the routing area takes in these two items, and AddObstacle treats them
  // differently from other shapes.
  m_pBeginItem = EndItem(begin, beginDirections);
  m_pEndItem = EndItem(end, endDirections);
  const PointF from = begin.m_pt;
  const PointF to = end.m_pt;
  // Tested before anything enters the graph, since NaN or infinite coordinates would spoil every
  // comparison in it.
  if (!IsFinite(from) || !IsFinite(to)) {
    OneCornerRoute(from, to, beginDirections, endDirections, points);
    return;
  }
  if (std::fabs(from.X - to.X) < kSameEndDistance && std::fabs(from.Y - to.Y) < kSameEndDistance) {
    points.assign({from, to});
    return;
  }
  // Both ends go in before the graph is built, because the build links them with the obstacles'
  // lines of sight.
  OrtVertex* source = m_graph.AddConnectorEnd(from, beginDirections);
  OrtVertex* target = m_graph.AddConnectorEnd(to, endDirections);
  const std::vector<PointF> path = PathWithinArea(source, target);
  // Two points or fewer mean no path or a direct one. The fallback still gives three points: from
  // (0, 0) to (100, 0), leaving right, the corner equals the end.
  if (path.size() <= 2) {
    OneCornerRoute(from, to, beginDirections, endDirections, points);
    return;
  }
  std::vector<RouteLeg> legs = RouteLegs::FromPath(path, beginDirections);
  // Nudging also looks at the obstacles just outside the area, which the graph left out, so that a
  // moved leg does not run into them.
  std::vector<RectF> beside = m_vecObstacles;
  beside.insert(beside.end(), m_nearObstacles.begin(), m_nearObstacles.end());
  RouteLegs::Nudge(legs, beside, m_gaps);
  RouteLegs::ToPoints(from, legs, points);
}

std::vector<PointF> DGRouter::SearchPath(OrtVertex* source, OrtVertex* target) {
  // An end that sees nothing the way it leaves starts or ends at another
  // vertex of its point.
  OrtVertex* start = source;
  // If no vertex at the point has edges, the original one is kept and the search simply finds
  // nothing.
  if (start->edges.empty())
    if (OrtVertex* other = m_graph.FirstVertexWithEdgesAt(source->point)) start = other;
  OrtVertex* goal = target;
  if (goal->edges.empty())
    if (OrtVertex* other = m_graph.FirstVertexWithEdgesAt(target->point)) goal = other;
  std::vector<PointF> path;
  // Points are copied out, so the path stays valid when the graph is rebuilt for a larger area.
  for (const OrtVertex* vertex : AStarPath(start, goal)) path.push_back(vertex->point);
  return path;
}

void DGRouter::GenCurveRoutePoints(const DGConnectTo& begin, const DGConnectTo& end, std::vector<PointF>& points) {
  // A separate list is needed because the right-angle points are only the input of the curve.
  // Without a page it stays empty.
  std::vector<PointF> rightAngle;
  GenRightAngleRoutePoints2(begin, end, rightAngle);
  DGConnectLine::RemoveInvalidPoints(m_pPage, rightAngle, begin.m_nShapeID != 0, end.m_nShapeID != 0,
                                     eConLineRightAngle);
  points.clear();
  CurvedRoute::FromRightAngle(rightAngle, points);
}

RectF DGRouter::RoutingArea(PointF begin, PointF end) {
  RectF area(std::fmin(begin.X, end.X), std::fmin(begin.Y, end.Y), std::fabs(end.X - begin.X),
             std::fabs(end.Y - begin.Y));
  for (DGItem* item : {m_pBeginItem, m_pEndItem})
    if (item) RectF::Union(area, area, item->GetAvoidBox());
  // For free ends at (0, 0) and (100, 40) with a step of 32, the area grows by 64 on each side and
  // spans (-64, -64) to (164, 104).
  area.Inflate(2 * m_fStepDist, 2 * m_fStepDist);
  return area;
}

std::vector<PointF> DGRouter::PathWithinArea(OrtVertex* source, OrtVertex* target) {
  const PointF begin = source->point;
  const PointF end = target->point;
  RectF area = RoutingArea(begin, end);
  // The graph is rebuilt on each pass while source and target are kept, so a build must leave
  // those two vertices valid. With three growths there are at most four builds.
  for (int growth = 0;; ++growth) {
    if (!GenerateStaticOrthogonalVisGraph(area, begin, end)) return {};
    std::vector<PointF> path = SearchPath(source, target);
    // After the last growth the path is accepted even if it still leaves the area, which bounds
    // the work.
    if (path.size() <= 2 || growth == kMaxAreaGrowths) return path;
    const RectF reach = BoundsOf(path);
    if (area.Contains(reach)) return path;
    // The extra step beyond the path's reach brings in shapes beside the part that left the area.
    RectF::Union(area, area, reach);
    area.Inflate(m_fStepDist, m_fStepDist);
  }
}

bool DGRouter::GenerateStaticOrthogonalVisGraph(const RectF& area, PointF begin, PointF end) {
  // Cleared on every build, as a grown area collects its obstacles anew and would otherwise hold
  // them twice.
  m_vecObstacles.clear();
  m_nearObstacles.clear();
  DGLayer* layer = m_pPage ? m_pPage->GetActiveLayer() : nullptr;
  if (!layer) return false;
  if (const ObstacleGrid* grid = ObstacleGrid::InUseFor(*layer)) {
    // The grid is asked for the same one-step margin that AddObstacle tests, so the obstacles just
    // outside the area are found too. AddObstacle repeats the exact test on whatever the grid
    // returns.
    RectF near = area;
    near.Inflate(m_fStepDist, m_fStepDist);
    std::vector<DGItem*> items;
    grid->ItemsNear(near, items);
    for (DGItem* item : items) AddObstacle(*item, area, begin, end);
  } else {
    ForEachChildItem(*layer, [&](DGItem& item) { AddObstacle(item, area, begin, end); });
  }
  return m_graph.Build(m_vecObstacles);
}

void DGRouter::KeepObstacle(RectF box, bool inArea) {
  // Whether the box is in the area was decided by the caller before this growth, so the margin
  // alone never moves an obstacle into the graph.
  box.Inflate(kObstacleMargin, kObstacleMargin);
  (inArea ? m_vecObstacles : m_nearObstacles).push_back(box);
}

void DGRouter::AddObstacle(DGItem& item, const RectF& area, PointF begin, PointF end) {
  RectF near = area;
  near.Inflate(m_fStepDist, m_fStepDist);
  // The place first: most items of a page lie far from one connector.
  const RectF avoided = item.GetAvoidBox();
  if (!IsFinite(avoided) || !avoided.IntersectsWith(near)) return;
  if (!RouteObstacles::IsAvoided(item)) return;
  if (m_bOrgCon && !ShapeKinds::IsOrgChartShape(item)) return;
  RectF box = avoided;
  // The shapes the ends are glued to stay obstacles although the ends touch them, so that the
  // route goes round them.
  if (&item != m_pBeginItem && &item != m_pEndItem) {
    // A shape that an end lies in cannot be kept clear of.
    box.Inflate(-kEndInsideMargin, -kEndInsideMargin);
    // The shrinking lets an end on a border pass: with a box from 0 to 100, an end at x = 100 is
    // outside 1 to 99 and the shape is still avoided.
    if (box.Contains(begin) || box.Contains(end)) return;
  }
  // An unnamed container stands for its members.
  if (item.GetFirstChild() && item.GetNameU8().empty()) {
    // The container's own box is not added, so a route may pass between its members. Each member
    // is tested on its own and may land in either list.
    std::vector<RectF> boxes;
    std::vector<DGItem*> members;
    item.GetSubAvoidInfo(boxes, members);
    for (const RectF& member : boxes)
      if (IsFinite(member) && member.IntersectsWith(near)) KeepObstacle(member, member.IntersectsWith(area));
    return;
  }
  // Other shapes were shrunk by 1 and now grow by 2, a net margin of 1, while an end's own item
  // gets the full 2. The area test uses the unshrunk box.
  KeepObstacle(box, avoided.IntersectsWith(area));
}
