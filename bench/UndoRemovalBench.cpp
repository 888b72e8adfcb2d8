// Removing 1,000 shapes, with the 500 connectors glued to them, from a page
// of 10,000 and of 100,000 as one undo step; then undoing and redoing that
// step. The three are measured in the same run on the same pages, so undo
// and redo can be read against the removal itself, and the larger page
// shows whether the cost follows the shapes removed or the page's size.
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchShapes.h"
#include "model/document/DGDocument.h"
#include "model/testing/HeadlessView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"

namespace {

constexpr int kRemoved = 1000;
constexpr int kConnectors = 500;
// Connection parts: a line's begin and end, and a shape as a whole.
constexpr int kBeginPart = 9;
constexpr int kEndPart = 12;
constexpr int kWholeShape = 3;

// The removal looks for a view with an active tool, as a window has.
class ToolView : public HeadlessView {
 public:
  ToolView() {
    SetToolHost(&tools);
    tools.SetCurrentTool(&tool);
  }
  DGToolSet* GetToolSet() override { return &tools; }

  DGToolSet tools;
  DGTool tool{&tools};
};

class RemovalScene {
 public:
  explicit RemovalScene(int shapeCount) {
    page = document.AppendPage(L"Page-1");
    view.host.client = {0, 0, 800, 600};
    view.AttachDocument(&document);
    DGLayer* layer = page->GetActiveLayer();
    bench_shapes::AddShapes(*page, *layer, shapeCount);
    std::vector<DGItem*> shapes;
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      shapes.push_back(child->ObjToItem());
    // Every tenth shape goes; each pair of them is joined by a connector
    // that hangs on the first as its sub-shape, as a flowchart's do.
    for (int i = 0; i < kRemoved; ++i)
      removed.push_back(shapes[static_cast<size_t>(i) * static_cast<size_t>(shapeCount / kRemoved)]);
    for (int i = 0; i < kConnectors; ++i) Join(*removed[2 * i], *removed[2 * i + 1]);
    layer->PlaceAllShapes();
  }

  ActionManager& Manager() { return document.GetActionManager(); }
  int ItemCount() const {
    int count = 0;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) ++count;
    return count;
  }
  void Remove() { DGOpeAssist::DeleteShapes(removed, false); }

 private:
  void Join(DGItem& from, DGItem& to) {
    auto* line = static_cast<DGItem*>(page->CreateObject("Line", false));
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetMaster();
    line->GetDGBeginPt().SetResultPointF(from.GetGlobalPin());
    line->GetDGEndPt().SetResultPointF(to.GetGlobalPin());
    line->UpdateOutline(false);
    from.GetMiscSheet().SubLevel.push_back(static_cast<int>(line->GetID()));
    line->GetMiscSheet().SuperLevel = static_cast<int>(from.GetID());
    page->AddConnect({line->GetID(), from.GetID(), "", "", kBeginPart, kWholeShape});
    page->AddConnect({line->GetID(), to.GetID(), "", "", kEndPart, kWholeShape});
  }

  DGDocument document;
  ToolView view;
  DGPage* page = nullptr;
  std::vector<DGItem*> removed;
};

// One scene per page size, built once for all three measurements.
RemovalScene& Scene(const benchmark::State& state) {
  static std::map<int, std::unique_ptr<RemovalScene>> scenes;
  const int shapes = static_cast<int>(state.range(0));
  std::unique_ptr<RemovalScene>& scene = scenes[shapes];
  if (!scene) scene = std::make_unique<RemovalScene>(shapes);
  return *scene;
}

void BM_RemoveShapes(benchmark::State& state) {
  RemovalScene& scene = Scene(state);
  const int before = scene.ItemCount();
  int removed = 0;
  for (auto _ : state) {
    scene.Remove();
    state.PauseTiming();
    removed = before - scene.ItemCount();
    scene.Manager().Undo(1);
    state.ResumeTiming();
  }
  // The shapes with the connectors that hang on them.
  state.counters["items"] = removed;
}
BENCHMARK(BM_RemoveShapes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_UndoRemoval(benchmark::State& state) {
  RemovalScene& scene = Scene(state);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Remove();
    state.ResumeTiming();
    scene.Manager().Undo(1);
  }
}
BENCHMARK(BM_UndoRemoval)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RedoRemoval(benchmark::State& state) {
  RemovalScene& scene = Scene(state);
  scene.Remove();
  scene.Manager().Undo(1);
  for (auto _ : state) {
    scene.Manager().Redo(1);
    state.PauseTiming();
    scene.Manager().Undo(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RedoRemoval)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
