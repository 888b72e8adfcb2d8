// Moving one wall of a floor plan of 500 walls joined end to end, its
// joints re-examined and both neighbours pulled along, beside moving a wall
// that meets no other: the joints should cost little more than the move
// itself, and a move of a joined wall well under 2 ms.
#include <benchmark/benchmark.h>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGLine.h"
#include "model/layout/DGLayout.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using Gdiplus::PointF;

constexpr int kWalls = 500;
constexpr int kWallKind = 35;
constexpr int kEndToBegin = 11;
constexpr float kStep = 100;

DGItem& AddBenchWall(DGPage& page, PointF begin, PointF end) {
  auto* wall = static_cast<DGLine*>(page.CreateObject("Line", true));
  page.GetActiveLayer()->AppendChild(wall, true);
  wall->SetLineSize(begin, end);
  wall->GetDGHeight().SetResultFloatForce(10);
  wall->GetMiscSheet().SetShapeType(kWallKind);
  for (const char* name : {"BXM", "BP", "EXM", "EP"}) UserCellMadeIfMissing(*wall, name).SetResultDouble(0);
  page.GetActiveLayer()->PlaceShapeIntoBSP(wall);
  return *wall;
}

struct FloorPlan {
  FloorPlan() {
    page = document.AppendPage(L"Plan");
    tools.NotifyDocChanged(&document);
    tools.SetCurrentTool(&tool);
    // A staircase of walls, each one's end joined to the next one's begin.
    DGItem* previous = nullptr;
    PointF at(0, 0);
    for (int i = 0; i < kWalls; ++i) {
      const PointF next = i % 2 == 0 ? PointF(at.X + kStep, at.Y) : PointF(at.X, at.Y + kStep);
      DGItem& wall = AddBenchWall(*page, at, next);
      if (previous) DGLayout::hpFillWallEPSI(previous, &wall, kEndToBegin);
      if (i == kWalls / 2) middle = &wall;
      previous = &wall;
      at = next;
    }
    loose = &AddBenchWall(*page, PointF(-5000, -5000), PointF(-4800, -5000));
  }
  ~FloorPlan() {
    tools.SetCurrentTool(nullptr);
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // The wall moved across and back, its joints brought up to date each time.
  void MoveToAndFro(benchmark::State& state, DGItem& wall) {
    float across = 2;
    for (auto _ : state) {
      DGOpeAssist::MoveShape(&wall, 0, across, true);
      benchmark::DoNotOptimize(tool.ProMoveSpecialShape(&wall, PointF(), false));
      across = -across;
    }
  }

  DGDocument document;
  DGPage* page = nullptr;
  DGToolSet tools;
  DGTool tool{&tools};
  DGItem* middle = nullptr;
  DGItem* loose = nullptr;
};

void BM_JoinedWallMoved(benchmark::State& state) {
  FloorPlan plan;
  plan.MoveToAndFro(state, *plan.middle);
}
BENCHMARK(BM_JoinedWallMoved)->Unit(benchmark::kMicrosecond);

void BM_LooseWallMoved(benchmark::State& state) {
  FloorPlan plan;
  plan.MoveToAndFro(state, *plan.loose);
}
BENCHMARK(BM_LooseWallMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
