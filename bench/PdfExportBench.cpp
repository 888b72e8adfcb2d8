// Writing documents as PDF.
//
// Vector: 10 pages of 2,000 mixed shapes (rectangles and ellipses with
// solid, gradient and hatch fills, lines of several weights, dashes and
// arrow heads, every fourth shape with a label) written by the exporter,
// against the same pages drawn by the page drawing straight onto a cairo
// PDF surface in the same run.
// Labelled: 20 pages of 500 labelled boxes written by the exporter, against
// a program using cairo and pango directly writing the same outlines and
// the same labels onto a cairo PDF surface (CairoPangoPage.h).
// Pictures: a page of 10,000 x 10,000 paper pixels written as a PDF of
// page pictures (144 tiles of 2,880 pixels a side), against rendering its
// tiles alone. The page drawing draws only pages shown in a view, so both
// documents have one.
//
// Peak memory is read per run: /usr/bin/time -v build/bin/QuilloBench
// --benchmark_filter=BM_PdfPicturePage (and BM_PdfPictureTilesAlone).
// With cairo's PDF surface holding every tile until the page ended, the
// picture page peaked at 4.0 GB (24.6 s, 4.7 MB); written a tile at a time
// it peaked at 105 MB (11.3 s, 5.5 MB), against 101 MB and 2.3 s for the
// tiles alone. Compressed by ISA-L instead of zlib, with the pixels read
// without a branch each, it takes 2.9-4.0 s and peaks at 121 MB (11.8 MB),
// against 1.5-1.9 s for the tiles alone.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/CairoPangoPage.h"
#include "bench/LabelledBoxPages.h"
#include "bench/MixedShapes.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/DGShape.h"
#include "model/render/DrawFlags.h"
#include "model/render/LineFormat.h"
#include "model/testing/HeadlessView.h"
#include "model/text/DGText.h"
#include "pdf/Folioprint.h"
#include "pdf/PageSizing.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;

constexpr int kPages = 10;
constexpr int kShapesPerPage = 2000;
constexpr float kPageWidth = 1600, kPageHeight = 1200;
constexpr float kPicturePage = 10000;

void SizePage(DGPage& page, float width, float height) {
  const float unit = GetRealPixelValue(1, page.GetPageUnit());
  page.SetCustomPageSize(width / unit, height / unit);
}

struct VectorDocument {
  VectorDocument() {
    for (int p = 0; p < kPages; ++p) {
      DGPage* page = document.AppendPage(L"Page-" + std::to_wstring(p + 1));
      SizePage(*page, kPageWidth, kPageHeight);
      mixed_shapes::AddShapes(*page, kShapesPerPage, kPageWidth, kPageHeight);
    }
    view.host.client = {0, 0, static_cast<int>(kPageWidth), static_cast<int>(kPageHeight)};
    view.AttachDocument(&document);
  }
  DGDocument document;
  HeadlessView view;
};

VectorDocument& SharedVector() {
  static VectorDocument document;
  return document;
}

std::string OutputPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

void BM_PdfVectorExport(benchmark::State& state) {
  VectorDocument& shared = SharedVector();
  const std::string path = OutputPath("quillo-bench-vector.pdf");
  for (auto _ : state) {
    Folioprint exporter(&shared.document);
    if (!exporter.SaveDocumentToPDF(path.c_str())) state.SkipWithError("the export failed");
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfVectorExport)->Unit(benchmark::kMillisecond);

// The same pages drawn by the page drawing onto a cairo PDF surface whose
// bytes go nowhere: what the program's own drawing costs on that surface.
void BM_PdfPageDrawingReference(benchmark::State& state) {
  VectorDocument& shared = SharedVector();
  constexpr unsigned kFlags = DrawFlags::kNoGrid | DrawFlags::kNoSurround | DrawFlags::kNoGuides | DrawFlags::kNoZoom |
                              DrawFlags::kNoCulling | DrawFlags::kNoPageBreaks;
  for (auto _ : state) {
    const Gdiplus::CairoSurfacePtr surface(cairo_pdf_surface_create_for_stream(
        Discard, nullptr, kPageWidth * PageSizing::kPointsPerPixel, kPageHeight * PageSizing::kPointsPerPixel));
    const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
    for (DGPage* page : shared.document.GetPages()) {
      cairo_identity_matrix(cr.get());
      cairo_scale(cr.get(), PageSizing::kPointsPerPixel, PageSizing::kPointsPerPixel);
      {
        Gdiplus::Graphics g(cr.get());
        page->Draw(g, kFlags);
      }
      cairo_show_page(cr.get());
    }
    cairo_surface_finish(surface.get());
  }
}
BENCHMARK(BM_PdfPageDrawingReference)->Unit(benchmark::kMillisecond);

constexpr int kLabelledPages = 20;
constexpr int kBoxesPerPage = 500;
constexpr float kLabelledWidth = 1100, kLabelledHeight = 700;

// The pages' boxes and labels are kept for the reference, page by page.
struct LabelledDocument {
  LabelledDocument() {
    bench_boxes::AddLabelledBoxPages(document, {kLabelledPages, kBoxesPerPage, 25, 40, 30, 36, 26});
    view.host.client = {0, 0, static_cast<int>(kLabelledWidth), static_cast<int>(kLabelledHeight)};
    view.AttachDocument(&document);
    for (DGPage* page : document.GetPages()) {
      SizePage(*page, kLabelledWidth, kLabelledHeight);
      std::vector<DGShape*> boxes;
      std::vector<DGText*> texts;
      for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext()) {
        auto* box = static_cast<DGShape*>(child);
        boxes.push_back(box);
        texts.push_back(box->GetTextSheet().GetAt(0));
      }
      outlines.push_back(CairoPangoPage::Flatten(boxes, *page));
      labels.push_back(CairoPangoPage::FlattenLabels(texts));
    }
  }
  DGDocument document;
  HeadlessView view;
  std::vector<std::vector<CairoPangoPage::FlatShape>> outlines;
  std::vector<std::vector<CairoPangoPage::FlatLabel>> labels;
};

LabelledDocument& SharedLabelled() {
  static LabelledDocument document;
  return document;
}

void BM_PdfLabelledExport(benchmark::State& state) {
  LabelledDocument& shared = SharedLabelled();
  const std::string path = OutputPath("quillo-bench-labelled.pdf");
  // An export after the first, whose labels' layouts are kept.
  if (!Folioprint(&shared.document).SaveDocumentToPDF(path.c_str())) state.SkipWithError("the first export failed");
  for (auto _ : state) {
    Folioprint exporter(&shared.document);
    if (!exporter.SaveDocumentToPDF(path.c_str())) state.SkipWithError("the export failed");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfLabelledExport)->Unit(benchmark::kMillisecond);

// The first export of a document just built: every label is laid out for
// the export once, and kept for the exports after it.
void BM_PdfLabelledFirstExport(benchmark::State& state) {
  const std::string path = OutputPath("quillo-bench-labelled-first.pdf");
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<LabelledDocument>();
    state.ResumeTiming();
    Folioprint exporter(&fresh->document);
    if (!exporter.SaveDocumentToPDF(path.c_str())) state.SkipWithError("the export failed");
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfLabelledFirstExport)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference: each page's outlines filled and stroked, then each label
// laid out by a fresh pango layout and shown, on a PDF surface whose bytes
// go nowhere.
void BM_PdfLabelledCairoPango(benchmark::State& state) {
  LabelledDocument& shared = SharedLabelled();
  for (auto _ : state) {
    const Gdiplus::CairoSurfacePtr surface(cairo_pdf_surface_create_for_stream(
        Discard, nullptr, kLabelledWidth * PageSizing::kPointsPerPixel, kLabelledHeight * PageSizing::kPointsPerPixel));
    const Gdiplus::CairoPtr cr = CairoPangoPage::PageLikeContext(surface.get());
    cairo_scale(cr.get(), PageSizing::kPointsPerPixel, PageSizing::kPointsPerPixel);
    for (size_t p = 0; p < shared.outlines.size(); ++p) {
      CairoPangoPage::DrawShapes(cr.get(), shared.outlines[p]);
      CairoPangoPage::DrawLabels(cr.get(), shared.labels[p]);
      cairo_show_page(cr.get());
    }
    cairo_surface_finish(surface.get());
  }
}
BENCHMARK(BM_PdfLabelledCairoPango)->Unit(benchmark::kMillisecond);

struct PictureDocument {
  PictureDocument() {
    page = document.AppendPage(L"Picture");
    SizePage(*page, kPicturePage, kPicturePage);
    mixed_shapes::AddShapes(*page, kShapesPerPage, kPageWidth, kPageHeight);
    view.host.client = {0, 0, 1600, 1200};
    view.AttachDocument(&document);
  }
  DGDocument document;
  HeadlessView view;
  DGPage* page;
};

PictureDocument& SharedPicture() {
  static PictureDocument document;
  return document;
}

void BM_PdfPicturePage(benchmark::State& state) {
  PictureDocument& shared = SharedPicture();
  const std::string path = OutputPath("quillo-bench-pictures.pdf");
  for (auto _ : state) {
    Folioprint exporter(&shared.document);
    if (!exporter.SaveDocumentToPDFImg(path.c_str())) state.SkipWithError("the export failed");
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
}
BENCHMARK(BM_PdfPicturePage)->Unit(benchmark::kMillisecond);

// Each tile rendered and released, as the picture page renders them.
void BM_PdfPictureTilesAlone(benchmark::State& state) {
  PictureDocument& shared = SharedPicture();
  const Gdiplus::SizeF units(shared.page->GetWidth(), shared.page->GetHeight());
  const PageSizing::TileGrid grid = PageSizing::TilesOf(units);
  double pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (long row = 0; row < grid.rows; ++row)
      for (long column = 0; column < grid.columns; ++column) {
        const float x0 = PageSizing::kTileUnits * column, y0 = PageSizing::kTileUnits * row;
        const int width = PageSizing::TileExtent(x0, units.Width), height = PageSizing::TileExtent(y0, units.Height);
        if (width == 0 || height == 0) continue;
        std::unique_ptr<Gdiplus::Bitmap> tile(shared.page->RegionToBitmap(
            static_cast<int>(x0), static_cast<int>(y0), width, height, PageSizing::kPicturePixelsPerUnit));
        if (tile) pixels += static_cast<double>(tile->GetWidth()) * tile->GetHeight();
      }
  }
  state.counters["tiles"] = static_cast<double>(grid.columns * grid.rows);
  state.counters["Mpixels"] = pixels / 1e6;
}
BENCHMARK(BM_PdfPictureTilesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
