#pragma once
// The router of one connector: the page points of its route between its two
// ends. A straight route is the two end points; a right-angle route is the
// cheapest path through the orthogonal visibility graph of the shapes around
// the ends (OrthogonalVisibilityGraph, OrthogonalPathSearch), its legs then
// moved off the shapes they run along (RouteLegs); a curved route is the
// right-angle route, cleaned, turned into a chain of cubic Bezier pieces
// (CurvedRoute).
//
// A router is a short-lived value: made on the stack for a page and a step,
// asked for one route or several, and dropped. The graph of a right-angle
// route stays until ClearOrtVisGraph or destruction; a caller routing
// several connectors clears it in between (which also ends the org mode).
//
// Past the graph-size limits of OrthogonalVisibilityGraph (the obstacles in
// the routing area and the crossings of their lines of sight), when no path
// leads from one end to the other, and for ends that are not finite points,
// a right-angle route takes the one-corner form.
#include <vector>

#include "model/connect/DGConLineType.h"
#include "model/connect/OrthogonalVisibilityGraph.h"
#include "model/connect/RouteLegs.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGConnectTo;
class DGItem;
class DGPage;

class DGRouter {
 public:
  // The step of ordinary connectors.
  static float s_fStepDist;

  DGRouter(DGPage* page, float stepDist);
  // Only a router without a graph is copied; the copy has none either.
  DGRouter(const DGRouter& other);
  DGRouter& operator=(const DGRouter& other);

  // A new step sets the org mode from the flag; the current step changes
  // nothing, the org mode included.
  void SetOrtStepDist(float stepDist, bool orgMode);
  // Only organisational-chart members and assistants are obstacles.
  void SetAsOrgCon() { m_bOrgCon = true; }

  // Empties points and fills them with the route of the type between the
  // two ends. Without a page a right-angle route leaves points as they are
  // and a curved one is empty.
  void GenOrthogonalPoints(const DGConnectTo& begin, const DGConnectTo& end, std::vector<Gdiplus::PointF>& points,
                           DGConLineType type);
  // The right-angle route; the select tool asks for it while dragging.
  void GenRightAngleRoutePoints2(const DGConnectTo& begin, const DGConnectTo& end,
                                 std::vector<Gdiplus::PointF>& points);
  // The RouteDirections in which an end at point (page coordinates), glued
  // to part of item, leaves the item: away from the nearest side, turned
  // with the item; any way from the middle of the item or without an item.
  unsigned LineDirDecide2(DGItem* item, int part, Gdiplus::PointF point) const;

  // Forgets the graph and the obstacles, the end items and the org mode.
  void ClearOrtVisGraph();

  float GetStepDist() const { return m_fStepDist; }
  bool IsOrgCon() const { return m_bOrgCon; }
  const RouteGaps& GetGaps() const { return m_gaps; }
  // The obstacle boxes of the last right-angle route.
  const std::vector<Gdiplus::RectF>& GetObstacles() const { return m_vecObstacles; }

 protected:
  void GenCurveRoutePoints(const DGConnectTo& begin, const DGConnectTo& end, std::vector<Gdiplus::PointF>& points);
  // Collects the obstacles in the area (begin and end are the route's ends)
  // and builds the graph over them and the connector ends already added.
  // False when no graph was built.
  bool GenerateStaticOrthogonalVisGraph(const Gdiplus::RectF& area, Gdiplus::PointF begin, Gdiplus::PointF end);

 private:
  // The routing area: the ends and their shapes, with two steps around.
  Gdiplus::RectF RoutingArea(Gdiplus::PointF begin, Gdiplus::PointF end);
  void CollectObstacles(Gdiplus::PointF begin, Gdiplus::PointF end);
  // The item's box, or its members' boxes for an unnamed container, among
  // the obstacles when they reach into the area or within a step of it.
  void AddObstacle(DGItem& item, const Gdiplus::RectF& area, Gdiplus::PointF begin, Gdiplus::PointF end);
  // The box grown by the margin, in the graph when it is in the area.
  void KeepObstacle(Gdiplus::RectF box, bool inArea);
  // The end's item when it is glued to one on the page, and its directions.
  DGItem* EndItem(const DGConnectTo& end, unsigned& directions) const;
  // The path of the graph from the begin to the end, start first; empty
  // when there is none.
  std::vector<Gdiplus::PointF> SearchPath(OrtVertex* source, OrtVertex* target);
  // The path through the graph of the routing area. Lines of sight reach
  // past the area, where shapes are not obstacles; a path that leaves the
  // area is searched again in an area grown to take it in, a few times at
  // most, so that it cannot cross a shape the graph did not know.
  std::vector<Gdiplus::PointF> PathWithinArea(OrtVertex* source, OrtVertex* target);

  DGPage* m_pPage;
  float m_fStepDist;
  bool m_bOrgCon = false;
  DGItem* m_pBeginItem = nullptr;
  DGItem* m_pEndItem = nullptr;
  std::vector<Gdiplus::RectF> m_vecObstacles;
  // Obstacles up to a step outside the routing area: not in the graph, but
  // a leg moved towards one stops short of it.
  std::vector<Gdiplus::RectF> m_nearObstacles;
  RouteGaps m_gaps;
  OrthogonalVisibilityGraph m_graph;
};
