// A line chart of 20 series by 1,000 points laid out and drawn into a
// 1,600 x 1,000 bitmap, against cairo stroking the same polylines straight
// onto a surface of that size, in one run; the ratio is the chart's cost
// over the bare strokes. The point under the mouse on a column chart of
// 20 series by 1,000 columns, against a plain scan of the same column
// rectangles. And a type change of that line chart with its new layout,
// against the layout pass alone on the same chart.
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

class ChartScene {
 public:
  explicit ChartScene(Chart_Type type) : page(document.AppendPage(L"Chart")) {
    chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitChart(0, 0, kChartWidth, kChartHeight);
    for (int s = 0; s < kSeries; ++s) {
      auto series = std::make_unique<DGSeries>(L"Series", type);
      series->SetSeriesType(type, eDraw3DFlat);
      for (int i = 0; i < kPoints; ++i) series->GetPoints().AddXY(i + 1, 50 + 40 * std::sin(0.01 * i * (s + 1)) + s);
      chart->GetSeriesCollection().Add(std::move(series));
    }
  }

  DGDocument document;
  DGPage* page;
  DGChart* chart = nullptr;
};

void BM_LineChartLayoutAndDraw(benchmark::State& state) {
  ChartScene scene(eChartLine);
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
  ChartScene scene(eChartLine);
  scene.chart->CalcChartsParams();
  std::vector<std::vector<Gdiplus::PointF>> lines;
  for (const auto& series : scene.chart->GetSeriesCollection().Items()) {
    std::vector<Gdiplus::PointF>& line = lines.emplace_back();
    for (const auto& point : series->GetPoints().Items()) line.emplace_back(point->m_rect.X, point->m_rect.Y);
  }
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kChartWidth, kChartHeight));
  for (auto _ : state) {
    const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
    // Drawn as the chart draws them: grey, one pixel, without antialiasing.
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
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

// Mouse positions spread over the plot, the same for both hit tests.
std::vector<Gdiplus::PointF> MousePath() {
  std::vector<Gdiplus::PointF> path;
  for (int i = 0; i < 997; ++i) path.emplace_back(float(i * 37 % kChartWidth), float(i * 53 % kChartHeight));
  return path;
}

void BM_ColumnChartPointUnderMouse(benchmark::State& state) {
  ChartScene scene(eChartColumn);
  scene.chart->CalcChartsParams();
  const std::vector<Gdiplus::PointF> path = MousePath();
  size_t i = 0;
  for (auto _ : state) {
    int point = -1;
    benchmark::DoNotOptimize(scene.chart->GetSeriesCollection().IsOnDataPoint(path[i++ % path.size()], point));
  }
}
BENCHMARK(BM_ColumnChartPointUnderMouse)->Unit(benchmark::kMicrosecond);

void BM_ScanOfColumnRectangles(benchmark::State& state) {
  ChartScene scene(eChartColumn);
  scene.chart->CalcChartsParams();
  std::vector<Gdiplus::RectF> columns;
  for (const auto& series : scene.chart->GetSeriesCollection().Items())
    for (const auto& point : series->GetPoints().Items()) columns.push_back(point->m_rect);
  const std::vector<Gdiplus::PointF> path = MousePath();
  size_t i = 0;
  for (auto _ : state) {
    const Gdiplus::PointF at = path[i++ % path.size()];
    int hit = -1;
    for (size_t k = 0; k < columns.size() && hit < 0; ++k)
      if (columns[k].Contains(at)) hit = static_cast<int>(k);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_ScanOfColumnRectangles)->Unit(benchmark::kMicrosecond);

// Line and area kinds share the layout of single points, so each change
// is a real one and its layout costs what the reference's does.
void BM_ChartTypeChangeWithLayout(benchmark::State& state) {
  ChartScene scene(eChartLine);
  scene.chart->CalcChartsParams();
  bool area = false;
  for (auto _ : state) {
    area = !area;
    benchmark::DoNotOptimize(scene.chart->SetChartType(area ? eChartArea : eChartLine, eDraw3DFlat));
  }
  state.SetItemsProcessed(state.iterations() * kSeries * kPoints);
}
BENCHMARK(BM_ChartTypeChangeWithLayout)->Unit(benchmark::kMillisecond);

// The chart as a type change leaves it, with the sample categories on its
// category axis, laid out again and again.
void BM_ChartLayoutPass(benchmark::State& state) {
  ChartScene scene(eChartLine);
  scene.chart->SetChartType(eChartLine, eDraw3DFlat);
  for (auto _ : state) scene.chart->CalcChartsParams();
  state.SetItemsProcessed(state.iterations() * kSeries * kPoints);
}
BENCHMARK(BM_ChartLayoutPass)->Unit(benchmark::kMillisecond);

}  // namespace
