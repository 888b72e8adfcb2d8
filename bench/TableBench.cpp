// A 100 x 20 table with a short text in every cell, resized by its right
// handle and given a row, against the floor every resize pays: measuring
// each cell's text once through the rich-text layer at its width; and the
// table's record loaded onto a page against RapidXML parsing it. All in
// one run, so that the ratios hold on any machine.
#include <benchmark/benchmark.h>

#include <rapidxml/rapidxml.hpp>

#include <string>

#include "base/XmlPrinter.h"
#include "bench/ShownPage.h"
#include "model/core/ScaleAnchor.h"
#include "model/core/XmlFlags.h"
#include "model/table/DGTable.h"

namespace {

constexpr int kRows = 100;
constexpr int kColumns = 20;

class FilledTable {
 public:
  FilledTable() : shown(2000, 5000) {
    table = static_cast<DGTable*>(shown.page->CreateObject("Table", true));
    shown.page->GetActiveLayer()->AppendChild(table, true);
    table->InitTable({1000, 2500}, kRows, kColumns);
    for (int i = 0; i < kRows * kColumns; ++i)
      table->GetCellAt(i)->SetCellRtf(L"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Cell " +
                                      std::to_wstring(i) + L" text\\par}");
  }

  ShownPage shown;
  DGTable* table = nullptr;
};

// Every cell's text measured once at its own width.
void BM_TableMeasureEveryCell(benchmark::State& state) {
  FilledTable filled;
  for (auto _ : state) {
    for (const auto& cell : filled.table->GetCellList()) {
      float height = 0;
      benchmark::DoNotOptimize(cell->SizeCellWidth(cell->GetRect().Width, height));
    }
  }
}
BENCHMARK(BM_TableMeasureEveryCell)->Unit(benchmark::kMillisecond);

// The right handle dragged out and back, one resize per iteration.
void BM_TableResizeByRightHandle(benchmark::State& state) {
  FilledTable filled;
  float dx = 200;
  for (auto _ : state) {
    filled.table->ScaleOffset(dx, 0, ScaleAnchor::kLeftMiddle);
    dx = -dx;
  }
}
BENCHMARK(BM_TableResizeByRightHandle)->Unit(benchmark::kMillisecond);

// A row inserted below the selected one; the table is put back unseen.
void BM_TableInsertRow(benchmark::State& state) {
  FilledTable filled;
  for (auto _ : state) {
    filled.table->SelectIndexCells({kColumns * 50});
    filled.table->InsertRow(true);
    state.PauseTiming();
    filled.table->DeleteRow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TableInsertRow)->Unit(benchmark::kMillisecond);

// The table's record as the page part holds it.
std::string TableRecord() {
  FilledTable filled;
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, filled.table->GetElementName());
  document.append_node(root);
  filled.table->SaveTo(root, 0);
  return PrintXml(document, true);
}

void BM_TableRecordParse(benchmark::State& state) {
  const std::string record = TableRecord();
  for (auto _ : state) {
    std::string text = record;
    rapidxml::xml_document<> document;
    document.parse<0>(text.data());
    benchmark::DoNotOptimize(document.first_node());
  }
}
BENCHMARK(BM_TableRecordParse)->Unit(benchmark::kMillisecond);

// Parsed and read onto a page; the table is removed unseen.
void BM_TableRecordLoad(benchmark::State& state) {
  const std::string record = TableRecord();
  ShownPage shown(200, 200);
  DGObject* layer = shown.page->GetActiveLayer();
  for (auto _ : state) {
    std::string text = record;
    rapidxml::xml_document<> document;
    document.parse<0>(text.data());
    layer->OnBuildChild(document.first_node(), XmlFlags::WithVersion(0, 7, 9), 0);
    state.PauseTiming();
    layer->RemoveChild(layer->GetLastChild());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TableRecordLoad)->Unit(benchmark::kMillisecond);

}  // namespace
