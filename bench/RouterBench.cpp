// Right-angle routing on a page of 2,000 shapes: 1,000 connectors, each
// joining a shape to one of its near neighbours (right side to left side),
// routed one by one with a router of their own as the program does. Beside
// it, in the same run, the same 1,000 routes found by a plain A* over a
// uniform grid of the page at the router's step, the baseline the router
// must not fall behind; like the router, the grid starts from the page's
// items for every route, since any edit may have moved them. And the 20
// connectors of one shape, routed again as while the shape is dragged.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/connect/DGRouter.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr int kColumns = 50;
constexpr int kRows = 40;
constexpr float kCell = 120;
constexpr int kConnectors = 1000;
constexpr int kConnectorsOfOneShape = 20;

struct Connection {
  int from;
  int to;
};

struct Scene {
  Scene() : page(nullptr) {
    page.GetDGWidth().SetResultFloat(kColumns * kCell);
    page.GetDGHeight().SetResultFloat(kRows * kCell);
    page.SetMaster();
    layer = new DGLayer;
    page.AppendChild(layer, true);
    page.SetActiveLayer(layer);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(40, 80);
    std::uniform_real_distribution<float> offset(0, 30);
    for (int i = 0; i < kColumns * kRows; ++i) {
      const RectF box(static_cast<float>(i % kColumns) * kCell + offset(random),
                      static_cast<float>(i / kColumns) * kCell + offset(random), size(random), size(random));
      auto* shape = new DGShape;
      layer->AppendChild(shape, true);
      shape->InitData(box, false, false);
      shapes.push_back(shape);
      boxes.push_back(box);
    }
    // Neighbours up to two cells away to the right and one row up or down.
    std::uniform_int_distribution<int> across(1, 2);
    std::uniform_int_distribution<int> down(-1, 1);
    std::uniform_int_distribution<int> any(0, kColumns * kRows - 1);
    while (connections.size() < kConnectors) {
      const int from = any(random);
      const int column = from % kColumns + across(random);
      const int row = from / kColumns + down(random);
      if (column >= kColumns || row < 0 || row >= kRows) continue;
      connections.push_back({from, row * kColumns + column});
    }
    const int hub = (kRows / 2) * kColumns + kColumns / 2;
    for (int i = 0; i < kConnectorsOfOneShape; ++i) {
      const int column = hub % kColumns + 1 + i % 2;
      const int row = hub / kColumns - 5 + i / 2;
      hubConnections.push_back({hub, row * kColumns + column});
    }
  }

  DGConnectTo End(int shape, bool rightSide) const {
    const RectF& box = boxes[shape];
    DGConnectTo end;
    end.m_pt = PointF(rightSide ? box.GetRight() : box.GetLeft(), box.Y + box.Height / 2);
    end.m_nPart = DGConnectTo::kPartWholeShape;
    end.m_nShapeID = shapes[shape]->GetID();
    return end;
  }

  DGPage page;
  DGLayer* layer;
  std::vector<DGShape*> shapes;
  std::vector<RectF> boxes;
  std::vector<Connection> connections;
  std::vector<Connection> hubConnections;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

std::size_t RouteAll(const Scene& scene, const std::vector<Connection>& connections) {
  std::size_t points = 0;
  std::vector<PointF> route;
  for (const Connection& connection : connections) {
    DGRouter router(const_cast<DGPage*>(&scene.page), DGRouter::s_fStepDist);
    router.GenOrthogonalPoints(scene.End(connection.from, true), scene.End(connection.to, false), route,
                               eConLineRightAngle);
    points += route.size();
  }
  return points;
}

void BM_RouteRightAngle1000On2000Shapes(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(RouteAll(scene, scene.connections));
}
BENCHMARK(BM_RouteRightAngle1000On2000Shapes)->Unit(benchmark::kMillisecond);

void BM_RouteTwentyConnectorsOfOneShape(benchmark::State& state) {
  const Scene& scene = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(RouteAll(scene, scene.hubConnections));
}
BENCHMARK(BM_RouteTwentyConnectorsOfOneShape)->Unit(benchmark::kMillisecond);

// The baseline: the page as a grid of cells of the router's step, each
// cell blocked by the shape over it (or by several), and a four-way A*
// with the Manhattan distance from cell to cell.
class UniformGrid {
 public:
  UniformGrid()
      : m_columns(static_cast<int>(std::ceil(kColumns * kCell / DGRouter::s_fStepDist)) + 1),
        m_rows(static_cast<int>(std::ceil(kRows * kCell / DGRouter::s_fStepDist)) + 1),
        m_owner(static_cast<std::size_t>(m_columns * m_rows), kFree) {}

  // Blocks the cells under the shapes of the layer as they are now.
  void Fill(const std::vector<DGShape*>& shapes) {
    std::fill(m_owner.begin(), m_owner.end(), kFree);
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
      const RectF box = shapes[shape]->GetAvoidBox();
      for (int row = Cell(box.Y); row <= Cell(box.GetBottom()); ++row)
        for (int column = Cell(box.X); column <= Cell(box.GetRight()); ++column) {
          int& owner = m_owner[Index(column, row)];
          owner = owner == kFree ? static_cast<int>(shape) : kShared;
        }
    }
  }

  // The number of cells on the shortest path; 0 when there is none.
  int Search(PointF from, PointF to, int fromShape, int toShape) {
    const int start = Index(Cell(from.X), Cell(from.Y));
    const int goal = Index(Cell(to.X), Cell(to.Y));
    std::vector<int> cost(m_owner.size(), -1);
    using Entry = std::pair<int, int>;  // estimate, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.push({Estimate(start, goal), start});
    while (!open.empty()) {
      const int cell = open.top().second;
      open.pop();
      if (cell == goal) return cost[cell] + 1;
      const int column = cell % m_columns;
      const int row = cell / m_columns;
      const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& step : steps) {
        const int nextColumn = column + step[0];
        const int nextRow = row + step[1];
        if (nextColumn < 0 || nextColumn >= m_columns || nextRow < 0 || nextRow >= m_rows) continue;
        const int next = Index(nextColumn, nextRow);
        const int owner = m_owner[next];
        if (owner != kFree && owner != fromShape && owner != toShape) continue;
        if (cost[next] >= 0 && cost[next] <= cost[cell] + 1) continue;
        cost[next] = cost[cell] + 1;
        open.push({cost[next] + Estimate(next, goal), next});
      }
    }
    return 0;
  }

 private:
  static constexpr int kFree = -1;
  static constexpr int kShared = -2;
  int Cell(float at) const { return static_cast<int>(at / DGRouter::s_fStepDist); }
  int Index(int column, int row) const { return row * m_columns + column; }
  int Estimate(int cell, int goal) const {
    return std::abs(cell % m_columns - goal % m_columns) + std::abs(cell / m_columns - goal / m_columns);
  }

  int m_columns;
  int m_rows;
  std::vector<int> m_owner;
};

void BM_GridAStar1000On2000Shapes(benchmark::State& state) {
  const Scene& scene = TheScene();
  UniformGrid grid;
  for (auto _ : state) {
    int cells = 0;
    for (const Connection& connection : scene.connections) {
      grid.Fill(scene.shapes);
      cells += grid.Search(scene.End(connection.from, true).m_pt, scene.End(connection.to, false).m_pt, connection.from,
                           connection.to);
    }
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_GridAStar1000On2000Shapes)->Unit(benchmark::kMillisecond);

}  // namespace
