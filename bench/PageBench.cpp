// Hit tests and rectangle queries on one layer of 10,000 and of 100,000
// items, through the layer's spatial index and by a plain scan of every item
// in the same run. Items are 20 by 20 boxes spread evenly (one per 40 by 40
// units), so the page grows with the item count and the number of items near
// a query stays the same: an index that answers from what is near the query
// keeps its cost while the scan grows with the items.
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr float kSpacing = 40;
constexpr float kSide = 20;
constexpr float kFilingGrowth = 20;
constexpr int kQueries = 1024;

// A placed item with a fixed page outline; hit tests are the item's own.
class BenchItem : public DGItem {
 public:
  explicit BenchItem(RectF box) : DGItem(eObjShape) {
    m_width.SetResultFloat(box.Width);
    m_height.SetResultFloat(box.Height);
    m_parentPin.SetResultPointF({box.X + box.Width / 2, box.Y + box.Height / 2});
    m_localPin.SetResultPointF({box.Width / 2, box.Height / 2});
    UpdateTransform();
    UpdateOutline(false);
  }
  DGObject* Clone(int) override { return nullptr; }
};

struct Scene {
  explicit Scene(int count) : page(nullptr) {
    const int perRow = static_cast<int>(std::sqrt(static_cast<double>(count)));
    const float extent = static_cast<float>(perRow + 1) * kSpacing;
    page.GetDGWidth().SetResultFloat(extent);
    page.GetDGHeight().SetResultFloat(extent);
    layer = new DGLayer;
    page.AppendChild(layer, true);
    for (int i = 0; i < count; ++i) {
      const float x = static_cast<float>(i % perRow) * kSpacing;
      const float y = static_cast<float>(i / perRow) * kSpacing;
      layer->AppendChild(new BenchItem({x, y, kSide, kSide}), true);
    }
    layer->PlaceAllShapes();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(0, extent);
    for (int i = 0; i < kQueries; ++i) {
      points.emplace_back(at(random), at(random));
      rects.emplace_back(at(random), at(random), 200.0f, 200.0f);
    }
  }

  DGPage page;
  DGLayer* layer;
  std::vector<PointF> points;
  std::vector<RectF> rects;
};

Scene& SceneOf(int count) {
  static std::map<int, std::unique_ptr<Scene>> scenes;
  auto& scene = scenes[count];
  if (!scene) scene = std::make_unique<Scene>(count);
  return *scene;
}

void BM_HitTestIndexed(benchmark::State& state) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  std::vector<DGItem*> hits;
  size_t i = 0;
  for (auto _ : state) {
    hits.clear();
    scene.layer->GetObjectsAt(scene.points[i++ % kQueries], hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_HitTestIndexed)->Arg(10000)->Arg(100000);

void BM_HitTestLinearScan(benchmark::State& state) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  std::vector<DGItem*> hits;
  size_t i = 0;
  for (auto _ : state) {
    hits.clear();
    const PointF point = scene.points[i++ % kQueries];
    for (DGObject* child = scene.layer->GetFirstChild(); child; child = child->GetNext())
      child->ObjToItem()->GetObjectsAt(point, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_HitTestLinearScan)->Arg(10000)->Arg(100000);

void BM_RectQueryIndexed(benchmark::State& state) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  std::vector<DGItem*> found;
  size_t i = 0;
  for (auto _ : state) {
    found.clear();
    scene.layer->GetObjectsInRect(scene.rects[i++ % kQueries], found);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_RectQueryIndexed)->Arg(10000)->Arg(100000);

void BM_RectQueryLinearScan(benchmark::State& state) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  std::vector<DGItem*> found;
  size_t i = 0;
  for (auto _ : state) {
    found.clear();
    const RectF rect = scene.rects[i++ % kQueries];
    for (DGObject* child = scene.layer->GetFirstChild(); child; child = child->GetNext()) {
      DGItem* item = child->ObjToItem();
      RectF box = item->GetOutline2(DGItem::kOutlineTexts | DGItem::kOutlineHidden);
      box.Inflate(kFilingGrowth, kFilingGrowth);
      if (box.IntersectsWith(rect)) found.push_back(item);
    }
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_RectQueryLinearScan)->Arg(10000)->Arg(100000);

}  // namespace
