// The named functions in a recalculation: a page of 10,000 shapes whose
// angle formulas mix geometry, point, list and date functions over one hub
// cell, recalculated after the hub changes. The same page with the function
// calls written as plain arithmetic, and the dispatch of one trivial
// function alone, show what share of the recalculation the functions and
// their dispatch take.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/QuarkManager.h"
#include "bench/BenchItem.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

constexpr int kShapes = 10000;

// Formulas over the hub's width w: with the functions, and the same values
// computed without them.
std::string MixedFormula(int i, const std::string& w, bool functions) {
  switch (i % 4) {
    case 0:
      return functions ? "ANG360(" + w + "*7)" : "(" + w + "*7)";
    case 1:
      return functions ? "PNTX(ROTPNT(PNTF(" + w + ",0),30,PNTF(0,0)))" : "(" + w + "*0.866)";
    case 2:
      return functions ? "LOOKUP(\"c\",\"a;b;c;d\")+" + w : "3+" + w;
    default:
      return functions ? "DATECMD(45000+" + w + ",\"GM\")" : "(45000+" + w + ")*0.0001";
  }
}

class FunctionPage {
 public:
  explicit FunctionPage(bool functions) : m_page(new DGPage(nullptr)) {
    m_page->AddRef();
    DGItem* layer = BenchItem::AddTo(m_page, eObjLayer);
    m_hub = BenchItem::AddTo(layer, eObjShape);
    m_hub->GetDGWidth().SetResultFloat(10);
    const std::string w = "Shape" + std::to_string(m_hub->GetID()) + ".Width";
    for (int i = 0; i < kShapes; ++i) {
      DGItem* shape = BenchItem::AddTo(layer, eObjShape);
      shape->GetDGAngle().SetFormulaForce(MixedFormula(i, w, functions));
      shape->GetDGAngle().RebuildDependents();
    }
  }
  ~FunctionPage() { m_page->Release(); }
  FunctionPage(const FunctionPage&) = delete;
  FunctionPage& operator=(const FunctionPage&) = delete;

  FFloat& HubWidth() { return m_hub->GetDGWidth(); }

 private:
  DGPage* m_page;
  DGItem* m_hub = nullptr;
};

void Recalculate(benchmark::State& state, bool functions) {
  FunctionPage page(functions);
  FFloat& width = page.HubWidth();
  float value = 1;
  for (auto _ : state) {
    width.SetFloatValue(value += 1);
    DGOpeAssist::UpdateSetValue(&width, true);
  }
}
BENCHMARK_CAPTURE(Recalculate, WithFunctions, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recalculate, PlainArithmetic, false)->Unit(benchmark::kMillisecond);

// One call of a function whose body only copies its argument: the cost of
// finding and entering a function. The page above makes 17,500 calls per
// recalculation (1.75 per formula).
void DispatchOneFunction(benchmark::State& state) {
  BenchItem item(eObjShape);
  item.SetMaster();
  const int code = QuarkManager::QuarkFromStringF("SETSELF");
  const std::vector<ExpVariant> args(1);
  ExpVariant result;
  for (auto _ : state) benchmark::DoNotOptimize(FormulaFunctions::Call(code, item, args, result));
}
BENCHMARK(DispatchOneFunction);

}  // namespace
