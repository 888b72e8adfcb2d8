// Flattening a section of every drawable segment kind: each segment adds its
// own figure (arcs and elliptical arcs solve their circle or ellipse on
// every call) and the path is then flattened to lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// The switch in MixedSection deals kinds out by i % 7, and 10,000 is 1428 * 7 + 4, so kinds 0 to 3
// occur 1429 times and kinds 4 to 6 occur 1428 times.
constexpr int kSegments = 10000;

// A detached section of kSegments mixed segments marching along x.
std::unique_ptr<DGPathSegList> MixedSection() {
  auto section = std::make_unique<DGPathSegList>(nullptr);
  section->MoveTo(PointF(0, 0), true);
  for (int i = 0; i < kSegments; ++i) {
    // Each segment gets its own 10-unit stretch of x: i = 8 gives x = 80 and kind 1, an arc ending
    // at (90, 0).
    const float x = float(i) * 10;
    DGPathSeg* segment = nullptr;
    switch (i % 7) {
      case 0:
        segment = new DGPathSegLineTo(PointF(x + 10, 0), section.get(), eJointCorner);
        break;
      case 1:
        segment = new DGPathSegArcTo(PointF(x + 10, 0), 3, section.get(), eJointCorner);
        break;
      case 2:
        segment =
            new DGPathSegCurveTo(PointF(x + 3, 8), PointF(x + 7, -8), PointF(x + 10, 0), section.get(), eJointCorner);
        break;
      case 3:
        segment = new DGPathSegEllipticalArcTo(PointF(x + 10, 0), PointF(x + 5, 4), 20, 2, section.get(), eJointCorner);
        break;
      case 4:
        segment = new DGPathSegArcTo2(PointF(x + 5, 0), 5, 3, 180, 180, section.get(), eJointCorner);
        break;
      case 5:
        segment = new DGPathSegEllipse(PointF(x + 5, 0), PointF(x + 9, 0), PointF(x + 5, 3), section.get());
        break;
      // Takes i % 7 == 6, the one remainder left, so segment is never null when it reaches
      // AddTail.
      default:
        segment = new DGPathSegInfiniteLine(PointF(x, -5), PointF(x + 10, 5), section.get());
        break;
    }
    section->AddTail(segment);
  }
  return section;
}

void BM_FlattenMixedSegments(benchmark::State& state) {
  const std::unique_ptr<DGPathSegList> section = MixedSection();
  std::vector<DGPathSeg*> segments;
  // The pointers are gathered before the timed loop, so walking the section is not measured. They
  // come from section, which therefore has to stay alive through the loop.
  for (int i = 0; i < section->GetCount(); ++i) segments.push_back(section->GetAt(i));
  Gdiplus::GraphicsPath path;
  Gdiplus::GraphicsPath piece;
  for (auto _ : state) {
    // Flatten works on the path in place, so each iteration starts from an empty one; otherwise
    // the last round's lines would stay and the path would grow with every round.
    path.Reset();
    for (DGPathSeg* segment : segments) {
      segment->GetLocalSegPath(piece, false);
      // Passing true asks for the piece to be joined to the figure already open in path.
      path.AddPath(&piece, true);
    }
    path.Flatten();
    benchmark::DoNotOptimize(path.GetPointCount());
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_FlattenMixedSegments)->Unit(benchmark::kMillisecond);

// The same segments drawn by their section in one pass.
void BM_FlattenMixedSection(benchmark::State& state) {
  const std::unique_ptr<DGPathSegList> section = MixedSection();
  Gdiplus::GraphicsPath path;
  for (auto _ : state) {
    path.Reset();
    // Replaces the loop over pieces above. MixedSection uses no random values, so both benchmarks
    // get the same geometry.
    section->AddToPath(path, nullptr);
    path.Flatten();
    benchmark::DoNotOptimize(path.GetPointCount());
  }
  // Counted per segment as above, so the two item rates compare directly.
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_FlattenMixedSection)->Unit(benchmark::kMillisecond);

}  // namespace
