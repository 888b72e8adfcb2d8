// Hit testing and flattening are the innermost loops of picking and drawing:
// 10,000 closed paths of 20 Bezier segments each, as a page of curved shapes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/gdiplus/GraphicsPath.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

// A wavy closed loop of 20 Beziers around a centre on a 100 x 100 grid.
std::vector<GraphicsPath> CurvedShapes() {
  std::vector<GraphicsPath> paths(10000);
  for (int i = 0; i < 10000; ++i) {
    const float cx = float(i % 100) * 60, cy = float(i / 100) * 60;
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
