// Mind maps of 2,000 topics built from the shipped mind-map library: the
// docking hit test at one mouse move against a plain scan that reads every
// topic's outline once, and inserting a topic with its re-layout against
// laying out the same map alone: after a topic was joined (the moves the
// insertion causes), when nothing moves, and when every topic does.
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/layout/mmTopicBuild.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/library/SymbolLibrary.h"
#include "model/render/DGView.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr int kMainTopics = 20;
constexpr int kSubTopicsEach = 99;  // 20 + 20 * 99 = 2,000 topics
constexpr int kPointers = 512;

// A view without a window whose program ships the mind-map library.
class LibraryView : public DGView {
 public:
  LibraryView() {
    std::string error;
    const std::unique_ptr<SymbolLibrary> library =
        ReadLibraryFile(ResolveLibraryPath(L"\\library\\Mind Map\\Mind Shapes.dgt"), "", error);
    if (library)
      for (const SymbolRecord& symbol : library->symbols) shapes[symbol.nameU] = symbol.xml;
  }
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
  std::string GetLibShapeData(const std::string& /*library*/, const std::string& shape, std::string& name) override {
    name = shape;
    const auto found = shapes.find(shape);
    return found == shapes.end() ? std::string() : found->second;
  }

  std::map<std::string, std::string> shapes;
};

struct MindMap {
  MindMap() {
    page = document.AppendPage(L"Map");
    view.AttachDocument(&document);
    mmManager::mmCreateMainIdea(&view, L"");
    central = page->GetActiveLayer()->GetFirstChild()->ObjToItem();
    mmManager::mmTopicFromString(&view, central, std::vector<std::wstring>(kMainTopics, L"Main"));
    std::vector<DGItem*> mains;
    central->GetmmSubShapes(mains, false, false, false);
    for (DGItem* main : mains)
      mmManager::mmTopicFromString(&view, main, std::vector<std::wstring>(kSubTopicsEach, L"Sub"));
    RectF extent = central->GetOutline();
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && ShapeKinds::IsMindMapTopic(*item)) {
        ++topics;
        RectF::Union(extent, extent, item->GetOutline());
      }
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(extent.X, extent.X + extent.Width);
    std::uniform_real_distribution<float> y(extent.Y, extent.Y + extent.Height);
    for (int i = 0; i < kPointers; ++i) pointers.emplace_back(x(random), y(random));
  }

  DGDocument document;
  DGPage* page = nullptr;
  LibraryView view;
  DGItem* central = nullptr;
  int topics = 0;
  std::vector<PointF> pointers;
};

MindMap& SharedMap() {
  static MindMap map;
  return map;
}

void BM_DockHitTestPerMouseMove(benchmark::State& state) {
  MindMap& map = SharedMap();
  size_t next = 0;
  int docked = 0;
  for (auto _ : state) {
    RectF marker(0, 0, 60, 20);
    int sibling = 0;
    int layout = 0;
    docked +=
        mmManager::mmCalcDisplayPos(map.page, map.pointers[next++ % kPointers], marker, sibling, layout) != nullptr;
    benchmark::DoNotOptimize(marker);
  }
  state.counters["topics"] = map.topics;
  state.counters["docked"] = static_cast<double>(docked) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DockHitTestPerMouseMove)->Unit(benchmark::kMicrosecond);

// The floor: one pass over the active layer reading each topic's outline
// once and testing the pointer against it.
void BM_ScanEveryTopicOutline(benchmark::State& state) {
  MindMap& map = SharedMap();
  size_t next = 0;
  for (auto _ : state) {
    const PointF pointer = map.pointers[next++ % kPointers];
    DGItem* hit = nullptr;
    for (DGObject* child = map.page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && ShapeKinds::IsMindMapTopic(*item))
        if (item->GetOutline().Contains(pointer)) hit = item;
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_ScanEveryTopicOutline)->Unit(benchmark::kMicrosecond);

// Each insertion adds a topic: a fixed number of rounds keeps the map
// within 3% of its size.
constexpr int kInsertRounds = 50;

// The pin of every topic of the map.
std::map<const DGItem*, PointF> TopicPins(const MindMap& map) {
  std::map<const DGItem*, PointF> pins;
  for (DGObject* child = map.page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && ShapeKinds::IsMindMapTopic(*item))
      pins.emplace(item, item->GetDGParentPin().ResultPointF());
  return pins;
}

// Also counts, outside the timing, the topics that each insertion moves:
// the share of the map that its re-layout has to move.
void BM_InsertTopicWithReLayout(benchmark::State& state) {
  MindMap& map = SharedMap();
  std::vector<DGItem*> mains;
  map.central->GetmmSubShapes(mains, false, false, false);
  size_t next = 0;
  size_t moved = 0;
  std::map<const DGItem*, PointF> pins = TopicPins(map);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mmManager::mmDockTopicTo(&map.view, mains[next++ % mains.size()]));
    state.PauseTiming();
    const std::map<const DGItem*, PointF> before = std::exchange(pins, TopicPins(map));
    for (const auto& [item, pin] : before) moved += !pins.at(item).Equals(pin);
    state.ResumeTiming();
  }
  state.counters["moved"] = static_cast<double>(moved) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_InsertTopicWithReLayout)->Iterations(kInsertRounds)->Unit(benchmark::kMillisecond);

// The re-layout an insertion causes, alone: the topic is built and joined
// outside the timing, then the same map is laid out again. The insertion
// goal compares with this; a map already in place (below) moves nothing.
void BM_ReLayoutAfterJoiningATopic(benchmark::State& state) {
  MindMap& map = SharedMap();
  std::vector<DGItem*> mains;
  map.central->GetmmSubShapes(mains, false, false, false);
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(mmTopicBuild::JoinNewTopic(map.view, *map.page, *mains[next++ % mains.size()]));
    state.ResumeTiming();
    benchmark::DoNotOptimize(mmManager::ReLayoutMindMap(map.central, false));
  }
}
BENCHMARK(BM_ReLayoutAfterJoiningATopic)->Iterations(kInsertRounds)->Unit(benchmark::kMillisecond);

void BM_ReLayoutMapAlone(benchmark::State& state) {
  MindMap& map = SharedMap();
  for (auto _ : state) benchmark::DoNotOptimize(mmManager::ReLayoutMindMap(map.central, false));
}
BENCHMARK(BM_ReLayoutMapAlone)->Iterations(kInsertRounds)->Unit(benchmark::kMillisecond);

// An inserted topic pushes its neighbours and the branches beside its own
// aside, so its re-layout moves much of the map; laying out a map that is
// already in place moves nothing. This bound moves every topic.
void BM_ReLayoutMovingEveryTopic(benchmark::State& state) {
  MindMap& map = SharedMap();
  for (auto _ : state) {
    state.PauseTiming();
    for (DGObject* child = map.page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && item != map.central && ShapeKinds::IsMindMapTopic(*item))
        item->GetDGParentPin().Y.SetResultFloat(item->GetDGParentPin().Y.ResultFloat() + 7);
    state.ResumeTiming();
    benchmark::DoNotOptimize(mmManager::ReLayoutMindMap(map.central, false));
  }
}
BENCHMARK(BM_ReLayoutMovingEveryTopic)->Iterations(kInsertRounds)->Unit(benchmark::kMillisecond);

}  // namespace
