// Translating 100,000 package formulas into the formula language, and as
// many of the formula language's formulas into the package's, each against
// scanning the same texts with the formula language's scanner alone: the
// translator scans every token once and rewrites some, so the scan is its
// floor (goal: within twice the scan). Two sets each way: formulas built
// from templates that each need rewriting, and the formulas of the real
// package drawings beside the checkout (../shared/testfiles/vsdx), repeated.
// Each is named after this file, so that a filter of "VsFormula" runs them
// all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchItem.h"
// The real drawings' formulas are collected as the translation tests do.
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "interchange/vsdx/formula/tests/PackageFormulaCorpus.h"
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

const std::vector<Formula>& TemplatePackageFormulas() {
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

const std::vector<Formula>& TemplateModelFormulas() {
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

// The formulas of the real package drawings beside the checkout, over and
// over to the count; empty without them.
const std::vector<Formula>& RealFormulas() {
  static const std::vector<Formula> formulas = [] {
    const std::vector<std::string> found = PackageFormulas(std::filesystem::path(QUILLO_SHARED_TEST_FILES) / "vsdx");
    std::vector<Formula> repeated;
    for (size_t i = 0; !found.empty() && repeated.size() < kFormulaCount; ++i)
      repeated.push_back({found[i % found.size()], 0});
    return repeated;
  }();
  return formulas;
}

// The real formulas as the import leaves them, to be written back.
const std::vector<Formula>& RealModelFormulas() {
  static const std::vector<Formula> formulas = [] {
    std::vector<Formula> translated = RealFormulas();
    VsFormulaProc translator;
    for (Formula& formula : translated) translator.FromVisioFormula(nullptr, formula.text, formula.kind);
    return translated;
  }();
  return formulas;
}

// A member of a group, as most translated cells' owners are.
struct Owner {
  Owner() : group(eObjGroup) { member = BenchItem::AddTo(&group, eObjShape); }
  BenchItem group;
  DGItem* member;
};

void ScanAlone(benchmark::State& state, const std::vector<Formula>& formulas) {
  if (formulas.empty()) return state.SkipWithError("no package drawings beside the checkout");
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

void ScanPackageFormulas(benchmark::State& state) { ScanAlone(state, TemplatePackageFormulas()); }
void ScanModelFormulas(benchmark::State& state) { ScanAlone(state, TemplateModelFormulas()); }
void ScanRealPackageFormulas(benchmark::State& state) { ScanAlone(state, RealFormulas()); }
void ScanRealModelFormulas(benchmark::State& state) { ScanAlone(state, RealModelFormulas()); }

void TranslateFrom(benchmark::State& state, const std::vector<Formula>& formulas) {
  if (formulas.empty()) return state.SkipWithError("no package drawings beside the checkout");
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

void TranslateTo(benchmark::State& state, const std::vector<Formula>& formulas) {
  if (formulas.empty()) return state.SkipWithError("no package drawings beside the checkout");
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

void TranslateFromPackage(benchmark::State& state) { TranslateFrom(state, TemplatePackageFormulas()); }
void TranslateToPackage(benchmark::State& state) { TranslateTo(state, TemplateModelFormulas()); }
void TranslateFromRealPackage(benchmark::State& state) { TranslateFrom(state, RealFormulas()); }
void TranslateToRealPackage(benchmark::State& state) { TranslateTo(state, RealModelFormulas()); }

BENCHMARK(ScanPackageFormulas)->Name("VsFormula/ScanPackageFormulas")->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateFromPackage)->Name("VsFormula/TranslateFromPackage")->Unit(benchmark::kMillisecond);
BENCHMARK(ScanModelFormulas)->Name("VsFormula/ScanModelFormulas")->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateToPackage)->Name("VsFormula/TranslateToPackage")->Unit(benchmark::kMillisecond);
BENCHMARK(ScanRealPackageFormulas)->Name("VsFormula/ScanRealPackageFormulas")->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateFromRealPackage)->Name("VsFormula/TranslateFromRealPackage")->Unit(benchmark::kMillisecond);
BENCHMARK(ScanRealModelFormulas)->Name("VsFormula/ScanRealModelFormulas")->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateToRealPackage)->Name("VsFormula/TranslateToRealPackage")->Unit(benchmark::kMillisecond);

}  // namespace
