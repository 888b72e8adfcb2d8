// The two plane sweeps that find the lines of sight, their crossings and the
// graph made of them.
//
// Both sweeps run the same code over a transposed view of the plane: "along"
// is the coordinate along the lines being made (x for horizontal lines),
// "across" the coordinate of a line (y for horizontal lines). The sweep
// moves across; at each obstacle's two sides across it, and at each
// connector end, it looks along the line for the nearest obstacles that the
// line meets on either side.
#include "model/connect/OrthogonalVisibilityGraph.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>

#include "model/document/page/FlatHashMap.h"
#include "platform/core/Assert.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();

enum Axis { kAlongX = 0, kAlongY = 1 };

struct AxisBox {
  float alongLow;
  float alongHigh;
  float acrossLow;
  float acrossHigh;
};

AxisBox BoxOnAxis(const RectF& box, Axis axis) {
  if (axis == kAlongX) return {box.GetLeft(), box.GetRight(), box.GetTop(), box.GetBottom()};
  return {box.GetTop(), box.GetBottom(), box.GetLeft(), box.GetRight()};
}

PointF PointOnAxis(float along, float across, Axis axis) {
  return axis == kAlongX ? PointF(along, across) : PointF(across, along);
}

// The directions towards smaller and larger positions along the axis.
unsigned LowSide(Axis axis) { return axis == kAlongX ? RouteDirections::kLeft : RouteDirections::kUp; }
unsigned HighSide(Axis axis) { return axis == kAlongX ? RouteDirections::kRight : RouteDirections::kDown; }

// What a line of sight carries at one place along it before the vertices
// exist: an obstacle corner, a crossing or a connector end's point (with the
// end itself beside it).
struct Seed {
  float along;
  OrtVertex::Kind kind;
  OrtVertex* end = nullptr;
};

// Most lines carry a few places only; they are held inline.
using Seeds = boost::container::small_vector<Seed, 4>;

struct SightLine {
  float across;
  float begin;
  float finish;
  Seeds seeds;
};

// A vertex on a line of sight and its position along the line.
struct Breakpoint {
  float along;
  OrtVertex* vertex;
};

enum EventKind { kOpen = 1, kConnectorEnd = 3, kClose = 5 };

struct SweepEvent {
  float position;
  EventKind kind;
  std::size_t index;

  bool operator<(const SweepEvent& other) const {
    if (position != other.position) return position < other.position;
    if (kind != other.kind) return kind < other.kind;
    return index < other.index;
  }
};

// The obstacles that the sweep line crosses at the current position; those
// that start there are in it, those that end there still are.
class ActiveObstacles {
 public:
  explicit ActiveObstacles(std::size_t count) : m_slot(count, kAbsent) {}
  void Insert(std::size_t index) {
    m_slot[index] = m_members.size();
    m_members.push_back(index);
  }
  void Erase(std::size_t index) {
    const std::size_t slot = m_slot[index];
    m_members[slot] = m_members.back();
    m_slot[m_members[slot]] = slot;
    m_members.pop_back();
    m_slot[index] = kAbsent;
  }
  const std::vector<std::size_t>& Members() const { return m_members; }

 private:
  static constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> m_members;
  std::vector<std::size_t> m_slot;
};

// The lines of sight along one axis, merged where they overlap on the same
// line.
class AxisSweep {
 public:
  AxisSweep(const std::vector<RectF>& obstacles, std::deque<OrtVertex>& ends, Axis axis)
      : m_ends(ends), m_axis(axis), m_active(obstacles.size()) {
    m_boxes.reserve(obstacles.size());
    for (const RectF& box : obstacles) m_boxes.push_back(BoxOnAxis(box, axis));
  }

  std::vector<SightLine> Run() {
    std::vector<SweepEvent> events;
    events.reserve(2 * m_boxes.size() + m_ends.size());
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
      events.push_back({m_boxes[i].acrossLow, kOpen, i});
      events.push_back({m_boxes[i].acrossHigh, kClose, i});
    }
    for (std::size_t i = 0; i < m_ends.size(); ++i)
      events.push_back({m_axis == kAlongX ? m_ends[i].point.Y : m_ends[i].point.X, kConnectorEnd, i});
    std::sort(events.begin(), events.end());
    for (std::size_t first = 0; first < events.size();) {
      std::size_t last = first;
      while (last < events.size() && events[last].position == events[first].position) ++last;
      SweepRun(events, first, last);
      first = last;
    }
    return Merged();
  }

 private:
  // Obstacles that start at a position block the lines drawn there, and so
  // do those that end there: everything that touches a line limits it.
  void SweepRun(const std::vector<SweepEvent>& events, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i)
      if (events[i].kind == kOpen) m_active.Insert(events[i].index);
    for (std::size_t i = first; i < last; ++i) {
      if (events[i].kind == kConnectorEnd)
        EndLines(m_ends[events[i].index]);
      else
        SideLines(events[i].index, events[i].position);
    }
    for (std::size_t i = first; i < last; ++i)
      if (events[i].kind == kClose) m_active.Erase(events[i].index);
  }

  // The line along one side of an obstacle, reaching out on both ends to
  // the nearest obstacles it meets. Where other obstacles overlap the side
  // itself, only the free parts at its corners are kept.
  void SideLines(std::size_t index, float across) {
    const AxisBox& box = m_boxes[index];
    const float low = box.alongLow;
    const float high = box.alongHigh;
    float firstBefore = -kUnbounded;
    float firstAfter = kUnbounded;
    float lastBefore = high;
    float lastAfter = low;
    for (std::size_t otherIndex : m_active.Members()) {
      if (otherIndex == index) continue;
      const AxisBox& other = m_boxes[otherIndex];
      // A neighbour whose side lies on the same line only touches it.
      const bool sameSide = (across == other.acrossHigh && across == box.acrossHigh) ||
                            (across == other.acrossLow && across == box.acrossLow);
      if (other.alongHigh <= low) {
        firstBefore = std::max(firstBefore, other.alongHigh);
      } else if (other.alongLow >= high) {
        firstAfter = std::min(firstAfter, other.alongLow);
      } else if (!sameSide) {
        lastBefore = std::min(lastBefore, other.alongLow);
        lastAfter = std::max(lastAfter, other.alongHigh);
      }
    }
    if (lastBefore >= lastAfter) {
      AddLine(across, firstBefore, firstAfter, {{low, OrtVertex::kObstacleSide}, {high, OrtVertex::kObstacleSide}});
      return;
    }
    if (lastBefore > firstBefore && lastBefore >= low)
      AddLine(across, firstBefore, lastBefore, {{low, OrtVertex::kObstacleSide}});
    if (lastAfter < firstAfter && lastAfter <= high)
      AddLine(across, lastAfter, firstAfter, {{high, OrtVertex::kObstacleSide}});
  }

  // The lines from a connector end in the directions it may leave along
  // this axis, up to the nearest obstacles on either side. The end does not
  // see its own shape: an obstacle around the end's point blocks nothing.
  void EndLines(OrtVertex& end) {
    const PointF at = end.point;
    const float along = m_axis == kAlongX ? at.X : at.Y;
    const float across = m_axis == kAlongX ? at.Y : at.X;
    float lowLimit = -kUnbounded;
    float highLimit = kUnbounded;
    for (std::size_t index : m_active.Members()) {
      const AxisBox& other = m_boxes[index];
      if (other.alongHigh < along) lowLimit = std::max(lowLimit, other.alongHigh);
      if (other.alongLow > along) highLimit = std::min(highLimit, other.alongLow);
    }
    const Seeds seeds{{along, OrtVertex::kPlain, &end}};
    if (end.directions & LowSide(m_axis)) AddLine(across, lowLimit, along, seeds);
    if (end.directions & HighSide(m_axis)) AddLine(across, along, highLimit, seeds);
  }

  void AddLine(float across, float begin, float finish, Seeds seeds) {
    m_lines.push_back({across, begin, finish, std::move(seeds)});
  }

  // Lines on the same position whose closed ranges meet become one.
  std::vector<SightLine> Merged() {
    std::sort(m_lines.begin(), m_lines.end(), [](const SightLine& a, const SightLine& b) {
      if (a.across != b.across) return a.across < b.across;
      return a.begin < b.begin;
    });
    std::vector<SightLine> merged;
    for (SightLine& line : m_lines) {
      if (!merged.empty() && merged.back().across == line.across && line.begin <= merged.back().finish) {
        SightLine& into = merged.back();
        into.finish = std::max(into.finish, line.finish);
        into.seeds.insert(into.seeds.end(), line.seeds.begin(), line.seeds.end());
      } else {
        merged.push_back(std::move(line));
      }
    }
    return merged;
  }

  std::deque<OrtVertex>& m_ends;
  const Axis m_axis;
  std::vector<AxisBox> m_boxes;
  ActiveObstacles m_active;
  std::vector<SightLine> m_lines;
};

std::uint64_t PointKey(PointF point) {
  // +0 and -0 are one place.
  const float x = point.X == 0 ? 0.0f : point.X;
  const float y = point.Y == 0 ? 0.0f : point.Y;
  return (std::uint64_t{std::bit_cast<std::uint32_t>(x)} << 32) | std::bit_cast<std::uint32_t>(y);
}

}  // namespace

// Turns the lines of sight of both axes into the graph.
class VisibilityGraphBuilder {
 public:
  explicit VisibilityGraphBuilder(OrthogonalVisibilityGraph& graph) : m_graph(graph) {}

  bool Build(const std::vector<RectF>& obstacles) {
    m_lines[kAlongX] = AxisSweep(obstacles, m_graph.m_ends, kAlongX).Run();
    m_lines[kAlongY] = AxisSweep(obstacles, m_graph.m_ends, kAlongY).Run();
    if (!SeedCrossings()) return false;
    std::size_t places = 0;
    for (Axis axis : {kAlongX, kAlongY})
      for (const SightLine& line : m_lines[axis]) places += line.seeds.size() + 2;
    m_byPoint.Reserve(places);
    // A point is an obstacle corner when any line has one there, so the
    // lines are joined only once every line has made its vertices.
    std::vector<std::pair<std::vector<Breakpoint>, Axis>> lines;
    for (Axis axis : {kAlongX, kAlongY})
      for (SightLine& line : m_lines[axis]) lines.emplace_back(MakeVertices(line, axis), axis);
    for (const auto& [points, axis] : lines) Connect(points, axis);
    return true;
  }

 private:
  // Every crossing of a horizontal and a vertical line is a place on both.
  bool SeedCrossings() {
    std::vector<SightLine>& horizontal = m_lines[kAlongX];
    std::size_t crossings = 0;
    for (SightLine& vertical : m_lines[kAlongY]) {
      auto first = std::lower_bound(horizontal.begin(), horizontal.end(), vertical.begin,
                                    [](const SightLine& line, float y) { return line.across < y; });
      for (auto it = first; it != horizontal.end() && it->across <= vertical.finish; ++it) {
        if (it->begin > vertical.across || it->finish < vertical.across) continue;
        if (++crossings > OrthogonalVisibilityGraph::kMaxCrossings) return false;
        it->seeds.push_back({vertical.across, OrtVertex::kPlain});
        vertical.seeds.push_back({it->across, OrtVertex::kPlain});
      }
    }
    return true;
  }

  // The line's places as vertices, one per point, in order along the line.
  // A line that ends at an obstacle ends in a vertex; one that nothing
  // stops ends at its last place.
  std::vector<Breakpoint> MakeVertices(const SightLine& line, Axis axis) {
    std::vector<Breakpoint> points;
    const auto add = [&](float along, OrtVertex::Kind kind) {
      const PointF point = PointOnAxis(along, line.across, axis);
      OrtVertex* const* filed = m_byPoint.Find(PointKey(point));
      OrtVertex* vertex = filed ? *filed : nullptr;
      if (!vertex) {
        vertex = m_graph.AddVertex(point, kind);
        m_byPoint.Set(PointKey(point), vertex);
      }
      if (kind == OrtVertex::kObstacleSide) vertex->kind = kind;
      points.push_back({along, vertex});
    };
    for (const Seed& seed : line.seeds) {
      add(seed.along, seed.kind);
      if (seed.end) points.push_back({seed.along, seed.end});
    }
    if (line.begin > -kUnbounded) add(line.begin, OrtVertex::kPlain);
    if (line.finish < kUnbounded) add(line.finish, OrtVertex::kPlain);
    std::sort(points.begin(), points.end(), [](const Breakpoint& a, const Breakpoint& b) {
      if (a.along != b.along) return a.along < b.along;
      return std::less<OrtVertex*>()(a.vertex, b.vertex);
    });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const Breakpoint& a, const Breakpoint& b) { return a.vertex == b.vertex; }),
                 points.end());
    return points;
  }

  // Marks each vertex with the obstacle corners before and after it on the
  // line, and joins the vertices of each place to those of the next one. A
  // connector end is joined only in the directions it may leave.
  void Connect(const std::vector<Breakpoint>& points, Axis axis) {
    const unsigned before = axis == kAlongX ? OrtVertex::kSideBeforeX : OrtVertex::kSideBeforeY;
    const unsigned after = axis == kAlongX ? OrtVertex::kSideAfterX : OrtVertex::kSideAfterY;
    std::vector<std::size_t> placeStarts;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (i == 0 || points[i].along != points[i - 1].along) placeStarts.push_back(i);
    placeStarts.push_back(points.size());
    const std::size_t places = placeStarts.size() - 1;
    std::vector<bool> hasSide(places, false);
    for (std::size_t p = 0; p < places; ++p)
      for (std::size_t i = placeStarts[p]; i < placeStarts[p + 1]; ++i)
        if (points[i].vertex->kind == OrtVertex::kObstacleSide) hasSide[p] = true;
    bool sideSeen = false;
    for (std::size_t p = 0; p < places; ++p) {
      if (sideSeen)
        for (std::size_t i = placeStarts[p]; i < placeStarts[p + 1]; ++i) points[i].vertex->sideFlags |= before;
      sideSeen = sideSeen || hasSide[p];
    }
    sideSeen = false;
    for (std::size_t p = places; p-- > 0;) {
      if (sideSeen)
        for (std::size_t i = placeStarts[p]; i < placeStarts[p + 1]; ++i) points[i].vertex->sideFlags |= after;
      sideSeen = sideSeen || hasSide[p];
    }
    for (std::size_t p = 1; p < places; ++p) {
      const float length = points[placeStarts[p]].along - points[placeStarts[p - 1]].along;
      for (std::size_t i = placeStarts[p - 1]; i < placeStarts[p]; ++i) {
        OrtVertex* from = points[i].vertex;
        if (from->kind == OrtVertex::kConnectorEnd && !(from->directions & HighSide(axis))) continue;
        for (std::size_t j = placeStarts[p]; j < placeStarts[p + 1]; ++j) {
          OrtVertex* to = points[j].vertex;
          if (to->kind == OrtVertex::kConnectorEnd && !(to->directions & LowSide(axis))) continue;
          m_graph.AddEdge(from, to, length);
        }
      }
    }
  }

  OrthogonalVisibilityGraph& m_graph;
  std::vector<SightLine> m_lines[2];
  // In one array: a graph makes thousands of vertices per route, and a
  // node per vertex cost more to allocate and free than the sweeps took.
  FlatHashMap<std::uint64_t, OrtVertex*> m_byPoint;
};

OrtVertex* OrthogonalVisibilityGraph::AddConnectorEnd(PointF point, unsigned directions) {
  // The newest end comes first, as the start and target look-ups expect.
  m_ends.emplace_front(point, OrtVertex::kConnectorEnd, directions);
  return &m_ends.front();
}

OrtVertex* OrthogonalVisibilityGraph::AddVertex(PointF point, OrtVertex::Kind kind) {
  return &m_vertices.emplace_back(point, kind, 0u);
}

void OrthogonalVisibilityGraph::AddEdge(OrtVertex* a, OrtVertex* b, float length) {
  m_edges.push_back({a, b, length});
  a->edges.push_back(&m_edges.back());
  b->edges.push_back(&m_edges.back());
}

bool OrthogonalVisibilityGraph::Build(const std::vector<RectF>& obstacles) {
  DropLines();
  const bool built = obstacles.size() <= kMaxObstacles && VisibilityGraphBuilder(*this).Build(obstacles);
  if (!built) DropLines();
#ifdef QUILLO_ASSERTIONS
  Validate();
#endif
  return built;
}

void OrthogonalVisibilityGraph::DropLines() {
  m_edges.clear();
  m_vertices.clear();
  for (OrtVertex& end : m_ends) {
    end.edges.clear();
    end.sideFlags = 0;
  }
}

void OrthogonalVisibilityGraph::Clear() {
  m_edges.clear();
  m_vertices.clear();
  m_ends.clear();
}

namespace {

// The direction in which an edge leaves the vertex.
unsigned DirectionAway(const OrtVertex& from, const OrtVertex& to) {
  if (to.point.X > from.point.X) return RouteDirections::kRight;
  if (to.point.X < from.point.X) return RouteDirections::kLeft;
  return to.point.Y > from.point.Y ? RouteDirections::kDown : RouteDirections::kUp;
}

}  // namespace

void OrthogonalVisibilityGraph::Validate() const {
  std::unordered_set<const OrtVertex*> vertices;
  for (const std::deque<OrtVertex>* list : {&m_ends, &m_vertices})
    for (const OrtVertex& vertex : *list) vertices.insert(&vertex);
  for (const OrtEdge& edge : m_edges) {
    QUILLO_ASSERT(vertices.contains(edge.first) && vertices.contains(edge.second));
    QUILLO_ASSERT(edge.first != edge.second);
    const PointF a = edge.first->point, b = edge.second->point;
    QUILLO_ASSERT((a.X == b.X) != (a.Y == b.Y));
    QUILLO_ASSERT(edge.length == std::abs(a.X - b.X) + std::abs(a.Y - b.Y));
    for (const OrtVertex* end : {edge.first, edge.second}) {
      QUILLO_ASSERT(std::find(end->edges.begin(), end->edges.end(), &edge) != end->edges.end());
      QUILLO_ASSERT(end->kind != OrtVertex::kConnectorEnd || (end->directions & DirectionAway(*end, *edge.Other(end))));
    }
  }
  std::size_t listed = 0;
  for (const OrtVertex* vertex : vertices)
    for (const OrtEdge* edge : vertex->edges) {
      QUILLO_ASSERT(edge->first == vertex || edge->second == vertex);
      ++listed;
    }
  QUILLO_ASSERT(listed == 2 * m_edges.size());
  std::unordered_set<std::uint64_t> plainPoints;
  for (const OrtVertex& vertex : m_vertices) QUILLO_ASSERT(plainPoints.insert(PointKey(vertex.point)).second);
}

OrtVertex* OrthogonalVisibilityGraph::FirstVertexWithEdgesAt(PointF point) {
  for (std::deque<OrtVertex>* list : {&m_ends, &m_vertices})
    for (OrtVertex& vertex : *list)
      if (vertex.point.X == point.X && vertex.point.Y == point.Y && !vertex.edges.empty()) return &vertex;
  return nullptr;
}
