// Replaying a display list of 10,000 recorded drawing calls (filled
// rectangles, ellipses and stroked lines in turn) onto a 1000 x 1000
// bitmap, at scale 1 and zoomed out to half, beside the same calls drawn
// directly in the same run; recording the list itself; and writing it as
// EMF, with opaque fills (all EMF records) and translucent ones (every
// fill laid on as pixels between the lines).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace {

using namespace Gdiplus;

constexpr int kSide = 1000;
constexpr int kCalls = 10000;

void DrawCallsWithAlpha(Graphics& g, BYTE alpha) {
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  SolidBrush fill(Color(alpha, 40, 120, 200));
  Pen pen(Color(255, 20, 20, 20), 1.5F);
  for (int i = 0; i < kCalls; ++i) {
    const REAL x = REAL(i % 100) * 10, y = REAL(i / 100) * 10;
    switch (i % 3) {
      case 0:
        g.FillRectangle(&fill, x, y, 8.0F, 8.0F);
        break;
      case 1:
        g.FillEllipse(&fill, x + 1, y + 1, 9.0F, 7.0F);
        break;
      default:
        g.DrawLine(&pen, x, y, x + 10, y + 10);
        break;
    }
  }
}

void DrawCalls(Graphics& g) { DrawCallsWithAlpha(g, 200); }

template <typename Draw>
void OnBitmap(benchmark::State& state, REAL scale, Draw draw) {
  const CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  for (auto _ : state) {
    Graphics g(surface.get());
    g.ScaleTransform(scale, scale);
    draw(g);
    g.Flush();
  }
}

void BM_MetafileRecord(benchmark::State& state) {
  for (auto _ : state) {
    Metafile metafile(RectF(0, 0, kSide, kSide), MetafileFrameUnitPixel);
    Graphics g(&metafile);
    DrawCalls(g);
  }
}
BENCHMARK(BM_MetafileRecord)->Unit(benchmark::kMillisecond);

void BM_MetafileReplay(benchmark::State& state) {
  Metafile metafile(RectF(0, 0, kSide, kSide), MetafileFrameUnitPixel);
  {
    Graphics g(&metafile);
    DrawCalls(g);
  }
  const REAL scale = REAL(state.range(0)) / 100;
  OnBitmap(state, scale, [&](Graphics& g) { g.DrawImage(&metafile, RectF(0, 0, kSide, kSide)); });
}
BENCHMARK(BM_MetafileReplay)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_MetafileDirectDrawing(benchmark::State& state) { OnBitmap(state, REAL(state.range(0)) / 100, DrawCalls); }
BENCHMARK(BM_MetafileDirectDrawing)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_MetafileWriteEmf(benchmark::State& state) {
  Metafile metafile(RectF(0, 0, kSide, kSide), MetafileFrameUnitPixel);
  {
    Graphics g(&metafile);
    DrawCallsWithAlpha(g, static_cast<BYTE>(state.range(0)));
  }
  std::vector<BYTE> bytes;
  for (auto _ : state) {
    if (metafile.GetBytes(&bytes) != Ok) state.SkipWithError("the metafile gave no bytes");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MetafileWriteEmf)->Arg(255)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
