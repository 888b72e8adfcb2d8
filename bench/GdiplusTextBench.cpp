// Measuring and drawing text through the layer against the same done with
// pango directly, in one run: 10,000 short strings (one to three words),
// each measured and then drawn into a 2000 x 2000 bitmap. Both sides keep
// their layouts between iterations (the layer through its layout cache,
// the direct side in a table), so the ratio of the two times is the
// layer's overhead on strings a page draws again and again.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Utf.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace {

using namespace Gdiplus;

constexpr int kSide = 2000;
constexpr int kStrings = 10000;

std::vector<std::wstring> Strings() {
  const wchar_t* words[] = {L"Start", L"Process", L"Decision", L"End", L"Data", L"Review", L"Approve", L"Send"};
  std::vector<std::wstring> strings;
  for (int i = 0; i < kStrings; ++i) {
    std::wstring text = words[i % 8];
    if (i % 3 > 0) text += L" " + std::to_wstring(i);
    if (i % 3 > 1) text += std::wstring(L" ") + words[(i / 8) % 8];
    strings.push_back(text);
  }
  return strings;
}

PointF Place(int i) { return PointF(static_cast<REAL>(i % 20) * 100, static_cast<REAL>(i / 20) * 4); }

void BM_TextThroughLayer(benchmark::State& state) {
  const std::vector<std::wstring> strings = Strings();
  Bitmap bitmap(kSide, kSide);
  Graphics g(&bitmap);
  const Font font(L"Arial", 9);
  const SolidBrush black(Color(255, 0, 0, 0));
  const StringFormat* format = StringFormat::GenericTypographic();
  for (auto _ : state) {
    for (int i = 0; i < kStrings; ++i) {
      const PointF at = Place(i);
      RectF box;
      g.MeasureString(strings[i].c_str(), -1, &font, at, format, &box);
      g.DrawString(strings[i].c_str(), -1, &font, at, format, &black);
      benchmark::DoNotOptimize(box);
    }
  }
  state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_TextThroughLayer)->Unit(benchmark::kMillisecond);

void BM_TextThroughPango(benchmark::State& state) {
  const std::vector<std::wstring> strings = Strings();
  const CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  const CairoPtr cr(cairo_create(surface.get()));
  const GObjectPtr<PangoContext> context(pango_cairo_create_context(cr.get()));
  const FontDescriptionPtr description(pango_font_description_from_string("Liberation Sans"));
  pango_font_description_set_absolute_size(description.get(), 12 * PANGO_SCALE);
  std::unordered_map<std::wstring, PangoLayoutPtr> layouts;
  for (auto _ : state) {
    for (int i = 0; i < kStrings; ++i) {
      auto& layout = layouts[strings[i]];
      if (!layout) {
        layout.reset(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout.get(), description.get());
        const std::string utf8 = Platform::WideToUtf8(strings[i]);
        pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
      }
      PangoRectangle logical;
      pango_layout_get_extents(layout.get(), nullptr, &logical);
      const PointF at = Place(i);
      cairo_set_source_rgb(cr.get(), 0, 0, 0);
      cairo_move_to(cr.get(), at.X, at.Y);
      pango_cairo_show_layout(cr.get(), layout.get());
      benchmark::DoNotOptimize(logical);
    }
  }
  state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_TextThroughPango)->Unit(benchmark::kMillisecond);

}  // namespace
