// Hit tests of 1,000 page points against a page of 10,000 shapes whose
// geometry is curved (a closed lens of two cubic curves, filled and
// stroked), through the layer's spatial index: each iteration asks all
// 1,000 points. The shapes are 30 by 20 and spread one per 40 by 40 units,
// so a point finds a few candidates and the curved paths decide.
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"

namespace {

using Gdiplus::PointF;

constexpr int kShapes = 10000;
constexpr int kPoints = 1000;
constexpr float kSpacing = 40;

DGShape* MakeLens(DGLayer& layer, float x, float y) {
  auto* shape = new DGShape;
  layer.AppendChild(shape, true);
  auto* section = new DGPathSegList(shape);
  section->MoveTo(PointF(x, y + 10), true);
  section->CurveTo(PointF(x + 10, y - 3), PointF(x + 20, y - 3), PointF(x + 30, y + 10), true);
  section->CurveTo(PointF(x + 20, y + 23), PointF(x + 10, y + 23), PointF(x, y + 10), true);
  section->SetGeometryClosed(true);
  shape->AddPathSegList(section);
  shape->InitData(false);
  shape->GetFillFormat().SetType(Paint::ePaintSolid);
  return shape;
}

struct Scene {
  Scene() : page(nullptr) {
    const int perRow = static_cast<int>(std::sqrt(static_cast<double>(kShapes)));
    const float extent = static_cast<float>(perRow + 1) * kSpacing;
    page.GetDGWidth().SetResultFloat(extent);
    page.GetDGHeight().SetResultFloat(extent);
    page.SetMaster();
    layer = new DGLayer;
    page.AppendChild(layer, true);
    for (int i = 0; i < kShapes; ++i)
      MakeLens(*layer, static_cast<float>(i % perRow) * kSpacing, static_cast<float>(i / perRow) * kSpacing);
    layer->PlaceAllShapes();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> at(0, extent);
    for (int i = 0; i < kPoints; ++i) points.emplace_back(at(random), at(random));
  }

  DGPage page;
  DGLayer* layer;
  std::vector<PointF> points;
};

void BM_HitTestCurvedShapes1000Points(benchmark::State& state) {
  static Scene scene;
  std::vector<DGItem*> hits;
  size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (const PointF point : scene.points) {
      hits.clear();
      scene.layer->GetObjectsAt(point, hits);
      found += hits.size();
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits"] = static_cast<double>(found);
}
BENCHMARK(BM_HitTestCurvedShapes1000Points)->Unit(benchmark::kMillisecond);

}  // namespace
