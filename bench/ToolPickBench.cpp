// What a mouse move over a large page costs the tools: the item a press
// would pick and the handle under the pointer, over a page of 10,000 boxes
// with 500 of them selected, beside the layer's spatial-grid query for the
// same points; and the selection's overlay beside drawing the members'
// outlines alone. Each iteration is one pointer position or one overlay.
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::PointF;

constexpr int kBoxes = 10000;
constexpr int kSelected = 500;
constexpr int kPointCount = 1000;
constexpr int kPerRow = 100;
constexpr float kSpacing = 40;

class PickTool : public DGTool {
 public:
  using DGTool::DGTool;
  using DGTool::DrawSelectionAndHandles;
  using DGTool::GetCtrlPointAt;
  using DGTool::GetObjectAt;
};

struct PickScene {
  PickScene() : page(nullptr) {
    const float extent = static_cast<float>(kPerRow + 1) * kSpacing;
    page.GetDGWidth().SetResultFloat(extent);
    page.GetDGHeight().SetResultFloat(extent);
    page.SetMaster();
    layer = new DGLayer;
    page.AppendChild(layer, true);
    page.SetActiveLayer(layer);
    std::vector<DGItem*> selection;
    for (int i = 0; i < kBoxes; ++i) {
      auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
      layer->AppendChild(box, true);
      const float x = static_cast<float>(i % kPerRow) * kSpacing;
      const float y = static_cast<float>(i / kPerRow) * kSpacing;
      box->SetRectSize({x, y}, {x + 30, y + 20});
      box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFC0D8F0)));
      if (i < kSelected) selection.push_back(box);
    }
    layer->PlaceAllShapes();
    tools.NotifyPageChanged(&page);
    tools.SetCurrentTool(&tool);
    // A lasting selection on the layer, as the select tool makes it: its
    // members are marked.
    auto* lasting = new DGMulSel(&page, false);
    lasting->SetParent(layer);
    lasting->AddSubObjs(selection);
    tool.SelectObject(lasting);
    // Half the points over the selected rows, half anywhere.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(0, extent);
    std::uniform_real_distribution<float> selectedRows(0, static_cast<float>(kSelected / kPerRow) * kSpacing);
    for (int i = 0; i < kPointCount; ++i)
      points.emplace_back(across(random), i % 2 == 0 ? selectedRows(random) : across(random));
  }
  ~PickScene() { tool.SelectObject(nullptr); }

  DGPage page;
  DGLayer* layer;
  DGToolSet tools;
  PickTool tool{&tools};
  std::vector<PointF> points;
};

PickScene& Scene() {
  static PickScene scene;
  return scene;
}

void BM_ToolPickUnderPointer(benchmark::State& state) {
  PickScene& scene = Scene();
  size_t i = 0;
  for (auto _ : state) {
    const PointF point = scene.points[i++ % scene.points.size()];
    DGItem* item = scene.tool.GetObjectAt(point, false, false);
    DGSHitCtrlPoint hit;
    const bool onHandle = scene.tool.GetCtrlPointAt(point, hit, false, false);
    benchmark::DoNotOptimize(item);
    benchmark::DoNotOptimize(onHandle);
  }
}
BENCHMARK(BM_ToolPickUnderPointer)->Unit(benchmark::kMicrosecond);

void BM_LayerGridQueryUnderPointer(benchmark::State& state) {
  PickScene& scene = Scene();
  std::vector<DGItem*> hits;
  size_t i = 0;
  for (auto _ : state) {
    hits.clear();
    scene.layer->GetObjectsAtEx(scene.points[i++ % scene.points.size()], hits, 0);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_LayerGridQueryUnderPointer)->Unit(benchmark::kMicrosecond);

// The grid query with the exact hit tests of the items it finds.
void BM_LayerHitTestUnderPointer(benchmark::State& state) {
  PickScene& scene = Scene();
  std::vector<DGItem*> hits;
  size_t i = 0;
  for (auto _ : state) {
    hits.clear();
    scene.layer->GetObjectsAt(scene.points[i++ % scene.points.size()], hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_LayerHitTestUnderPointer)->Unit(benchmark::kMicrosecond);

// The selected rows fit this device area at zoom 1.
constexpr int kOverlayWidth = static_cast<int>(kPerRow * kSpacing) + 40;
constexpr int kOverlayHeight = static_cast<int>(kSelected / kPerRow * kSpacing) + 40;

void BM_SelectionOverlayDraw(benchmark::State& state) {
  PickScene& scene = Scene();
  Gdiplus::Bitmap bitmap(kOverlayWidth, kOverlayHeight, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  g.TranslateTransform(20, 20);
  for (auto _ : state) scene.tool.DrawSelectionAndHandles(g);
}
BENCHMARK(BM_SelectionOverlayDraw)->Unit(benchmark::kMillisecond);

void BM_SelectedOutlinesAlone(benchmark::State& state) {
  PickScene& scene = Scene();
  Gdiplus::Bitmap bitmap(kOverlayWidth, kOverlayHeight, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  g.TranslateTransform(20, 20);
  const Gdiplus::Pen pen(Gdiplus::Color(0xFF00FF00), 1);
  DGItem* first = scene.layer->GetFirstChild()->ObjToItem();
  for (auto _ : state) {
    int drawn = 0;
    for (DGObject* child = first; child && drawn < kSelected; child = child->GetNext(), ++drawn) {
      Gdiplus::GraphicsPath path;
      child->ObjToItem()->GetSelectedRectForTools(path, 0);
      g.DrawPath(&pen, &path);
    }
  }
}
BENCHMARK(BM_SelectedOutlinesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
