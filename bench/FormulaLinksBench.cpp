// The dependency graph of a page: building the links of a page of 10,000
// items whose formulas read their parents and each other, and carrying one
// change to the 1,000 cells that read it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchItem.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

constexpr int kGroups = 100;
constexpr int kMembers = 99;  // with the groups, 10,000 items
constexpr int kReaders = 1000;

// 100 groups of 99 shapes: each shape's width is half its group's, its
// height reads the shape before it; the first 1,000 shapes turn with the
// hub's width.
class LinkedPage {
 public:
  LinkedPage() : m_page(new DGPage(nullptr)) {
    m_page->AddRef();
    DGItem* layer = BenchItem::AddTo(m_page, eObjLayer);
    for (int g = 0; g < kGroups; ++g) {
      DGItem* group = BenchItem::AddTo(layer, eObjGroup);
      group->GetDGWidth().SetResultFloat(100.0f + g);
      DGItem* previous = nullptr;
      for (int m = 0; m < kMembers; ++m) {
        DGItem* shape = BenchItem::AddTo(group, eObjShape);
        shape->GetDGWidth().SetFormulaForce("Parent.Width*0.5");
        if (previous) shape->GetDGHeight().SetFormulaForce("Shape" + std::to_string(previous->GetID()) + ".Height+1");
        m_shapes.push_back(shape);
        previous = shape;
      }
    }
    m_hub = m_shapes.back();
    const std::string hub = "Shape" + std::to_string(m_hub->GetID()) + ".Width*0.1";
    for (int i = 0; i < kReaders; ++i) m_shapes[i]->GetDGAngle().SetFormulaForce(hub);
  }
  ~LinkedPage() { m_page->Release(); }

  void BuildLinks() {
    for (DGItem* shape : m_shapes)
      for (FValue* cell : {static_cast<FValue*>(&shape->GetDGWidth()), static_cast<FValue*>(&shape->GetDGHeight()),
                           static_cast<FValue*>(&shape->GetDGAngle())})
        cell->RebuildDependents();
  }
  DGItem& Hub() { return *m_hub; }

 private:
  DGPage* m_page;
  std::vector<DGItem*> m_shapes;
  DGItem* m_hub = nullptr;
};

void BuildLinksOfPage(benchmark::State& state) {
  LinkedPage page;
  for (auto _ : state) page.BuildLinks();
}
BENCHMARK(BuildLinksOfPage)->Unit(benchmark::kMillisecond);

void ChangeCellReadByThousand(benchmark::State& state) {
  LinkedPage page;
  page.BuildLinks();
  FFloat& width = page.Hub().GetDGWidth();
  float value = 1;
  for (auto _ : state) {
    width.SetFloatValue(value += 1);
    DGOpeAssist::UpdateSetValue(&width, true);
  }
  benchmark::DoNotOptimize(page.Hub().GetDGAngle().ResultFloat());
}
BENCHMARK(ChangeCellReadByThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
