// Moving the first task of a chain of 5,000 linked tasks one working day
// later, which pushes every other task of the chain, against its floor in
// the same run: 5,000 plain working-day offsets. The move should stay
// within twice the floor; each push walks over working days three times
// (the finish, the predecessors' limit, the successors' start), so that
// goal is out of reach by construction. The chain is measured with the
// table's six cells per task, whose texts follow every push, and without
// cells, which shows the scheduling alone.
#include <memory>

#include <benchmark/benchmark.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

namespace {

constexpr int kChainLength = 5000;

struct ChainDocument {
  explicit ChainDocument(bool cells) {
    page = document.AppendPage(L"Plan");
    chart = static_cast<DGGantt*>(page->CreateObject("Gantt", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitGantt(0, 1);
    DGGanttTask& first = *chart->Tasks.front();
    if (!cells) first.Cells.clear();
    for (int i = 1; i < kChainLength; ++i) {
      auto task = std::make_unique<DGGanttTask>(first);
      task->ID = chart->MaxID++;
      task->OffsetY(first.Height * static_cast<float>(i));
      task->SetMaster(chart);
      chart->Tasks.push_back(std::move(task));
    }
    std::vector<DGGanttTask*> chain;
    for (const auto& task : chart->Tasks) chain.push_back(task.get());
    chart->LinkTasks(chain);
  }

  DGDocument document;
  DGPage* page = nullptr;
  DGGantt* chart = nullptr;
};

void MoveChainHead(benchmark::State& state, bool cells) {
  ChainDocument plan(cells);
  DGGantt& chart = *plan.chart;
  DGGanttTask& head = *chart.Tasks.front();
  for (auto _ : state) {
    benchmark::DoNotOptimize(chart.SetTaskSDate(&head, chart.OffsetStartDate(head.Start, 1), false));
  }
  if (chart.Tasks.back()->Start <= head.Start) state.SkipWithError("the chain was not pushed");
}

void BM_GanttMoveChainHead(benchmark::State& state) { MoveChainHead(state, true); }
BENCHMARK(BM_GanttMoveChainHead)->Unit(benchmark::kMillisecond);

void BM_GanttMoveChainHeadWithoutCells(benchmark::State& state) { MoveChainHead(state, false); }
BENCHMARK(BM_GanttMoveChainHeadWithoutCells)->Unit(benchmark::kMillisecond);

// The floor: a working-day offset for each task of the chain.
void BM_GanttOffsetStartDateFloor(benchmark::State& state) {
  DGGantt chart;
  double date = 45292;
  for (auto _ : state) {
    for (int i = 0; i < kChainLength; ++i) date = chart.OffsetStartDate(date, 1);
    benchmark::DoNotOptimize(date);
  }
}
BENCHMARK(BM_GanttOffsetStartDateFloor)->Unit(benchmark::kMillisecond);

}  // namespace
