// String conversions and quark lookups are called by every reader and writer.
#include <benchmark/benchmark.h>

#include "base/QuarkManager.h"
#include "base/StringConversions.h"

namespace {

void BM_UTF8ToWCS(benchmark::State& state) {
  // The literal is split after \x9F because a hex escape takes every hex digit that follows, so
  // the e of "Größe" would be read into it.
  const std::string text =
      "Gr\xC3\xB6\xC3\x9F"
      "e der Form: Width*0.5+Height";
  for (auto _ : state) benchmark::DoNotOptimize(UTF8ToWCS(text));
}
BENCHMARK(BM_UTF8ToWCS);

void BM_WCSToUTF8(benchmark::State& state) {
  const std::wstring text = L"Gr\u00F6\u00DFe der Form: Width*0.5+Height";
  for (auto _ : state) benchmark::DoNotOptimize(WCSToUTF8(text));
}
BENCHMARK(BM_WCSToUTF8);

void BM_QuarkFromString4(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(QuarkManager::QuarkFromString4("ConLineJumpStyle"));
}
BENCHMARK(BM_QuarkFromString4);

}  // namespace
