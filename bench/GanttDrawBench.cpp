// A Gantt chart of 10,000 tasks on a page shown at 100 % in a view of
// 1,600 x 1,000 pixels, scrolled to its middle: one paint of the rows on
// the screen, against cairo filling the same bars' rectangles directly on
// a surface of the same size. Both in one run, so that the ratio holds on
// any machine.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <optional>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/DGView.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr int kTasks = 10000;
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;

class LongChart {
 public:
  LongChart() : screen(kScreenWidth, kScreenHeight, Gdiplus::PixelFormat32bppARGB) {
    page = document.AppendPage(L"Page-1");
    chart = new DGGantt;
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitGantt(0, kTasks);
    for (int i = 0; i < kTasks; ++i) {
      DGGanttTask& task = *chart->Tasks[i];
      task.Start = chart->StartDate + i % 40;
      task.Duration = 1 + i % 7;
      task.Percent = static_cast<float>(i % 10) / 10;
    }
    chart->UpdateGantt(true, false);
    const float unit = GetPixelValue(1, page->GetPageUnit());
    page->SetCustomPageSize((chart->GetWidth() + 200) / unit, (chart->GetHeight() + 200) / unit);
    chart->GetDGParentPin().SetResultPointF({100 + chart->GetWidth() * 0.5f, 100 + chart->GetHeight() * 0.5f});
    chart->EvaluateTransFormula();
    chart->UpdateTransform();
    chart->UpdateOutline(false);
    view.host.client = {0, 0, kScreenWidth, kScreenHeight};
    view.AttachDocument(&document);
    // The middle rows at the top of the screen.
    firstRow = kTasks / 2;
    const float top = 100 + chart->Tasks[firstRow]->PosY;
    page->SetPageZero({0, -top});
  }

  // The whole page drawn again into the view's buffer, as after a scroll.
  void Paint() {
    view.SetRepaintLevel(DGView::kRepaintPage);
    Gdiplus::Graphics g(&screen);
    view.OnDraw(g);
  }

  // The bars of the rows on the screen, in screen pixels.
  std::vector<Gdiplus::RectF> VisibleBars() const {
    std::vector<Gdiplus::RectF> bars;
    const GanttLayout::Frame frame = GanttLayout::Frame::Of(*chart);
    const float top = 100 + chart->Tasks[firstRow]->PosY;
    for (const auto& task : chart->Tasks) {
      const float y = 100 + task->PosY - top;
      if (y + task->Height < 0 || y > kScreenHeight) continue;
      if (const auto bar = GanttLayout::PlaceBar(*task, task->PosY, frame))
        bars.emplace_back(100 + bar->x, 100 + bar->y - top, bar->width, bar->height);
    }
    return bars;
  }

  HeadlessView view;
  DGDocument document;
  DGPage* page = nullptr;
  DGGantt* chart = nullptr;
  Gdiplus::Bitmap screen;
  int firstRow = 0;
};

LongChart& Chart() {
  static LongChart chart;
  return chart;
}

void BM_GanttPaintVisibleRows(benchmark::State& state) {
  LongChart& chart = Chart();
  for (auto _ : state) chart.Paint();
  state.counters["bars"] = static_cast<double>(chart.VisibleBars().size());
}
BENCHMARK(BM_GanttPaintVisibleRows)->Unit(benchmark::kMillisecond);

// The floor: the same bars filled straight through cairo with a solid
// colour over a white surface.
void BM_GanttCairoFillBars(benchmark::State& state) {
  const std::vector<Gdiplus::RectF> bars = Chart().VisibleBars();
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenWidth, kScreenHeight));
  for (auto _ : state) {
    const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_source_rgb(cr.get(), 0.12, 0.56, 1);
    for (const Gdiplus::RectF& bar : bars) {
      cairo_rectangle(cr.get(), bar.X, bar.Y, bar.Width, bar.Height);
      cairo_fill(cr.get());
    }
  }
  state.counters["bars"] = static_cast<double>(bars.size());
}
BENCHMARK(BM_GanttCairoFillBars)->Unit(benchmark::kMillisecond);

}  // namespace
