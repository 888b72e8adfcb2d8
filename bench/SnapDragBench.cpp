// What snapping adds to a drag: one drag step of a box over a page of 2,000
// boxes and 20 guides with the grid, the ruler, guides, glue, alignment and
// equal spacing on, beside the same step with Shift held, which takes the
// raw pointer. Each step also moves the box's feedback to the now point, as
// the select tool does. And an arrow-key nudge of 500 selected boxes beside
// the multiple selection's move alone.
#include <vector>

#include <benchmark/benchmark.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using Gdiplus::PointF;

constexpr int kBoxes = 2000;
constexpr int kPerRow = 50;
constexpr float kSpacing = 60;
constexpr int kGuidesPerAxis = 10;
constexpr int kNudged = 500;
constexpr unsigned kAllSnapping = 0x7F;
constexpr unsigned kKeyRight = 0x27;

class DragTool : public DGTool {
 public:
  explicit DragTool(DGToolSet* tools) : DGTool(tools, eToolSelect) {}
};

struct DragScene {
  DragScene() {
    saved = GetGlobalConfig();
    GetGlobalConfig().SnapFlags = kAllSnapping;
    page = document.AppendPage(L"Page-1");
    DocConfig& settings = document.GetDocConfig();
    settings.ShowGrid = settings.ShowRuler = settings.ShowGuideline = true;
    DGLayer* layer = page->GetActiveLayer();
    for (int i = 0; i < kBoxes; ++i) {
      auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
      layer->AppendChild(box, true);
      const float x = static_cast<float>(i % kPerRow) * kSpacing;
      const float y = static_cast<float>(i / kPerRow) * kSpacing;
      box->SetRectSize({x, y}, {x + 40, y + 30});
      boxes.push_back(box);
    }
    for (int i = 0; i < kGuidesPerAxis; ++i) {
      for (const bool vertical : {true, false}) {
        auto* guide = new DGGuideLine;
        layer->AppendChild(guide, true);
        const float at = 25 + static_cast<float>(i) * 7 * kSpacing;
        guide->InitGuideLine(vertical ? PointF(at, 0) : PointF(0, at), 5000, vertical);
      }
    }
    layer->PlaceAllShapes();
    tools.NotifyDocChanged(&document);
    tools.SetCurrentTool(&tool);
  }
  ~DragScene() {
    tool.SelectObject(nullptr);
    GetGlobalConfig() = saved;
  }

  // A drag of the box in the middle of the page begins.
  void PressOnMiddleBox() {
    DGItem* box = boxes[kBoxes / 2];
    tool.SelectObject(box);
    press = box->GetGlobalPin();
    tool.SetPressPoint(press);
    tool.SetLastPoint(press);
    tools.ClearOpeData();
    tools.CollectAssisCenterPos();
  }

  // One pointer position of a drag that wanders around the press point.
  PointF Pointer(long step) const {
    const auto offset = static_cast<float>(step % 97) * 1.7f;
    return {press.X + offset, press.Y + offset * 0.6f};
  }

  void Step(long step, unsigned keys) {
    const PointF at = Pointer(step);
    if (tool.CalcMoveObject(at, keys)) {
      const PointF now = tool.GetNowPoint();
      const PointF last = tool.GetLastPoint();
      tool.GetActiveObj()->MoveForDisplay(now.X - last.X, now.Y - last.Y, false);
      tool.SetLastPoint(now);
    }
  }

  Config saved;
  DGDocument document;
  DGPage* page = nullptr;
  DGToolSet tools;
  DragTool tool{&tools};
  std::vector<DGItem*> boxes;
  PointF press;
};

void DragStep(benchmark::State& state, unsigned keys) {
  DragScene scene;
  scene.PressOnMiddleBox();
  long step = 0;
  for (auto _ : state) scene.Step(++step, keys);
}

void BM_SnappedDragStep(benchmark::State& state) { DragStep(state, 0); }
void BM_RawDragStep(benchmark::State& state) { DragStep(state, kToolKeyShift); }

void BM_NudgeOf500(benchmark::State& state) {
  DragScene scene;
  std::vector<DGItem*> selected(scene.boxes.begin(), scene.boxes.begin() + kNudged);
  scene.tool.SelectObjects(selected);
  float dx = 3;
  for (auto _ : state) {
    scene.tool.KeyMoveShape(kKeyRight, dx, 0);
    dx = -dx;
  }
}

void BM_MulSelMoveOf500(benchmark::State& state) {
  DragScene scene;
  std::vector<DGItem*> selected(scene.boxes.begin(), scene.boxes.begin() + kNudged);
  scene.tool.SelectObjects(selected);
  float dx = 3;
  for (auto _ : state) {
    scene.tool.GetActiveObj()->Move(dx, 0, false);
    dx = -dx;
  }
}

BENCHMARK(BM_SnappedDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NudgeOf500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MulSelMoveOf500)->Unit(benchmark::kMillisecond);

}  // namespace
