// Every cell evaluation parses its formula text again, so the interpreter's
// speed on typical shape formulas bounds recalculation.
#include <benchmark/benchmark.h>

#include "model/core/DGItem.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/FormulaText.h"

namespace {

void Interprete(benchmark::State& state, const char* formula) {
  ExpVariant result;
  for (auto _ : state) {
    DGVurIzu::Interprete(formula, result, nullptr);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK_CAPTURE(Interprete, Number, "0.25");
BENCHMARK_CAPTURE(Interprete, Condition, "IF(3>2) 4; ELSE 5;*0.25");
BENCHMARK_CAPTURE(Interprete, ConditionFunctionForm, "IFV(3>2, 4, 5)*0.25");
BENCHMARK_CAPTURE(Interprete, Trigonometry, "ATAN2(1, 2)+SQRT(16)");
BENCHMARK_CAPTURE(Interprete, MaxOfSum, "MAX(SUM(1, 2, 3), 5)");
BENCHMARK_CAPTURE(Interprete, Guarded, "GUARD(ROUND(12.5*2)/4+COS(60))");
BENCHMARK_CAPTURE(Interprete, TextJoin, "TSTR(2.5)+\" mm\"");
BENCHMARK_CAPTURE(Interprete, Nested, "((((1+2)*3-4)/5)^2)");

// Typical shape formulas that read the cells of their own item.
class SizedItem : public DGItem {
 public:
  SizedItem() : DGItem(eObjShape) {
    SetMaster();
    m_width.SetResultFloat(40);
    m_height.SetResultFloat(30);
  }
  DGObject* Clone(int /*flags*/) override { return new SizedItem; }
};

void InterpreteReference(benchmark::State& state, const char* formula) {
  SizedItem item;
  ExpVariant result;
  for (auto _ : state) {
    DGVurIzu::Interprete(formula, result, &item.GetEventDrop());
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK_CAPTURE(InterpreteReference, HalfWidth, "Width*0.5");
BENCHMARK_CAPTURE(InterpreteReference, LargerSide, "IF(Height>Width) Height; ELSE Width;*0.25");
BENCHMARK_CAPTURE(InterpreteReference, PinAndSize, "Width*0.5+LocPinX-GPinX/2");

// A cell's own formula reading three cells of its item, evaluated as the
// cell evaluates it, beside the same arithmetic written in C++ that reads
// the same cells through the cell objects and stores into the same cell.
void CellFormula(benchmark::State& state, const char* formula) {
  SizedItem item;
  FFloat& cell = item.GetDGAngle();
  cell.SetFormulaForce(formula);
  for (auto _ : state) {
    cell.Evaluate();
    benchmark::DoNotOptimize(cell.ResultFloat());
  }
}
BENCHMARK_CAPTURE(CellFormula, ReadingThreeCells, "Width*0.5+LocPinX-GPinX/2");
// The cost of a cell's evaluation around its formula's own work.
BENCHMARK_CAPTURE(CellFormula, Constant, "0.25");

void CppReadingThreeCells(benchmark::State& state) {
  SizedItem item;
  FFloat& cell = item.GetDGAngle();
  const FValue& width = item.GetDGWidth();
  const FValue& locPinX = item.GetDGLocalPin().X;
  const FValue& gPinX = item.GetDGParentPin().X;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&item);
    cell = static_cast<float>(width.ResultFloat() * 0.5 + locPinX.ResultFloat() - gPinX.ResultFloat() / 2);
    benchmark::DoNotOptimize(cell.ResultFloat());
  }
}
BENCHMARK(CppReadingThreeCells);

void TextIndex(benchmark::State& state) {
  const std::string list = "Rectangle;Ellipse;Triangle;Pentagon;Hexagon";
  for (auto _ : state) benchmark::DoNotOptimize(_FIndex(4, list));
}
BENCHMARK(TextIndex);

void TextLookUp(benchmark::State& state) {
  const std::string list = "Rectangle;Ellipse;Triangle;Pentagon;Hexagon";
  for (auto _ : state) benchmark::DoNotOptimize(_FLookUp(list, "Pentagon"));
}
BENCHMARK(TextLookUp);

void TextFormat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(_FFormat("0.00 u", 25.4, "mm"));
}
BENCHMARK(TextFormat);

}  // namespace
