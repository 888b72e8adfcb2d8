// Writing a page as SVG: a page of 5,000 mixed shapes (a quarter of them
// labelled) written by the SVG writer into a TinyXML tree and printed,
// against the same page drawn by the page drawing onto a cairo SVG surface
// whose bytes go nowhere, in the same run.
//
// Release build, on the shared machine at a load average of 20: the writer
// 99 ms for 1.7 MB of SVG, the drawing onto cairo's surface 276 ms for
// 4.6 MB (medians of three repetitions); the goal is within 1.5 times.
#include <benchmark/benchmark.h>

#include <cairo-svg.h>

#include <string>

#include "base/TinyXmlExtensions.h"
#include "bench/MixedShapes.h"
#include "interchange/svg/SvgExport.h"
#include "model/document/DGDocument.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DrawFlags.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

constexpr int kSvgShapes = 5000;
constexpr float kSvgPageWidth = 2400, kSvgPageHeight = 1800;

struct SvgBenchDocument {
  SvgBenchDocument() {
    page = document.AppendPage(L"Shapes");
    const float unit = GetRealPixelValue(1, page->GetPageUnit());
    page->SetCustomPageSize(kSvgPageWidth / unit, kSvgPageHeight / unit);
    mixed_shapes::AddShapes(*page, kSvgShapes, kSvgPageWidth, kSvgPageHeight);
    view.host.client = {0, 0, static_cast<int>(kSvgPageWidth), static_cast<int>(kSvgPageHeight)};
    view.AttachDocument(&document);
  }
  DGDocument document;
  HeadlessView view;
  DGPage* page;
};

SvgBenchDocument& SharedSvgPage() {
  static SvgBenchDocument document;
  return document;
}

void BM_SvgExport(benchmark::State& state) {
  SvgBenchDocument& shared = SharedSvgPage();
  size_t bytes = 0;
  for (auto _ : state) {
    TiXmlElement root("svg");
    if (!SvgExport(shared.page).Export(&root)) state.SkipWithError("the export failed");
    bytes = TinyXml::PrintOneLine(root).size();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SvgExport)->Unit(benchmark::kMillisecond);

cairo_status_t CountBytes(void* closure, const unsigned char*, unsigned int length) {
  *static_cast<size_t*>(closure) += length;
  return CAIRO_STATUS_SUCCESS;
}

void BM_SvgPageDrawingReference(benchmark::State& state) {
  SvgBenchDocument& shared = SharedSvgPage();
  constexpr unsigned kFlags = DrawFlags::kNoGrid | DrawFlags::kNoSurround | DrawFlags::kNoGuides | DrawFlags::kNoZoom |
                              DrawFlags::kNoCulling | DrawFlags::kNoPageBreaks;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const Gdiplus::CairoSurfacePtr surface(
        cairo_svg_surface_create_for_stream(CountBytes, &bytes, kSvgPageWidth, kSvgPageHeight));
    {
      const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
      Gdiplus::Graphics g(cr.get());
      shared.page->Draw(g, kFlags);
    }
    cairo_surface_finish(surface.get());
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SvgPageDrawingReference)->Unit(benchmark::kMillisecond);

}  // namespace
