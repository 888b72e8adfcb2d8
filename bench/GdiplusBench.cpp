// Hit testing and flattening are the innermost loops of picking and drawing:
// 10,000 closed paths of 20 Bezier segments each, as a page of curved shapes.
// The first hit test mostly misses (its points lie between the shapes); the
// second tests points inside each shape, so its figure is the cost of a hit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/gdiplus/GraphicsPath.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

// The centre of shape i on the 100 x 100 grid.
PointF Centre(int i) { return PointF(float(i % 100) * 60, float(i / 100) * 60); }

// A wavy closed loop of 20 Beziers around a centre on a 100 x 100 grid.
std::vector<GraphicsPath> CurvedShapes() {
  std::vector<GraphicsPath> paths(10000);
  for (int i = 0; i < 10000; ++i) {
    const float cx = Centre(i).X, cy = Centre(i).Y;
    std::vector<PointF> points;
    for (int k = 0; k <= 60; ++k) {
      const double angle = k * 2 * M_PI / 60;
      const double radius = 20 + ((k % 3) == 1 ? 6 : 0);
      points.emplace_back(float(cx + radius * std::cos(angle)), float(cy + radius * std::sin(angle)));
    }
    paths[i].AddBeziers(points.data(), int(points.size()));
    paths[i].CloseFigure();
  }
  return paths;
}

void BM_HitTest10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  const PointF probes[] = {{1200, 1210}, {1215, 1200}, {3000, 3030}, {5999, 10}};
  for (auto _ : state) {
    int hits = 0;
    for (const PointF& probe : probes)
      for (const GraphicsPath& path : paths) hits += path.IsVisible(probe) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * 4 * int64_t(paths.size()));
}
BENCHMARK(BM_HitTest10000Paths)->Unit(benchmark::kMillisecond);

// Each path tested at four points well inside it (its radius is 20 to 26).
void BM_HitTestInsideEachPath(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  const PointF offsets[] = {{0, 0}, {12, 3}, {-5, -14}, {9, -11}};
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (int i = 0; i < int(paths.size()); ++i)
      for (const PointF& offset : offsets)
        hits += paths[i].IsVisible(PointF(Centre(i).X + offset.X, Centre(i).Y + offset.Y)) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  state.SetItemsProcessed(state.iterations() * 4 * int64_t(paths.size()));
}
BENCHMARK(BM_HitTestInsideEachPath)->Unit(benchmark::kMillisecond);

void BM_Flatten10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  for (auto _ : state) {
    for (const GraphicsPath& path : paths) {
      GraphicsPath flat = path;
      flat.Flatten();
      benchmark::DoNotOptimize(flat.GetPointCount());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_Flatten10000Paths)->Unit(benchmark::kMillisecond);

}  // namespace
