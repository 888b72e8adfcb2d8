// What a label's read asks of its font: the average character width of its
// face and size, kept once measured, beside measuring it afresh with pango
// as every label did before the widths were kept. Each iteration is one
// label's ask, cycling through a drawing's few fonts.
#include <cwchar>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/richtext/CharFormatMetrics.h"

namespace {

std::vector<CHARFORMAT2W> LabelFonts() {
  std::vector<CHARFORMAT2W> formats;
  for (const wchar_t* face : {L"Arial", L"Times New Roman"}) {
    for (const int points : {8, 10, 12}) {
      CHARFORMAT2W format;
      std::wcscpy(format.szFaceName, face);
      format.yHeight = points * 20;
      formats.push_back(format);
    }
  }
  return formats;
}

template <int (*Width)(const CHARFORMAT2W&, int)>
void AskWidths(benchmark::State& state) {
  const std::vector<CHARFORMAT2W> formats = LabelFonts();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Width(formats[i++ % formats.size()], 96));
}

void BM_LabelFontWidthKept(benchmark::State& state) { AskWidths<RichText::AverageCharWidth>(state); }
BENCHMARK(BM_LabelFontWidthKept);

void BM_LabelFontWidthMeasured(benchmark::State& state) { AskWidths<RichText::MeasuredAverageCharWidth>(state); }
BENCHMARK(BM_LabelFontWidthMeasured);

}  // namespace
