// Curve fitting runs on every mouse sample of the free-hand tools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/geometry/PathUtil.h"

namespace {

using Gdiplus::PointF;

constexpr int kStrokeSamples = 5000;
constexpr double kFitError = 4.0;  // squared: samples within 2 units

// A free-hand stroke: loops and wobble, samples one to four units apart, with
// a small fixed hand tremor.
std::vector<PointF> FreeHandStroke() {
  std::vector<PointF> samples;
  samples.reserve(kStrokeSamples);
  unsigned seed = 12345;
  for (int i = 0; i < kStrokeSamples; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double tremor = double((seed >> 16) & 0x7FFF) / 0x7FFF - 0.5;
    const double t = i * 0.02;
    const double x = 8 * t + 40 * std::cos(t) + tremor;
    const double y = 60 * std::sin(0.6 * t) + 25 * std::sin(1.7 * t) + tremor;
    samples.push_back(PointF(float(x), float(y)));
  }
  return samples;
}

// The whole stroke at once, as many Beziers as it needs.
void BM_FitFreeHandStroke(benchmark::State& state) {
  const std::vector<PointF> stroke = FreeHandStroke();
  std::vector<PointF> beziers(4 * kStrokeSamples);
  int count = 0;
  for (auto _ : state) {
    count = PathUtil::BezierFitCubicFull(beziers.data(), nullptr, stroke.data(), kStrokeSamples, PointF(), PointF(),
                                         kFitError, kStrokeSamples);
    benchmark::DoNotOptimize(beziers.data());
  }
  state.counters["beziers"] = count;
  state.SetItemsProcessed(state.iterations() * kStrokeSamples);
}
BENCHMARK(BM_FitFreeHandStroke)->Unit(benchmark::kMillisecond);

// As the free-hand tools draw: one Bezier refitted to the run on every new
// sample, a new run starting at the last sample where a fit fails.
void BM_FitFreeHandStrokeWhileDrawing(benchmark::State& state) {
  const std::vector<PointF> stroke = FreeHandStroke();
  int runs = 0;
  for (auto _ : state) {
    PointF bezier[4], accepted[4];
    int runStart = 0;
    runs = 1;
    for (int end = 1; end < kStrokeSamples; ++end) {
      const int length = end - runStart + 1;
      if (PathUtil::BezierFitCubicFull(bezier, nullptr, &stroke[runStart], length, PointF(), PointF(), kFitError, 1) >=
          0) {
        std::copy(bezier, bezier + 4, accepted);
        continue;
      }
      runStart = end - 1;
      ++runs;
    }
    benchmark::DoNotOptimize(accepted);
  }
  state.counters["runs"] = runs;
  state.SetItemsProcessed(state.iterations() * kStrokeSamples);
}
BENCHMARK(BM_FitFreeHandStrokeWhileDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
