// A line chart of 20 series by 1,000 points laid out and drawn into a
// 1,600 x 1,000 bitmap, against cairo stroking the same polylines straight
// onto a surface of that size, in one run; the ratio is the chart's cost
// over the bare strokes.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr int kChartWidth = 1600;
constexpr int kChartHeight = 1000;
constexpr int kSeries = 20;
constexpr int kPoints = 1000;

class LineChartScene {
 public:
  LineChartScene() : page(document.AppendPage(L"Chart")) {
    chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitChart(0, 0, kChartWidth, kChartHeight);
    for (int s = 0; s < kSeries; ++s) {
      auto series = std::make_unique<DGSeries>(L"Series", eChartLine);
      series->SetSeriesType(eChartLine, eDraw3DFlat);
      for (int i = 0; i < kPoints; ++i) series->GetPoints().AddXY(i + 1, 50 + 40 * std::sin(0.01 * i * (s + 1)) + s);
      chart->GetSeriesCollection().Add(std::move(series));
    }
  }

  DGDocument document;
  DGPage* page;
  DGChart* chart = nullptr;
};

void BM_LineChartLayoutAndDraw(benchmark::State& state) {
  LineChartScene scene;
  Gdiplus::Bitmap bitmap(kChartWidth, kChartHeight);
  for (auto _ : state) {
    scene.chart->CalcChartsParams();
    Gdiplus::Graphics g(&bitmap);
    scene.chart->Draw(g, DrawFlags::kNoZoom | DrawFlags::kNoShadow);
  }
  state.SetItemsProcessed(state.iterations() * kSeries * kPoints);
}
BENCHMARK(BM_LineChartLayoutAndDraw)->Unit(benchmark::kMillisecond);

// The same polylines, at the positions the chart's layout gives them,
// stroked one pixel wide in grey by cairo alone.
void BM_CairoSamePolylines(benchmark::State& state) {
  LineChartScene scene;
  scene.chart->CalcChartsParams();
  std::vector<std::vector<Gdiplus::PointF>> lines;
  for (const auto& series : scene.chart->GetSeriesCollection().Items()) {
    std::vector<Gdiplus::PointF>& line = lines.emplace_back();
    for (const auto& point : series->GetPoints().Items()) line.emplace_back(point->m_rect.X, point->m_rect.Y);
  }
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kChartWidth, kChartHeight));
  for (auto _ : state) {
    const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0.5, 0.5, 0.5);
    cairo_set_line_width(cr.get(), 1);
    for (const auto& line : lines) {
      cairo_move_to(cr.get(), line.front().X, line.front().Y);
      for (size_t i = 1; i < line.size(); ++i) cairo_line_to(cr.get(), line[i].X, line[i].Y);
      cairo_stroke(cr.get());
    }
    cairo_surface_flush(surface.get());
  }
  state.SetItemsProcessed(state.iterations() * kSeries * kPoints);
}
BENCHMARK(BM_CairoSamePolylines)->Unit(benchmark::kMillisecond);

}  // namespace
