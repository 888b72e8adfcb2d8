// A page written as a PNG picture at 300 DPI through the image export,
// against rendering the same page into a bitmap at the same scale and
// encoding it with gdk-pixbuf directly, in the same run. The page holds
// 1,000 shapes with texts, 2,000 x 1,400 paper pixels (6,250 x 4,375
// pixels at 300 DPI). Both write their file into the temporary folder.
// On the release build: 2.80 s for the export against 2.84 s for the
// reference (0.99 times; the rendering dominates both).
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/view/export/ImageExport.h"
#include "bench/BenchShapes.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr float kPageWidth = 2000, kPageHeight = 1400;
constexpr int kShapes = 1000;
constexpr int kDpi = 300;

struct ExportPage {
  ExportPage() : page(document.AppendPage(L"One")) {
    const float unit = GetRealPixelValue(1, page->GetPageUnit());
    page->SetCustomPageSize(kPageWidth / unit, kPageHeight / unit);
    bench_shapes::AddShapes(*page, *page->GetActiveLayer(), kShapes);
  }
  DGDocument document;
  DGPage* page;
};

std::filesystem::path Target(const char* name) { return std::filesystem::temp_directory_path() / name; }

void BM_ExportPagePng300Dpi(benchmark::State& state) {
  ExportPage fixture;
  const ImageExport::Settings settings{.format = ImageExport::kPng, .dpiX = kDpi, .dpiY = kDpi};
  const std::wstring path = Target("quillo-bench-export.png").wstring();
  for (auto _ : state)
    if (ImageExport::WritePage(*fixture.page, settings, path) != ImageExport::Result::kWritten)
      state.SkipWithError("not written");
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportPagePng300Dpi)->Unit(benchmark::kMillisecond);

// The same page rendered by the model and encoded by gdk-pixbuf, with only
// the conversion of premultiplied BGRA to straight RGBA between.
void BM_RenderPageAndEncodeWithPixbuf(benchmark::State& state) {
  ExportPage fixture;
  const std::filesystem::path path = Target("quillo-bench-pixbuf.png");
  const float scale = kDpi / 96.0f;
  for (auto _ : state) {
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(
        fixture.page->ToBitmap(Gdiplus::Color(0), scale, scale, ImageExport::kDrawingFlags));
    cairo_surface_t* surface = bitmap->GetCairoSurface();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      unsigned char* out = rgba.data() + static_cast<size_t>(y) * width * 4;
      for (int x = 0; x < width; ++x, out += 4) {
        const uint32_t argb = row[x];
        const unsigned a = argb >> 24;
        out[3] = static_cast<unsigned char>(a);
        if (a == 0) {
          out[0] = out[1] = out[2] = 0;
          continue;
        }
        out[0] = static_cast<unsigned char>((((argb >> 16) & 0xFF) * 255 + a / 2) / a);
        out[1] = static_cast<unsigned char>((((argb >> 8) & 0xFF) * 255 + a / 2) / a);
        out[2] = static_cast<unsigned char>(((argb & 0xFF) * 255 + a / 2) / a);
      }
    }
    GdkPixbuf* pixbuf =
        gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, width, height, width * 4, nullptr, nullptr);
    if (!gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr)) state.SkipWithError("not written");
    g_object_unref(pixbuf);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_RenderPageAndEncodeWithPixbuf)->Unit(benchmark::kMillisecond);

}  // namespace
