// Translating 100,000 package formulas into the formula language, and as
// many of the formula language's formulas into the package's, each against
// scanning the same texts with the formula language's scanner alone: the
// translator scans every token once and rewrites some, so the scan is its
// floor (goal: within twice the scan).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchItem.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/formula/engine/ExpTokenScan.h"

namespace {

constexpr int kFormulaCount = 100000;

struct Template {
  const char* before;
  const char* after;
  int kind;
};

struct Formula {
  std::string text;
  int kind;
};

// The templates with numbers from 1 on between their two halves, in turn,
// to the count.
std::vector<Formula> MakeFormulas(const std::vector<Template>& templates) {
  std::vector<Formula> formulas;
  formulas.reserve(kFormulaCount);
  for (int i = 0; static_cast<int>(formulas.size()) < kFormulaCount; ++i) {
    const Template& shape = templates[i % templates.size()];
    formulas.push_back({shape.before + std::to_string(i / templates.size() + 1) + shape.after, shape.kind});
  }
  return formulas;
}

const std::vector<Formula>& PackageFormulas() {
  static const std::vector<Formula> formulas = MakeFormulas({
      {"Width*0.", "", 0},
      {"IF(Width>", ",Height*0.5,Width-2 MM)", 0},
      {"Sheet.5!Width+ThePage!PageHeight*0.", "", 0},
      {"GUARD(TxtWidth*0.5+", " IN)", 0},
      {"User.Row_", "*2+Controls.Row_1.YDyn", 0},
      {"MAX(Width,Height)/", "+Geometry1.X1", 0},
      {"SETF(GetRef(User.Row_1),\"Width*", "\")", 0},
      {"Height*0.", "", 1},
  });
  return formulas;
}

const std::vector<Formula>& ModelFormulas() {
  static const std::vector<Formula> formulas = MakeFormulas({
      {"Width*0.", "", 0},
      {"IFV(Width>", ",Height*0.5,Width-2)", 0},
      {"Parent.Width+Page.Height*0.", "", 0},
      {"GUARD(Text.T1.Width*0.5+", ")", 0},
      {"Var.Row_", "*2+Controls.Row_1.DynY", 0},
      {"MAX(Width,Height)/", "+Geometry1.X1", 0},
      {"CEIL(Width/", ")+Shape12.Height", 0},
      {"Height*0.", "", 1},
  });
  return formulas;
}

// A member of a group, as most translated cells' owners are.
struct Owner {
  Owner() : group(eObjGroup) { member = BenchItem::AddTo(&group, eObjShape); }
  BenchItem group;
  DGItem* member;
};

void ScanAlone(benchmark::State& state, const std::vector<Formula>& formulas) {
  for (auto _ : state) {
    for (const Formula& formula : formulas) {
      const char* cursor = formula.text.c_str();
      for (;;) {
        while (*cursor == ' ') ++cursor;
        if (*cursor == '\0') break;
        benchmark::DoNotOptimize(ScanExpToken(cursor));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(formulas.size()));
}

void ScanPackageFormulas(benchmark::State& state) { ScanAlone(state, PackageFormulas()); }
void ScanModelFormulas(benchmark::State& state) { ScanAlone(state, ModelFormulas()); }

void TranslateFromPackage(benchmark::State& state) {
  const std::vector<Formula>& formulas = PackageFormulas();
  Owner owner;
  VsFormulaProc translator;
  translator.SetSheetIdOffset(100);
  std::string text;
  for (auto _ : state) {
    for (const Formula& formula : formulas) {
      text.assign(formula.text);
      translator.FromVisioFormula(owner.member, text, formula.kind);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(formulas.size()));
}

void TranslateToPackage(benchmark::State& state) {
  const std::vector<Formula>& formulas = ModelFormulas();
  Owner owner;
  VsFormulaProc translator;
  std::string text;
  for (auto _ : state) {
    for (const Formula& formula : formulas) {
      text.assign(formula.text);
      translator.ToVisioFormula(formula.kind, text, owner.member);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(formulas.size()));
}

BENCHMARK(ScanPackageFormulas)->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateFromPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanModelFormulas)->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateToPackage)->Unit(benchmark::kMillisecond);

}  // namespace
