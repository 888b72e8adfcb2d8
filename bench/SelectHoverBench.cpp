// What one mouse move of the pointer tool costs over a page of 10,000
// boxes, one in a hundred carrying a comment marker: the floating buttons
// rebuilt for the point, the handle under it and the cursor's pick, as the
// tool does them on every move. The reference is the plain hover of a
// program drawing with cairo alone: cairo_in_fill over every box's outline.
// Each iteration is one pointer position.
#include <cairo.h>

#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/document/DGComment.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/CHandles.h"

namespace {

using Gdiplus::PointF;

constexpr int kBoxes = 10000;
constexpr int kMarkedEvery = 100;
constexpr int kPointCount = 1000;
constexpr int kPerRow = 100;
constexpr float kSpacing = 40;
constexpr float kBoxWidth = 30;
constexpr float kBoxHeight = 20;

PointF BoxCorner(int i) {
  return {static_cast<float>(i % kPerRow) * kSpacing, static_cast<float>(i / kPerRow) * kSpacing};
}

struct HoverScene {
  HoverScene() : page(nullptr) {
    const float extent = static_cast<float>(kPerRow + 1) * kSpacing;
    page.GetDGWidth().SetResultFloat(extent);
    page.GetDGHeight().SetResultFloat(extent);
    page.SetMaster();
    layer = new DGLayer;
    page.AppendChild(layer, true);
    page.SetActiveLayer(layer);
    for (int i = 0; i < kBoxes; ++i) {
      auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
      layer->AppendChild(box, true);
      const PointF at = BoxCorner(i);
      box->SetRectSize(at, {at.X + kBoxWidth, at.Y + kBoxHeight});
      box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFC0D8F0)));
      if (i % kMarkedEvery == 0) box->SetComment(std::make_unique<DGComment>());
    }
    layer->PlaceAllShapes();
    tools.NotifyPageChanged(&page);
    tools.SetCurrentTool(&tool);
    tool.SetOperateState(kOperateReady);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0, extent);
    for (int i = 0; i < kPointCount; ++i) points.emplace_back(across(random), across(random));
  }

  DGPage page;
  DGLayer* layer;
  DGToolSet tools;
  DGSelectTool tool{&tools};
  std::vector<PointF> points;
};

HoverScene& Scene() {
  static HoverScene scene;
  return scene;
}

void BM_SelectToolHover(benchmark::State& state) {
  HoverScene& scene = Scene();
  size_t i = 0;
  for (auto _ : state) {
    const PointF point = scene.points[i++ % scene.points.size()];
    scene.tool.MouseMove(point, 0);
    // Without a window the move sets no cursor: the tool's choice is asked
    // here as the window would ask it.
    benchmark::DoNotOptimize(scene.tool.GetCursorStyle(point, 0));
  }
  state.counters["buttons"] = static_cast<double>(scene.tools.GetFloatButtons().size());
}
BENCHMARK(BM_SelectToolHover)->Unit(benchmark::kMicrosecond);

// The same boxes' outlines as cairo paths, each asked whether it holds the
// point, topmost first, as a plain hit test would.
void BM_CairoInFillHoverReference(benchmark::State& state) {
  HoverScene& scene = Scene();
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  std::vector<Gdiplus::CairoPathPtr> outlines;
  for (int b = 0; b < kBoxes; ++b) {
    const PointF at = BoxCorner(b);
    cairo_new_path(cr.get());
    cairo_rectangle(cr.get(), at.X, at.Y, kBoxWidth, kBoxHeight);
    outlines.emplace_back(cairo_copy_path(cr.get()));
  }
  size_t i = 0;
  for (auto _ : state) {
    const PointF point = scene.points[i++ % scene.points.size()];
    int hit = -1;
    for (int b = kBoxes - 1; b >= 0 && hit < 0; --b) {
      cairo_new_path(cr.get());
      cairo_append_path(cr.get(), outlines[static_cast<size_t>(b)].get());
      if (cairo_in_fill(cr.get(), point.X, point.Y)) hit = b;
    }
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_CairoInFillHoverReference)->Unit(benchmark::kMicrosecond);

}  // namespace
