#pragma once
// The orthogonal visibility graph of one right-angle route. Every side of an
// obstacle rectangle and every connector end looks along its line until an
// obstacle blocks the view; the lines of sight are found by two plane sweeps
// (one over y for the horizontal lines, one over x for the vertical ones),
// their crossings become vertices, and neighbouring vertices on a line are
// joined by edges. A route through this graph bends only where a line of
// sight does, so it hugs obstacle corners and never cuts through an
// obstacle.
//
// Vertices are unique per point, except the connector ends: an end sits
// beside the plain vertex of its point and sees only in the directions its
// shape lets it leave, while other routes may pass its point freely.
#include <cstddef>
#include <deque>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

struct OrtEdge;

// The directions in which a connector end leaves its shape; page y grows
// downwards.
namespace RouteDirections {
inline constexpr unsigned kUp = 1;
inline constexpr unsigned kDown = 2;
inline constexpr unsigned kLeft = 4;
inline constexpr unsigned kRight = 8;
inline constexpr unsigned kAny = 15;
}  // namespace RouteDirections

struct OrtVertex {
  enum Kind { kPlain = 0, kConnectorEnd = 1, kObstacleSide = 2 };
  // Whether an obstacle corner lies on the vertex's horizontal line of
  // sight before it (smaller x) or after it, and on its vertical line
  // before it (smaller y) or after it. A route turns only towards such a
  // corner (see OrthogonalPathSearch).
  static constexpr unsigned kSideBeforeX = 0x1;
  static constexpr unsigned kSideAfterX = 0x4;
  static constexpr unsigned kSideBeforeY = 0x10;
  static constexpr unsigned kSideAfterY = 0x40;

  OrtVertex(Gdiplus::PointF at, Kind kindOf, unsigned directionSet)
      : point(at), kind(kindOf), directions(directionSet) {}

  Gdiplus::PointF point;
  Kind kind;
  // Connector ends only: RouteDirections bits.
  unsigned directions = 0;
  unsigned sideFlags = 0;
  // Held inline: a vertex lies on at most one line of each axis, with a
  // neighbour on either side, and the graph makes thousands of vertices
  // per route.
  boost::container::small_vector<OrtEdge*, 4> edges;
};

struct OrtEdge {
  OrtVertex* first;
  OrtVertex* second;
  float length;

  OrtVertex* Other(const OrtVertex* from) const { return from == first ? second : first; }
};

class OrthogonalVisibilityGraph {
 public:
  // The graph-size limits: a graph of more obstacles than kMaxObstacles, or
  // whose lines of sight would cross more often than kMaxCrossings, is not
  // built, and its route takes the one-corner form. The sweeps compare each
  // line with the obstacles it passes, so time and memory stay bounded on
  // any page (a few tens of megabytes at most); the routing area of an
  // ordinary connector holds a few dozen obstacles.
  static constexpr std::size_t kMaxObstacles = 2000;
  static constexpr std::size_t kMaxCrossings = 200000;

  OrthogonalVisibilityGraph() = default;
  OrthogonalVisibilityGraph(const OrthogonalVisibilityGraph&) = delete;
  OrthogonalVisibilityGraph& operator=(const OrthogonalVisibilityGraph&) = delete;

  // A connector end at the point that leaves in the directions given.
  OrtVertex* AddConnectorEnd(Gdiplus::PointF point, unsigned directions);
  // Builds the lines of sight of the obstacles and of every connector end
  // added so far, replacing what an earlier build made. False, with only
  // the ends left, when the graph would pass a size limit.
  bool Build(const std::vector<Gdiplus::RectF>& obstacles);
  // Forgets every vertex and edge, the ends included.
  void Clear();
  bool IsEmpty() const { return m_ends.empty() && m_vertices.empty(); }

  // The first vertex at the point that has edges (ends first); null when none.
  OrtVertex* FirstVertexWithEdgesAt(Gdiplus::PointF point);

  // Asserts what a build promises: every edge joins two vertices of this
  // graph along one axis over its length, both of them list it, a
  // connector end has edges only in the directions it may leave, and no
  // two plain vertices share a point. The strict build checks it after
  // every build.
  void Validate() const;

 private:
  friend class VisibilityGraphBuilder;
  OrtVertex* AddVertex(Gdiplus::PointF point, OrtVertex::Kind kind);
  void AddEdge(OrtVertex* a, OrtVertex* b, float length);
  // Forgets every vertex and edge but the ends.
  void DropLines();

  // Deques keep the addresses that edges and search nodes hold.
  std::deque<OrtVertex> m_ends;
  std::deque<OrtVertex> m_vertices;
  std::deque<OrtEdge> m_edges;
};
