// Hit testing and flattening are the innermost loops of picking and drawing:
// 10,000 closed paths of 20 Bezier segments each, as a page of curved shapes.
// The first hit test mostly misses (its points lie between the shapes); the
// second tests points inside each shape, so its figure is the cost of a hit.
// Bounds, taken on every hit test, redraw and move, are timed beside cairo's
// own path extents of the same paths.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

// The centre of shape i on the 100 x 100 grid.
PointF Centre(int i) { return PointF(float(i % 100) * 60, float(i / 100) * 60); }

// A wavy closed loop of 20 Beziers around a centre on a 100 x 100 grid.
std::vector<GraphicsPath> CurvedShapes() {
  std::vector<GraphicsPath> paths(10000);
  for (int i = 0; i < 10000; ++i) {
    const float cx = Centre(i).X, cy = Centre(i).Y;
    std::vector<PointF> points;
    for (int k = 0; k <= 60; ++k) {
      const double angle = k * 2 * M_PI / 60;
      const double radius = 20 + ((k % 3) == 1 ? 6 : 0);
      points.emplace_back(float(cx + radius * std::cos(angle)), float(cy + radius * std::sin(angle)));
    }
    paths[i].AddBeziers(points.data(), int(points.size()));
    paths[i].CloseFigure();
  }
  return paths;
}

void BM_HitTest10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  const PointF probes[] = {{1200, 1210}, {1215, 1200}, {3000, 3030}, {5999, 10}};
  for (auto _ : state) {
    int hits = 0;
    for (const PointF& probe : probes)
      for (const GraphicsPath& path : paths) hits += path.IsVisible(probe) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * 4 * int64_t(paths.size()));
}
BENCHMARK(BM_HitTest10000Paths)->Unit(benchmark::kMillisecond);

// Each path tested at four points well inside it (its radius is 20 to 26).
void BM_HitTestInsideEachPath(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  const PointF offsets[] = {{0, 0}, {12, 3}, {-5, -14}, {9, -11}};
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (int i = 0; i < int(paths.size()); ++i)
      for (const PointF& offset : offsets)
        hits += paths[i].IsVisible(PointF(Centre(i).X + offset.X, Centre(i).Y + offset.Y)) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  state.SetItemsProcessed(state.iterations() * 4 * int64_t(paths.size()));
}
BENCHMARK(BM_HitTestInsideEachPath)->Unit(benchmark::kMillisecond);

void BM_Flatten10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  for (auto _ : state) {
    for (const GraphicsPath& path : paths) {
      GraphicsPath flat = path;
      flat.Flatten();
      benchmark::DoNotOptimize(flat.GetPointCount());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_Flatten10000Paths)->Unit(benchmark::kMillisecond);

void BM_Bounds10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  for (auto _ : state) {
    for (const GraphicsPath& path : paths) {
      RectF bounds;
      path.GetBounds(&bounds);
      benchmark::DoNotOptimize(bounds);
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_Bounds10000Paths)->Unit(benchmark::kMillisecond);

// As callers take bounds: the path built afresh, then measured once. The
// like of cairo's building and extents below.
void BM_BuildAndBounds10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  GraphicsPath built;
  for (auto _ : state) {
    for (const GraphicsPath& path : paths) {
      built.Reset();
      built.AddBeziers(path.PathPoints().data(), path.GetPointCount());
      built.CloseFigure();
      RectF bounds;
      built.GetBounds(&bounds);
      benchmark::DoNotOptimize(bounds);
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_BuildAndBounds10000Paths)->Unit(benchmark::kMillisecond);

// The same closed loop of Beziers as the current path of the context.
void AddToCairo(cairo_t* cr, const GraphicsPath& path) {
  const auto points = path.PathPoints();
  cairo_move_to(cr, points[0].X, points[0].Y);
  for (size_t k = 1; k + 2 < points.size(); k += 3)
    cairo_curve_to(cr, points[k].X, points[k].Y, points[k + 1].X, points[k + 1].Y, points[k + 2].X, points[k + 2].Y);
  cairo_close_path(cr);
}

// The reference: cairo keeps each path in a context of its own, as drawn.
// It works out a path's extents while the path is built (curve_to), so
// cairo_path_extents only reads them.
void BM_CairoPathExtents10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  std::vector<Gdiplus::CairoPtr> contexts;
  for (const GraphicsPath& path : paths) {
    Gdiplus::CairoPtr cr(cairo_create(surface.get()));
    AddToCairo(cr.get(), path);
    contexts.push_back(std::move(cr));
  }
  for (auto _ : state) {
    for (const auto& cr : contexts) {
      double box[4];
      cairo_path_extents(cr.get(), &box[0], &box[1], &box[2], &box[3]);
      benchmark::DoNotOptimize(box);
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_CairoPathExtents10000Paths)->Unit(benchmark::kMillisecond);

// The reference's whole cost of the extents, building each path included.
void BM_CairoBuildAndExtents10000Paths(benchmark::State& state) {
  const std::vector<GraphicsPath> paths = CurvedShapes();
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  for (auto _ : state) {
    for (const GraphicsPath& path : paths) {
      cairo_new_path(cr.get());
      AddToCairo(cr.get(), path);
      double box[4];
      cairo_path_extents(cr.get(), &box[0], &box[1], &box[2], &box[3]);
      benchmark::DoNotOptimize(box);
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
}
BENCHMARK(BM_CairoBuildAndExtents10000Paths)->Unit(benchmark::kMillisecond);

}  // namespace
