#include "model/connect/OrthogonalPathSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <queue>
#include <utility>

#include "model/document/page/FlatHashMap.h"
#include "platform/core/Assert.h"

using Gdiplus::PointF;

namespace {

constexpr double kPi = std::numbers::pi;
// Where the search imagines a start to come from: this far away from it.
constexpr float kReferenceDistance = 10;

// The angle at b between b -> a and b -> c, from 0 (a turn back) to pi
// (straight on); pi when two of the points coincide.
double AngleAt(PointF a, PointF b, PointF c) {
  if (a == b || b == c) return kPi;
  const float ax = a.X - b.X;
  const float ay = a.Y - b.Y;
  const float cx = c.X - b.X;
  const float cy = c.Y - b.Y;
  return std::fabs(std::atan2(ax * cy - ay * cx, ax * cx + ay * cy));
}

// The price of the bend at the vertex 'at'; it grows with the turn.
double BendCost(PointF previous, PointF at, PointF next) {
  const double turn = kPi - AngleAt(previous, at, next);
  double cost = 0;
  if (turn > 0) {
    const double x = 10 * turn / kPi;
    cost += 50 * x * std::log10(x + 1) / 10.5;
  }
  if (turn == kPi)
    cost += 100;
  else if (turn > 0)
    cost += 50;
  return cost;
}

// The remaining length to the target plus a bend for every turn that is
// still certain to come.
float Estimate(const PointF* last, PointF at, PointF target) {
  int bends = 0;
  if (!last) {
    bends = at.X != target.X && at.Y != target.Y ? 1 : 0;
  } else {
    const double turn = kPi - AngleAt(*last, at, target);
    bends = turn > kPi / 2 ? 2 : (turn > 0 ? 1 : 0);
  }
  return static_cast<float>(std::fabs(at.X - target.X) + std::fabs(at.Y - target.Y) + 50.0 * bends);
}

// Where a step from 'at' leads relative to the arrival from 'reference':
// back 0, a turn one way 1, the other way 2, straight on 3. Steps straight
// on are considered last, so that they win a tie (see SearchNode).
int TurnOrder(PointF reference, PointF at, PointF next) {
  const float inX = at.X - reference.X;
  const float inY = at.Y - reference.Y;
  const float outX = next.X - at.X;
  const float outY = next.Y - at.Y;
  const float cross = inX * outY - inY * outX;
  if (cross == 0) return inX * outX + inY * outY < 0 ? 0 : 3;
  return cross > 0 ? 1 : 2;
}

// Where the search pretends the start was reached from: behind the side
// a connector end leaves from when it leaves one way only.
PointF StartReference(const OrtVertex& start) {
  const PointF at = start.point;
  if (start.kind != OrtVertex::kConnectorEnd) return PointF(at.X - kReferenceDistance, at.Y);
  switch (start.directions) {
    case RouteDirections::kDown:
      return PointF(at.X, at.Y + kReferenceDistance);
    case RouteDirections::kUp:
      return PointF(at.X, at.Y - kReferenceDistance);
    case RouteDirections::kLeft:
      return PointF(at.X - kReferenceDistance, at.Y);
    default:
      return PointF(at.X + kReferenceDistance, at.Y);
  }
}

bool MayBend(const OrtVertex& previous, const OrtVertex& at, const OrtVertex& next, PointF start, PointF target) {
  const PointF p = at.point;
  if (previous.point.Y == p.Y && next.point.X == p.X && start.Y != p.Y) {
    const unsigned side = next.point.Y < p.Y ? OrtVertex::kSideBeforeY : OrtVertex::kSideAfterY;
    return (at.sideFlags & side) != 0 || p.X == target.X;
  }
  if (previous.point.X == p.X && next.point.Y == p.Y && start.X != p.X) {
    const unsigned side = next.point.X < p.X ? OrtVertex::kSideBeforeX : OrtVertex::kSideAfterX;
    return (at.sideFlags & side) != 0 || p.Y == target.Y;
  }
  return true;
}

// A vertex with the vertex it was reached from.
using SearchState = std::pair<const OrtVertex*, const OrtVertex*>;

struct SearchStateHash {
  std::size_t operator()(const SearchState& state) const {
    const std::hash<const void*> hash;
    return hash(state.first) * 31 + hash(state.second);
  }
};

struct SearchNode {
  OrtVertex* vertex;
  float g;
  float f;
  // Index of the node it was reached from in the closed list; -1 for the start.
  int predecessor;
  // Every step considered takes the next stamp.
  unsigned stamp;
};

// The smaller total first; at equal totals the node made last (so the step
// straight on), then the one reached from the earlier closed node.
struct LaterInHeap {
  bool operator()(const SearchNode& a, const SearchNode& b) const {
    if (a.f != b.f) return a.f > b.f;
    if (a.stamp != b.stamp) return a.stamp < b.stamp;
    return a.predecessor > b.predecessor;
  }
};

class PathSearch {
 public:
  PathSearch(OrtVertex* start, OrtVertex* target) : m_start(start), m_target(target) {}

  std::vector<OrtVertex*> Run() {
    Open({m_start, 0, Estimate(nullptr, m_start->point, m_target->point), -1, m_nextStamp++}, nullptr);
    while (!m_open.empty()) {
      const SearchNode node = m_open.top();
      m_open.pop();
      StateRecord* state = m_states.Find({node.vertex, PreviousOf(node)});
      // A cheaper way to the same state replaced this node, or the state
      // was closed already.
      if (!state || state->closed || state->stamp != node.stamp) continue;
      state->closed = true;
      m_closed.push_back(node);
      if (node.vertex == m_target) return PathTo(m_closed.size() - 1);
      Expand(static_cast<int>(m_closed.size() - 1));
    }
    return {};
  }

 private:
  const OrtVertex* PreviousOf(const SearchNode& node) const {
    return node.predecessor < 0 ? nullptr : m_closed[node.predecessor].vertex;
  }

  void Expand(int closedIndex) {
    const SearchNode node = m_closed[closedIndex];
    OrtVertex* at = node.vertex;
    const OrtVertex* previous = PreviousOf(node);
    const PointF reference = previous ? previous->point : StartReference(*at);
    std::vector<OrtEdge*>& edges = m_edgesInTurnOrder;
    edges.assign(at->edges.begin(), at->edges.end());
    std::stable_sort(edges.begin(), edges.end(), [&](const OrtEdge* a, const OrtEdge* b) {
      return TurnOrder(reference, at->point, a->Other(at)->point) <
             TurnOrder(reference, at->point, b->Other(at)->point);
    });
    for (const OrtEdge* edge : edges) {
      const unsigned stamp = m_nextStamp++;
      OrtVertex* next = edge->Other(at);
      if (next == previous || edge->length == 0) continue;
      if (next->kind == OrtVertex::kConnectorEnd && next != m_target) continue;
      if (previous && !MayBend(*previous, *at, *next, m_start->point, m_target->point)) continue;
      double cost = edge->length;
      if (previous) cost += BendCost(previous->point, at->point, next->point);
      const float g = static_cast<float>(node.g + cost);
      const float f = g + Estimate(&at->point, next->point, m_target->point);
      Open({next, g, f, closedIndex, stamp}, at);
    }
  }

  void Open(const SearchNode& node, const OrtVertex* previous) {
    const SearchState key{node.vertex, previous};
    if (StateRecord* state = m_states.Find(key)) {
      if (state->closed || node.g >= state->g) return;
      *state = StateRecord{node.stamp, node.g, false};
    } else {
      m_states.Set(key, StateRecord{node.stamp, node.g, false});
    }
    m_open.push(node);
  }

  std::vector<OrtVertex*> PathTo(std::size_t closedIndex) const {
    std::vector<OrtVertex*> path;
    for (int i = static_cast<int>(closedIndex); i >= 0; i = m_closed[i].predecessor) path.push_back(m_closed[i].vertex);
    std::reverse(path.begin(), path.end());
    // Expand never steps onto an end other than the target.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) QUILLO_ASSERT(path[i]->kind != OrtVertex::kConnectorEnd);
    return path;
  }

  OrtVertex* m_start;
  OrtVertex* m_target;
  unsigned m_nextStamp = 1;
  std::priority_queue<SearchNode, std::vector<SearchNode>, LaterInHeap> m_open;
  // The live open node of each state, or that the state is closed; the
  // heap keeps replaced nodes until they come up. In one array: a search
  // files thousands of states, and a node each cost more than the search.
  struct StateRecord {
    unsigned stamp = 0;
    float g = 0;
    bool closed = false;
  };
  FlatHashMap<SearchState, StateRecord, SearchStateHash> m_states;
  std::vector<SearchNode> m_closed;
  // The edges of the vertex being expanded, kept between expansions.
  std::vector<OrtEdge*> m_edgesInTurnOrder;
};

}  // namespace

std::vector<OrtVertex*> AStarPath(OrtVertex* start, OrtVertex* target) { return PathSearch(start, target).Run(); }
