// Recalculation through the dependency graph: a change to one cell brings
// 100,000 dependent cells up to date, linked as a chain (each cell reads the
// one before) or as a fan (every cell reads the same cell). The drive is the
// editing code's: collect the dependents breadth first, mark them dirty,
// trigger each in list order, clear the marks.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/core/DGItem.h"
#include "model/formula/cells/FFloat.h"

namespace {

constexpr int kCells = 100000;

// The owner that the formulas are evaluated for.
class BenchItem : public DGItem {
 public:
  BenchItem() : DGItem(eObjShape) {
    m_width.SetMaster(this);
    m_width.SetResultFloat(80);
  }
  DGObject* Clone(int) override { return nullptr; }
};

struct Graph {
  BenchItem item;
  FFloat source;
  std::vector<std::unique_ptr<FFloat>> cells;
};

// Cells with a formula that the interpreter evaluates, or in the rate mode
// Width*0.5 that needs no interpreter.
std::unique_ptr<Graph> MakeGraph(bool chain, bool rateMode) {
  auto graph = std::make_unique<Graph>();
  graph->source.SetMaster(&graph->item);
  FFloat* hub = rateMode ? &graph->item.GetDGWidth() : &graph->source;
  FFloat* previous = hub;
  for (int i = 0; i < kCells; ++i) {
    auto cell = std::make_unique<FFloat>();
    cell->SetMaster(&graph->item);
    if (rateMode)
      cell->SetWidthFormula(0.5f, false);
    else
      cell->SetFormula("(1+2*3)/7-0.5");
    (chain ? previous : hub)->AddRelation(cell.get());
    previous = cell.get();
    graph->cells.push_back(std::move(cell));
  }
  return graph;
}

void Recalculate(FValue& changed, std::vector<FValue*>& list) {
  list.assign(1, &changed);
  changed.Caught();
  for (size_t i = 0; i < list.size(); ++i) list[i]->GetAllDependents(list);
  for (FValue* cell : list) cell->AddValFlag(FValue::kDirty);
  for (FValue* cell : list)
    if (cell->IsValFlag(FValue::kDirty)) cell->Trigger();
  for (FValue* cell : list) cell->ClearEMask();
}

void Run(benchmark::State& state, bool chain, bool rateMode) {
  auto graph = MakeGraph(chain, rateMode);
  FValue& changed = rateMode ? graph->item.GetDGWidth() : graph->source;
  std::vector<FValue*> list;
  for (auto _ : state) {
    Recalculate(changed, list);
    benchmark::DoNotOptimize(graph->cells.back()->ResultFloat());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_RecalcChain(benchmark::State& state) { Run(state, true, false); }
void BM_RecalcFan(benchmark::State& state) { Run(state, false, false); }
void BM_RecalcFanRateMode(benchmark::State& state) { Run(state, false, true); }

// Linking and unlinking a fan: every new dependent is checked against the
// list, and every destroyed one leaves it.
void BM_LinkAndDestroyFan(benchmark::State& state) {
  for (auto _ : state) {
    auto graph = MakeGraph(false, false);
    graph->cells.clear();
    benchmark::DoNotOptimize(graph->source.GetDependents().size());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}

BENCHMARK(BM_RecalcChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcFan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcFanRateMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkAndDestroyFan)->Unit(benchmark::kMillisecond);

}  // namespace
