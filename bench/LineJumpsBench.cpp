// The line-jump pass over 1,000 right-angle connectors, 500 running across
// the page and 500 down it so that every pair crosses, measured in the same
// run as a plain all-pairs intersection of the same routes' segments: the
// pass should stay within 1.5 times the plain count.
#include <vector>

#include <benchmark/benchmark.h>

#include "model/connect/DGConnectLine.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

namespace {

using Gdiplus::PointF;

constexpr int kPerDirection = 500;
constexpr float kStep = 16;  // wider than a jump: no two merge
constexpr float kLength = kPerDirection * kStep + 100;

class CrossingScene {
 public:
  CrossingScene() {
    page = document.AppendPage(L"Page-1");
    for (int i = 0; i < kPerDirection; ++i) {
      const float at = 50 + kStep * i;
      Add({{20, at}, {kLength, at}, {kLength, at + 30}});
      Add({{at, 20}, {at, kLength}, {at + 30, kLength}});
    }
    page->GetActiveLayer()->PlaceAllShapes();
    std::vector<DGConnectLine*> connectors;
    page->GetActiveLayer()->GetConLine(connectors);
    for (DGConnectLine* connector : connectors) {
      routes.emplace_back();
      connector->GetConLinePoints(routes.back(), true);
    }
  }

  // Every segment of every route against every segment of every route.
  long PlainCrossings() const {
    long crossings = 0;
    for (const auto& a : routes)
      for (const auto& b : routes)
        for (size_t i = 1; i < a.size(); ++i)
          for (size_t j = 1; j < b.size(); ++j) crossings += Cross(a[i - 1], a[i], b[j - 1], b[j]);
    return crossings;
  }

  // The jumps drawn after the pass, merged ones not counted.
  long JumpCount() const {
    std::vector<DGConnectLine*> connectors;
    page->GetActiveLayer()->GetConLine(connectors);
    long count = 0;
    for (const DGConnectLine* connector : connectors)
      for (const auto& jump : connector->GetJumps()) count += jump.SegmentIndex != -1;
    return count;
  }

  DGPage* page = nullptr;

 private:
  void Add(std::vector<PointF> points) {
    auto* connector = static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", true));
    page->GetActiveLayer()->AppendChild(connector, true);
    connector->SetConLinePoints(points, true, false);
  }
  static bool Cross(PointF p, PointF q, PointF r, PointF s) {
    const double dx = q.X - p.X, dy = q.Y - p.Y, ex = s.X - r.X, ey = s.Y - r.Y;
    const double cross = dx * ey - dy * ex;
    if (cross == 0) return false;
    const double t = ((r.X - p.X) * ey - (r.Y - p.Y) * ex) / cross;
    const double u = ((r.X - p.X) * dy - (r.Y - p.Y) * dx) / cross;
    return t > 0 && t < 1 && u > 0 && u < 1;
  }

  DGDocument document;
  std::vector<std::vector<PointF>> routes;
};

CrossingScene& Scene() {
  static CrossingScene scene;
  return scene;
}

void BM_SpawnAllJumps(benchmark::State& state) {
  CrossingScene& scene = Scene();
  for (auto _ : state) DGConnectLine::SpawnAllJumps(scene.page);
  state.counters["jumps"] = static_cast<double>(scene.JumpCount());
}
BENCHMARK(BM_SpawnAllJumps)->Unit(benchmark::kMillisecond);

void BM_PlainCrossings(benchmark::State& state) {
  const CrossingScene& scene = Scene();
  long crossings = 0;
  for (auto _ : state) benchmark::DoNotOptimize(crossings = scene.PlainCrossings());
  state.counters["crossings"] = static_cast<double>(crossings);
}
BENCHMARK(BM_PlainCrossings)->Unit(benchmark::kMillisecond);

}  // namespace
