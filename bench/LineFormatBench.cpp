// Every item's line becomes a pen each time the page is drawn: 10,000 items
// whose lines mix weights, dash patterns, gradient paints and end markers.
// Pens belong to the caller, so a page may share one pen among items whose
// line format, box and marker scale are equal; the second figure is that
// cost, with the lookup that finds the shared pen.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/render/LineFormat.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

constexpr int kItems = 10000;

LineFormat MixedLine(int i) {
  LineFormat line;
  line.m_weight = 0.75f + float(i % 4);
  line.m_dash.SetID(i % 24);
  line.m_cap = i % 3;
  if (i % 5 == 0) {
    const DGColor colors[2] = {DGColor(Gdiplus::Color(0xFF2060A0)), DGColor(Gdiplus::Color(0x8020A060))};
    const float offsets[2] = {0, 1};
    line.m_paint.SetGradient(Paint::eGradientLinear, colors, offsets, 2, float(i % 360), 0, false);
  }
  if (i % 2 == 0) line.m_endMarker.Set(1 + i % Marker::kLastShape, 4 + i % 3 * 2);
  if (i % 6 == 0) line.m_beginMarker.Set(1 + (i / 6) % Marker::kLastShape, 6);
  return line;
}

// The page: 10,000 items drawn from 600 distinct lines, as copies and
// pasted shapes repeat formats.
std::vector<LineFormat> MixedLines() {
  std::vector<LineFormat> lines;
  lines.reserve(kItems);
  for (int i = 0; i < kItems; ++i) lines.push_back(MixedLine(i % 600));
  return lines;
}

void BM_PensFor10000Lines(benchmark::State& state) {
  const std::vector<LineFormat> lines = MixedLines();
  for (auto _ : state) {
    for (const LineFormat& line : lines) {
      std::unique_ptr<Gdiplus::Pen> pen = line.GetPen(100, 60, nullptr, 1);
      benchmark::DoNotOptimize(pen.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_PensFor10000Lines)->Unit(benchmark::kMillisecond);

// A cheap key of the fields that most often differ; equal keys are then
// told apart by comparing the formats.
uint64_t LineKey(const LineFormat& line) {
  uint64_t key = std::bit_cast<uint32_t>(line.m_weight);
  for (const int field : {line.m_cap, line.m_join, line.m_dash.GetID(), line.m_beginMarker.GetID(),
                          line.m_beginMarker.GetSize(), line.m_endMarker.GetID(), line.m_endMarker.GetSize(),
                          int(line.m_paint.GetType()), int(line.m_paint.GetColorAt(0).GetColor().GetValue())})
    key = key * 1000003u ^ uint32_t(field);
  return key;
}

// One pen per distinct line of the page (all boxes are equal here).
void BM_PensFor10000LinesSharedByFormat(benchmark::State& state) {
  const std::vector<LineFormat> lines = MixedLines();
  for (auto _ : state) {
    std::unordered_multimap<uint64_t, std::pair<const LineFormat*, std::unique_ptr<Gdiplus::Pen>>> shared;
    for (const LineFormat& line : lines) {
      const uint64_t key = LineKey(line);
      Gdiplus::Pen* pen = nullptr;
      const auto [first, last] = shared.equal_range(key);
      for (auto it = first; it != last && !pen; ++it)
        if (*it->second.first == line) pen = it->second.second.get();
      if (!pen) pen = shared.emplace(key, std::make_pair(&line, line.GetPen(100, 60, nullptr, 1)))->second.second.get();
      benchmark::DoNotOptimize(pen);
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_PensFor10000LinesSharedByFormat)->Unit(benchmark::kMillisecond);

}  // namespace
