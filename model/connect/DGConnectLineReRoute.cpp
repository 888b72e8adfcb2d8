// Re-routing: a connector follows its ends. An automatic route is asked of
// the router anew; a route the user has shaped by hand keeps its inner
// points and only the legs at its ends follow them.
#include <cmath>
#include <numbers>

#include "model/connect/DGConnectLine.h"
#include "model/connect/DGRouter.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/HeldRoutes.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// A fixed route's first and last segments count as vertical within this.
constexpr float kFixedLegTolerance = 0.1f;
// Two reference lines are parallel, and then one line, within these shares
// of the product of their squared lengths.
constexpr double kParallelShare = 1e-8;
constexpr double kSameLineShare = 1e-6;

double Cross(PointF a, PointF b) { return static_cast<double>(a.X) * b.Y - static_cast<double>(a.Y) * b.X; }
double Dot(PointF a, PointF b) { return static_cast<double>(a.X) * b.X + static_cast<double>(a.Y) * b.Y; }
double SquaredLength(PointF v) { return Dot(v, v); }
float Degrees(double radians) { return static_cast<float>(radians * 180 / std::numbers::pi); }
float DirectionDegrees(PointF v) { return Degrees(std::atan2(v.Y, v.X)); }
// The turn that takes the direction from onto the direction to.
float SignedAngleDegrees(PointF from, PointF to) { return Degrees(std::atan2(Cross(from, to), Dot(from, to))); }

void TurnAbout(PointF* points, size_t count, float degrees, PointF centre) {
  if (count == 0) return;
  Gdiplus::Matrix turn;
  turn.RotateAt(degrees, centre);
  turn.TransformPoints(points, static_cast<int>(count));
}

PointF TurnedAbout(PointF point, float degrees, PointF centre) {
  TurnAbout(&point, 1, degrees, centre);
  return point;
}

// A right-angle route of two points becomes one elbow in the middle of its
// longer extent.
void ElbowBetween(std::vector<PointF>& points, PointF begin, PointF end) {
  if (std::fabs(begin.Y - end.Y) < std::fabs(begin.X - end.X)) {
    const float middle = (begin.X + end.X) / 2;
    points = {begin, {middle, begin.Y}, {middle, end.Y}, end};
  } else {
    const float middle = (begin.Y + end.Y) / 2;
    points = {begin, {begin.X, middle}, {end.X, middle}, end};
  }
}

// A straight route of more than two points, its old reference line from
// q0 along oldDirection, its new one from the new begin along newDirection:
// the route is laid along the new line so that its first and last legs
// reach the new ends.
void FitStraightRoute(std::vector<PointF>& points, PointF begin, PointF end, PointF oldDirection, PointF newDirection) {
  const PointF q0 = points.front();
  const double lengths = SquaredLength(oldDirection) * SquaredLength(newDirection);
  const double cross = Cross(oldDirection, newDirection);
  const float oldAngle = DirectionDegrees(oldDirection);
  const float newAngle = DirectionDegrees(newDirection);
  PointF centre = begin;
  if (cross * cross > kParallelShare * lengths) {
    const double along = Cross(begin - q0, newDirection) / cross;
    centre =
        PointF(static_cast<float>(q0.X + oldDirection.X * along), static_cast<float>(q0.Y + oldDirection.Y * along));
    TurnAbout(points.data(), points.size(), -oldAngle, centre);
    begin = TurnedAbout(begin, -newAngle, centre);
    end = TurnedAbout(end, -newAngle, centre);
  } else {
    const double offset = Cross(oldDirection, begin - q0);
    if (offset * offset <= kSameLineShare * lengths) {
      // Along the same line the legs keep their shape; the ends still
      // follow, or the route would end where the connector no longer does.
      points.front() = begin;
      points.back() = end;
      return;
    }
    TurnAbout(points.data(), points.size(), -oldAngle, q0);
    for (PointF& point : points) point.Y += begin.Y - q0.Y;
    end = TurnedAbout(end, -newAngle, begin);
  }
  const size_t last = points.size() - 1;
  if (std::fabs(points[0].Y - points[1].Y) > std::fabs(points[0].X - points[1].X)) points[1].X = begin.X;
  points[0] = begin;
  if (std::fabs(points[last].Y - points[last - 1].Y) > std::fabs(points[last].X - points[last - 1].X))
    points[last - 1].X = end.X;
  points[last] = end;
  TurnAbout(points.data(), points.size(), newAngle, centre);
}

}  // namespace

DGConnectTo DGConnectLine::RouteEnd(int fromPart) {
  DGConnectTo end;
  end.m_pt = fromPart == DGConnectTo::kPartBegin ? GetBeginPt(true) : GetEndPt(true);
  if (const DGConnect* record = GetConnectInfo(fromPart)) {
    end.m_nPart = record->ToPart;
    end.m_nShapeID = record->ToShape;
  }
  return end;
}

PointF DGConnectLine::FixedEndPoint(int fromPart) {
  const PointF current = fromPart == DGConnectTo::kPartBegin ? GetBeginPt(true) : GetEndPt(true);
  const DGConnect* record = GetConnectInfo(fromPart);
  if (!record) return current;
  DGItem* target = GetConnectedShape(fromPart);
  const int pointID = record->ToPart - DGConnectTo::kPartInwardBase;
  if (!target || pointID <= 0 || !target->GetCPointsSheet().GetByID(pointID)) return current;
  return target->GetCPointPos(pointID);
}

void DGConnectLine::RouteAnew(DGPage& page, DGConLineType type, float step, bool orgChart) {
  const DGConnectTo begin = RouteEnd(DGConnectTo::kPartBegin);
  const DGConnectTo end = RouteEnd(DGConnectTo::kPartEnd);
  DGRouter router(&page, step);
  if (orgChart) router.SetAsOrgCon();
  std::vector<PointF> points;
  router.GenOrthogonalPoints(begin, end, points, type);
  RemoveInvalidPoints(&page, points, begin.m_nShapeID != 0, end.m_nShapeID != 0, type);
  SetConLinePoints(points, false, false);
}

void DGConnectLine::ReRoute() {
  DGPage* page = GetPage();
  if (!page) return;
  if (m_fixCode == kRouteAutomatic) {
    // A batch of edits routes the connector once, when it ends.
    if (HeldRoutes::Hold(*this)) return;
    const bool orgChart = m_miscSheet.SuperLevel != 0;
    // A page whose spacing is no distance routes as an ordinary one.
    const float orgStep = static_cast<float>(page->GetOrgHorAss());
    const float step = orgChart && orgStep > 0 ? orgStep : DGRouter::s_fStepDist;
    RouteAnew(*page, static_cast<DGConLineType>(m_lineType), step, orgChart);
  } else if (m_fixCode == kRouteFixed) {
    FollowFixedRoute(*page);
  }
}

void DGConnectLine::FollowFixedRoute(DGPage& page) {
  std::vector<PointF> points;
  GetConLinePoints(points, true);
  // A single point is no route to adjust.
  if (points.size() < 2) return;
  const PointF begin = FixedEndPoint(DGConnectTo::kPartBegin);
  const PointF end = FixedEndPoint(DGConnectTo::kPartEnd);
  if (IsCurved()) {
    points.front() = begin;
    points.back() = end;
    SetConLinePoints(points, false, false);
    return;
  }
  if (points.size() == 2) {
    if (m_lineType == kRightAngle)
      ElbowBetween(points, begin, end);
    else
      points = {begin, end};
  } else if (m_lineType == kRightAngle) {
    const size_t last = points.size() - 1;
    if (std::fabs(points[0].X - points[1].X) < kFixedLegTolerance)
      points[1].X = begin.X;
    else
      points[1].Y = begin.Y;
    points[0] = begin;
    if (std::fabs(points[last].X - points[last - 1].X) < kFixedLegTolerance)
      points[last - 1].X = end.X;
    else
      points[last - 1].Y = end.Y;
    points[last] = end;
  } else {
    // The first leg, carried to the new begin and turned as the chord turns.
    const PointF shift = begin - points.front();
    const float chordTurn = SignedAngleDegrees(points.back() - points.front(), end - begin);
    const PointF newSecond = TurnedAbout(points[1] + shift, chordTurn, begin);
    FitStraightRoute(points, begin, end, points[1] - points[0], newSecond - begin);
  }
  RemoveInvalidPoints(&page, points, IsConnected(DGConnectTo::kPartBegin), IsConnected(DGConnectTo::kPartEnd),
                      eConLineRightAngle);
  SetConLinePoints(points, false, false);
}

void DGConnectLine::SpawnFixedRoutePoints(const DGConnectTo& begin, const DGConnectTo& end,
                                          std::vector<PointF>& points) {
  GetConLinePoints(points, true);
  const PointF b = begin.m_pt;
  const PointF e = end.m_pt;
  if (points.size() < 2) return;
  if (IsCurved()) {
    points.front() = b;
    points.back() = e;
  } else if (points.size() == 2) {
    if (m_lineType == kRightAngle)
      ElbowBetween(points, b, e);
    else
      points = {b, e};
  } else if (m_lineType == kRightAngle) {
    const size_t last = points.size() - 1;
    if (points[1].X != points[0].X)
      points[1].Y = b.Y;
    else
      points[1].X = b.X;
    points[0] = b;
    if (points[last - 1].X != points[last].X)
      points[last - 1].Y = e.Y;
    else
      points[last - 1].X = e.X;
    points[last] = e;
  } else {
    FitStraightRoute(points, b, e, points.back() - points.front(), e - b);
  }
}

void DGConnectLine::ChangeConLineType(DGConLineType type) {
  if (type == m_lineType) return;
  m_lineType = type;
  if (DGPage* page = GetPage()) RouteAnew(*page, type, DGRouter::s_fStepDist, false);
}
