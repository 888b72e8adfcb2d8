// The interpreter's speed on typical shape formulas, and the same formulas
// held by cells, which run them compiled.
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

// The shape formulas above held by a cell, evaluated as the cell evaluates
// them, each beside the same expression written in C++ that reads the same
// cells through the cell objects and stores into the same cell.
void CellFormula(benchmark::State& state, const char* formula) {
  SizedItem item;
  FFloat& cell = item.GetDGAngle();
  cell.SetFormulaForce(formula);
  for (auto _ : state) {
    cell.Evaluate();
    benchmark::DoNotOptimize(cell.ResultFloat());
  }
}
BENCHMARK_CAPTURE(CellFormula, HalfWidth, "Width*0.5");
BENCHMARK_CAPTURE(CellFormula, LargerSide, "IF(Height>Width) Height; ELSE Width;*0.25");
BENCHMARK_CAPTURE(CellFormula, LargerSideFunctionForm, "IFV(Height>Width, Height, Width)*0.25");
BENCHMARK_CAPTURE(CellFormula, ReadingThreeCells, "Width*0.5+LocPinX-GPinX/2");
// The cost of a cell's evaluation around its formula's own work.
BENCHMARK_CAPTURE(CellFormula, Constant, "0.25");

double Read(const FValue& cell) { return cell.ResultFloat(); }

double HalfWidth(DGItem& item) { return Read(item.GetDGWidth()) * 0.5; }

double LargerSide(DGItem& item) {
  const double height = Read(item.GetDGHeight());
  const double width = Read(item.GetDGWidth());
  return (height > width ? height : width) * 0.25;
}

double ReadingThreeCells(DGItem& item) {
  return Read(item.GetDGWidth()) * 0.5 + Read(item.GetDGLocalPin().X) - Read(item.GetDGParentPin().X) / 2;
}

template <double (*Expression)(DGItem&)>
void CellCpp(benchmark::State& state) {
  SizedItem item;
  FFloat& cell = item.GetDGAngle();
  for (auto _ : state) {
    benchmark::DoNotOptimize(&item);
    cell = static_cast<float>(Expression(item));
    benchmark::DoNotOptimize(cell.ResultFloat());
  }
}
BENCHMARK(CellCpp<HalfWidth>)->Name("CellCpp/HalfWidth");
BENCHMARK(CellCpp<LargerSide>)->Name("CellCpp/LargerSide");
BENCHMARK(CellCpp<ReadingThreeCells>)->Name("CellCpp/ReadingThreeCells");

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
