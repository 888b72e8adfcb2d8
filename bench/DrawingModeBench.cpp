// The drawing mode's hot paths. A pencil stroke of 10,000 samples fed
// through the tool, from the press to the shape it makes, beside the same
// samples through the stroke fitting alone: what the tool adds to the
// fitting should stay small (within 1.5 times), and a sample should cost
// well under a millisecond. And one step of a vertex drag on a shape of
// 5,000 vertices beside building that shape's path once: a step should
// cost a few path builds at most (within 3 times), not one per vertex.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGDMPencilTool.h"
#include "model/tools/DGDMVertexTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/StrokeFitter.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::PointF;

constexpr int kStrokeSamples = 10000;
constexpr int kDraggedVertices = 5000;
constexpr unsigned kHeld = kToolKeyLeftButton;

std::vector<PointF> StrokeSamples() {
  std::vector<PointF> samples;
  for (int i = 0; i < kStrokeSamples; ++i) {
    const float t = static_cast<float>(i) * 0.02f;
    samples.emplace_back(400 + 300 * std::sin(t * 0.7f), 400 + 250 * std::cos(t * 1.3f) + 20 * std::sin(t * 9));
  }
  return samples;
}

struct DrawingScene {
  DrawingScene() {
    page = document.AppendPage(L"Page-1");
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
    tools.NotifyDocChanged(&document);
  }
  ~DrawingScene() {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  DGDocument document;
  DGPage* page = nullptr;
  DGToolSet tools;
};

void BM_PencilStrokeThroughTheTool(benchmark::State& state) {
  DrawingScene scene;
  DGDMPencilTool pencil(&scene.tools);
  scene.tools.SetCurrentTool(&pencil);
  const std::vector<PointF> samples = StrokeSamples();
  for (auto _ : state) {
    pencil.SetOperateState(kOperateReady);
    pencil.LButtonDown(samples.front(), kHeld);
    for (size_t i = 1; i < samples.size(); ++i) pencil.MouseMove(samples[i], kHeld);
    pencil.LButtonUp(samples.back(), 0);
  }
  state.SetItemsProcessed(state.iterations() * kStrokeSamples);
  scene.tools.SetCurrentTool(nullptr);
}
BENCHMARK(BM_PencilStrokeThroughTheTool)->Unit(benchmark::kMillisecond);

void BM_PencilStrokeFittingAlone(benchmark::State& state) {
  const std::vector<PointF> samples = StrokeSamples();
  StrokeFitter stroke;
  for (auto _ : state) {
    for (PointF sample : samples) stroke.AddSamplePoint(sample);
    stroke.FinishSamplePoint();
    benchmark::DoNotOptimize(stroke.GetCommittedPoints().data());
    stroke.Clear();
  }
  state.SetItemsProcessed(state.iterations() * kStrokeSamples);
}
BENCHMARK(BM_PencilStrokeFittingAlone)->Unit(benchmark::kMillisecond);

// A zigzag of many vertices in rows, each vertex far enough from the next
// for a press to pick it alone.
DGShape& ManyVertexShape(DGPage& page) {
  auto* shape = page.CreateObject("Shape", true)->ObjToItem()->ObjToShape();
  page.GetActiveLayer()->AppendChild(shape, true);
  auto* section = new DGPathSegList(shape);
  section->MoveTo({0, 0}, true);
  for (int i = 1; i < kDraggedVertices; ++i)
    section->LineTo({static_cast<float>(i % 100) * 10, static_cast<float>(i / 100) * 10 + (i % 2) * 3.0f}, true);
  shape->AddPathSegList(section);
  shape->InitData(false);
  page.GetActiveLayer()->PlaceShapeIntoBSP(shape);
  return *shape;
}

void BM_VertexDragStep(benchmark::State& state) {
  DrawingScene scene;
  DGShape& shape = ManyVertexShape(*scene.page);
  DGDMVertexTool tool(&scene.tools);
  scene.tools.SetCurrentTool(&tool);
  tool.SetOperateState(kOperateReady);
  tool.SelectObject(&shape);
  const PointF vertex = tool.GetJptByIndex(kDraggedVertices / 2 + 1)->handle->GetPos();
  tool.LButtonDown(vertex, kHeld);
  tool.MouseMove({vertex.X + 3, vertex.Y + 2}, kHeld);
  bool out = true;
  for (auto _ : state) {
    tool.MouseMove(out ? PointF(vertex.X + 5, vertex.Y + 4) : PointF(vertex.X + 3, vertex.Y + 2), kHeld);
    out = !out;
  }
  tool.LButtonUp({vertex.X + 3, vertex.Y + 2}, 0);
  tool.SelectObject(nullptr);
  scene.tools.SetCurrentTool(nullptr);
}
BENCHMARK(BM_VertexDragStep)->Unit(benchmark::kMicrosecond);

void BM_VertexShapePathBuilt(benchmark::State& state) {
  DrawingScene scene;
  DGShape& shape = ManyVertexShape(*scene.page);
  Gdiplus::GraphicsPath path;
  for (auto _ : state) {
    path.Reset();
    shape.GetPath(path, true);
    benchmark::DoNotOptimize(path.GetPointCount());
  }
}
BENCHMARK(BM_VertexShapePathBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
