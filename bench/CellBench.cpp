// Recalculation through the dependency graph: a change to one cell brings
// 100,000 dependent cells up to date. The cells are cells of 100,000
// shapes on a page whose formulas really read the changed cell: linked as a
// chain (each width reads the shape before it by object ID) or as a fan
// (every width reads the first shape's, or every height its parent's). The
// drive is the editing code's own: the operation assistant collects the
// dependents breadth first (or, while no link changed, lays down the list
// it collected last), marks them dirty, triggers each in list order and
// clears the marks. Each is measured beside a plain C++ loop that
// computes the same values over the same cells in topological order, and
// beside the dependency walk alone.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchItem.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FFloat.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

constexpr int kCells = 100000;

enum class Shape { Chain, Fan, FanRateMode };

// A page with 100,000 shapes under one layer. The chain and the fan change
// the first shape's width and give every other width a formula over it,
// directly or along the chain; the rate-mode fan changes the layer's width
// and gives every shape's height the rate form Parent.Width*0.5, which needs
// no interpreter.
class Graph {
 public:
  explicit Graph(Shape shape) : m_page(new DGPage(nullptr)) {
    m_page->AddRef();
    DGItem* layer = BenchItem::AddTo(m_page, eObjLayer);
    std::vector<DGItem*> shapes;
    for (int i = 0; i <= kCells; ++i) shapes.push_back(BenchItem::AddTo(layer, eObjShape));
    m_changed = shape == Shape::FanRateMode ? &layer->GetDGWidth() : &shapes[0]->GetDGWidth();
    m_changed->SetResultFloat(80);
    const std::string hub = "Shape" + std::to_string(shapes[0]->GetID()) + ".Width";
    for (int i = 1; i <= kCells; ++i) {
      FFloat& cell = shape == Shape::FanRateMode ? shapes[i]->GetDGHeight() : shapes[i]->GetDGWidth();
      if (shape == Shape::Chain)
        cell.SetFormulaForce("Shape" + std::to_string(shapes[i - 1]->GetID()) + ".Width+1");
      else if (shape == Shape::Fan)
        cell.SetFormulaForce(hub + "*0.5");
      else
        cell.SetWidthFormula(0.5f, true);
      cell.RebuildDependents();
      m_cells.push_back(&cell);
    }
  }
  ~Graph() { m_page->Release(); }
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  FFloat& Changed() { return *m_changed; }
  // The dependent cells in topological order.
  const std::vector<FFloat*>& Cells() const { return m_cells; }

 private:
  DGPage* m_page;
  FFloat* m_changed = nullptr;
  std::vector<FFloat*> m_cells;
};

void Run(benchmark::State& state, Shape shape) {
  Graph graph(shape);
  // The first recalculation compiles every formula; the steady state of
  // repeated changes (a drag) is measured.
  DGOpeAssist::UpdateSetValue(&graph.Changed(), true);
  float value = 80;
  for (auto _ : state) {
    graph.Changed().SetFloatValue(value += 1);
    DGOpeAssist::UpdateSetValue(&graph.Changed(), true);
    benchmark::DoNotOptimize(graph.Cells().back()->ResultFloat());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_RecalcChain(benchmark::State& state) { Run(state, Shape::Chain); }
void BM_RecalcFan(benchmark::State& state) { Run(state, Shape::Fan); }
void BM_RecalcFanRateMode(benchmark::State& state) { Run(state, Shape::FanRateMode); }

// The references: the same arithmetic over the same cells, in an order
// known beforehand, without formulas or dependency walks.
void BM_RecalcChainCpp(benchmark::State& state) {
  Graph graph(Shape::Chain);
  const std::vector<FFloat*>& cells = graph.Cells();
  float value = 80;
  for (auto _ : state) {
    FFloat* previous = &graph.Changed();
    previous->SetFloatValue(value += 1);
    for (FFloat* cell : cells) {
      *cell = previous->ResultFloat() + 1;
      previous = cell;
    }
    benchmark::DoNotOptimize(cells.back()->ResultFloat());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_RecalcFanCpp(benchmark::State& state) {
  Graph graph(Shape::Fan);
  const std::vector<FFloat*>& cells = graph.Cells();
  FFloat& hub = graph.Changed();
  float value = 80;
  for (auto _ : state) {
    hub.SetFloatValue(value += 1);
    for (FFloat* cell : cells) *cell = hub.ResultFloat() * 0.5f;
    benchmark::DoNotOptimize(cells.back()->ResultFloat());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

// The dependency walk alone, its share of a recalculation: the dependents
// collected breadth first and their marks cleared, none evaluated. While no
// link changes, as in a drag, the list collected last is laid down again;
// the relinked forms change a link elsewhere before each collection, which
// makes it walk the graph.
void Walk(benchmark::State& state, Shape shape, bool relink) {
  Graph graph(shape);
  FFloat elsewhere;
  FFloat reader;
  std::vector<FValue*> cells;
  for (auto _ : state) {
    if (relink) {
      elsewhere.AddRelation(&reader);
      elsewhere.RemoveDependent(&reader);
      reader.RemovePrecedent(&elsewhere);
    }
    cells.assign(1, &graph.Changed());
    DGOpeAssist::AllChangeValues(cells);
    for (FValue* cell : cells) cell->ClearEMask();
    benchmark::DoNotOptimize(cells.data());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_WalkChain(benchmark::State& state) { Walk(state, Shape::Chain, false); }
void BM_WalkFan(benchmark::State& state) { Walk(state, Shape::Fan, false); }
void BM_WalkChainRelinked(benchmark::State& state) { Walk(state, Shape::Chain, true); }
void BM_WalkFanRelinked(benchmark::State& state) { Walk(state, Shape::Fan, true); }

// Linking and unlinking a fan: every new dependent is checked against the
// list, and every destroyed one leaves it.
void BM_LinkAndDestroyFan(benchmark::State& state) {
  for (auto _ : state) {
    FFloat source;
    std::vector<std::unique_ptr<FFloat>> cells;
    for (int i = 0; i < kCells; ++i) {
      cells.push_back(std::make_unique<FFloat>());
      source.AddRelation(cells.back().get());
    }
    cells.clear();
    benchmark::DoNotOptimize(source.GetDependents().size());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

BENCHMARK(BM_RecalcChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcChainCpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcFan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcFanCpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcFanRateMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkFan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkChainRelinked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkFanRelinked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkAndDestroyFan)->Unit(benchmark::kMillisecond);

}  // namespace
